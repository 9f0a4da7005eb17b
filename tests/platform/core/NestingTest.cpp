// How deep scene data may nest: a template that contains itself, directly or through another, is
// refused naming the chain; deep plain hierarchies load up to the object limit; JSON nested ten
// thousand levels deep anywhere in a scene or template file is refused before anything recurses.
#include "Probe.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/core/Resources.hpp"
#include "platform/core/Scene.hpp"
#include "platform/core/Template.hpp"
#include "support/CaseName.hpp"
#include "support/Harness.hpp"
#include "support/TempFiles.hpp"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

using namespace platform;
using namespace platform::testing;

namespace {

// {"name": "L1", "children": [{"name": "L2", ... }]} with `levels` objects in all.
nlohmann::json Chain(int levels) {
    // Built from the innermost object outward: for 3 levels it starts with L3, wraps it in L2,
    // then wraps that in L1. The braces around node make a one-element array, which is what
    // "children" has to be.
    nlohmann::json node = {{"name", "L" + std::to_string(levels)}};
    for (int i = levels - 1; i >= 1; --i) {
        node = {{"name", "L" + std::to_string(i)}, {"children", {node}}};
    }
    return node;
}

// Gives the text of a scene whose single root is the object passed in.
std::string Scene(const nlohmann::json& object) {
    return nlohmann::json{{"format", 1}, {"objects", {object}}}.dump();
}

// Deep(3) gives [[[]]]. The brackets balance, so the text stays valid JSON when pasted in as a
// value and its depth is what gets it refused.
std::string Deep(int levels) {
    return std::string(static_cast<std::size_t>(levels), '[') +
           std::string(static_cast<std::size_t>(levels), ']');
}

// Gives each test a temporary asset folder and a harness that reads from it. The harness is made
// on the first call of Game(), so a test can write its templates beforehand. It is declared after
// the folder and therefore destroyed before it.
class NestingAssets : public ::testing::Test {
protected:
    void SetUp() override { WriteText(dir / "project.json", R"({"format":1})"); }
    Harness& Game() {
        if (!game) {
            HarnessOptions options;
            options.assets = dir.Path();
            game = std::make_unique<Harness>(options);
        }
        return *game;
    }
    // Runs the load and returns the text of its LoadError, or an empty string if it went through.
    // Other exceptions pass on and fail the test.
    std::string Refusal(const std::function<void()>& load) {
        try {
            load();
        } catch (const LoadError& e) {
            return e.what();
        }
        return "";
    }

    TempDir dir;
    std::unique_ptr<Harness> game;
};

TEST_F(NestingAssets, ATemplateThatContainsItselfIsRefusedNamingTheChain) {
    WriteText(dir / "templates/loop.json", R"({"name":"Loop","children":[{"template":"loop"}]})");
    // Template a reaches b through the plain child Hand, and b leads back to a. The chain in the
    // message lists templates, so Hand doesn't appear in it.
    WriteText(dir / "templates/a.json",
              R"({"name":"A","children":[{"name":"Hand","children":[{"template":"b"}]}]})");
    WriteText(dir / "templates/b.json", R"({"name":"B","children":[{"template":"a"}]})");

    const std::string direct = Refusal([&] { Game().Context().Assets().LoadTemplate("loop"); });
    EXPECT_NE(direct.find("\"loop\" contains itself (loop -> loop)"), std::string::npos) << direct;
    const std::string through = Refusal([&] { Game().Context().Assets().LoadTemplate("a"); });
    EXPECT_NE(through.find("\"a\" contains itself (a -> b -> a)"), std::string::npos) << through;

    // Entered from b, the same cycle is reported starting at b: b -> a -> b.
    const std::string scene = Refusal([&] { Game().LoadSceneJson(Scene({{"template", "b"}})); });
    EXPECT_NE(scene.find("contains itself (b -> a -> b)"), std::string::npos) << scene;
    // A refusal leaves nothing half-built behind: the templates still refuse the same way.
    EXPECT_FALSE(Refusal([&] { Game().Context().Assets().LoadTemplate("b"); }).empty());
}

// Using eye twice side by side is no cycle. What counts is a template turning up again inside its
// own expansion, not how often it is used.
TEST_F(NestingAssets, TemplatesMayUseOneTemplateManyTimesAndNestSeveralLevels) {
    WriteText(dir / "templates/eye.json", R"({"name":"Eye","components":[{"type":"Probe","label":"eye"}]})");
    WriteText(
        dir / "templates/face.json",
        R"({"name":"Face","children":[{"template":"eye","name":"Left"},{"template":"eye","name":"Right"}]})");
    WriteText(dir / "templates/head.json", R"({"name":"Head","children":[{"template":"face"}]})");
    Game().LoadSceneJson(Scene({{"template", "head"}}));
    EXPECT_TRUE(Game().GetScene().FindPath("/Head/Face/Left"));
    EXPECT_TRUE(Game().GetScene().FindPath("/Head/Face/Right"));
}

TEST_F(NestingAssets, PlainHierarchiesLoadUpToTheObjectLimit) {
    Game().LoadSceneJson(Scene(Chain(18)));
    EXPECT_TRUE(
        Game().GetScene().FindPath("/L1/L2/L3/L4/L5/L6/L7/L8/L9/L10/L11/L12/L13/L14/L15/L16/L17/L18"));

    WriteText(dir / "templates/tall.json", Chain(kMaxObjectDepth).dump());
    // The depth counts the root as level one, so a chain of exactly kMaxObjectDepth objects is
    // still accepted.
    EXPECT_EQ(Game().Context().Assets().LoadTemplate("tall")->objectDepth, kMaxObjectDepth);
    Game().LoadSceneJson(Scene({{"template", "tall"}}));

    const std::string tooTall = Refusal([&] { Game().LoadSceneJson(Scene(Chain(kMaxObjectDepth + 1))); });
    EXPECT_NE(tooTall.find("objects nest deeper than 128 levels"), std::string::npos) << tooTall;
    // A template placed a level down may not pass the limit either.
    const std::string underneath = Refusal([&] {
        // Base takes level one, which pushes the 128 levels of tall down to 129, one past the
        // limit, though tall loads on its own.
        Game().LoadSceneJson(Scene({{"name", "Base"}, {"children", {{{"template", "tall"}}}}}));
    });
    EXPECT_NE(underneath.find("objects nest deeper than 128 levels"), std::string::npos) << underneath;
}

// One deeply nested input. The file is relative to the asset folder, and its prefix picks the way
// it is loaded: "scenes/" goes through LoadSceneFile, anything else is loaded as the template
// "deep", so such a case has to use templates/deep.json.
struct DeepFile {
    std::string name;
    std::string file;
    std::string text;
};

class DeepJson : public NestingAssets, public ::testing::WithParamInterface<DeepFile> {};

TEST_P(DeepJson, IsRefusedNamingTheFile) {
    const DeepFile& c = GetParam();
    WriteText(dir / c.file, c.text);
    // The overrides case makes an instance of "plain", so that template has to exist or the scene
    // could be refused for another reason.
    WriteText(dir / "templates/plain.json", R"({"name":"Plain","components":[{"type":"Probe"}]})");
    const std::string message = Refusal([&] {
        if (c.file.starts_with("scenes/")) {
            Game().LoadSceneFile(c.file);
        } else {
            Game().Context().Assets().LoadTemplate("deep");
        }
    });
    // Matching the file name together with the limit makes sure that the depth check refused the
    // file, not a later check of its fields.
    EXPECT_NE(message.find(c.file + ": arrays and objects nest deeper than 256 levels"), std::string::npos)
        << message;
}

// The deep value sits in a component field, in a template's children and in an override, three
// places where loading would otherwise walk into it.
INSTANTIATE_TEST_SUITE_P(
    TenThousandLevels, DeepJson,
    ::testing::Values(
        DeepFile{"InASceneObjectsField", "scenes/deep.json",
                 R"({"format":1,"objects":[{"name":"A","components":[{"type":"Probe","label":)" +
                     Deep(10000) + "}]}]}"},
        DeepFile{"InATemplate", "templates/deep.json", R"({"name":"Deep","children":)" + Deep(10000) + "}"},
        DeepFile{"InOverrides", "scenes/deep.json",
                 R"({"format":1,"objects":[{"template":"plain","overrides":{"Probe.label":)" + Deep(10000) +
                     "}}]}"}),
    NameOfCase{});

} // namespace
