// Where each level's enemies and props stand, checked against the rock and ledges of its map: every
// walker's patrol span (its body swept from the span's left end to its right end) lies on floor from
// end to end with no rock and nothing solid in it, since a walker turns only at its span's ends (a wall
// would hold it and a gap would drop it); every solid collider of an enemy or a prop starts clear of
// the rock, the ledges and every other enemy and prop, so nothing starts stuck, and no chest is
// buried where the hero's shots cannot reach it; every decoration stands on a floor or hangs from rock,
// the hanging ones drawn raised into the rock's jagged underside so none floats below it; and a
// sleeping creature leaves no room over it for the hero, so its tunnel is shut until it is shot away;
// and no door, barrier, frozen block or part a lever zone shows shuts the only way on, nor is a second key or
// emerald in reach while the first is still carried (the hero carries one at most; a second is lost).
#include "LevelStart.hpp"
#include "enemies/BlueSleepHealth.hpp"
#include "enemies/Walker.hpp"
#include "platform/core/SceneManager.hpp"
#include "platform/maps/TiledLoader.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/PhysicsWorld.hpp"
#include "platform/physics/RigidBody.hpp"
#include "support/CaseName.hpp"
#include "world/Door.hpp"
#include "world/EmeraldDoorTrigger.hpp"
#include "world/Freeze.hpp"
#include "world/ItemDoorTrigger.hpp"
#include "world/Lever.hpp"
#include "world/LeverTraps.hpp"

#include <algorithm>
#include <cmath>
#include <deque>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <nlohmann/json.hpp>
#include <set>
#include <sstream>
#include <string_view>

using namespace platform;
using namespace platform::testing;

namespace {
constexpr float kInset = 0.02f;      // boxes that only touch do not overlap
constexpr float kFloorSnap = 0.05f;  // how far above its floor a body may start
constexpr float kNoCeiling = 100.0f; // the distance reported when no rock is above
// The rock's open underside is jagged: its notches rise 4 px of a 32 px tile above the cell's edge.
constexpr float kUndersideDepth = 4.0f / 32;

// The level's rock cells and ledges as its map draws them, in world units (y up, one unit per tile).
class LevelGeometry {
public:
    explicit LevelGeometry(const std::filesystem::path& mapFile) {
        const TiledMap map = LoadTiledMap(mapFile, {.assetsRoot = ELLOR_ASSET_DIR});
        const TileLayer& ground = *map.FindTileLayer("Ground");
        for (int row = 0; row < ground.height; ++row) {
            for (int x = 0; x < ground.width; ++x) {
                if (!ground.At(x, row).Empty()) {
                    rock.insert({x, map.height - 1 - row});
                }
            }
        }
        for (const MapObject& ledge : map.FindObjectLayer("PassPlatforms")->objects) {
            const float x0 =
                (ledge.position.x + std::min(ledge.points[0].x, ledge.points[1].x)) / map.tileWidth;
            const float x1 =
                (ledge.position.x + std::max(ledge.points[0].x, ledge.points[1].x)) / map.tileWidth;
            const float top =
                static_cast<float>(map.height) - (ledge.position.y + ledge.points[0].y) / map.tileHeight;
            ledges.push_back({x0, x1, top});
        }
        standing = CellsOf(map, "Decor");
        hanging = CellsOf(map, "CeilingDecor");
        if (const TileLayer* layer = map.FindTileLayer("CeilingDecor")) {
            hangingLift = -layer->offset.y / static_cast<float>(map.tileHeight);
        }
    }

    // Decoration cells (x, y of their bottom-left corner): standing on the floor, hanging from rock.
    std::vector<std::pair<int, int>> standing;
    std::vector<std::pair<int, int>> hanging;
    float hangingLift = 0; // how far the hanging ones are drawn raised, in tiles

    bool Rock(int x, int y) const { return rock.contains({x, y}); }

    // Rock under the column at height `top`, or a ledge at `top` over it.
    bool FloorAt(int column, int top) const {
        if (Rock(column, top - 1)) {
            return true;
        }
        return std::any_of(ledges.begin(), ledges.end(), [&](const Ledge& l) {
            return std::abs(l.top - static_cast<float>(top)) < kInset &&
                   l.x0 <= static_cast<float>(column) + kInset &&
                   l.x1 >= static_cast<float>(column + 1) - kInset;
        });
    }

    // The first rock cell the box overlaps, if any.
    std::optional<std::pair<int, int>> RockIn(const Bounds2& box) const {
        for (int y = Cell(box.min.y); y <= Cell(box.max.y - 2 * kInset); ++y) {
            for (int x = Cell(box.min.x); x <= Cell(box.max.x - 2 * kInset); ++x) {
                if (Rock(x, y)) {
                    return std::pair{x, y};
                }
            }
        }
        return std::nullopt;
    }

    // A ledge passing through the box (not along its top or bottom edge).
    bool LedgeThrough(const Bounds2& box) const {
        return std::any_of(ledges.begin(), ledges.end(), [&](const Ledge& l) {
            return l.top > box.min.y + kInset && l.top < box.max.y - kInset && l.x0 < box.max.x - kInset &&
                   l.x1 > box.min.x + kInset;
        });
    }

    // Distance from the box's top up to the rock above it.
    float HeadroomOver(const Bounds2& box) const {
        for (int y = Cell(box.max.y - kInset); y < Cell(box.max.y) + static_cast<int>(kNoCeiling); ++y) {
            for (int x = Cell(box.min.x); x <= Cell(box.max.x - 2 * kInset); ++x) {
                if (Rock(x, y)) {
                    return static_cast<float>(y) - box.max.y;
                }
            }
        }
        return kNoCeiling;
    }

private:
    struct Ledge {
        float x0, x1, top;
    };
    static int Cell(float v) { return static_cast<int>(std::floor(v + kInset)); }

    static std::vector<std::pair<int, int>> CellsOf(const TiledMap& map, std::string_view name) {
        std::vector<std::pair<int, int>> cells;
        if (const TileLayer* layer = map.FindTileLayer(name)) {
            for (int row = 0; row < layer->height; ++row) {
                for (int x = 0; x < layer->width; ++x) {
                    if (!layer->At(x, row).Empty()) {
                        cells.emplace_back(x, map.height - 1 - row);
                    }
                }
            }
        }
        return cells;
    }

    std::set<std::pair<int, int>> rock;
    std::vector<Ledge> ledges;
};

bool Overlap(const Bounds2& a, const Bounds2& b) {
    return a.min.x < b.max.x - kInset && b.min.x < a.max.x - kInset && a.min.y < b.max.y - kInset &&
           b.min.y < a.max.y - kInset;
}

std::string Describe(const Bounds2& box) {
    std::ostringstream out;
    out << "(" << box.min.x << ", " << box.min.y << ") - (" << box.max.x << ", " << box.max.y << ")";
    return out.str();
}

// Something the level places: an enemy (layer Actors) or a prop (layer Props), with its solid colliders
// and the boxes the hero or its shots must reach (a chest's), which must stay out of the rock as well.
// Trigger zones on layer HeroZone (a tree's reach) may run into the ground by design.
struct Placed {
    SceneObject* object;
    std::vector<Bounds2> solids;
    std::vector<Bounds2> reachable;
};

std::vector<Placed> PlacedIn(const Harness& game) {
    const int zones = PhysicsWorld::Of(game.GetScene()).LayerFromName("HeroZone");
    std::vector<Placed> all;
    for (const char* layer : {"/Actors", "/Props"}) {
        const Ref<SceneObject> root = game.GetScene().FindPath(layer);
        if (!root) {
            ADD_FAILURE() << "no layer " << layer;
            continue;
        }
        for (std::size_t i = 0; i < root->ChildCount(); ++i) {
            Placed placed{&root->Child(i), {}, {}};
            for (const Ref<Collider>& collider : placed.object->GetComponentsInChildren<Collider>()) {
                if (!collider->Enabled()) {
                    continue;
                }
                if (!collider->isTrigger) {
                    placed.solids.push_back(collider->Bounds());
                } else if (collider->Object().layer != zones) {
                    placed.reachable.push_back(collider->Bounds());
                }
            }
            all.push_back(placed);
        }
    }
    return all;
}

LevelGeometry GeometryOf(Harness& game, int level) {
    std::ifstream in(std::filesystem::path(ELLOR_ASSET_DIR) / SceneAt(game, level).file);
    const std::string map = nlohmann::json::parse(in).at("map").get<std::string>();
    return LevelGeometry(std::filesystem::path(ELLOR_ASSET_DIR) / map);
}

// The walker's body swept along its patrol span.
Bounds2 Span(const SceneObject& object, const ellor::Walker& walker, const Bounds2& body) {
    const Vec3 at = object.transform.Position();
    return {{walker.leftBoundaryPosition.x + body.min.x - at.x, body.min.y},
            {walker.rightBoundaryPosition.x + body.max.x - at.x, body.max.y}};
}

// The level's open cells as the hero may go through them, shut where a door, a lever's barrier, the
// block a lever frees or a part a lever zone shows stands (those parts may show before the hero passes): a
// flood over the cells, neither jumps nor falls counted, so it finds a way that is shut, not a jump out of
// reach (tools/check_cave_jumps.py checks those). Each door opens once the flood reaches its trigger with its
// item carried, each barrier and block once it reaches the lever; the items are taken where it reaches them.
class WayOn {
public:
    WayOn(Harness& game, const LevelGeometry& level) : level(level) {
        Scene& scene = game.GetScene();
        for (const Ref<ellor::ItemDoorTrigger>& trigger : scene.FindAll<ellor::ItemDoorTrigger>(true)) {
            const std::string kind =
                dynamic_cast<ellor::EmeraldDoorTrigger*>(trigger.Get()) ? "emerald" : "key";
            shut.push_back({trigger->door->Object().Path(), Cells(trigger->door->Object())});
            doors.push_back({kind, Cells(trigger->Object(), true), shut.size() - 1, false});
        }
        for (const Ref<ellor::Lever>& lever : scene.FindAll<ellor::Lever>(true)) {
            // What the pull removes: the barrier it holds and the block its clip frees.
            std::vector<const SceneObject*> removed;
            if (lever->_playerStopper) {
                removed.push_back(lever->_playerStopper.Get());
            }
            if (const Ref<ellor::Freeze> freeze = lever->GetComponent<ellor::Freeze>();
                freeze && freeze->rb) {
                removed.push_back(&freeze->rb->Object());
            }
            for (const SceneObject* part : removed) {
                shut.push_back({part->Path(), Cells(*part)});
                levers.push_back({"", Cells(lever->Object(), true), shut.size() - 1, false});
            }
        }
        for (const Ref<ellor::LeverTraps>& zone : scene.FindAll<ellor::LeverTraps>(true)) {
            for (const auto* shown : {&zone->_leverNewPlatform, &zone->_leverNewPlatform2}) {
                if (*shown) {
                    shut.push_back({(*shown)->Path(), Cells(**shown, false, true)});
                }
            }
        }
        const Ref<SceneObject> pickups = scene.FindPath("/Pickups");
        for (std::size_t i = 0; pickups && i < pickups->ChildCount(); ++i) {
            SceneObject& item = pickups->Child(i);
            if (item.tag == "key" || item.tag == "emerald") {
                items.push_back({item.tag, CellOf(item.transform.Position()), item.Path(), false});
            }
        }
        start = CellOf(game.Object("/Ellor").transform.Position() + Vec3(0, 0.5f, 0));
        finish = CellOf(game.Object("/Props/Finish").transform.Position() + Vec3(0, 0.5f, 0));
    }

    // Floods from the hero's start, opening and taking as it goes; returns what is wrong.
    std::vector<std::string> Faults() {
        std::vector<std::string> faults;
        std::map<std::string, int> carried;
        for (bool changed = true; changed;) {
            changed = false;
            Flood();
            std::map<std::string, std::vector<Item*>> inReach;
            for (Item& item : items) {
                if (!item.taken && reached.contains(item.cell)) {
                    inReach[item.kind].push_back(&item);
                }
            }
            for (auto& [kind, found] : inReach) {
                if (carried[kind] + static_cast<int>(found.size()) > 1) {
                    std::string names;
                    for (const Item* item : found) {
                        names += " " + item->path;
                    }
                    faults.push_back("a second " + kind + " is in reach before the first is spent:" + names);
                }
                for (Item* item : found) {
                    item->taken = true;
                }
                carried[kind] = 1;
                changed = true;
            }
            for (Opener& door : doors) {
                if (!door.used && carried[door.kind] > 0 && Touches(door.zone)) {
                    door.used = shut[door.opens].open = true;
                    carried[door.kind] = 0;
                    changed = true;
                }
            }
            for (Opener& lever : levers) {
                if (!lever.used && Touches(lever.zone)) {
                    lever.used = shut[lever.opens].open = true;
                    changed = true;
                }
            }
        }
        if (!reached.contains(finish)) {
            std::string closed;
            for (const Shut& part : shut) {
                closed += part.open ? "" : " " + part.path;
            }
            faults.push_back("the finish is out of reach; still shut:" + closed);
        }
        return faults;
    }

    bool Reached(Vec2 at) const { return reached.contains(CellOf(Vec3(at.x, at.y, 0))); }

private:
    using CellSet = std::set<std::pair<int, int>>;
    struct Shut {
        std::string path;
        CellSet cells;
        bool open = false;
    };
    struct Opener {
        std::string kind;
        CellSet zone;
        std::size_t opens; // into `shut`
        bool used;
    };
    struct Item {
        std::string kind;
        std::pair<int, int> cell;
        std::string path;
        bool taken;
    };

    static std::pair<int, int> CellOf(const Vec3& at) {
        return {static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y))};
    }

    // The cells the object's colliders cover: its solid ones, or its triggers; a hidden part's too.
    static CellSet Cells(const SceneObject& object, bool triggers = false, bool hidden = false) {
        CellSet cells;
        for (const Ref<Collider>& collider : object.GetComponentsInChildren<Collider>(true)) {
            if (collider->isTrigger != triggers || (!hidden && !collider->Object().ActiveInHierarchy())) {
                continue;
            }
            const Bounds2 box = collider->Bounds();
            for (int y = static_cast<int>(std::floor(box.min.y + kInset));
                 y <= static_cast<int>(std::floor(box.max.y - kInset)); ++y) {
                for (int x = static_cast<int>(std::floor(box.min.x + kInset));
                     x <= static_cast<int>(std::floor(box.max.x - kInset)); ++x) {
                    cells.insert({x, y});
                }
            }
        }
        return cells;
    }

    bool Touches(const CellSet& zone) const {
        return std::any_of(zone.begin(), zone.end(),
                           [&](const auto& cell) { return reached.contains(cell); });
    }

    bool Open(const std::pair<int, int>& cell) const {
        if (level.Rock(cell.first, cell.second) || cell.second < 0 || cell.second > 4096) {
            return false;
        }
        return std::none_of(shut.begin(), shut.end(),
                            [&](const Shut& part) { return !part.open && part.cells.contains(cell); });
    }

    void Flood() {
        std::deque<std::pair<int, int>> todo;
        if (reached.empty() && Open(start)) {
            reached.insert(start);
        }
        todo.assign(reached.begin(), reached.end());
        while (!todo.empty()) {
            const auto [x, y] = todo.front();
            todo.pop_front();
            for (const std::pair<int, int>& next :
                 {std::pair{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}}) {
                if (!reached.contains(next) && Open(next)) {
                    reached.insert(next);
                    todo.push_back(next);
                }
            }
        }
    }

    const LevelGeometry& level;
    std::vector<Shut> shut;
    std::vector<Opener> doors;
    std::vector<Opener> levers;
    std::vector<Item> items;
    std::pair<int, int> start, finish;
    CellSet reached;
};

class LevelLayout : public ::testing::TestWithParam<int> {
protected:
    void SetUp() override {
        StartPastTheIntro(game, GetParam());
        placed_ = PlacedIn(game);
    }

    Harness game;
    std::vector<Placed> placed_;
};
} // namespace

TEST_P(LevelLayout, EveryPatrolSpanLiesOnClearFloor) {
    const LevelGeometry level = GeometryOf(game, GetParam());
    std::vector<std::pair<std::string, Bounds2>> spans;
    for (const Placed& placed : placed_) {
        const Ref<ellor::Walker> walker = placed.object->GetComponent<ellor::Walker>();
        if (!walker) {
            continue;
        }
        const std::string& name = placed.object->name;
        const Bounds2 body = placed.object->GetComponent<Collider>()->Bounds();
        const Bounds2 span = Span(*placed.object, *walker, body);
        const int floor = static_cast<int>(std::round(body.min.y));
        ASSERT_NEAR(body.min.y, static_cast<float>(floor), kFloorSnap)
            << name << " does not stand on a floor";
        for (int column = static_cast<int>(std::floor(span.min.x + kInset));
             column <= static_cast<int>(std::floor(span.max.x - kInset)); ++column) {
            EXPECT_TRUE(level.FloorAt(column, floor))
                << name << ": no floor at height " << floor << " under x = " << column << " in its span "
                << Describe(span);
        }
        if (const auto rock = level.RockIn(span)) {
            ADD_FAILURE() << name << ": rock at cell (" << rock->first << ", " << rock->second
                          << ") in its span " << Describe(span);
        }
        EXPECT_FALSE(level.LedgeThrough(span))
            << name << ": a ledge runs through its span " << Describe(span);
        for (const Placed& other : placed_) {
            for (const Bounds2& solid : other.solids) {
                EXPECT_TRUE(other.object == placed.object || !Overlap(span, solid))
                    << name << ": " << other.object->name << " stands in its span " << Describe(span);
            }
        }
        for (const auto& [otherName, otherSpan] : spans) {
            EXPECT_FALSE(Overlap(span, otherSpan))
                << name << " and " << otherName << " patrol the same ground";
        }
        spans.emplace_back(name, span);
    }
    EXPECT_FALSE(spans.empty()) << "a level with no walker";
}

TEST_P(LevelLayout, EveryEnemyAndPropStartsClearOfTheRockAndOfEachOther) {
    const LevelGeometry level = GeometryOf(game, GetParam());
    for (const Placed& placed : placed_) {
        const std::string& name = placed.object->name;
        for (const Bounds2& solid : placed.solids) {
            if (const auto rock = level.RockIn(solid)) {
                ADD_FAILURE() << name << " starts in the rock at cell (" << rock->first << ", "
                              << rock->second << "): " << Describe(solid);
            }
            EXPECT_FALSE(level.LedgeThrough(solid)) << name << " starts across a ledge: " << Describe(solid);
            for (const Placed& other : placed_) {
                if (other.object == placed.object) {
                    continue;
                }
                for (const Bounds2& theirs : other.solids) {
                    EXPECT_FALSE(Overlap(solid, theirs)) << name << " starts inside " << other.object->name;
                }
            }
        }
        for (const Bounds2& box : placed.reachable) {
            if (const auto rock = level.RockIn(box)) {
                ADD_FAILURE() << name << " is out of reach in the rock at cell (" << rock->first << ", "
                              << rock->second << "): " << Describe(box);
            }
        }
    }
}

TEST_P(LevelLayout, EveryDecorationStandsOnAFloorOrHangsFromTheRock) {
    const LevelGeometry level = GeometryOf(game, GetParam());
    for (const auto& [x, y] : level.standing) {
        EXPECT_TRUE(level.FloorAt(x, y)) << "a decoration floats at cell (" << x << ", " << y << ")";
    }
    ASSERT_FALSE(level.hanging.empty()) << "no hanging decorations";
    for (const auto& [x, y] : level.hanging) {
        EXPECT_TRUE(level.Rock(x, y + 1))
            << "a hanging decoration with no rock over it at cell (" << x << ", " << y << ")";
    }
    EXPECT_GE(level.hangingLift, kUndersideDepth) << "hanging decorations show a gap under the rock";
    EXPECT_LT(level.hangingLift, 0.25f) << "hanging decorations are drawn deep in the rock";
}

TEST_P(LevelLayout, NoDoorBarrierOrLeverZoneShutsTheWayOnAndNoSecondItemIsInReachEarly) {
    const LevelGeometry level = GeometryOf(game, GetParam());
    WayOn way(game, level);
    EXPECT_EQ(way.Faults(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(CrystalCave, LevelLayout, ::testing::Values(1, 2, 3),
                         [](const auto& info) { return CaseName("Level0" + std::to_string(info.param)); });

// Level 2's last tunnel: the slumberback lies across it with less room over it than the hero is tall.
TEST(LevelTwoLayout, TheSlumberbackLeavesTheHeroNoWayOverIt) {
    Harness game;
    StartAsCommandLine(game, 2);
    const LevelGeometry level = GeometryOf(game, 2);
    const SceneObject& sleeper = game.Object("/Actors/Slumberback");
    ASSERT_TRUE(sleeper.GetComponent<ellor::BlueSleepHealth>());
    const Bounds2 body = sleeper.GetComponent<Collider>()->Bounds();
    EXPECT_LT(level.HeadroomOver(body), game.Find<CapsuleCollider>("Ellor").size.y);
}

// Level 2's secrets are shut until their openers are reached: the flood that finds the way on finds
// the vault only with the emerald spent at its door, the cellar only through the lever's barrier, and
// the cellar's back room only once the lever beside its frozen block has freed it.
TEST(LevelTwoLayout, TheVaultAndTheCellarAreShutUntilTheirOpenersAreReached) {
    struct Case {
        const char* name;
        const char* moved; // put out of reach, or none
        bool vault, cellar, backRoom;
    };
    const Case cases[] = {
        {"as built", nullptr, true, true, true},
        {"the emerald out of reach", "/Pickups/Emerald", false, true, true},
        {"the lever out of reach", "/Props/CellarLever", true, false, false},
        {"the block's lever out of reach", "/Props/CellarBlockLever", true, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Harness game;
        StartAsCommandLine(game, 2);
        if (c.moved) {
            game.Object(c.moved).transform.SetPosition(Vec3(-50, -50, 0));
            game.PhysicsTicks(1);
        }
        const LevelGeometry level = GeometryOf(game, 2);
        WayOn way(game, level);
        EXPECT_EQ(way.Faults(), std::vector<std::string>{}) << "the way on stays open";
        EXPECT_EQ(way.Reached({191, 22}), c.vault) << "the vault";
        EXPECT_EQ(way.Reached({43, 7}), c.cellar) << "the cellar";
        EXPECT_EQ(way.Reached({51, 7}), c.backRoom) << "the cellar's back room";
    }
}
