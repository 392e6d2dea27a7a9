/*
 * Pins down the exact text of feedback links and of the tracking tags added to links. Expected
 * addresses are written out in full, so a change in tag order, encoding or slashes fails here.
 */
#include "harnox/analytics/TrackedUrl.h"

#include <gtest/gtest.h>

namespace harnox {
namespace {

// The app id becomes the source tag and the version, with a v in front, the campaign tag.
AppSpec product(std::string homeUrl = "https://harnox.example")
{
    AppSpec app;
    app.id = "pelloro";
    app.version = "0.1.0";
    app.homeUrl = std::move(homeUrl);
    return app;
}

TEST(TrackedUrl, FrameLinksCarrySourceMediumAndCampaign)
{
    const AppSpec app = product();
    const std::string tags = "utm_source=pelloro&utm_medium=footer&utm_campaign=v0.1.0";
    // English has no language segment in the path; the other locales tested here do.
    EXPECT_EQ(harnoxTrackedUrl(harnoxFeedbackUrl(HarnoxLocale::en, app), "footer", app),
              "https://harnox.example/feedback/?" + tags);
    EXPECT_EQ(harnoxTrackedUrl(harnoxFeedbackUrl(HarnoxLocale::de, app), "footer", app),
              "https://harnox.example/de/feedback/?" + tags);
    EXPECT_EQ(harnoxTrackedUrl(harnoxFeedbackUrl(HarnoxLocale::ko, app), "footer", app),
              "https://harnox.example/ko/feedback/?" + tags);
    // No slash is added to a bare host: the query follows it directly.
    EXPECT_EQ(harnoxTrackedUrl(app.homeUrl, "about", app),
              "https://harnox.example?utm_source=pelloro&utm_medium=about&utm_campaign=v0.1.0");
}

TEST(TrackedUrl, AnExistingQueryIsJoinedWithAnAmpersand)
{
    EXPECT_EQ(harnoxTrackedUrl("https://harnox.example/p?ref=1", "about", product()),
              "https://harnox.example/p?ref=1&utm_source=pelloro&utm_medium=about&utm_campaign=v0.1.0");
    // A bare "?" counts as a query too.
    EXPECT_EQ(harnoxTrackedUrl("https://harnox.example/?", "about", product()),
              "https://harnox.example/?&utm_source=pelloro&utm_medium=about&utm_campaign=v0.1.0");
}

TEST(TrackedUrl, ValuesAreFormEncoded)
{
    struct Case {
        std::string medium;
        std::string encoded;
    };
    // Characters are encoded by their UTF-8 bytes, so U+00DF gives two escapes and U+D55C three. A
    // space becomes a plus sign, hence a real plus must become %2B. An empty medium keeps its tag
    // with no value.
    const Case cases[] = {
        {"top bar", "top+bar"},
        {"fu\u00DFzeile", "fu%C3%9Fzeile"},
        {"\uD55C", "%ED%95%9C"},
        {"a&b=c/d?e#f+g%", "a%26b%3Dc%2Fd%3Fe%23f%2Bg%25"},
        {"-_.!~*'()AZaz09", "-_.!~*'()AZaz09"},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.medium);
        EXPECT_EQ(harnoxTrackedUrl("https://harnox.example", c.medium, product()),
                  "https://harnox.example?utm_source=pelloro&utm_medium=" + c.encoded + "&utm_campaign=v0.1.0");
    }

    // Id and version are encoded as well: the space turns into a plus sign and U+03B2 into %CE%B2.
    AppSpec unusual = product();
    unusual.id = "click test";
    unusual.version = "1.0 \u03B2";
    EXPECT_EQ(harnoxTrackedUrl("https://harnox.example", "about", unusual),
              "https://harnox.example?utm_source=click+test&utm_medium=about&utm_campaign=v1.0+%CE%B2");
}

TEST(FeedbackUrl, TrailingSlashesOfTheHomeAddressAreDropped)
{
    // None, one or two trailing slashes must all give the same link, with and without a language
    // segment.
    for (const char* home : {"https://harnox.example", "https://harnox.example/", "https://harnox.example//"}) {
        SCOPED_TRACE(home);
        EXPECT_EQ(harnoxFeedbackUrl(HarnoxLocale::en, product(home)), "https://harnox.example/feedback/");
        EXPECT_EQ(harnoxFeedbackUrl(HarnoxLocale::ja, product(home)), "https://harnox.example/ja/feedback/");
    }
}

} // namespace
} // namespace harnox
