# The two commands a new player or developer types:
#   make play   installs what is missing, builds the game and starts it
#   make test   installs what is missing, builds everything and runs all tests
JOBS ?= $(shell nproc 2>/dev/null || echo 2)
# Extra options for the game, e.g. `make play ARGS="--scene 1"` to start at level 1.
ARGS ?=
# `make test SANITIZE=ON` builds the tests with AddressSanitizer + UndefinedBehaviorSanitizer (CI does).
SANITIZE ?= OFF

.PHONY: play test test-asan fuzz kill-saves soak install uninstall package bench deps clean format

deps:
	@scripts/install-deps

play: deps
	cmake --preset release
	cmake --build --preset release --target ellor -j $(JOBS)
	./build/release/src/ellor $(ARGS)

test: deps
	cmake --preset debug -DELLOR_SANITIZE=$(SANITIZE)
	cmake --build --preset debug -j $(JOBS)
	ctest --preset debug -j $(JOBS)

test-asan: deps
	cmake --preset asan
	cmake --build --preset asan -j $(JOBS)
	ctest --preset asan -j $(JOBS)

# Every reader of outside data under libFuzzer with ASan + UBSan (clang), FUZZ_SECONDS each
# (default 30; the long run is FUZZ_SECONDS=600). See scripts/fuzz.
fuzz:
	@scripts/fuzz

# Saves killed mid-write, the full count (make test kills the writer 60 times): SAVE_KILLS=1000.
SAVE_KILLS ?= 1000
kill-saves: deps
	cmake --preset debug
	cmake --build --preset debug --target test_saves -j $(JOBS)
	ELLOR_SAVE_KILLS=$(SAVE_KILLS) ./build/debug/tests/test_saves

# Every scene of the build list played by a seeded random player under ASan + UBSan, SOAK_SECONDS of
# simulated play each (make test plays each 20 s); SOAK_SEED picks other input (printed when it fails).
SOAK_SECONDS ?= 600
SOAK_SEED ?= 1
soak: deps
	cmake --preset asan
	cmake --build --preset asan --target test_soak -j $(JOBS)
	ELLOR_SOAK_SECONDS=$(SOAK_SECONDS) ELLOR_SOAK_SEED=$(SOAK_SEED) bash -o pipefail -c "ctest --test-dir build/asan \
		-R Soak -j $(JOBS) --timeout 7200 -V | grep -E '^[0-9]+: (soak |frame |play it)|tests passed|tests failed'"

# Installs the release build like a desktop game (binary, assets, desktop entry, metainfo, icon).
PREFIX ?= /usr/local
install: deps
	cmake --preset release
	cmake --build --preset release --target ellor -j $(JOBS)
	cmake --install build/release --prefix $(PREFIX)

# Removes what the last `make install` put in place.
uninstall:
	xargs rm -f < build/release/install_manifest.txt
	find $(PREFIX)/share/ellor -depth -type d -empty -delete 2>/dev/null || true

# build/release/ellor-<version>-<cpu>.tar.gz, which a player unpacks and starts (bin/ellor).
package: deps
	cmake --preset release
	cmake --build --preset release --target ellor -j $(JOBS)
	cd build/release && cpack

bench: deps
	cmake --preset release
	cmake --build --preset release --target benchmarks -j $(JOBS)
	@for b in build/release/bench/*; do [ -x "$$b" ] && [ -f "$$b" ] && "$$b"; done

format:
	@find src tests bench -name '*.cpp' -o -name '*.hpp' | xargs clang-format -i

clean:
	rm -rf build
