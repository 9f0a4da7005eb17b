/*
 * Sets two labels from fixed text rows and a third from a row number found in data, using one
 * LabelFill so that a single check at the end covers all three.
 */
#include "story/LoadingScreenText.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/Register.hpp"
#include "progress/Biom.hpp"
#include "story/Language.hpp"

#include <array>

namespace ellor {

namespace {

using L = LoadingScreenText;

constexpr int kLoadingRow = 26;
constexpr int kPressAnyKeyRow = 27;

// _locations is left out because its row comes from the Biom at run time; it is registered and
// filled separately.
constexpr std::array<LabelRow<L>, 2> kLabels{{
    {"_loadings", &L::_loadings, kLoadingRow},
    {"_pressAnyKey", &L::_pressAnyKey, kPressAnyKeyRow},
}};

} // namespace

PLATFORM_REGISTER(LoadingScreenText, type) {
    type.Field("_locations", &LoadingScreenText::_locations).Field("_biom", &LoadingScreenText::_biom);
    for (const auto& label : kLabels) {
        type.Field(label.field, label.label);
    }
}

void LoadingScreenText::OnFirstTick() {
    LabelFill fill("LoadingScreenText");
    for (const auto& label : kLabels) {
        fill.Set(label.field, this->*label.label, label.row);
    }
    const int row = _biom->LocalizationId;
    // Row 99 lies inside the array but never receives a text, so it is reported just like -1 or
    // 100.
    if (row < 0 || row >= LanguageTable::kRows - 1) {
        // Only rows 0-98 hold texts: the name stays empty rather than reading past the table.
        Logger().WarningOnce("LoadingScreenText:" + _biom.Name(),
                             "LoadingScreenText: Biom \"" + _biom.Name() + "\" names text row " +
                                 std::to_string(row) +
                                 ", outside the table (0-98); no location name is shown");
    }
    // Done for a refused row too: Text then gives an empty string, which replaces whatever the
    // label showed in the scene.
    fill.Set("_locations", _locations, row);
    fill.Finish();
}

} // namespace ellor
