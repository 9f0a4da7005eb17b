#pragma once
// The language of the run and the texts in it. The table of every text in every language, the
// current language's texts and the language number are shared by all scenes for the whole run
// (statics of the run context). Every scene with text components holds a Language component: when
// it is created it fills the table, decides the language (the stored choice, else the device's)
// and copies that language's texts, which the text components then put in their labels.
#include "platform/core/Component.hpp"

#include <array>
#include <string>

namespace ellor {

// 0 = English, 1 = Russian.
constexpr int kEnglish = 0;
constexpr int kRussian = 1;

struct LanguageTable {
    static constexpr int kRows = 100;
    static constexpr int kColumns = 10;

    // Rows by columns: column 0 English, column 1 Russian, the others empty.
    std::array<std::array<std::string, kColumns>, kRows> menu_text_previes;
    // The texts of the current language, by row.
    std::array<std::string, kRows> menu_text;
    // The current language number.
    int lang = kEnglish;
};

class Language : public platform::Component {
public:
    static constexpr std::string_view KeyLanguage = "Language";

    std::string LangChange; // the last value read from the preference store

    void OnCreated() override;

    // Fills the table, decides the language and copies its texts.
    void SetLanguage();
    // Switches to language 0 or 1, stores it and flushes the store. Labels already shown keep
    // their text until their scene is loaded again. Any other number is refused.
    static void ChangeLanguage(int _language);

    // The run's table.
    static LanguageTable& Table();
    static int lang() { return Table().lang; }
    // The current language's text of that row; empty for a row outside the table.
    static const std::string& Text(int row);

private:
    static void CopyColumn(int column);
    int DeviceLanguage() const;
};

} // namespace ellor
