// The preference file, read as the game reads it at start, and the texts the game stores in it
// ("Levels", "AllStaffs"), read as the level selection, the shop and the hero read them.
#include "FeedSupport.hpp"
#include "platform/storage/FilePrefStore.hpp"
#include "platform/storage/PrefFileFormat.hpp"
#include "progress/Location.hpp"
#include "progress/StoredStaffs.hpp"

#include <fstream>

namespace fuzzfeed {

// ReadPrefFile's verdict on the raw text decides what is expected of the store later: both must
// agree on whether the same bytes are usable.
void FeedPreferences(Bytes input) {
    const std::string_view text = AsText(input);
    platform::PrefValues values;
    std::string error;
    const bool readable = platform::ReadPrefFile(text, values, error);
    if (readable) {
        // What was read is written back and reads the same.
        platform::PrefValues again;
        Require(platform::ReadPrefFile(platform::WritePrefFile(values), again, error),
                "a written preference file does not read back: " + error);
        // Compares the parsed values, not the text, since a rewritten file may differ in layout
        // from the input and still mean the same.
        Require(again.Entries() == values.Entries(), "a preference file changed on a round trip");
    }

    // The store opening the file: the values, or the file set aside with one warning.
    ScratchFolder folder;
    {
        // The stream is a temporary that closes at the end of this statement, so the bytes are
        // written out before the store opens the file.
        std::ofstream(folder.Path() / "prefs.json", std::ios::binary)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }
    auto sink = std::make_shared<platform::MemoryLogSink>();
    platform::Log log(sink);
    platform::FilePrefStore store(folder.Path(), log);
    const auto warnings = sink->Lines(platform::LogChannel::Engine);
    if (readable) {
        Require(warnings.empty(), "a readable preference file gave a warning");
        Require(std::filesystem::exists(folder.Path() / "prefs.json"),
                "a readable preference file was moved");
    } else {
        Require(warnings.size() == 1,
                "an unusable preference file gave " + std::to_string(warnings.size()) + " warnings, not one");
        Require(!std::filesystem::exists(folder.Path() / "prefs.json"), "an unusable preference file stayed");
        Require(std::filesystem::exists(folder.Path() / "prefs.json.corrupt-1"),
                "an unusable preference file was not set aside");
    }
}

// Puts the same input under both text keys, so one run drives the level reader and the staff
// reader. The store is filled before the game is built around it.
void FeedStoredTexts(Bytes input) {
    const std::string text(AsText(input));
    auto prefs = std::make_shared<platform::MemoryPrefStore>();
    prefs->SetString(ellor::Location::KeyLevels, text);
    prefs->SetString(ellor::kAllStaffsKey, text);
    // The length picks the equipped type, from 0 to 6: 9 bytes give 2, while 12 bytes give 5,
    // which is outside the five default types below.
    prefs->SetInt(ellor::kEquippedStaffKey, static_cast<int>(text.size() % 7));
    HeadlessGame game(GameAssets(), prefs);

    ellor::Location& location = ellor::Location::Instance();
    // The instance outlives a single run, so each input loads again before its levels are checked.
    location.Load();
    Require(!location.Levels().empty() && location.Levels().front(),
            "the first level is not open after a load");

    std::vector<ellor::StaffInfo> defaults;
    for (int type = 0; type < 5; ++type) {
        ellor::StaffInfo staff;
        staff.staffType = static_cast<ellor::StaffType>(type);
        staff.bought = type == 0;
        defaults.push_back(staff);
    }
    const ellor::StaffList shop = ellor::ReadStaffList(game.Context(), defaults);
    Require(shop.size() >= defaults.size(), "the shop's list lost a default staff");
    const auto equipped = ellor::ResolveEquippedStaff(game.Context(), shop, ellor::StaffType{});
    // No equipped staff is an accepted answer; an index must be inside the list before it is used
    // to look at the entry.
    Require(!equipped || (*equipped < shop.size() && shop[*equipped]->bought),
            "the equipped staff is not bought");
    // The hero's list is read without defaults, so it may be empty and has no minimum size to
    // check.
    const ellor::StaffList hero = ellor::ReadStaffList(game.Context(), {});
    if (const auto carried = ellor::ResolveEquippedStaff(game.Context(), hero, ellor::StaffType{})) {
        Require(*carried < hero.size() && hero[*carried]->bought,
                "the hero carries a staff that is not bought");
    }
}

} // namespace fuzzfeed
