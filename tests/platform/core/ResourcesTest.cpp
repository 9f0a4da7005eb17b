// Assets by name: a data object is one shared instance for the run (also when a field names it),
// its file's type is checked, templates are found by resource name, and paths never leave the
// asset folder.
#include "platform/core/Resources.hpp"

#include "platform/base/Error.hpp"
#include "platform/core/DataRef.hpp"
#include "platform/core/LoadContext.hpp"
#include "platform/core/Register.hpp"
#include "support/Harness.hpp"
#include "support/TempFiles.hpp"

#include <gtest/gtest.h>

using namespace platform;
using namespace platform::testing;

namespace {

// Data record filled from a file in the data folder; the defaults stand for keys the file leaves
// out.
struct Progress {
    int available = 0;
    std::string title;
    std::vector<int> opened;
};

// Runs during static initialisation. The string given here, not the struct's name, is what the
// "type" in a data file is matched against.
[[maybe_unused]] const bool registered =
    RegisterRecord<Progress>("TestProgress", [](RecordBuilder<Progress>& r) {
        r.Field("available", &Progress::available)
            .Field("title", &Progress::title)
            .Field("opened", &Progress::opened);
    });

// A component that names a data object in scene data.
struct ProgressReader : Component {
    DataRef<Progress> progress;
};

[[maybe_unused]] const bool readerRegistered =
    RegisterType<ProgressReader>("TestProgressReader", [](TypeBuilder<ProgressReader>& t) {
        t.Field("progress", &ProgressReader::progress);
    });

// The argument is pasted in as raw JSON, so a name has to bring its own quotes, while null and 3
// go in bare.
std::string ReaderScene(const std::string& progressField) {
    return R"({"format":1,"objects":[{"name":"Reader","components":[{"type":"TestProgressReader","progress":)" +
           progressField + "}]}]}";
}

// Writes a small asset folder before each test and starts a harness on it once the files are in
// place.
class AssetFolder : public ::testing::Test {
protected:
    void SetUp() override {
        WriteText(dir / "project.json", R"({"format":1})");
        WriteText(dir / "data/Progress.json",
                  R"({"type":"TestProgress","available":16,"title":"Cave","opened":[1,0]})");
        // Wrong.json names another type, while Typo.json has the right type and a misspelt key, so
        // each trips a different check.
        WriteText(dir / "data/Wrong.json", R"({"type":"SomethingElse"})");
        WriteText(dir / "data/Typo.json", R"({"type":"TestProgress","availabel":3})");
        WriteText(dir / "templates/resources/Explosion1.json", R"({"name":"Explosion1"})");
        HarnessOptions options;
        options.assets = dir.Path();
        game = std::make_unique<Harness>(options);
    }
    Resources& Assets() { return game->Context().Assets(); }

    TempDir dir;
    std::unique_ptr<Harness> game;
};

} // namespace

TEST_F(AssetFolder, ADataObjectIsOneSharedInstanceForTheRun) {
    auto first = Assets().LoadData<Progress>("Progress");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->available, 16);
    EXPECT_EQ(first->title, "Cave");
    EXPECT_EQ(first->opened, (std::vector<int>{1, 0}));
    // Writes through the shared instance. The loads below must return the same pointer and see 3,
    // not the 16 still in the file, so the file isn't read into a second object.
    first->available = 3;
    EXPECT_EQ(Assets().LoadData<Progress>("Progress"), first);
    EXPECT_EQ(Assets().LoadData<Progress>("Progress")->available, 3);
}

TEST_F(AssetFolder, ADataFileOfAnotherTypeOrWithAnUnknownFieldIsRefused) {
    EXPECT_THROW(Assets().LoadData<Progress>("Wrong"), LoadError);
    try {
        Assets().LoadData<Progress>("Typo");
        FAIL() << "a misspelt field must be refused";
    } catch (const LoadError& e) {
        EXPECT_NE(std::string(e.what()).find("availabel"), std::string::npos) << e.what();
    }
    // A data object without a file throws, whereas FindResource below answers with an empty
    // result.
    EXPECT_THROW(Assets().LoadData<Progress>("Missing"), LoadError);
}

TEST_F(AssetFolder, AFieldNamesADataObjectAndGetsTheRunsSharedInstance) {
    game->LoadSceneJson(ReaderScene(R"("Progress")"));
    const DataRef<Progress>& held = game->Find<ProgressReader>("Reader").progress;
    ASSERT_TRUE(held);
    EXPECT_EQ(held.Name(), "Progress");
    // Compares addresses, as equal contents would also be true of a copy.
    EXPECT_EQ(held.Get(), Assets().LoadData<Progress>("Progress").get());
    EXPECT_EQ(held->available, 16);

    // Null is accepted and leaves the reference empty; reading through it then throws
    // MissingReference. The reference held above belongs to the first scene's component and isn't
    // used after this load.
    game->LoadSceneJson(ReaderScene("null"));
    const DataRef<Progress>& none = game->Find<ProgressReader>("Reader").progress;
    EXPECT_FALSE(none);
    EXPECT_THROW((void)none->available, MissingReference);
}

TEST_F(AssetFolder, AFieldNamingAMissingOrWrongDataObjectRefusesTheScene) {
    // Three ways to go wrong: no such file, a file of another type, and a number where a name
    // belongs. Each message has to name the field.
    for (const char* name : {R"("Missing")", R"("Wrong")", "3"}) {
        SCOPED_TRACE(name);
        try {
            game->LoadSceneJson(ReaderScene(name));
            FAIL() << "refused";
        } catch (const LoadError& e) {
            EXPECT_NE(std::string(e.what()).find("progress"), std::string::npos) << e.what();
        }
    }
}

TEST_F(AssetFolder, TemplatesAreFoundByResourceNameAndPathsStayInside) {
    auto boom = Assets().FindResource("Explosion1");
    ASSERT_TRUE(boom);
    // A second lookup returns the same template, not a fresh one.
    EXPECT_EQ(boom, Assets().FindResource("Explosion1"));
    EXPECT_FALSE(Assets().FindResource("NoSuchEffect"));
    // By resource name, a path that climbs out is simply not found; ReadJson throws for a climbing
    // or an absolute path.
    EXPECT_FALSE(Assets().FindResource("../project"));
    EXPECT_THROW(Assets().ReadJson("../outside.json"), LoadError);
    EXPECT_THROW(Assets().ReadJson("/etc/passwd"), LoadError);
}
