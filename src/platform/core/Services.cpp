/*
 * Checks web addresses before they reach the backend's opener, and gives the ad service without
 * ads its immediate initialisation.
 */
#include "platform/core/Services.hpp"

#include <algorithm>
#include <cctype>

namespace platform {

bool Services::IsWebUrl(std::string_view url) {
    auto startsWith = [&](std::string_view prefix) {
        // The prefix alone is refused too: something must follow it. Letter case in the scheme
        // does not matter, as the prefixes are lower case.
        if (url.size() <= prefix.size()) {
            return false;
        }
        return std::equal(prefix.begin(), prefix.end(), url.begin(),
                          [](char a, char b) { return a == std::tolower(static_cast<unsigned char>(b)); });
    };
    if (!startsWith("http://") && !startsWith("https://")) {
        return false;
    }
    // No control characters or blanks: the address goes to the system's opener as is.
    return std::none_of(url.begin(), url.end(),
                        [](char c) { return static_cast<unsigned char>(c) <= 0x20 || c == 0x7f; });
}

bool Services::OpenUrl(std::string_view url) {
    if (!IsWebUrl(url)) {
        return false;
    }
    return OpenWebUrl(url);
}

void NoAds::Initialize(std::function<void()> done) {
    if (initialized) {
        return;
    }
    // Set before the callback, so a nested call returns at once. Later calls do not run their
    // callback.
    initialized = true;
    if (done) {
        done();
    }
}

} // namespace platform
