/*
 * Checks how Tiled custom properties turn into a JSON object of overrides, grouped first by child
 * path and then by component field. PropertiesToOverrides splits each name at the colon; a name
 * without one belongs to the object itself, under the empty key.
 */
#include "platform/maps/PropertyOverrides.hpp"

#include "MapFixtures.hpp"

#include <gtest/gtest.h>

using namespace platform;
using maptest::Fixture;
using maptest::RefusalOf;

namespace {

TEST(PropertyOverrides, ObjectPropertiesBecomeTemplateOverrides) {
    const TiledMap map = LoadTiledMap(Fixture("basic.tmj"), {.assetsRoot = Fixture("..")});
    const MapObject& door = map.FindObjectLayer("Objects")->objects.at(0);
    const nlohmann::json overrides = PropertiesToOverrides(door.properties);
    const nlohmann::json expected = {
        {"",
         {{"Door.keys", 3},
          {"Door.locked", true},
          {"Door.sound", "maps/sounds/door.json"},
          {"Door.speed", 1.5},
          {"Door.target", 2},
          {"Door.tint", "#FF000080"}}},
        {"Label", {{"Text.text", "Exit"}}},
    };
    // JSON numbers compare by value, so 3 equals 3.0 here; only the type checks below would notice
    // an int turned into a float.
    EXPECT_EQ(overrides, expected);
    // Ints stay ints and floats stay floats, so the field reader can tell them apart.
    EXPECT_TRUE(overrides[""]["Door.keys"].is_number_integer());
    EXPECT_TRUE(overrides[""]["Door.speed"].is_number_float());
}

TEST(PropertyOverrides, ChildPathsAndValueKinds) {
    const std::vector<Property> properties = {
        {"Health.total", 2.0, ""},          {"Body/Arm:Sprite.color", Color::FromBytes(1, 2, 0xAB, 0xCD), ""},
        {"Body/Arm:Sprite.flip", true, ""}, {"Body:Mover.target", ObjectRef{0}, ""},
        {"Sensor:Vision.range.max", 4, ""}, {"Health.kind", std::string("Boss"), "HealthKind"},
    };
    // "Sensor:Vision.range.max" splits into the child "Sensor" and the field "Vision.range.max",
    // keeping its later dots. Colour bytes become two upper-case hex digits each, alpha last.
    const nlohmann::json expected = {
        {"", {{"Health.total", 2.0}, {"Health.kind", "Boss"}}},
        {"Body/Arm", {{"Sprite.color", "#0102ABCD"}, {"Sprite.flip", true}}},
        {"Body", {{"Mover.target", 0}}},
        {"Sensor", {{"Vision.range.max", 4}}},
    };
    EXPECT_EQ(PropertiesToOverrides(properties), expected);
    // No properties must give an empty object, not JSON null.
    EXPECT_EQ(PropertiesToOverrides({}), nlohmann::json::object());
}

TEST(PropertyOverrides, RefusesNamesThatNameNoField) {
    for (const char* name : {"speed", ".speed", "Mover.", ":Mover.speed", "Body:speed", "Body:"}) {
        // RefusalOf yields "<no error>" when nothing is thrown, so an accepted name fails the
        // search below too.
        const std::string message = RefusalOf([&] {
            PropertiesToOverrides({{name, 1, ""}}, "level.tmj: layer 'Objects': object 4");
        });
        EXPECT_NE(message.find("level.tmj: layer 'Objects': object 4: property '" + std::string(name) + "'"),
                  std::string::npos)
            << message;
    }
}

} // namespace
