/*
 * Turns command-line arguments into a ParsedCommandLine, whose outcome is to run, to show help or
 * to report an error. Parser reads them once from left to right: One splits an option at '=' and
 * picks its reader, and Value takes the text after '=' or uses up the next argument by moving the
 * shared position. The first error or --help ends the loop, and later arguments are not looked at.
 * Both ParseCommandLine overloads end in the same Parser.
 */
#include "platform/core/LaunchOptions.hpp"

#include "platform/base/Format.hpp"

#include <vector>

namespace platform {

namespace {

// True for plain digits alone: "12" passes, while "", "+3" and " 3" do not. It says nothing about
// size, so callers still need ParseInt to get a number that fits.
bool IsDigits(std::string_view text) {
    if (text.empty()) {
        return false;
    }
    for (char c : text) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

class Parser {
public:
    // Keeps a view of the arguments, which must outlive the parser. What goes into the result is
    // copied into strings and paths, so the result does not depend on them.
    explicit Parser(std::span<const std::string_view> args) : args(args) {}

    ParsedCommandLine Run() {
        // One may move `position` further when an option takes its value from the next argument.
        while (position < args.size() && result.outcome == ParsedCommandLine::Outcome::Run) {
            One(args[position++]);
        }
        // Tested after the loop, as the two options may come in either order.
        if (result.outcome == ParsedCommandLine::Outcome::Run && result.options.record &&
            result.options.replay) {
            Fail("--record and --replay cannot be used together");
        }
        return result;
    }

private:
    // Records the error and returns, so each caller must itself stop before storing a value. A
    // later call would replace the message.
    void Fail(std::string message) {
        result.outcome = ParsedCommandLine::Outcome::Error;
        result.message = std::move(message);
    }

    // The option's value: after '=' or the next argument.
    std::optional<std::string_view> Value(std::string_view option,
                                          std::optional<std::string_view> inlineValue) {
        std::string_view value;
        if (inlineValue) {
            value = *inlineValue;
        } else if (position < args.size()) {
            // Moving on here keeps Run from treating the value as an option: "--frames 10" uses up
            // two arguments, "--frames=10" one.
            value = args[position++];
        } else {
            Fail(std::string(option) + " needs a value");
            return std::nullopt;
        }
        // Covers both "--scene=" and an empty next argument. Scene depends on this when it looks
        // at the first character.
        if (value.empty()) {
            Fail(std::string(option) + " needs a value");
            return std::nullopt;
        }
        return value;
    }

    // Leaves `out` alone on failure. When an option is repeated, the last path wins.
    void Path(std::optional<std::filesystem::path>& out, std::string_view option,
              std::optional<std::string_view> inlineValue) {
        if (auto value = Value(option, inlineValue)) {
            out = std::filesystem::path(std::string(*value));
        }
    }

    void Flag(bool& out, std::string_view option, std::optional<std::string_view> inlineValue) {
        if (inlineValue) {
            Fail(std::string(option) + " takes no value");
            return;
        }
        out = true;
    }

    void One(std::string_view arg) {
        if (arg.substr(0, 2) != "--") {
            Fail("unexpected argument \"" + std::string(arg) + "\"");
            return;
        }
        std::string_view option = arg;
        std::optional<std::string_view> inlineValue;
        // Splits at the first '=', so "--record=a=b" gives the value "a=b". Without '='
        // inlineValue stays unset, which differs from the empty text of "--record=".
        if (const auto eq = arg.find('='); eq != std::string_view::npos) {
            option = arg.substr(0, eq);
            inlineValue = arg.substr(eq + 1);
        }
        auto& o = result.options;
        if (option == "--help") {
            result.outcome = ParsedCommandLine::Outcome::Help;
        } else if (option == "--headless") {
            Flag(o.headless, option, inlineValue);
        } else if (option == "--fullscreen" || option == "--windowed") {
            WindowMode(option, inlineValue);
        } else if (option == "--scene") {
            Scene(option, inlineValue);
        } else if (option == "--frames") {
            Frames(option, inlineValue);
        } else if (option == "--lang") {
            Language(option, inlineValue);
        } else if (option == "--screenshot") {
            Path(o.screenshot, option, inlineValue);
        } else if (option == "--record") {
            Path(o.record, option, inlineValue);
        } else if (option == "--replay") {
            Path(o.replay, option, inlineValue);
        } else if (option == "--prefs") {
            Path(o.prefs, option, inlineValue);
        } else if (option == "--assets") {
            Path(o.assets, option, inlineValue);
        } else {
            Fail("unknown option \"" + std::string(option) + "\"");
        }
    }

    void WindowMode(std::string_view option, std::optional<std::string_view> inlineValue) {
        bool given = false;
        // Flag is used for its refusal of a value; `given` stays false when it has failed.
        Flag(given, option, inlineValue);
        if (!given) {
            return;
        }
        const bool fullscreen = option == "--fullscreen";
        // The setting is unset until one of the two options is seen, so repeating the same one is
        // accepted and only the opposite one is refused.
        if (result.options.fullscreen && *result.options.fullscreen != fullscreen) {
            Fail("--fullscreen and --windowed cannot be used together");
            return;
        }
        result.options.fullscreen = fullscreen;
    }

    void Scene(std::string_view option, std::optional<std::string_view> inlineValue) {
        auto value = Value(option, inlineValue);
        if (!value) {
            return;
        }
        SceneChoice choice;
        int index = 0;
        // Digits alone always mean an index, so a scene whose name is all digits cannot be chosen
        // by name. Digits that ParseInt cannot take are an error, not a name.
        if (IsDigits(*value)) {
            if (!ParseInt(*value, index)) {
                Fail("--scene: \"" + std::string(*value) + "\" is not a scene index");
                return;
            }
            choice.index = index;
        } else if (value->front() == '-' && IsDigits(value->substr(1))) {
            // "-1" gets its own message instead of being looked for as a scene name; other text
            // starting with '-' is kept as a name.
            Fail("--scene: \"" + std::string(*value) + "\" is negative; scene indices start at 0");
            return;
        } else {
            choice.name = std::string(*value);
        }
        result.options.scene = std::move(choice);
    }

    void Frames(std::string_view option, std::optional<std::string_view> inlineValue) {
        auto value = Value(option, inlineValue);
        if (!value) {
            return;
        }
        int frames = 0;
        // IsDigits runs first and refuses signs and spaces; the last test then refuses 0.
        if (!IsDigits(*value) || !ParseInt(*value, frames) || frames <= 0) {
            Fail("--frames: \"" + std::string(*value) + "\" is not a positive number of frames");
            return;
        }
        result.options.frames = frames;
    }

    void Language(std::string_view option, std::optional<std::string_view> inlineValue) {
        auto value = Value(option, inlineValue);
        if (!value) {
            return;
        }
        // Compared exactly, so "EN" is refused. A further language has to be added here, in the
        // message and in the usage text.
        if (*value != "en" && *value != "ru") {
            Fail("--lang: \"" + std::string(*value) + "\" is not a language of the game (en, ru)");
            return;
        }
        result.options.language = std::string(*value);
    }

    std::span<const std::string_view> args;
    std::size_t position = 0;
    ParsedCommandLine result;
};

} // namespace

ParsedCommandLine ParseCommandLine(std::span<const std::string_view> args) {
    return Parser(args).Run();
}

ParsedCommandLine ParseCommandLine(int argc, const char* const* argv) {
    std::vector<std::string_view> args;
    // Starts at 1 to skip the program's name. The views point into argv, which outlives the call.
    for (int i = 1; i < argc; ++i) {
        args.emplace_back(argv[i]);
    }
    return ParseCommandLine(args);
}

// Written by hand apart from the program's name, so an option added to One needs its line here
// too.
std::string UsageText(std::string_view program) {
    return "Usage: " + std::string(program) +
           " [options]\n"
           "  --scene N|NAME     start at this scene of the build list (default: scene 0)\n"
           "  --headless         no window, no sound, frames of exactly 1/60 s; only a screenshot is drawn\n"
           "  --frames N         quit after N frames\n"
           "  --screenshot FILE  save the last frame as a PNG\n"
           "  --record FILE      record the run's input to FILE\n"
           "  --replay FILE      play a recorded run again (quits when it ends)\n"
           "  --prefs DIR        keep preferences and settings in DIR (also ELLOR_PREFS_DIR)\n"
           "  --lang en|ru       the language the game is told the system uses\n"
           "  --fullscreen       start in full screen (F11 or Alt+Enter toggles)\n"
           "  --windowed         start in a window; without either, the mode the game had last\n"
           "  --assets DIR       read the game's assets from DIR (also ELLOR_ASSETS)\n"
           "  --help             show this text\n";
}

} // namespace platform
