/*
 * One constant table drives both the registration of the label fields and their filling, so a row
 * added to it is registered and given its text with no further code.
 */
#include "story/AllCanvasText.hpp"

#include "platform/core/Register.hpp"

#include <array>

namespace ellor {

namespace {

using A = AllCanvasText;

// Labels may share a row: _restart and _restart1 both show row 33, _mainMenu and _mainMenu1 both
// row 35.
constexpr std::array<LabelRow<A>, 9> kLabels{{
    {"_end", &A::_end, 32},
    {"_restart", &A::_restart, 33},
    {"_resurrection", &A::_resurrection, 34},
    {"_mainMenu", &A::_mainMenu, 35},
    {"_pause", &A::_pause, 36},
    {"_resume", &A::_resume, 37},
    {"_restart1", &A::_restart1, 33},
    {"_mainMenu1", &A::_mainMenu1, 35},
    {"_back", &A::_back, 4},
}};

} // namespace

PLATFORM_REGISTER(AllCanvasText, type) {
    for (const auto& label : kLabels) {
        type.Field(label.field, label.label);
    }
}

void AllCanvasText::OnFirstTick() {
    FillLabels<AllCanvasText>(*this, "AllCanvasText", kLabels);
}

} // namespace ellor
