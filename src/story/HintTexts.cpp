/*
 * Finds a hint's wording by position in a constant table: the enum value minus one is the row, and
 * controls and language then pick one of its four texts. The lookup does not compare the hint
 * stored in the row, so a compile-time check keeps the rows in the enum's order. The returned
 * views point at string literals and stay valid for the whole run.
 */
#include "story/HintTexts.hpp"

#include "story/Language.hpp"

#include <array>

namespace ellor {

namespace {

// One hint with its four wordings. The hint member serves the order check alone; the lookup goes
// by index.
struct HintRow {
    HintText hint;
    std::string_view keys;
    std::string_view keysRussian;
    std::string_view touch;
    std::string_view touchRussian;
};

// In the order of HintText, after None.
constexpr std::array<HintRow, 5> kRows{{
    {HintText::RunAndJump,
     "Run with A and D or the arrows. Jump with Space, and jump again in the air to go higher.",
     "Беги клавишами A и D или стрелками. Прыгаи пробелом, а в воздухе прыгни снова, чтобы подняться выше.",
     "Run with the arrow buttons on the left. Tap the jump button on the right, and tap it again in the "
     "air to go higher.",
     "Беги кнопками со стрелками слева. Прыгаи кнопкои справа, а в воздухе нажми ее снова, чтобы "
     "подняться выше."},
    {HintText::DropThrough, "This ledge ends at a wall. Press S to drop through it to the way below.",
     "Этот уступ упирается в стену. Нажми S, чтобы спрыгнуть сквозь него вниз.",
     "This ledge ends at a wall. Tap the down button to drop through it to the way below.",
     "Этот уступ упирается в стену. Нажми кнопку со стрелкои вниз, чтобы спрыгнуть сквозь него."},
    {HintText::SecondPower,
     "The scroll woke your staff's second power. Press L to use it, then wait for it to gather again.",
     "Свиток пробудил вторую силу посоха. Нажми L, чтобы применить ее, и подожди, пока она снова накопится.",
     "The scroll woke your staff's second power. Tap its new button above the jump button, then wait "
     "for it to gather again.",
     "Свиток пробудил вторую силу посоха. Нажми новую кнопку над прыжком и подожди, пока она снова "
     "накопится."},
    {HintText::ThirdPower,
     "This scroll wakes your staff's third power. Press J to use it; like L, it needs a moment to gather "
     "again.",
     "Этот свиток пробуждает третью силу посоха. Нажми J, чтобы применить ее; как и L, еи нужно время, чтобы "
     "снова накопиться.",
     "This scroll wakes your staff's third power. Tap its new button above the attack button; like the "
     "second power, it needs a moment to gather again.",
     "Этот свиток пробуждает третью силу посоха. Нажми ее новую кнопку над атакои; еи тоже нужно "
     "время, чтобы снова накопиться."},
    // The key is taken and carried by walking, so both wordings tell the same; the touch one only
    // avoids a lone capital letter that would read as a key's name.
    {HintText::CarryKey,
     "A key! Carry it to a locked door and the door opens for you. Each key opens one door.",
     "Ключ! Донеси его до запертои двери, и она откроется. Каждыи ключ открывает одну дверь.",
     "You found a key! Carry it to a locked door and the door opens for you. Each key opens one door.",
     "Ключ! Донеси его до запертои двери, и она откроется. Каждыи ключ открывает одну дверь."},
}};

// Row i has to hold the enum value i + 1, because None takes 0: RunAndJump (1) sits in row 0 and
// CarryKey (5) in row 4.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].hint) != i + 1) {
            return false;
        }
    }
    return true;
}
// Swapping two rows, or adding an enum value in the middle without its row, stops the build here.
// A value added after CarryKey passes this check and gets an empty text until its row exists.
static_assert(InEnumOrder(), "rows follow HintText");

} // namespace

std::string_view HintTextIn(HintText hint, int language, Controls controls) {
    const auto index = static_cast<std::size_t>(hint);
    // None is 0, and subtracting one from it would wrap round to a huge index. Numbers past the
    // last row are turned away as well, so the access below stays within the table.
    if (index == 0 || index > kRows.size()) {
        return {};
    }
    // DropThrough is 2 and so reads row 1; with language 1 and Touch the result is that row's
    // touchRussian.
    const HintRow& row = kRows[index - 1];
    const bool russian = language == kRussian;
    if (controls == Controls::Touch) {
        return russian ? row.touchRussian : row.touch;
    }
    return russian ? row.keysRussian : row.keys;
}

} // namespace ellor
