/*
 * Loads scenes and templates from JSON text and checks either the objects that come out or the
 * message of the refusal. Holder has fields of many kinds for the loader to read, and Probe shows
 * through its log which callbacks ran. Templates are added in memory with AddTemplate, then placed
 * by a scene that names them or by Instantiate while the game runs. A template has to be added
 * before the scene that uses it is loaded.
 */
#include "platform/core/SceneLoader.hpp"

#include "Probe.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/core/Register.hpp"
#include "platform/core/Resources.hpp"
#include "support/Harness.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;
using namespace platform::testing;

namespace {

// Default options in place of Bare(): the tests look up layers such as Ground and Enemy in the
// settings that come with them.
HarnessOptions WithProject() {
    return HarnessOptions{};
}

// A record nested in a component's list. A key left out keeps the default here, so {"weight":30}
// has an empty item.
struct Loot {
    int weight = 0;
    std::string item;
};

// Scene data gives the value as a number, with 1 meaning Ice, so changing the order here changes
// what a scene says.
enum class StaffKind { Poison, Ice, Wind };

// Carries one field of each kind under test: a list of records, a list of object references, an
// enum, a vector, a colour, a layer mask, a template, a reference to a component and a flag.
class Holder : public Component {
public:
    std::vector<Loot> loot;
    std::vector<Ref<SceneObject>> points;
    StaffKind kind = StaffKind::Poison;
    Vec3 offset{0.0f};
    Color tint;
    LayerMask mask;
    TemplateRef effect;
    Ref<Probe> probe;
    bool flag = false;
};

// Within one source file these constants are initialised from top to bottom, so Loot is registered
// before Holder, which holds a list of it.
[[maybe_unused]] const bool lootRegistered = RegisterRecord<Loot>(
    "TestLoot", [](RecordBuilder<Loot>& r) { r.Field("weight", &Loot::weight).Field("item", &Loot::item); });
[[maybe_unused]] const bool holderRegistered = RegisterType<Holder>("TestHolder", [](TypeBuilder<Holder>& t) {
    t.Field("loot", &Holder::loot)
        .Field("points", &Holder::points)
        .Field("kind", &Holder::kind)
        .Field("offset", &Holder::offset)
        .Field("tint", &Holder::tint)
        .Field("mask", &Holder::mask)
        .Field("effect", &Holder::effect)
        .Field("probe", &Holder::probe)
        .Field("flag", &Holder::flag);
});

// The Harness constructor loads the scene, so a broken one throws right there. Returns the
// message, or an empty string when the scene was accepted.
std::string Refusal(const std::string& sceneJson) {
    try {
        Harness game(sceneJson, WithProject());
    } catch (const LoadError& e) {
        return e.what();
    }
    return "";
}

} // namespace

TEST(SceneLoader, ReadsEveryKindOfFieldAndResolvesPaths) {
    // "Route/A" is looked up from the object that holds the field, "/Enemy/Route/B" from the top
    // of the scene. Both point at children, and the probe field at Other, which comes later in the
    // text, so references can be resolved only once the objects exist.
    Harness game(R"({"format":1,"objects":[
        {"name":"Enemy","tag":"Enemy","layer":"Enemy","position":[1,2,3],"rotation":90,"scale":[-1,1],
         "components":[{"type":"TestHolder",
            "loot":[{"weight":70,"item":"coin"},{"weight":30}],
            "points":["Route/A","/Enemy/Route/B"],
            "kind":1, "offset":[0.5,1], "tint":"#ff7a2f80", "mask":["Ground","Player"],
            "probe":{"path":"/Other","type":"Probe"}, "flag":true}],
         "children":[{"name":"Route","children":[{"name":"A"},{"name":"B"}]}]},
        {"name":"Other","components":[{"type":"Probe","label":"other"}]}]})",
                 WithProject());
    auto& h = game.Find<Holder>("Enemy");
    ASSERT_EQ(h.loot.size(), 2u);
    EXPECT_EQ(h.loot[0].weight, 70);
    EXPECT_EQ(h.loot[0].item, "coin");
    EXPECT_EQ(h.loot[1].item, "");
    ASSERT_EQ(h.points.size(), 2u);
    EXPECT_EQ(h.points[0]->name, "A");
    EXPECT_EQ(h.points[1]->name, "B");
    EXPECT_EQ(h.kind, StaffKind::Ice);
    // Two numbers fill x and y, and z keeps 0.
    EXPECT_EQ(h.offset, Vec3(0.5f, 1, 0));
    // The last two of the eight digits are the alpha.
    EXPECT_EQ(h.tint.A8(), 0x80);
    const auto& settings = game.Context().settings;
    // A mask has one bit for each layer number: layers 3 and 8, for instance, would give 8 + 256 =
    // 264.
    EXPECT_EQ(h.mask.bits,
              (1u << settings.LayerFromName("Ground")) | (1u << settings.LayerFromName("Player")));
    EXPECT_EQ(h.probe->label, "other");
    EXPECT_TRUE(h.flag);
    SceneObject& enemy = game.Object("Enemy");
    EXPECT_EQ(enemy.layer, settings.LayerFromName("Enemy"));
    // Here the z left out is 1 and not 0 as for the offset, since a scale of 0 would flatten the
    // object.
    EXPECT_EQ(enemy.transform.LocalScale(), Vec3(-1, 1, 1));
    EXPECT_EQ(enemy.transform.Position(), Vec3(1, 2, 3));
}

TEST(SceneLoader, RefusesBrokenFilesNamingObjectAndField) {
    // A scene that has to be refused, with the pieces of text its message must contain.
    struct Case {
        const char* scene;
        std::vector<std::string> mentions;
    };
    // Messages give the object's path and then the field: "Probe.counter" for a component's field,
    // the bare name for the object's own. The wrong format has no path, as it concerns the whole
    // file. The values lie just or far past their limits: a float ends near 3.4e38, so 3.5e38 is
    // out, and a 32-bit int ends at 2147483647, so 3000000000 is.
    const Case cases[] = {
        {R"({"format":1,"objects":[{"name":"A","components":[{"type":"NoSuchType"}]}]})",
         {"/A", "NoSuchType"}},
        {R"({"format":1,"objects":[{"name":"A","components":[{"type":"Probe","nosuch":1}]}]})",
         {"/A", "Probe.nosuch", "unknown field"}},
        {R"({"format":1,"objects":[{"name":"A","components":[{"type":"Probe","counter":"three"}]}]})",
         {"/A", "Probe.counter", "expected int"}},
        {R"({"format":1,"objects":[{"name":"A","children":[{"name":"B","components":[{"type":"Probe",
            "target":"../Missing"}]}]}]})",
         {"/A/B", "Probe.target", "dangling reference"}},
        {R"({"format":1,"objects":[{"name":"A","tag":"NotATag"}]})", {"/A", "tag", "NotATag"}},
        {R"({"format":1,"objects":[{"name":"A","layer":"NoLayer"}]})", {"/A", "layer"}},
        {R"({"format":1,"objects":[{"name":"A","colour":1}]})", {"/A", "colour", "unknown object field"}},
        {R"({"format":2,"objects":[]})", {"format"}},
        {R"({"format":1,"objects":[{"template":"does/not/exist"}]})", {"does/not/exist"}},
        // Numbers past float range would become infinities that physics cannot take.
        {R"({"format":1,"objects":[{"name":"A","position":[3.5e38,0]}]})",
         {"/A", "position", "range of a float"}},
        {R"({"format":1,"objects":[{"name":"A","scale":-1e39}]})", {"/A", "scale", "range of a float"}},
        {R"({"format":1,"objects":[{"name":"A","rotation":[0,0,1e39]}]})",
         {"/A", "rotation", "range of a float"}},
        {R"({"format":1,"objects":[{"name":"A","components":[{"type":"Probe","value":9e38}]}]})",
         {"/A", "Probe.value", "range of a float"}},
        {R"({"format":1,"objects":[{"name":"A","components":[{"type":"TestHolder","offset":[1,2,4e38]}]}]})",
         {"/A", "TestHolder.offset", "range of a float"}},
        {R"({"format":1,"objects":[{"name":"A","components":[{"type":"Probe","counter":3000000000}]}]})",
         {"/A", "Probe.counter", "range of an int"}},
    };
    for (const auto& c : cases) {
        const std::string message = Refusal(c.scene);
        // An accepted scene gives an empty message and ends the test here, printing the scene at
        // fault.
        ASSERT_FALSE(message.empty()) << c.scene;
        for (const auto& m : c.mentions) {
            EXPECT_NE(message.find(m), std::string::npos) << message << " should mention " << m;
        }
    }
}

TEST(SceneLoader, ARefusedSceneNeverRuns) {
    Harness game(WithProject());
    game.LoadSceneJson(R"({"format":1,"objects":[{"name":"Good","components":[{"type":"Probe"}]}]})");
    // Object A is valid and comes first; the error is in B, where 1.5 is no int. If objects were
    // created while reading, A would have logged a second "probe:created" before the load failed.
    EXPECT_THROW(game.LoadSceneJson(R"({"format":1,"objects":[{"name":"A","components":[{"type":"Probe"}]},
                                        {"name":"B","components":[{"type":"Probe","counter":1.5}]}]})"),
                 LoadError);
    EXPECT_TRUE(ProbeLines(game.Context(), "probe:created").size() == 1u)
        << "nothing of the broken scene was created";
}

TEST(Templates, InstancesApplyOverridesAndRemapInnerReferences) {
    Harness game(WithProject());
    auto& assets = game.Context().Assets();
    // The target "Model" is a path from the template's root, so each instance has to resolve it
    // anew.
    assets.AddTemplate("test/walker", nlohmann::json::parse(R"({"name":"Walker","tag":"Enemy",
        "components":[{"type":"Probe","label":"body","target":"Model"}],
        "children":[{"name":"Model","components":[{"type":"Probe","label":"model","counter":1}]}]})"));
    // A plain key such as "Probe.label" sets a field on the instance's root. A key that is a path,
    // such as "Model", holds the overrides for that child, and the empty path means the root
    // again. "active" has no type in front because it belongs to the object itself.
    game.LoadSceneJson(R"({"format":1,"objects":[
        {"template":"test/walker","name":"W1","position":[3,0],
         "overrides":{"Probe.label":"first","Model":{"Probe.counter":5,"active":false}}},
        {"template":"test/walker","name":"W2","overrides":{"":{"Probe.counter":2}}}]})");
    auto& scene = game.GetScene();
    SceneObject& w1 = *scene.FindPath("/W1");
    EXPECT_EQ(w1.GetComponent<Probe>()->label, "first");
    // Compares addresses: a target resolved once and shared would give W1 and W2 the same Model.
    EXPECT_EQ(w1.GetComponent<Probe>()->target.Get(), w1.FindChild("Model").Get())
        << "points at its own copy";
    EXPECT_EQ(w1.FindChild("Model")->GetComponent<Probe>()->counter, 5);
    EXPECT_FALSE(w1.FindChild("Model")->ActiveSelf());
    EXPECT_EQ(w1.transform.Position(), Vec3(3, 0, 0));
    SceneObject& w2 = *scene.FindPath("/W2");
    EXPECT_EQ(w2.GetComponent<Probe>()->counter, 2);
    EXPECT_EQ(w2.GetComponent<Probe>()->target.Get(), w2.FindChild("Model").Get());
    // W1 switched its own Model off; the template, and with it W2, must not have changed.
    EXPECT_TRUE(w2.FindChild("Model")->ActiveSelf());
}

TEST(Templates, InstancingAtRunTimeRunsCreatedAndEnabledBeforeReturning) {
    Harness game(WithProject());
    game.Context().Assets().AddTemplate(
        "test/bullet",
        nlohmann::json::parse(R"({"name":"Bullet","components":[{"type":"Probe","label":"bullet"}]})"));
    game.LoadSceneJson(R"({"format":1,"objects":[{"name":"Gun"}]})");
    // Lets the scene run a frame first, so the bullet joins a game already under way.
    game.Frame();
    auto tpl = game.Context().Assets().LoadTemplate("test/bullet");
    SceneObject& b = Instantiate(game.GetScene(), *tpl, Vec3(1, 2, 0), RotationZ(0));
    // No frame has passed since Instantiate, so these two lines were written during that call.
    EXPECT_EQ(ProbeLines(game.Context(), "bullet"),
              (std::vector<std::string>{"bullet:created", "bullet:enabled"}));
    EXPECT_EQ(b.transform.Position(), Vec3(1, 2, 0));
    EXPECT_EQ(b.Parent(), nullptr);
    // This frame has to hold a physics tick for the checks below. Entries 0 and 1 are the created
    // and enabled lines from above, so the new ones start at 2.
    game.Frame(0.02f);
    const auto lines = ProbeLines(game.Context(), "bullet");
    EXPECT_EQ(lines[2], "bullet:first") << "first tick before the first physics tick";
    EXPECT_EQ(lines[3], "bullet:physics");
}

TEST(Templates, NestedTemplatesExpandAndASelfContainingTemplateIsRefused) {
    Harness game(WithProject());
    auto& assets = game.Context().Assets();
    assets.AddTemplate(
        "test/eye", nlohmann::json::parse(R"({"name":"Eye","components":[{"type":"Probe","label":"eye"}]})"));
    // The override is part of the face template, so the eye inside it has counter 7 wherever a
    // face is placed, with the scene saying nothing about it.
    assets.AddTemplate("test/face",
                       nlohmann::json::parse(R"({"name":"Face","children":[{"template":"test/eye",
        "overrides":{"Probe.counter":7}}]})"));
    game.LoadSceneJson(R"({"format":1,"objects":[{"template":"test/face"}]})");
    EXPECT_EQ(game.GetScene().FindPath("/Face/Eye")->GetComponent<Probe>()->counter, 7);
    // The refusal comes from AddTemplate itself, before a scene uses the template.
    EXPECT_THROW(
        assets.AddTemplate("test/loop", nlohmann::json::parse(R"({"children":[{"template":"test/loop"}]})")),
        LoadError);
}

TEST(Templates, AnInstanceAppendsChildrenThatAreInstancesWithTheirOverrides) {
    Harness game(WithProject());
    auto& assets = game.Context().Assets();
    assets.AddTemplate(
        "test/eye", nlohmann::json::parse(
                        R"({"name":"Eye","children":[{"name":"Pupil","components":[{"type":"Probe"}]}]})"));
    assets.AddTemplate("test/face", nlohmann::json::parse(R"({"name":"Face","children":[{"name":"Nose"}]})"));
    // Children given on an instance are added to those of its template, so Nose stays beside Left
    // and Mouth. The "Pupil" override is a path from the eye's root, whatever name the eye gets.
    // Mouth is a plain object with an instance inside, so expansion has to go on below it.
    game.LoadSceneJson(R"({"format":1,"objects":[{"template":"test/face","children":[
        {"template":"test/eye","name":"Left","overrides":{"Pupil":{"Probe.counter":3}}},
        {"name":"Mouth","children":[{"template":"test/eye"}]}]}]})");
    auto& scene = game.GetScene();
    // These two stop the test if a path finds nothing, before the next line reads through it.
    ASSERT_TRUE(scene.FindPath("/Face/Nose"));
    ASSERT_TRUE(scene.FindPath("/Face/Left/Pupil"));
    EXPECT_EQ(scene.FindPath("/Face/Left/Pupil")->GetComponent<Probe>()->counter, 3);
    EXPECT_TRUE(scene.FindPath("/Face/Mouth/Eye/Pupil")) << "deeper down too";
}

TEST(Templates, TemplateFieldsLoadTheSharedTemplate) {
    Harness game(WithProject());
    game.Context().Assets().AddTemplate("test/boom", nlohmann::json::parse(R"({"name":"Boom"})"));
    game.LoadSceneJson(
        R"({"format":1,"objects":[{"name":"H","components":[{"type":"TestHolder","effect":"test/boom"}]}]})");
    auto& h = game.Find<Holder>("H");
    ASSERT_TRUE(h.effect);
    // The field and LoadTemplate must give the same template, not two equal copies.
    EXPECT_EQ(h.effect, game.Context().Assets().LoadTemplate("test/boom"));
}
