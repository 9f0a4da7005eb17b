// The loot roll: the percentage gate, the weighted pick with its "draw ≤ weight" walk (exact
// scripted draws at the row boundaries), the raise before the roll, and where the drop appears.
#include "enemies/EnemyLoot.hpp"

#include "platform/core/Resources.hpp"
#include "platform/core/RunContext.hpp"
#include "support/Harness.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;
using namespace platform::testing;
using ellor::EnemyLoot;
using nlohmann::json;

namespace {

// Pickups the tables drop: one template per name, instanced under that name.
void AddPickups(Harness& game) {
    for (const char* name : {"GoldCoin", "SilverCoin", "BronzeCoin"}) {
        game.Context().Assets().AddTemplate(std::string("test/") + name, json{{"name", name}});
    }
}

// The item name refers to a template from AddPickups, so it has to be one of the three names
// there; GoldCoin becomes test/GoldCoin.
json Row(const std::string& item, int weight) {
    return {{"name", item + " row"}, {"item", "test/" + item}, {"dropRarity", weight}};
}

// The defaults make the gate pass on any draw from 0 to 100 and leave the height alone. Tests fill
// it with designated initialisers, which must name the fields in the order declared here.
struct Crate {
    int dropChance = 100;
    int vectorY = 0;
    json rows = json::array();
    Vec3 position{0, 0, 0};
    json parent = nullptr; // an object the crate sits under, or none
};

std::unique_ptr<Harness> Start(const Crate& crate) {
    auto game = std::make_unique<Harness>();
    AddPickups(*game);
    json object = {{"name", "Crate"},
                   {"position", {crate.position.x, crate.position.y, crate.position.z}},
                   {"components",
                    {{{"type", "EnemyLoot"},
                      {"LootTable", crate.rows},
                      {"dropChance", crate.dropChance},
                      {"_vectorY", crate.vectorY}}}}};
    if (!crate.parent.is_null()) {
        json parent = crate.parent;
        parent["children"] = {object};
        object = parent;
    }
    game->LoadSceneJson(SceneWith({object}));
    game->Frame();
    return game;
}

EnemyLoot& Loot(Harness& game) {
    return game.Find<EnemyLoot>("Crate");
}

// The names of the pickups in the scene, at most one expected.
std::string Dropped(const Harness& game) {
    std::string found;
    for (const char* name : {"GoldCoin", "SilverCoin", "BronzeCoin"}) {
        if (CountObjects(game, name) > 0) {
            // Counts are part of the text, so a double drop reads GoldCoinx2 and two kinds read
            // GoldCoinx1+SilverCoinx1, and neither can pass for a single drop.
            found += (found.empty() ? "" : "+") + std::string(name) + "x" +
                     std::to_string(CountObjects(game, name));
        }
    }
    return found;
}

} // namespace

TEST(EnemyLoot, DropsWhenTheGateDrawIsAtMostTheChance) {
    struct Case {
        const char* name;
        int dropChance;
        int draw;
        bool drops;
    };
    const Case cases[] = {
        {"100 drops on the highest draw", 100, 100, true},
        {"50 drops on 50", 50, 50, true},
        {"50 does not drop on 51", 50, 51, false},
        {"0 still drops on a draw of 0", 0, 0, true},
        {"0 does not drop on 1", 0, 1, false},
        {"a negative chance never drops", -1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto game = Start({.dropChance = c.dropChance, .rows = {Row("GoldCoin", 5)}});
        // The scripted draws are used in order: the gate's first, then the pick's, where 0 takes
        // the only row. At a chance of 50 a draw of 50 passes and 51 does not.
        game->Context().random.QueueInt(c.draw);
        game->Context().random.QueueInt(0);
        Loot(*game).CalculateLoot();
        EXPECT_EQ(Dropped(*game), c.drops ? "GoldCoinx1" : "");
    }
}

TEST(EnemyLoot, TheGateDrawsFromZeroToOneHundredInclusive) {
    // With the run's own generator, a chance of 99 misses only on a draw of 100: 1 roll in 101.
    // A gate drawing from 0 … 99 would never miss.
    auto game = Start({.dropChance = 99, .rows = {Row("GoldCoin", 1)}});
    constexpr int kRolls = 4040;
    for (int i = 0; i < kRolls; ++i) {
        Loot(*game).CalculateLoot();
    }
    // Every hit leaves its coin in the scene, so the rolls without a coin are the misses. 4040 /
    // 101 gives 40, with a spread of about 6, so the bounds lie some four deviations out and a
    // gate that never misses fails the lower one.
    const int misses = kRolls - CountObjects(*game, "GoldCoin");
    EXPECT_GT(misses, 15);
    EXPECT_LT(misses, 70); // 40 expected
}

TEST(EnemyLoot, TheWeightedWalkGivesTheFirstRowOneExtraDrawAndTheLastOneLess) {
    struct Case {
        const char* name;
        std::vector<int> weights;
        int draw;
        const char* dropped;
    };
    // The draw runs from 0 to the total less one and is held against the running totals 70, 90 and
    // 100. 71 is past 70 but within 90, so it takes the second row; 91 takes the third. The rows
    // therefore get 71, 20 and 9 of the 100 draws, and with weights 1 and 1 the draws 0 and 1 both
    // stop at the first row.
    const Case cases[] = {
        {"70/20/10 draw 0", {70, 20, 10}, 0, "GoldCoinx1"},
        {"70/20/10 draw 70 is still the first row", {70, 20, 10}, 70, "GoldCoinx1"},
        {"70/20/10 draw 71", {70, 20, 10}, 71, "SilverCoinx1"},
        {"70/20/10 draw 90", {70, 20, 10}, 90, "SilverCoinx1"},
        {"70/20/10 draw 91", {70, 20, 10}, 91, "BronzeCoinx1"},
        {"70/20/10 draw 99", {70, 20, 10}, 99, "BronzeCoinx1"},
        {"a last row of weight 1 loses its only draw", {1, 1}, 1, "GoldCoinx1"},
        {"50/50 draw 50 is the first row", {50, 50}, 50, "GoldCoinx1"},
        {"50/50 draw 51 is the second", {50, 50}, 51, "SilverCoinx1"},
    };
    const char* items[] = {"GoldCoin", "SilverCoin", "BronzeCoin"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        json rows = json::array();
        for (std::size_t i = 0; i < c.weights.size(); ++i) {
            rows.push_back(Row(items[i], c.weights[i]));
        }
        auto game = Start({.rows = rows});
        game->Context().random.QueueInt(0); // the gate
        game->Context().random.QueueInt(c.draw);
        Loot(*game).CalculateLoot();
        EXPECT_EQ(Dropped(*game), c.dropped);
    }
}

TEST(EnemyLoot, AllWeightsZeroGiveTheFirstRow) {
    // Both rows have weight 0, so a draw of 0 already satisfies the first comparison and the walk
    // never gets to GoldCoin.
    auto game = Start({.rows = {Row("SilverCoin", 0), Row("GoldCoin", 0)}});
    for (int roll = 0; roll < 3; ++roll) {
        Loot(*game).CalculateLoot(); // the generator's own draws: a total of 0 draws 0
    }
    EXPECT_EQ(Dropped(*game), "SilverCoinx3");
}

TEST(EnemyLoot, AnEmptyTableRaisesTheObjectAndDropsNothing) {
    auto game = Start({.vectorY = 2, .rows = json::array(), .position = {3, 1, 5}});
    game->Context().random.QueueInt(0);
    Loot(*game).CalculateLoot();
    EXPECT_EQ(Dropped(*game), "");
    // The raise takes y from 1 to 1 + 2 = 3 while z goes from 5 to 0, so the object is moved even
    // when there is nothing to drop.
    const Vec3 at = game->Object("Crate").transform.Position();
    EXPECT_FLOAT_EQ(at.x, 3);
    EXPECT_FLOAT_EQ(at.y, 3);
    EXPECT_FLOAT_EQ(at.z, 0);
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
}

TEST(EnemyLoot, TheDropAppearsAtTheRaisedPlaceUnturnedAndWithoutAParent) {
    // The crate sits turned under a moved parent; a miss raises it just the same.
    auto game = Start({.dropChance = 50,
                       .vectorY = 1,
                       .rows = {Row("GoldCoin", 1)},
                       .position = {1, 2, 4},
                       .parent = {{"name", "Shelf"}, {"position", {10, 0}}, {"rotation", {0, 0, 30}}}});
    // Read in world space, so the parent's offset and tilt are included. A raise along the crate's
    // own tilted axis would shift x by 0.5 a call, sin 30 degrees, and the x check below would
    // catch it.
    const Vec3 start = game->Object("Crate").transform.Position();
    // 100 is over the chance of 50 and misses; the two zeros then pass the gate and pick the row.
    game->Context().random.QueueInt(100);
    game->Context().random.QueueInt(0);
    game->Context().random.QueueInt(0);
    EnemyLoot& loot = Loot(*game);
    loot.CalculateLoot(); // a miss: raised all the same
    loot.CalculateLoot();
    const Vec3 raised = game->Object("Crate").transform.Position();
    EXPECT_NEAR(raised.x, start.x, 1e-4f);
    EXPECT_NEAR(raised.y, start.y + 2, 1e-4f) << "raised once per call";
    EXPECT_NEAR(raised.z, 0, 1e-4f);
    ASSERT_EQ(Dropped(*game), "GoldCoinx1");
    SceneObject& coin = game->Object("GoldCoin");
    EXPECT_EQ(coin.Parent(), nullptr);
    EXPECT_NEAR(coin.transform.Position().x, raised.x, 1e-4f);
    EXPECT_NEAR(coin.transform.Position().y, raised.y, 1e-4f);
    // A drop that took over the crate's 30 degree tilt would have w = cos 15 degrees, about 0.966;
    // 1 means no turn.
    const Quat turn = coin.transform.Rotation();
    EXPECT_NEAR(turn.w, 1, 1e-6f);
}
