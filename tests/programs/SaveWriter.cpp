// The program the save-kill test kills: it opens the store in the folder it is given as the game
// does, says the step the store holds, then saves step after step (a finish, a purchase, ...),
// printing each step's number once its save has returned. Ends by itself after a while.
#include "platform/base/Log.hpp"
#include "platform/storage/FilePrefStore.hpp"
#include "saves/SaveSteps.hpp"

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <unistd.h>

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: save_writer FOLDER\n");
        return 64;
    }
    platform::Log log(std::make_shared<platform::ConsoleLogSink>());
    platform::FilePrefStore store(argv[1], log);
    const savesteps::Held held = savesteps::ReadHeld(store);
    if (!held.torn.empty()) {
        std::fprintf(stderr, "save_writer: the store is torn: %s\n", held.torn.c_str());
        return 2;
    }
    // The step already held comes first: it tells the test the writer is up, so its random kill
    // moments fall among the saves and not in a slow start (sanitizers, a loaded machine).
    const auto say = [](long step) {
        const std::string line = std::to_string(step) + "\n";
        return ::write(STDOUT_FILENO, line.data(), line.size()) == static_cast<ssize_t>(line.size());
    };
    if (!say(held.step)) {
        return 4;
    }
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (long step = held.step + 1; std::chrono::steady_clock::now() < end; ++step) {
        savesteps::WriteStep(store, step);
        if (!store.Flush()) {
            return 3;
        }
        if (!say(step)) {
            return 4;
        }
    }
    return 0;
}
