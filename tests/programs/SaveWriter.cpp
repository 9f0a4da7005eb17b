// The program the save-kill test kills: it opens the store in the folder it is given as the game
// does, continues from the step the store holds and saves step after step (a finish, a purchase,
// ...), printing each step's number once its save has returned. Ends by itself after a while.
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
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    for (long step = held.step + 1; std::chrono::steady_clock::now() < end; ++step) {
        savesteps::WriteStep(store, step);
        if (!store.Flush()) {
            return 3;
        }
        const std::string line = std::to_string(step) + "\n";
        if (::write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            return 4;
        }
    }
    return 0;
}
