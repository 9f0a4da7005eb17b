// The equipped staff: read from the stored staff list and index at the level's start, as the shop
// reads them; a broken or missing store equips the default staff, says why and changes nothing
// stored.
#include "player/StaffController.hpp"

#include "platform/core/SceneObject.hpp"
#include "player/StaffAttack.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <vector>

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

namespace {

// The position in this array is the staffType number, 0 for Poison to 4 for Abyss, and kBasicShots
// runs in the same order. LevelStart and Carried index both with one number, so reordering one
// array alone would pair a staff with another staff's shot.
const char* const kStaffs[] = {"Poison", "Ice", "Wind", "Fire", "Abyss"};
const char* const kBasicShots[] = {"Weapon", "IceWeapon", "WindWeapon", "FireWeapon", "AbyssWeapon"};

// The saved list of the five staffs in type order, all bought.
const char* const kFiveStaffs =
    R"({"Staffs":[{"staffType":0,"price":0,"bought":true},)"
    R"({"staffType":1,"price":60,"bought":true},{"staffType":2,"price":120,"bought":true},)"
    R"({"staffType":3,"price":200,"bought":true},{"staffType":4,"price":320,"bought":true}]})";

// What LevelStart writes to the preferences before the level loads. An empty optional means the
// key is not written at all, which keeps a missing "Staff" distinct from a stored 0. The members
// staff and staffText go to the same key, "Staff", so a case fills at most one of them.
struct Store {
    std::optional<std::string> allStaffs;
    std::optional<int> staff;
    std::optional<std::string> staffText; // "Staff" stored with the wrong type
};

// Either argument may be std::nullopt: Stored(std::nullopt, 2) leaves an index that points into no
// list.
Store Stored(std::optional<std::string> allStaffs, std::optional<int> staff) {
    Store store;
    store.allStaffs = std::move(allStaffs);
    store.staff = staff;
    return store;
}
// The index goes in as a string, so even the digits "3" must be refused as a number rather than
// converted.
Store StaffAsText(std::string allStaffs, std::string staff) {
    Store store;
    store.allStaffs = std::move(allStaffs);
    store.staffText = std::move(staff);
    return store;
}

// The hero with the five basic shots and five staff objects, wired to its StaffController as the
// hero template does (one entry per staff type, in type order, plus `extraBehaviours`).
std::unique_ptr<Harness> LevelStart(const Store& store, const char* defaultStaff = nullptr,
                                    const json& extraBehaviours = json::array()) {
    auto game = std::make_unique<Harness>();
    // The preferences are filled before LoadSceneJson because the controller reads them when the
    // level starts; values written later would not affect which staff is equipped.
    if (store.allStaffs) {
        game->prefs->SetString("AllStaffs", *store.allStaffs);
    }
    if (store.staff) {
        game->prefs->SetInt("Staff", *store.staff);
    }
    if (store.staffText) {
        game->prefs->SetString("Staff", *store.staffText);
    }
    json objects = json::array();
    json behaviours = json::array();
    json components = json::array();
    json staffs = json::array();
    // Each pass adds one staff to four lists that must agree. For type 1 that is the child object
    // "IceStaff", the path "Staffs/IceStaff" that shows it, the behaviour entry for "IceWeapon",
    // and the IceWeapon component on the hero itself, which the path "." refers to.
    for (int type = 0; type < 5; ++type) {
        staffs.push_back({{"name", std::string(kStaffs[type]) + "Staff"}});
        objects.push_back(
            {{"staffType", type}, {"objects", {std::string("Staffs/") + kStaffs[type] + "Staff"}}});
        behaviours.push_back(
            {{"staffType", type}, {"Behaviours", {{{"path", "."}, {"type", kBasicShots[type]}}}}});
        components.push_back({{"type", kBasicShots[type]}});
    }
    // Extra entries go after the five regular ones, so a component they name again is listed later
    // than its first mention. The test of a component listed under two staffs depends on this
    // order.
    for (const auto& extra : extraBehaviours) {
        behaviours.push_back(extra);
    }
    json controller = {
        {"type", "StaffController"}, {"_staffObjects", objects}, {"_staffBehaviours", behaviours}};
    // With no name given the field is left out and the component's own default applies, which the
    // cases expect to be Poison. Otherwise the name becomes its index in kStaffs, for example
    // "Ice" becomes 1. The name must be one of the five, since std::find would otherwise yield 5,
    // which is no staff type.
    if (defaultStaff) {
        controller["_defaultStaff"] =
            std::find(std::begin(kStaffs), std::end(kStaffs), std::string(defaultStaff)) -
            std::begin(kStaffs);
    }
    components.push_back(controller);
    HeroParts parts;
    parts.components = components;
    json hero = Hero(parts);
    hero["children"].push_back({{"name", "Staffs"}, {"children", staffs}});
    game->LoadSceneJson(SceneWith({GroundBox("Ground", 0, 0, 40), PassPlatforms(30, 3, 2), hero}));
    GiveHeroParameters(*game, "Ellor");
    // Callers look at the equipped staff straight after this function, so the frame that follows
    // loading is run here.
    game->Frame();
    return game;
}

// The one staff whose object is shown and whose basic shot is enabled, or "mixed".
std::string Carried(Harness& game) {
    std::string shown;
    int count = 0;
    for (int type = 0; type < 5; ++type) {
        const bool visible =
            game.Object(std::string("/Ellor/Staffs/") + kStaffs[type] + "Staff").ActiveSelf();
        bool enabled = false;
        for (const auto& attack : game.Object("Ellor").GetComponents<ellor::StaffAttack>()) {
            // The && is evaluated before |=, so this keeps true once an enabled attack of the
            // wanted type has been seen, and attacks of other types leave it unchanged.
            enabled |= attack->TypeName() == kBasicShots[type] && attack->Enabled();
        }
        // Object and shot must switch together. A staff shown without its shot, or a shot enabled
        // without its staff, ends the search at once, whatever the other staffs look like.
        if (visible != enabled) {
            return "mixed";
        }
        if (visible) {
            shown = kStaffs[type];
            ++count;
        }
    }
    // No staff at all and two complete staffs both count as "mixed", so a comparison with a staff
    // name also proves that the other four are off.
    return count == 1 ? shown : "mixed";
}

TEST(StaffController, EquipsTheStoredStaffOrTheDefault) {
    using Lines = std::vector<const char*>;
    struct Case {
        const char* name;
        Store store;
        const char* defaultStaff;
        const char* carried;
        // An empty list is a check too: the case then expects the engine to log nothing.
        Lines logged; // a part of each engine line, in order
    };
    const char* const poisonAndUnboughtIce =
        R"({"Staffs":[{"staffType":0,"price":0,"bought":true},{"staffType":1,"price":60,"bought":false}]})";
    // The stored index is a position in the saved list, not a staff type: with types 0 and 4
    // saved, index 1 gives Abyss. The cases expect two fallbacks. If the list can be read but the
    // index cannot be used, the entry at 0 is equipped; if the list is missing or broken it counts
    // as empty, and the default staff is equipped.
    const Case cases[] = {
        {"nothing stored: the default staff", Store{}, nullptr, "Poison", {}},
        {"nothing stored, Ice by default", Store{}, "Ice", "Ice", {}},
        {"stored 3 of five in type order: Fire", Stored(kFiveStaffs, 3), nullptr, "Fire", {}},
        {"stored 4: Abyss", Stored(kFiveStaffs, 4), nullptr, "Abyss", {}},
        // The shop shows this list's first entry as equipped, so the hero carries it too.
        {"stored 0: the list's first entry",
         Stored(R"({"Staffs":[{"staffType":1,"price":60,"bought":true}]})", 0),
         nullptr,
         "Ice",
         {}},
        {"an index into a list in another order",
         Stored(
             R"({"Staffs":[{"staffType":0,"price":0,"bought":true},{"staffType":4,"price":0,"bought":true}]})",
             1),
         nullptr,
         "Abyss",
         {}},
        {"index past the list",
         Stored(kFiveStaffs, 5),
         nullptr,
         "Poison",
         {"\"Staff\" 5 is outside the saved list of 5; the Poison staff at 0 is equipped"}},
        {"negative index", Stored(kFiveStaffs, -1), nullptr, "Poison", {"\"Staff\" -1 is outside"}},
        {"a staff not bought",
         Stored(poisonAndUnboughtIce, 1),
         nullptr,
         "Poison",
         {"\"Staff\" 1 names the Ice staff, which is not bought"}},
        {"index with no list stored",
         Stored(std::nullopt, 2),
         nullptr,
         "Poison",
         {"outside the saved list of 0; the default Poison staff is equipped"}},
        {"not JSON",
         Stored("{\"Staffs\":[{", 3),
         nullptr,
         "Poison",
         {"\"AllStaffs\" is not a staff list; it is read as an empty list", "outside the saved list of 0"}},
        {"not a list",
         Stored(R"({"Staffs":3})", 3),
         nullptr,
         "Poison",
         {"\"AllStaffs\" is not a staff list", "outside"}},
        {"a staff type that does not exist",
         Stored(R"({"Staffs":[{"staffType":0},{"staffType":9}]})", 1),
         nullptr,
         "Poison",
         {"\"AllStaffs\" is not a staff list", "outside"}},
        {"a broken list falls back to the default staff",
         Stored("[]", 0),
         "Ice",
         "Ice",
         {"\"AllStaffs\" is not", "the default Ice staff is equipped"}},
        {"index stored as text",
         StaffAsText(kFiveStaffs, "3"),
         nullptr,
         "Poison",
         {"\"Staff\" is not a number; the Poison staff at 0 is equipped"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = LevelStart(c.store, c.defaultStaff);
        const PrefValues storedBefore = game->prefs->Live();
        EXPECT_EQ(Carried(*game), c.carried);
        const auto lines = game->EngineLog();
        // The sizes must match before the loop below, which uses the position of a log line to
        // index c.logged and would otherwise read past its end.
        ASSERT_EQ(lines.size(), c.logged.size()) << ::testing::PrintToString(lines);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            EXPECT_NE(lines[i].find(c.logged[i]), std::string::npos) << lines[i];
        }
        game->Frames(3);
        EXPECT_EQ(game->prefs->Live(), storedBefore) << "nothing stored is changed";
    }
}

TEST(StaffController, TheEquippedRecordIsTheStoredEntry) {
    auto game = LevelStart(Stored(kFiveStaffs, 2));
    // The expected values are those of entry 2 in kFiveStaffs. The price of 120 shows that the
    // whole stored record is taken over, not just its type.
    const auto& staff = *game->Find<ellor::StaffController>("Ellor").currentEquipedStaff;
    EXPECT_EQ(staff.staffType, ellor::StaffType::Wind);
    EXPECT_EQ(staff.price, 120);
    EXPECT_TRUE(staff.bought);
}

TEST(StaffController, AComponentListedUnderTwoStaffsFollowsTheLaterEntry) {
    // The Poison basic shot also listed for Fire, after the five entries.
    const json alsoFire =
        json::array({{{"staffType", 3}, {"Behaviours", {{{"path", "."}, {"type", "Weapon"}}}}}});
    // Entries are applied in list order, each switching its components on or off. With Fire
    // equipped, the Poison entry disables Weapon and the later Fire entry enables it again; with
    // Poison equipped, the same two steps run the other way round and leave it disabled. Find by
    // the base type StaffAttack gives Weapon here, as it is the first attack in the component
    // list.
    auto fire = LevelStart(Stored(kFiveStaffs, 3), nullptr, alsoFire);
    EXPECT_TRUE(fire->Find<ellor::StaffAttack>("Ellor").Enabled()) << "Weapon, enabled by the Fire entry";
    auto poison = LevelStart(Stored(kFiveStaffs, 0), nullptr, alsoFire);
    EXPECT_FALSE(poison->Find<ellor::StaffAttack>("Ellor").Enabled()) << "Weapon, disabled by the Fire entry";
}

} // namespace
