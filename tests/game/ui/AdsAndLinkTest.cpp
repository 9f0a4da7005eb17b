// Interstitial advertising and the external link: the service is started from the scene loaded at
// start, the hero's advertisement is asked for before its first tick and shown only when it has
// loaded, and a link button opens web addresses only.
#include "platform/ui/Button.hpp"
#include "support/Harness.hpp"
#include "ui/MobAdsSimple.hpp"
#include "ui/UrlLink.hpp"

#include <gtest/gtest.h>
#include <memory>
#include <string>
#include <vector>

using namespace platform;
using namespace platform::testing;
using ellor::MobAdsSimple;
using ellor::UrlLink;

// No frame is run before the count is read, so the start must come from creating the component and
// not from a tick.
TEST(Ads, TheServiceIsStartedWhenTheComponentIsCreatedEvenDisabled) {
    Harness game;
    game.LoadSceneJson(R"({"format":1,"objects":[{"name":"Systems","components":[
        {"type":"MobAdsInitialize","enabled":false}]}]})");
    EXPECT_EQ(game.ads->initializeCalls, 1);
}

// Goes through the stages in order: not asked for, asked for but not loaded, loaded, and already
// shown. ShowAd is called in each, and only the third call may raise the count of shows.
TEST(Ads, TheHerosAdvertisementIsAskedForBeforeItsFirstTickAndShownOnlyOnceLoaded) {
    Harness game(R"({"format":1,"objects":[{"name":"Ellor","components":[{"type":"MobAdsSimple"}]}]})");
    MobAdsSimple& ads = game.Find<MobAdsSimple>("Ellor");
    game.ads->loaded = true; // whatever the service holds, nothing is ours before the level asks
    EXPECT_TRUE(game.ads->requestedUnits.empty());
    EXPECT_FALSE(ads.IsLoaded());
    ads.ShowAd();
    EXPECT_EQ(game.ads->shows, 0);

    // The first frame is where the request is made, and it must name exactly one unit.
    game.Frame();
    EXPECT_EQ(game.ads->requestedUnits, (std::vector<std::string>{MobAdsSimple::interstitialUnitId}));
    // The request is out but nothing has arrived, so ShowAd has to do nothing and leave the
    // advertisement for later.
    game.ads->loaded = false;
    EXPECT_FALSE(ads.IsLoaded());
    ads.ShowAd();
    EXPECT_EQ(game.ads->shows, 0);

    game.ads->loaded = true;
    EXPECT_TRUE(ads.IsLoaded());
    ads.ShowAd();
    EXPECT_EQ(game.ads->shows, 1);
    // Shown once; one advertisement per level, never reloaded within it.
    game.Frames(3);
    // The service still says it has one loaded, so it is the component that must remember its
    // advertisement was used. The count of requests stays at 1 as well.
    ads.ShowAd();
    EXPECT_EQ(game.ads->shows, 1);
    EXPECT_EQ(game.ads->requestedUnits.size(), 1u);
}

TEST(Ads, ARunWithoutAScriptedServiceNeverHasAnAdvertisement) {
    Harness game(R"({"format":1,"objects":[{"name":"Ellor","components":[{"type":"MobAdsSimple"}]}]})");
    // Replaced before the first frame, so the request made on that tick already goes to the
    // service that has nothing to give.
    game.Context().SetAds(std::make_shared<NoAds>());
    game.Frames(2);
    EXPECT_FALSE(game.Find<MobAdsSimple>("Ellor").IsLoaded());
}

TEST(UrlLink, OnlyWebAddressesAreOpenedAndAnyOtherIsReported) {
    struct Case {
        const char* url;
        bool opened;
    };
    // Both web schemes must pass, while a local file, a script and an app intent must be refused.
    const Case cases[] = {
        {"https://example.org/ellor", true},  {"http://example.org", true},
        {"file:///etc/passwd", false},        {"javascript:alert(1)", false},
        {"intent://scan/#Intent;end", false}, {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // A new harness and new services for each address keep the opened list and the log free of
        // earlier cases, so exact counts can be compared.
        Harness game(R"({"format":1,"objects":[{"name":"Link","components":[{"type":"UrlLink"}]}]})");
        auto services = std::make_shared<FakeServices>();
        game.Context().SetServices(services);
        UrlLink& link = game.Find<UrlLink>("Link");
        link.Url = c.url;
        link.OpenLink();
        EXPECT_EQ(services->opened, c.opened ? std::vector<std::string>{c.url} : std::vector<std::string>{});
        // A refused address leaves exactly one line in the log, and an opened one leaves none.
        EXPECT_EQ(game.EngineLog().size(), c.opened ? 0u : 1u);
    }
}

// Covers the way a player reaches the link: the button's scene data names the operation, and the
// test never calls OpenLink itself. The path "." points back to the button's own object.
TEST(UrlLink, AButtonBoundInTheSceneOpensTheAddress) {
    Harness game(R"({"format":1,"objects":[{"name":"Link","components":[
        {"type":"UrlLink","Url":"https://example.org/ellor"},
        {"type":"Button","onClick":[{"target":{"path":".","type":"UrlLink"},"operation":"OpenLink"}]}]}]})");
    auto services = std::make_shared<FakeServices>();
    game.Context().SetServices(services);
    // Click must report success first; otherwise an empty list of opened addresses would not tell
    // a dead button from a refused link.
    ASSERT_TRUE(game.Find<Button>("Link").Click());
    EXPECT_EQ(services->opened, (std::vector<std::string>{"https://example.org/ellor"}));
}
