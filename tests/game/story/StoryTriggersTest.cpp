// The story's scene parts: the intro's text panel and its end, Dreamwin's zone (its speech, the
// shots released once, its fall), the rogue's zone and the dying druid.
#include "StoryKit.hpp"
#include "platform/animator/Animator.hpp"
#include "platform/physics/PolygonCollider.hpp"
#include "platform/render/VirtualCamera.hpp"
#include "platform/ui/Text.hpp"
#include "story/DreamwinTrigger.hpp"
#include "story/IntroCam.hpp"
#include "story/Language.hpp"
#include "support/CaseName.hpp"
#include "support/HeroKit.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;
using nlohmann::json;

namespace {

// A plain object, inactive unless `active`.
json Thing(const std::string& name, bool active = false) {
    return {{"name", name}, {"active", active}};
}

// Something that walks into zones: a body on the given layer, tagged, moved by the test.
json Visitor(const std::string& name, const std::string& tag, const std::string& layer) {
    return {{"name", name},
            {"tag", tag},
            {"layer", layer},
            {"position", {-20, 0}},
            {"components",
             {{{"type", "RigidBody"}, {"bodyType", "Dynamic"}, {"gravityScale", 0}},
              {{"type", "BoxCollider"}, {"size", {0.5, 0.5}}, {"isTrigger", true}}}}};
}

void MoveTo(Harness& game, const std::string& name, float x) {
    game.Object(name).transform.SetPosition(Vec3(x, 0, 0));
    game.Frames(3);
}

void Visit(Harness& game, const std::string& name) {
    MoveTo(game, name, 0);
    MoveTo(game, name, -20);
}

// ---- Intro ----

json IntroScene() {
    const json intro = {{"type", "IntroCam"},
                        {"_allPlayer", {"/Ellor", "/HeroCanvas"}},
                        {"_cam", "/IntroRig/IntroShot"},
                        {"_other", {"/Actors", "/Hazards"}},
                        {"animText", "/IntroRig/Panel"},
                        {"_introHistory", "/IntroRig/Panel"}};
    const json history = {{"type", "IntroHistory"},
                          {"_skipText", "/IntroRig/Panel/Skip"},
                          {"_baseText", "/IntroRig/Panel/Story"}};
    const json shot = {{"name", "IntroShot"},
                       {"components", json::array({{{"type", "VirtualCamera"}, {"priority", 20}}})}};
    json skip = LabelObject("Skip");
    skip["components"][1]["fontSize"] = 48;
    const json panel = {{"name", "Panel"},
                        {"active", false},
                        {"components", json::array({{{"type", "Canvas"}}, {{"type", "Animator"}}, history})},
                        {"children", json::array({skip, LabelObject("Story")})}};
    return {
        {"name", "IntroRig"}, {"components", json::array({intro})}, {"children", json::array({shot, panel})}};
}

std::unique_ptr<Harness> Intro(const std::string& device) {
    auto game = RunOnDevice(device);
    game->LoadSceneJson(SceneWith({LanguageObject(), Thing("Ellor"), Thing("HeroCanvas"), Thing("Actors"),
                                   Thing("Hazards"), IntroScene()}));
    GiveTriggers(*game, "/IntroRig/Panel", {"down"});
    return game;
}

struct IntroCase {
    std::string name;
    std::string device;
    std::size_t storyRow; // text row
    std::string skip;
    float skipSize;
};

class IntroText : public ::testing::TestWithParam<IntroCase> {};

// The panel shows at the start with the story and the skip label; the Russian label is set to 34,
// the English one keeps its scene size.
TEST_P(IntroText, ShowsTheStoryAndTheSkipLabelInTheCurrentLanguage) {
    auto game = Intro(GetParam().device);
    game->Frames(2);
    EXPECT_TRUE(game->Object("/IntroRig/Panel").ActiveSelf());
    EXPECT_EQ(LabelText(*game, "/IntroRig/Panel/Skip"), GetParam().skip);
    const std::string story = LabelText(*game, "/IntroRig/Panel/Story");
    EXPECT_EQ(story, ellor::Language::Text(41));
    EXPECT_EQ(
        story.rfind(GetParam().name == "English" ? "     This night was full of stars" : "     Эта ночь", 0),
        0u);
    EXPECT_FLOAT_EQ(game->Find<Text>("/IntroRig/Panel/Skip").FontSize(), GetParam().skipSize);
}

INSTANTIATE_TEST_SUITE_P(Table, IntroText,
                         ::testing::Values(IntroCase{"English", "en", 41, "Skip", 48},
                                           IntroCase{"Russian", "ru", 41, "Пропустить", 34}),
                         NameOfCase{});

// Ending the intro: the text goes down, the hero and its canvas come on, the intro's shot hands the
// view over, and 3 s later the level's actors come on and the panel goes. A second end (the scroll
// ending after a skip) changes nothing.
TEST(IntroCam, EndingHandsOverToTheHeroThenTheActors) {
    auto game = Intro("en");
    game->Frames(2);
    auto& shot = game->Find<VirtualCamera>("/IntroRig/IntroShot");
    auto& text = game->Find<Animator>("/IntroRig/Panel");
    auto& intro = game->Find<ellor::IntroCam>("/IntroRig");
    game->RunFor(2.0f);
    EXPECT_FALSE(game->Object("/Ellor").ActiveSelf());
    EXPECT_FALSE(game->Object("/Actors").ActiveSelf());
    EXPECT_EQ(shot.Priority(), 20);

    intro.CameraDeactive();
    EXPECT_TRUE(text.IsTriggerSet("down"));
    EXPECT_TRUE(game->Object("/Ellor").ActiveSelf());
    EXPECT_TRUE(game->Object("/HeroCanvas").ActiveSelf());
    EXPECT_EQ(shot.Priority(), 0);
    text.ResetTrigger("down");
    game->RunFor(2.9f);
    EXPECT_FALSE(game->Object("/Actors").ActiveSelf());
    EXPECT_FALSE(game->Object("/Hazards").ActiveSelf());
    EXPECT_TRUE(game->Object("/IntroRig/Panel").ActiveSelf());
    game->RunFor(0.2f);
    EXPECT_TRUE(game->Object("/Actors").ActiveSelf());
    EXPECT_TRUE(game->Object("/Hazards").ActiveSelf());
    EXPECT_FALSE(game->Object("/IntroRig/Panel").ActiveSelf());

    game->Object("/Actors").SetActive(false); // as if the level had put them away since
    intro.CameraDeactive();
    game->RunFor(3.5f);
    EXPECT_FALSE(text.IsTriggerSet("down"));
    EXPECT_FALSE(game->Object("/Actors").ActiveSelf());
    EXPECT_FALSE(game->Object("/IntroRig/Panel").ActiveSelf());
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
}

// ---- Dreamwin ----

// Dreamwin's zone at the origin: a hero-only box and, on a child that enemy shots meet, its outline.
json DreamwinZone() {
    return {{"name", "DreamwinZone"},
            {"layer", "HeroZone"},
            {"components",
             {{{"type", "RigidBody"}, {"bodyType", "Static"}},
              {{"type", "BoxCollider"}, {"size", {4, 2}}, {"isTrigger", true}},
              {{"type", "DreamwinTrigger"},
               {"_anim", "/Dreamwin"},
               {"_text", "/Speech"},
               {"_bullet", {"/Shot1", "/Shot2"}},
               {"_polyg", "/DreamwinZone/Outline"}}}},
            {"children",
             {{{"name", "Outline"},
               {"layer", "Ally"},
               {"components",
                {{{"type", "PolygonCollider"},
                  {"isTrigger", true},
                  {"points", {{-0.5, -0.5}, {0.5, -0.5}, {0.5, 0.5}, {-0.5, 0.5}}}}}}}}}};
}

std::unique_ptr<Harness> DreamwinScene() {
    auto game = std::make_unique<Harness>();
    game->LoadSceneJson(SceneWith({{{"name", "Dreamwin"}, {"components", {{{"type", "Animator"}}}}},
                                   Thing("Speech"),
                                   Thing("Shot1"),
                                   Thing("Shot2"),
                                   DreamwinZone(),
                                   Visitor("Ellor", "Player", "Player"),
                                   Visitor("Blob", "BulletEnemy", "EnemyBullet")}));
    GiveTriggers(*game, "/Dreamwin", {"death"});
    game->Frames(2);
    return game;
}

// The hero walking in twice: Dreamwin speaks, and only one release of the shots follows, 6 s after
// the first visit.
TEST(DreamwinTrigger, TheHerosFirstVisitMakesItSpeakAndReleasesTheShotsOnce) {
    auto game = DreamwinScene();
    Visit(*game, "Ellor");
    EXPECT_TRUE(game->Object("/Speech").ActiveSelf());
    EXPECT_FALSE(game->Find<ellor::DreamwinTrigger>("/DreamwinZone").bul);
    game->RunFor(3.0f);
    game->Object("/Speech").SetActive(false); // its box went away
    Visit(*game, "Ellor");
    EXPECT_FALSE(game->Object("/Speech").ActiveSelf()) << "speaks once";
    game->RunFor(2.8f);
    EXPECT_FALSE(game->Object("/Shot1").ActiveSelf());
    game->RunFor(0.2f);
    EXPECT_TRUE(game->Object("/Shot1").ActiveSelf());
    EXPECT_TRUE(game->Object("/Shot2").ActiveSelf());
    game->Object("/Shot1").SetActive(false);
    game->RunFor(4.0f);
    EXPECT_FALSE(game->Object("/Shot1").ActiveSelf()) << "the second visit released nothing";
    EXPECT_FALSE(game->Find<Animator>("/Dreamwin").IsTriggerSet("death")) << "the hero is no shot";
}

// A shot reaching Dreamwin, even before the hero came, strikes it down and switches its outline
// off; a later shot does not strike it again.
TEST(DreamwinTrigger, AnEnemyShotStrikesItDownOnce) {
    auto game = DreamwinScene();
    auto& fall = game->Find<Animator>("/Dreamwin");
    Visit(*game, "Blob");
    EXPECT_TRUE(fall.IsTriggerSet("death"));
    EXPECT_FALSE(game->Find<PolygonCollider>("/DreamwinZone/Outline").Enabled());
    EXPECT_FALSE(game->Object("/Speech").ActiveSelf()) << "a shot is not the hero";
    fall.ResetTrigger("death");
    Visit(*game, "Blob");
    EXPECT_FALSE(fall.IsTriggerSet("death"));
    EXPECT_EQ(FailedCallbacks(*game), std::vector<std::string>{});
}

// ---- Rogue and druid ----

json NpcZone(const std::string& name, json component) {
    return {{"name", name},
            {"layer", "HeroZone"},
            {"components",
             {{{"type", "RigidBody"}, {"bodyType", "Static"}},
              {{"type", "BoxCollider"}, {"size", {2, 2}}, {"isTrigger", true}},
              {{"type", "Animator"}},
              std::move(component)}}};
}

// The rogue shows its line on every visit.
TEST(RogueDialogue, ShowsItsLineOnEveryVisit) {
    Harness game(
        SceneWith({Thing("Line"), NpcZone("Rogue", {{"type", "RogueDialogue"}, {"_text", "/Line"}}),
                   Visitor("Ellor", "Player", "Player"), Visitor("Blob", "BulletEnemy", "EnemyBullet")}));
    game.Frames(2);
    for (int visit = 0; visit < 2; ++visit) {
        Visit(game, "Ellor");
        EXPECT_TRUE(game.Object("/Line").ActiveSelf()) << visit;
        game.Object("/Line").SetActive(false);
    }
    Visit(game, "Blob");
    EXPECT_FALSE(game.Object("/Line").ActiveSelf());
}

// The druid shows its help on every visit, and 5 s after each one plays its death and reveals the grid.
TEST(StartDruid, EveryVisitShowsTheHelpAndFiveSecondsLaterItsDeath) {
    Harness game(
        SceneWith({Thing("Help"), Thing("Grid"),
                   NpcZone("Druid", {{"type", "StartDruid"}, {"_helpText", "/Help"}, {"gridDecor", "/Grid"}}),
                   Visitor("Ellor", "Player", "Player")}));
    GiveTriggers(game, "/Druid", {"Death"});
    game.Frames(2);
    auto& druid = game.Find<Animator>("/Druid");
    for (int visit = 0; visit < 2; ++visit) {
        Visit(game, "Ellor");
        EXPECT_TRUE(game.Object("/Help").ActiveSelf()) << visit;
        game.Object("/Help").SetActive(false);
        game.RunFor(4.8f);
        EXPECT_FALSE(druid.IsTriggerSet("Death")) << visit;
        game.RunFor(0.3f);
        EXPECT_TRUE(druid.IsTriggerSet("Death")) << visit;
        EXPECT_TRUE(game.Object("/Grid").ActiveSelf());
        druid.ResetTrigger("Death");
        game.Object("/Grid").SetActive(false);
    }
    EXPECT_EQ(FailedCallbacks(game), std::vector<std::string>{});
}

} // namespace
