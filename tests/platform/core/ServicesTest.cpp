/*
 * Checks which addresses reach a fake system opener, and that advertising stays unloaded until a
 * RunContext is given a service.
 */
#include "platform/core/RunContext.hpp"
#include "support/FakeServices.hpp"

#include <gtest/gtest.h>
#include <memory>

using namespace platform;
using namespace platform::testing;

TEST(Services, OnlyWebAddressesReachTheSystemOpener) {
    struct Case {
        const char* url;
        bool opens;
    };
    // Upper-case HTTP passes; an address with no host, a space or a line break is refused even
    // under https.
    const Case cases[] = {
        {"https://example.org/ellor", true},
        {"HTTP://example.org", true},
        {"file:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https://exa mple.org", false},
        {"https://example.org/\n--flag", false},
        {"", false},
        {"steam://run/1", false},
    };
    for (const auto& c : cases) {
        // A new fake for each case, so opened holds this case's address at most and its size can
        // be compared with 0 or 1.
        FakeServices services;
        EXPECT_EQ(services.OpenUrl(c.url), c.opens) << c.url;
        EXPECT_EQ(services.opened.size(), c.opens ? 1u : 0u) << c.url;
    }
}

TEST(Services, DesktopAdsNeverLoadAndInitialiseOnce) {
    NoAds ads;
    int done = 0;
    ads.Initialize([&] { ++done; });
    // The second callback must not run, so done stays at 1.
    ads.Initialize([&] { ++done; });
    ads.LoadInterstitial("unit");
    EXPECT_EQ(done, 1);
    EXPECT_FALSE(ads.IsLoaded());
}

TEST(Services, ARunContextHasAdvertisingThatNeverLoadsUntilAServiceIsSet) {
    RunContext run;
    run.Ads().LoadInterstitial("unit");
    EXPECT_FALSE(run.Ads().IsLoaded());
    auto scripted = std::make_shared<ScriptedAds>();
    scripted->loaded = true;
    run.SetAds(scripted);
    EXPECT_TRUE(run.Ads().IsLoaded());
    run.Ads().Show();
    EXPECT_EQ(scripted->shows, 1);
}
