#pragma once
// The fixed texts of the menus, level canvases and loading screens, one row per text, in English
// and Russian. Russian is written with и in place of й, as the game's font shows it. Rows not
// listed here hold no text.
#include <span>
#include <string_view>

namespace ellor {

struct MenuTextRow {
    int row;
    std::string_view english;
    std::string_view russian;
};

// Rows 1-27 and 32-42, in row order.
std::span<const MenuTextRow> MenuTextRows();

} // namespace ellor
