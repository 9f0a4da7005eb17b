/*
 * Supplies the fixed texts as one constant table, each entry pairing a row number with its English
 * and Russian wording. Language copies the entries into its run-wide table, and the text
 * components then ask for them by number. The numbers are what ties the two sides together:
 * changing one here takes the text away from the labels that name it in their own tables.
 */
#include "story/MenuTexts.hpp"

#include <array>

namespace ellor {

namespace {

// Row 41, the intro story: three paragraphs, each opening with five blanks, a blank line between.
constexpr std::string_view kIntroEnglish =
    "     This night was full of stars as the moon illuminated the tree branches. Ellor leapt from "
    "branch to branch towards the Moon Tower, and Dreamwin hummed softly behind him, trying to keep "
    "up. From the top of the tower the elves had always watched the stars, and tonight Ellor wanted "
    "to count every one of them.\n"
    "\n"
    "     Up there he remembered the day the swamp elves built the great Tankvilas. They raised its "
    "halls among the roots and the mists, stone by stone and branch by branch, and the whole forest "
    "sang for them.\n"
    "\n"
    "     But the night was not as calm as it seemed. The Narm, whom the elves had almost wiped out "
    "long ago, were gathering again in the dark. They wanted the Flower of Life, hidden deep in the "
    "roots of the Krashorant, and nothing would stop them from taking it.";

// The same three-paragraph layout as the English story; blanks and line breaks are part of the
// text, since one label receives it as a single string. The Russian texts are written with и where
// ordinary spelling has й, and new ones need to follow that.
constexpr std::string_view kIntroRussian =
    "     Эта ночь была полна звезд, и луна освещала ветви деревьев. Эллор прыгал с ветки на ветку к "
    "Луннои башне, а за его спинои тихо напевал Дримвин, стараясь не отстать. С вершины башни эльфы "
    "всегда смотрели на звезды, и этои ночью Эллор хотел сосчитать их все.\n"
    "\n"
    "     Там, наверху, он вспомнил тот день, когда болотные эльфы построили великии Танквилас. Они "
    "возводили его залы среди корнеи и туманов, камень за камнем и ветвь за ветвью, и весь лес пел "
    "для них.\n"
    "\n"
    "     Но ночь была не такои спокоинои, как казалось. Нармы, которых эльфы когда-то почти "
    "истребили, снова собирались во тьме. Им нужен Цветок Жизни, спрятанныи глубоко в корнях "
    "Крашоранта, и ничто не остановит их на пути к нему.";

// Each entry carries its own row number, so gaps are allowed: 0 and 28 to 31 have no entry and
// read as empty texts. If a number occurred twice, the later entry would win, because Language
// assigns them in order. A new entry needs a number no higher than 98, the last row Language
// copies, and the array size raised with it.
constexpr std::array<MenuTextRow, 38> kRows{{
    {1, "Start", "Играть"},
    {2, "Options", "Опции"},
    {3, "Exit", "Выход"},
    {4, "Back", "Назад"},
    {5, "Music", "Музыка"},
    {6, "Sound", "Звуки"},
    {7, "Language", "Язык"},
    {8, "Reset", "Сброс"},
    {9, "Yes", "Да"},
    {10, "No", "Нет"},
    {11, " Are you sure?", " Вы уверены?"},
    {12, "English", "Англиискии"},
    {13, "Russian", "Русскии"},
    {14, "Damage", "Урон"},
    {15, "Cooldown", "Перезарядка"},
    {16, "Price", "Цена"},
    {17, "My coins", "Монеты"},
    {18, "Buy", "Купить"},
    {19, "Equip", "Взять"},
    {20, "Locations", "Локации"},
    {21, "\nSoon", "\nСкоро"},
    {22, "Crystal Cave", "Кристальныи грот"},
    {23, "Labyrinth of Grindmur", "Лабиринт Граиндмура"},
    {24, "Tregan Forest", "Лес Трегана"},
    {25, "Litirite Waterfalls", "Водопады Литирита"},
    {26, "Loading...", "Загрузка..."},
    {27, "Tap screen", "Нажмите на экран"},
    {32, "End of Adventure", "Конец Приключения"},
    {33, "Restart", "Заново"},
    {34, "Resurrection", "Воскрешение"},
    {35, "Main Menu", "Главное Меню"},
    {36, "Pause", "Пауза"},
    {37, "Resume", "Продолжить"},
    {38, "Ivory Tower", "Башня Слоновои Кости"},
    {39, "Enter", "Вход"},
    {40, "Skip", "Пропустить"},
    {41, kIntroEnglish, kIntroRussian},
    {42, "Tankvilas", "Танквилас"},
}};

} // namespace

// The span refers to a constant with static storage, so it stays valid for the whole run and
// nothing is copied.
std::span<const MenuTextRow> MenuTextRows() {
    return kRows;
}

} // namespace ellor
