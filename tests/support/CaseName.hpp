#pragma once
// Names for the cases of parameterised tests, so a failing case is found by name. Test names allow
// letters, digits and '_' only: every run of other characters in a label becomes one '_', and none
// is left at either end ("turned a quarter, left" gives "turned_a_quarter_left").
#include <gtest/gtest.h>
#include <string>
#include <string_view>

namespace platform::testing {

inline std::string CaseName(std::string_view label) {
    std::string name;
    bool gap = false;
    for (const char c : label) {
        const bool kept = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9');
        if (!kept) {
            gap = true;
            continue;
        }
        if (gap && !name.empty()) {
            name += '_';
        }
        gap = false;
        name += c;
    }
    return name;
}

// The name generator for cases that carry a `name`: INSTANTIATE_TEST_SUITE_P(..., NameOfCase{}).
struct NameOfCase {
    template <typename Case> std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
        return CaseName(info.param.name);
    }
};

} // namespace platform::testing
