/*
 * Holds the panel texts as a compile-time table and looks them up by using the enum value as the
 * row index. PanelTextIn does the lookup for a given language, PanelTextFor feeds it the current
 * one, and AlreadyUsedBy fills the placeholder of one row. The direct indexing depends on the rows
 * standing in enum order, which is checked while compiling.
 */
#include "story/PanelTexts.hpp"

#include "platform/base/Format.hpp"
#include "story/Language.hpp"

#include <array>

namespace ellor {

namespace {

// The views point at string literals, so a returned text stays valid for the whole run.
struct PanelTextRow {
    PanelText text;
    std::string_view english;
    std::string_view russian;
};

// In the order of PanelText.
constexpr std::array<PanelTextRow, 22> kRows{{
    {PanelText::Controls, "Controls", "Управление"},
    {PanelText::RunLeft, "Run left", "Бег влево"},
    {PanelText::RunRight, "Run right", "Бег вправо"},
    {PanelText::Jump, "Jump", "Прыжок"},
    {PanelText::Down, "Down", "Вниз"},
    {PanelText::BasicAttack, "Basic attack", "Обычная атака"},
    {PanelText::SkillL, "Skill L", "Навык L"},
    {PanelText::SkillJ, "Skill J", "Навык J"},
    {PanelText::Pause, "Pause", "Пауза"},
    {PanelText::Interact, "Interact", "Деиствие"},
    {PanelText::Keyboard, "Keyboard", "Клавиатура"},
    {PanelText::Gamepad, "Gamepad", "Геимпад"},
    {PanelText::PressAKey, "Press a key…", "Нажмите клавишу…"},
    {PanelText::AlreadyUsedBy, "Already used by {0}", "Уже занято: {0}"},
    {PanelText::Defaults, "Defaults", "По умолчанию"},
    {PanelText::Display, "Display", "Экран"},
    {PanelText::Fullscreen, "Fullscreen", "Полныи экран"},
    {PanelText::WindowSize, "Window size", "Размер окна"},
    {PanelText::MasterVolume, "Master volume", "Общая громкость"},
    {PanelText::Credits,
     "Ellor was made by its own small team: the code, the pictures, the music, the sounds and the "
     "words, every one of them made for this game with its own tools.\n\nThank you for playing!",
     "Ellor создан своеи маленькои командои: код, рисунки, музыка, звуки и слова — все сделано "
     "для этои игры ее собственными инструментами.\n\nСпасибо за игру!"},
    {PanelText::TouchControls, "Touch buttons", "Сенсорные кнопки"},
    {PanelText::NotSaved, "Could not save. The game goes on and saves again later.",
     "Не удалось сохранить. Игра продолжается и сохранит позже."},
}};

// Compares each row's enum value with its position. If the rows of Pause (8) and Interact (9) were
// swapped, row 8 would hold 9 and the result would be false.
constexpr bool InEnumOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].text) != i) {
            return false;
        }
    }
    return true;
}
// Also catches a dropped last row: the array would fill row 21 with value 0, which is not 21.
static_assert(InEnumOrder(), "rows follow PanelText");

} // namespace

std::string_view PanelTextIn(PanelText text, int language) {
    // A negative value turns into a huge index here, so the single upper bound below rejects it
    // too.
    const auto index = static_cast<std::size_t>(text);
    if (index >= kRows.size()) {
        return {};
    }
    return language == kRussian ? kRows[index].russian : kRows[index].english;
}

std::string_view PanelTextFor(PanelText text) {
    return PanelTextIn(text, Language::lang());
}

// The action goes in as given, so pass it in the current language: "Jump" gives "Already used by
// Jump".
std::string AlreadyUsedBy(std::string_view action) {
    return platform::Format(PanelTextFor(PanelText::AlreadyUsedBy), action);
}

} // namespace ellor
