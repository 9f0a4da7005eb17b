#!/usr/bin/env bash
# Peak resident memory of the game playing a scene in a 1920x1080 window, on a virtual X display
# (Xvfb, Mesa's software GL). Builds nothing: it runs what is in build/release (or ELLOR_BIN).
#
#   tools/peak_memory.sh [SECONDS] [SCENE]     defaults: 90 s (rounded down to 5 s), scene 1
#
# Two runs share one fresh preference folder: "cold" starts with empty art and sound caches (a
# player's first start), "warm" starts with the caches the cold run filled. Each prints the peak
# (VmHWM, read just before the run is stopped), what is resident then, and the resident size every 5 s.
#   ELLOR_BIN=path             the binary (default build/release/src/ellor)
#   SDL_RENDER_DRIVER=software the SDL software renderer instead of the GL one
#   KEEP_PREFS=1               leave the preference folder behind (its path is printed)
# Sound goes to SDL's dummy driver, which pulls samples at the device's pace like real hardware.
set -euo pipefail

seconds=${1:-90}
scene=${2:-1}
root=$(cd "$(dirname "$0")/.." && pwd)
bin=${ELLOR_BIN:-$root/build/release/src/ellor}
if [[ ! -x $bin ]]; then
    echo "peak_memory: no binary at $bin (build the release preset first)" >&2
    exit 2
fi
command -v xvfb-run >/dev/null || { echo "peak_memory: xvfb-run is not installed" >&2; exit 2; }

prefs=$(mktemp -d "${TMPDIR:-/tmp}/ellor-peak.XXXXXX")
if [[ ${KEEP_PREFS:-0} != 1 ]]; then
    trap 'rm -rf "$prefs"' EXIT
fi
# A window of the display's whole size (the window settings the game keeps beside its prefs).
printf '{"window": {"width": 1920, "height": 1080, "fullscreen": false}}\n' >"$prefs/settings.json"

# One run: starts the game, waits, reads its /proc status, stops it as a player closing the
# window would, and prints "<label> peak_MB rss_MB".
run_once() {
    local label=$1
    xvfb-run -a -s "-screen 0 1920x1080x24" bash -c '
        bin=$1; prefs=$2; scene=$3; seconds=$4; label=$5
        SDL_AUDIODRIVER=dummy "$bin" --prefs "$prefs" --scene "$scene" --windowed \
            >"$prefs/$label.log" 2>&1 &
        pid=$!
        mb() { awk -v k="$1:" "\$1 == k {printf \"%.0f\", \$2 / 1024}" /proc/$pid/status; }
        timeline=""
        for ((t = 5; t <= seconds; t += 5)); do
            sleep 5
            if ! kill -0 "$pid" 2>/dev/null; then
                echo "peak_memory: the game ended early, see $prefs/$label.log" >&2
                exit 1
            fi
            timeline+=" $t:$(mb VmRSS)"
        done
        hwm=$(awk "/^VmHWM/ {print \$2}" /proc/$pid/status)
        rss=$(awk "/^VmRSS/ {print \$2}" /proc/$pid/status)
        # SIGTERM, not SIGINT: a job started with & in a script ignores SIGINT.
        kill -TERM "$pid"
        wait "$pid" || true
        awk -v l="$label" -v h="$hwm" -v r="$rss" \
            "BEGIN {printf \"%-5s peak %6.1f MB  resident at the end %6.1f MB\n\", l, h / 1024, r / 1024}"
        echo "      resident MB every 5 s (s:MB):$timeline"
    ' _ "$bin" "$prefs" "$scene" "$seconds" "$label"
}

echo "scene $scene, 1920x1080 window, ${seconds} s, renderer ${SDL_RENDER_DRIVER:-default}"
run_once cold
run_once warm
if [[ ${KEEP_PREFS:-0} == 1 ]]; then
    echo "preference folder: $prefs"
fi
