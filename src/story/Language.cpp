/*
 * Keeps one text table per run and moves texts through it in two stages: SetLanguage fills the
 * columns from MenuTextRows, then CopyColumn copies one column into the list that Text reads. Code
 * that changes the language number has to call CopyColumn too, or Text goes on returning the
 * previous language. The choice is kept in the preference store as "0" or "1".
 */
#include "story/Language.hpp"

#include "platform/base/Log.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/RunContext.hpp"
#include "platform/core/Services.hpp"
#include "platform/storage/PrefStore.hpp"
#include "platform/storage/StoredValue.hpp"
#include "story/MenuTexts.hpp"

namespace ellor {

namespace {

// "ru", or a regional form of it ("ru-RU", "ru_UA").
bool IsRussian(std::string_view code) {
    // The separator is part of the test, so a code such as "rus" does not count as Russian; the
    // comparison is also case-sensitive.
    return code == "ru" || code.starts_with("ru-") || code.starts_with("ru_");
}

std::string LanguageName(int number) {
    return number == kRussian ? "Russian" : "English";
}

void Store(platform::PrefStore& prefs, int number) {
    prefs.SetString(Language::KeyLanguage, std::to_string(number));
    prefs.Flush();
}

} // namespace

PLATFORM_REGISTER(Language, type) {
    type.Operation("SetLanguage", &Language::SetLanguage);
}

LanguageTable& Language::Table() {
    return platform::RunContext::Current().Static<LanguageTable>();
}

const std::string& Language::Text(int row) {
    // Text returns a reference, so the empty answer for a row outside the table needs an object
    // that outlives the call.
    static const std::string none;
    if (row < 0 || row >= LanguageTable::kRows) {
        return none;
    }
    return Table().menu_text[static_cast<std::size_t>(row)];
}

void Language::OnCreated() {
    SetLanguage();
}

void Language::SetLanguage() {
    LanguageTable& table = Table();
    for (const MenuTextRow& text : MenuTextRows()) {
        // The row number is used as an index without a check, so the numbers in MenuTextRows must
        // stay within the table.
        auto& row = table.menu_text_previes[static_cast<std::size_t>(text.row)];
        row[kEnglish] = text.english;
        row[kRussian] = text.russian;
    }

    platform::PrefStore& prefs = Context().Prefs();
    const platform::StoredString stored = platform::ReadStoredString(prefs, KeyLanguage);
    // An absent or unreadable entry becomes an empty string, which fails the test below and so
    // leads to the device language.
    LangChange = stored.kind == platform::StoredKind::Value ? stored.value : std::string();
    if (LangChange == "0" || LangChange == "1") {
        table.lang = LangChange == "1" ? kRussian : kEnglish;
    } else {
        // Never chosen, or a value the game never writes: the device decides, and its choice is
        // stored in place of the bad value.
        table.lang = DeviceLanguage();
        Store(prefs, table.lang);
        // On a first start nothing is stored and no warning is due; only the replacement of an
        // existing value is logged.
        if (stored.kind != platform::StoredKind::Absent) {
            const std::string shown =
                stored.kind == platform::StoredKind::Value ? "\"" + stored.value + "\"" : "not a text";
            Logger().Warning("language: stored \"Language\" (" + shown +
                             ") is not \"0\" or \"1\"; replaced by \"" + std::to_string(table.lang) +
                             "\", the device language (" + LanguageName(table.lang) + ")");
        }
    }
    // Runs for a stored choice and a device choice alike, once lang is final.
    CopyColumn(table.lang);
}

// Copies from the table without filling it, so a Language component must have run SetLanguage
// earlier in this run.
void Language::ChangeLanguage(int _language) {
    if (_language != kEnglish && _language != kRussian) {
        return;
    }
    Table().lang = _language;
    Store(platform::RunContext::Current().Prefs(), _language);
    CopyColumn(_language);
}

// Rows 0-98; row 99 holds no text and is never copied.
void Language::CopyColumn(int column) {
    LanguageTable& table = Table();
    for (int row = 0; row < LanguageTable::kRows - 1; ++row) {
        const auto r = static_cast<std::size_t>(row);
        table.menu_text[r] = table.menu_text_previes[r][static_cast<std::size_t>(column)];
    }
}

int Language::DeviceLanguage() const {
    return IsRussian(Context().Platform().SystemLanguage()) ? kRussian : kEnglish;
}

} // namespace ellor
