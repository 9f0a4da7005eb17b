// Each location's name object loads by name as a Biom and points at the location-name row of the
// language table that the loading screens show.
#include "progress/Biom.hpp"

#include "platform/core/Resources.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>

using namespace platform::testing;
using ellor::Biom;

TEST(Biom, EveryLocationNameObjectLoadsWithItsLanguageRow) {
    struct Case {
        const char* name;
        int row;
    };
    const Case cases[] = {{"CrystalCave", 22}, {"Labyrinth", 23}, {"Tregan", 24},    {"Litirite", 25},
                          {"IvoryTower", 38},  {"Tankvilas", 42}, {"ToMainMenu", 35}};
    Harness game;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto biom = game.Context().Assets().LoadData<Biom>(c.name);
        ASSERT_NE(biom, nullptr);
        EXPECT_EQ(biom->LocalizationId, c.row);
        EXPECT_EQ(game.Context().Assets().LoadData<Biom>(c.name), biom);
    }
}
