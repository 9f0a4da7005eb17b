// Saves killed mid-write: a writer program saves the store in a loop, a finish then a purchase as
// the game saves them, while this test kills it with SIGKILL at random moments and starts it
// again. After every kill the store reads back whole: the last step whose save had returned, or
// the one being saved (its rename done, its "saved" not yet said), never torn, never empty once
// something was saved, never an older step, never set aside as corrupt.
//
// ELLOR_SAVE_KILLS sets how many kills (60 by default, as `make test` runs it); the full run is
//   ELLOR_SAVE_KILLS=1000 build/debug/tests/test_saves
// ELLOR_SAVE_KILL_SEED picks other random moments (the seed in use is printed).
#include "platform/base/Log.hpp"
#include "platform/storage/FilePrefStore.hpp"
#include "saves/SaveSteps.hpp"
#include "support/TempFiles.hpp"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <gtest/gtest.h>
#include <random>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

int FromEnvironment(const char* name, int fallback) {
    const char* text = std::getenv(name);
    return text && *text ? std::atoi(text) : fallback;
}

struct Life {
    int status = 0;
    long lastSaved = -1; // the last step the writer said it saved, -1 for none
};

// Starts the writer on `folder`, kills it after `delay` and collects what it said.
Life RunAndKill(const std::filesystem::path& folder, std::chrono::microseconds delay) {
    int out[2];
    if (::pipe(out) != 0) {
        throw std::runtime_error("pipe failed");
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::string program = ELLOR_SAVE_WRITER;
    std::string where = folder.string();
    char* argv[] = {program.data(), where.data(), nullptr};
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    if (spawned != 0) {
        ::close(out[0]);
        throw std::runtime_error("cannot start " + program);
    }
    // The delay runs from the writer's first line (the step it found), not from its start.
    std::string said;
    char buffer[4096];
    for (ssize_t n;
         said.find('\n') == std::string::npos && (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(n));
    }
    std::this_thread::sleep_for(delay);
    ::kill(pid, SIGKILL);
    Life life;
    ::waitpid(pid, &life.status, 0);
    for (ssize_t n; (n = ::read(out[0], buffer, sizeof buffer)) > 0;) {
        said.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(out[0]);
    // Only whole lines count: a number cut short was never fully said.
    const std::size_t end = said.rfind('\n');
    if (end != std::string::npos) {
        const std::size_t previous = end == 0 ? std::string::npos : said.rfind('\n', end - 1);
        const std::size_t begin = previous == std::string::npos ? 0 : previous + 1;
        life.lastSaved = std::stol(said.substr(begin, end - begin));
    }
    return life;
}

bool AnySetAside(const std::filesystem::path& folder) {
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().filename().string().starts_with("prefs.json.corrupt")) {
            return true;
        }
    }
    return false;
}

TEST(SavesKilledMidWrite, ReadBackAsTheLastSavedStepOrTheNextNeverTornOrLost) {
    const int kills = FromEnvironment("ELLOR_SAVE_KILLS", 60);
    const auto seed = static_cast<unsigned>(FromEnvironment("ELLOR_SAVE_KILL_SEED", 20261225));
    std::mt19937 random(seed);
    // Up to 25 ms after the writer is up: across several saves of a few milliseconds each.
    std::uniform_int_distribution<int> delayMicroseconds(0, 25000);
    platform::testing::TempDir dir;

    long held = -1; // the step the store held after the last kill
    int stagingLeft = 0;
    int aheadOfSaid = 0;
    int killed = 0;
    for (int i = 0; i < kills; ++i) {
        const Life life = RunAndKill(dir.Path(), std::chrono::microseconds(delayMicroseconds(random)));
        ASSERT_TRUE(WIFSIGNALED(life.status) && WTERMSIG(life.status) == SIGKILL)
            << "kill " << i << ": the writer ended on its own (status " << life.status
            << "); it refuses a torn store with status 2";
        ++killed;
        stagingLeft += std::filesystem::exists(dir / "prefs.json.tmp") ? 1 : 0;

        auto sink = std::make_shared<platform::MemoryLogSink>();
        platform::Log log(sink);
        const platform::FilePrefStore store(dir.Path(), log);
        ASSERT_TRUE(sink->Lines(platform::LogChannel::Engine).empty())
            << "kill " << i << ": " << sink->Lines(platform::LogChannel::Engine).front();
        ASSERT_FALSE(AnySetAside(dir.Path())) << "kill " << i << ": the store was set aside as corrupt";
        const savesteps::Held now = savesteps::ReadHeld(store);
        ASSERT_TRUE(now.torn.empty()) << "kill " << i << ": torn store: " << now.torn;

        const long known = std::max(held, life.lastSaved);
        ASSERT_GE(now.step, known) << "kill " << i << ": a saved step was lost";
        ASSERT_LE(now.step, known + 1) << "kill " << i << ": the store is ahead of every save";
        aheadOfSaid += now.step == known + 1 ? 1 : 0;
        held = now.step;
    }
    std::cout << "save kills: " << killed << " kills (seed " << seed << "), " << held + 1
              << " steps saved in all, " << stagingLeft << " kills during a write (staging file left), "
              << aheadOfSaid << " after a rename before the writer said so; 0 torn, mixed or lost\n";
    EXPECT_GT(held, 0) << "the writer never got to save";
}

} // namespace
