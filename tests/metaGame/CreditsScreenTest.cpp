#include "support/GameTest.h"

#include "Main.h"
#include "metaGame/CreditsScreen.h"
#include "platform/FakeAudio.h"
#include "platform/HeadlessScreen.h"
#include "platform/Stage.h"

#include <filesystem>
#include <memory>

namespace {

class CreditsScreenTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        const std::filesystem::path bundled = HATCHLING_BUNDLED_ASSETS;
        std::filesystem::copy(bundled / "fonts", assets / "fonts");
        std::filesystem::create_directories(assets / "img/metaScreens");
        std::filesystem::copy(bundled / "img/metaScreens/credit screen.jpg", assets / "img/metaScreens/credit screen.jpg");
        writeAsset("audio/Click.mp3", "150");
        audio = &platform::FakeAudio::install();
        stage = platform::Stage::create(1024, 768);
    }

    std::shared_ptr<CreditsScreen> open()
    {
        return stage->addChild(std::make_shared<CreditsScreen>([this] { ++closes; }));
    }

    void click(platform::Point down, platform::Point up)
    {
        stage->pointerDown(down.x, down.y);
        stage->pointerUp(up.x, up.y);
    }

    int clicksHeard() const
    {
        int n = 0;
        for (const auto& play : audio->plays())
            n += play->id == "audio/Click.mp3";
        return n;
    }

    platform::FakeAudio* audio = nullptr;
    std::shared_ptr<platform::Stage> stage;
    int closes = 0;
};

TEST_F(CreditsScreenTest, AFullClickInTheTopLeftCornerClosesTheScreenOnce)
{
    for (const platform::Point at : {platform::Point{6, 6}, {55, 55}, {104, 104}, {104, 6}}) {
        SCOPED_TRACE(testing::Message() << at.x << ", " << at.y);
        closes = 0;
        auto credits = open();
        click(at, at);
        EXPECT_EQ(closes, 1);
        EXPECT_FALSE(credits->parent());
        EXPECT_EQ(credits->numChildren(), 0u);
        EXPECT_FALSE(credits->closeCallback);
        // Nothing left to click.
        click(at, at);
        EXPECT_EQ(closes, 1);
    }
    EXPECT_EQ(clicksHeard(), 4);
}

TEST_F(CreditsScreenTest, OtherClicksLeaveTheScreenOpen)
{
    auto credits = open();
    const struct {
        platform::Point down, up;
    } clicks[] = {
        {{200, 200}, {200, 200}}, {{512, 400}, {512, 400}}, {{50, 150}, {50, 150}}, {{150, 50}, {150, 50}},
        // Pressed inside but released outside, and the other way round.
        {{50, 50}, {300, 300}}, {{300, 300}, {50, 50}},
    };
    for (const auto& c : clicks)
        click(c.down, c.up);
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(credits->parent(), stage);
    EXPECT_EQ(clicksHeard(), 0);
}

TEST_F(CreditsScreenTest, TheBackKeyClosesItAsTheCornerDoes)
{
    auto credits = open();
    credits->backPressed();
    EXPECT_EQ(closes, 1);
    EXPECT_FALSE(credits->parent());
    EXPECT_EQ(clicksHeard(), 1);
}

TEST_F(CreditsScreenTest, ItShowsTheBuildNumberInTheTopLeftCornerOverTheCredits)
{
    auto credits = open();
    EXPECT_EQ(credits->buildNumber->get_text(), "Build 1828");
    EXPECT_EQ(credits->buildNumber->x, 0);
    EXPECT_EQ(credits->buildNumber->y, 0);
    EXPECT_EQ(credits->getChildIndex(credits->buildNumber.get()), 2);

    Main::buildNumber = "42";
    credits->drawBuildNumber();
    EXPECT_EQ(credits->buildNumber->get_text(), "Build 42");
    EXPECT_EQ(credits->numChildren(), 3u);

    platform::HeadlessScreen headless(1024, 768);
    const auto saved = std::filesystem::path(HATCHLING_PICTURES) / "credits-screen.png";
    std::filesystem::create_directories(saved.parent_path());
    EXPECT_TRUE(headless.render(*stage)->savePNG(saved));
    // The back area is there but cannot be seen.
    EXPECT_EQ(credits->backButton->alpha, 0);
}

} // namespace
