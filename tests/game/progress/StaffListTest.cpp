// The stored staff list: the shop's exact text, reading by overwrite, refusing what is not a staff
// list, and the development save folders written in that same format.
#include "platform/storage/PrefFileFormat.hpp"
#include "progress/AllStaffSaveData.hpp"
#include "support/TempFiles.hpp"

#include <cstdlib>
#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using ellor::AllStaffSaveData;
using ellor::StaffInfo;
using ellor::StaffType;

namespace {

// Each call makes a separate object, which lets the tests tell a kept entry from an equal copy by
// comparing pointers.
std::shared_ptr<StaffInfo> Entry(StaffType type, int price, bool bought) {
    return std::make_shared<StaffInfo>(StaffInfo{type, price, bought});
}

TEST(StaffList, IsWrittenCompactlyWithItsMembersInOrder) {
    AllStaffSaveData list;
    // An empty list still writes its "Staffs" member. The staff type is written as its number, and
    // the text has no spaces or line breaks.
    EXPECT_EQ(ToJson(list), R"({"Staffs":[]})");
    list.Staffs = {Entry(StaffType::Poison, 0, true), Entry(StaffType::Ice, 100, false)};
    EXPECT_EQ(ToJson(list), R"({"Staffs":[{"staffType":0,"price":0,"bought":true},)"
                            R"({"staffType":1,"price":100,"bought":false}]})");
}

TEST(StaffList, ReadingOverwritesMemberByMemberAndReplacesTheList) {
    AllStaffSaveData list;
    const auto before = Entry(StaffType::Abyss, 320, true);
    list.Staffs = {before};
    // Mixes absent members with unknown ones: "colour" and "extra" are skipped without failing the
    // read, and what an entry leaves out takes the value of a new StaffInfo, here Poison, price 0
    // or not bought.
    ASSERT_TRUE(
        list.Read(R"({"Staffs":[{"price":60,"colour":"blue"},{"staffType":3,"bought":true}],"extra":1})"));
    ASSERT_EQ(list.Staffs.size(), 2u);
    EXPECT_NE(list.Staffs[0], before) << "fresh entries, not the old ones";
    EXPECT_EQ(list.Staffs[0]->staffType, StaffType::Poison); // absent: the fresh entry's value
    EXPECT_EQ(list.Staffs[0]->price, 60);
    EXPECT_FALSE(list.Staffs[0]->bought);
    EXPECT_EQ(list.Staffs[1]->staffType, StaffType::Fire);
    EXPECT_EQ(list.Staffs[1]->price, 0);
    EXPECT_TRUE(list.Staffs[1]->bought);

    // An object without "Staffs" is accepted and changes nothing, unlike the texts refused in the
    // next test.
    ASSERT_TRUE(list.Read("{}"));
    EXPECT_EQ(list.Staffs.size(), 2u) << "a text without the list keeps it";
}

TEST(StaffList, RefusesWhatIsNotAStaffListAndKeepsTheRecord) {
    // Three kinds: blank or unfinished texts, JSON of the wrong shape, and bad staff types. 5 and
    // -1 lie just outside the range 0 to 4, and 1.5 must not be cut down to 1.
    const char* const texts[] = {
        "",
        "   ",
        R"({"Staffs":[)",
        "[]",
        R"("Staffs")",
        R"({"Staffs":{}})",
        R"({"Staffs":[1]})",
        R"({"Staffs":[{"staffType":5}]})",
        R"({"Staffs":[{"staffType":-1}]})",
        R"({"Staffs":[{"staffType":"Ice"}]})",
        R"({"Staffs":[{"staffType":1.5}]})",
    };
    for (const char* text : texts) {
        SCOPED_TRACE(text);
        AllStaffSaveData list;
        list.Staffs = {Entry(StaffType::Wind, 120, true)};
        // Kept to compare by pointer, so a refused read that rebuilt the list with equal values
        // would fail too.
        const auto kept = list.Staffs[0];
        EXPECT_FALSE(list.Read(text));
        ASSERT_EQ(list.Staffs.size(), 1u);
        EXPECT_EQ(list.Staffs[0], kept);
    }
}

// tools/make_dev_prefs.py writes save folders the game reads, in the shop's own text.
TEST(StaffList, TheDevelopmentSaveFoldersHoldEveryStaffBought) {
    // Without python3 on the path the script cannot run, so the test is skipped rather than
    // failed.
    if (std::system("python3 --version > /dev/null 2>&1") != 0) {
        GTEST_SKIP() << "no python3";
    }
    TempDir out;
    const std::string tool = std::string(ELLOR_ASSET_DIR) + "/../tools/make_dev_prefs.py";
    // The single quotes keep a path with spaces as one argument; a path that itself holds a single
    // quote would break the command.
    ASSERT_EQ(std::system(("python3 '" + tool + "' '" + out.Path().string() + "' > /dev/null").c_str()), 0);
    // In the order of the StaffType numbers, so the position of a folder is also the equipped
    // index it has to store: "fire" is at 3 and stores 3.
    const char* const folders[] = {"poison", "ice", "wind", "fire", "abyss"};
    for (int index = 0; index < 5; ++index) {
        SCOPED_TRACE(folders[index]);
        PrefValues values;
        std::string error;
        ASSERT_TRUE(ReadPrefFile(ReadText(out / folders[index] / "prefs.json"), values, error)) << error;
        EXPECT_EQ(values.GetInt("Staff", -1), index);
        const std::string stored = values.GetString("AllStaffs", "");
        AllStaffSaveData list;
        ASSERT_TRUE(list.Read(stored));
        // Comes before the loop, which indexes five entries.
        ASSERT_EQ(list.Staffs.size(), 5u);
        for (int type = 0; type < 5; ++type) {
            EXPECT_EQ(list.Staffs[type]->staffType, static_cast<StaffType>(type));
            EXPECT_TRUE(list.Staffs[type]->bought);
        }
        // Reading and writing back has to give the same text to the byte, which also covers member
        // order, spacing and the prices not checked above.
        EXPECT_EQ(ToJson(list), stored) << "the shop's own format";
    }
}

} // namespace
