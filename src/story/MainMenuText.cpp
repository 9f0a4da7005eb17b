/*
 * Ties the main menu's labels to text rows through two constant tables, one for single labels and
 * one for lists. Registration and filling both walk these tables, so a field left out of them is
 * neither registered nor given a text.
 */
#include "story/MainMenuText.hpp"

#include "platform/core/Register.hpp"

#include <array>

namespace ellor {

namespace {

using M = MainMenuText;

// Labels may share a row: _options and _options1 both show row 2, _soon and _soon1 both row 21.
// The array size is written out, so a new entry means raising the 24 as well.
constexpr std::array<LabelRow<M>, 24> kSingles{{
    {"_start", &M::_start, 1},
    {"_options", &M::_options, 2},
    {"_exit", &M::_exit, 3},
    {"_music", &M::_music, 5},
    {"_sound", &M::_sound, 6},
    {"_language", &M::_language, 7},
    {"_reset", &M::_reset, 8},
    {"_options1", &M::_options1, 2},
    {"_yes", &M::_yes, 9},
    {"_no", &M::_no, 10},
    {"_areYouSure", &M::_areYouSure, 11},
    {"_language1", &M::_language1, 7},
    {"_english", &M::_english, 12},
    {"_russian", &M::_russian, 13},
    {"_damage", &M::_damage, 14},
    {"_cooldown", &M::_cooldown, 15},
    {"_price", &M::_price, 16},
    {"_myCoins", &M::_myCoins, 17},
    {"_buy", &M::_buy, 18},
    {"_equip", &M::_equip, 19},
    {"_locations", &M::_locations, 20},
    {"_soon", &M::_soon, 21},
    {"_soon1", &M::_soon1, 21},
    {"_tankvilas", &M::_tankvilas, 42},
}};

// Filled in this order, after the singles.
constexpr std::array<LabelListRow<M>, 7> kLists{{
    {"_crystalCave", &M::_crystalCave, 22},
    {"_labyrinth", &M::_labyrinth, 23},
    {"_tregan", &M::_tregan, 24},
    {"_litirite", &M::_litirite, 25},
    {"_loadings", &M::_loadings, 26},
    {"_pressAnyKey", &M::_pressAnyKey, 27},
    {"_allBack", &M::_allBack, 4},
}};

} // namespace

PLATFORM_REGISTER(MainMenuText, type) {
    for (const auto& single : kSingles) {
        type.Field(single.field, single.label);
    }
    for (const auto& list : kLists) {
        type.Field(list.field, list.labels);
    }
}

void MainMenuText::OnFirstTick() {
    // The template argument is spelled out because the arrays become spans by conversion, and
    // deduction does not look through that.
    FillLabels<MainMenuText>(*this, "MainMenuText", kSingles, kLists);
}

} // namespace ellor
