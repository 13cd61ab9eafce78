#include "support/GameTest.h"

#include "Main.h"
#include "metaGame/CreditsScreen.h"
#include "platform/FakeAudio.h"
#include "platform/HeadlessScreen.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

#include <filesystem>
#include <memory>
#include <utility>
#include <vector>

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

// The credits are text in a picture: it holds at least one pixel for every
// window pixel it covers, in a laptop's window and a full-HD one, so no
// window scales it up and its letters stay as crisp as the dialogue's.
// The credits are a board on a sky: a 4:3 window, which shows the design width
// and no more, shows the whole board with the sky beside it on both sides,
// as further out, from the board's top to its bottom.
TEST_F(CreditsScreenTest, TheWholeBoardShowsInA4By3Window)
{
    auto credits = open();
    const auto shown = credits->backdrop->getBounds(stage.get());
    const auto& pixels = *credits->backdrop->clip->bitmapData;
    const auto column = [&](double designX) {
        return static_cast<int>((designX - shown.x) / shown.width * pixels.width());
    };
    const auto near = [](std::uint32_t a, std::uint32_t b) {
        for (int shift : {16, 8, 0})
            if (std::abs(static_cast<int>((a >> shift) & 0xFF) - static_cast<int>((b >> shift) & 0xFF)) > 24)
                return false;
        return true;
    };
    for (const double designY : {100.0, 384.0, 700.0}) {
        const int row = static_cast<int>(designY / shown.height * pixels.height());
        EXPECT_TRUE(near(pixels.getPixel32(column(1), row), pixels.getPixel32(column(-120), row)))
            << "the board at the window's left edge, y " << designY;
        EXPECT_TRUE(near(pixels.getPixel32(column(1022), row), pixels.getPixel32(column(1144), row)))
            << "the board at the window's right edge, y " << designY;
    }
}

TEST_F(CreditsScreenTest, ThePictureIsNeverScaledUpInTheWindow)
{
    auto credits = open();
    const auto shown = credits->backdrop->getBounds(stage.get());
    // Laid out as every full-window picture: 1306 x 768 units, zoomed.
    EXPECT_NEAR(shown.width, 1306 * 1.046, 0.01);
    EXPECT_NEAR(shown.height, 768 * 1.046, 0.01);
    EXPECT_NEAR(shown.x + shown.width / 2, 512, 0.01);
    EXPECT_EQ(shown.y, 0);
    const auto& pixels = *credits->backdrop->clip->bitmapData;
    for (const auto& [w, h] : std::vector<std::pair<int, int>>{{1366, 768}, {1920, 1080}}) {
        const double fit = std::min(w / 1024.0, h / 768.0);
        EXPECT_GE(pixels.width(), shown.width * fit) << w << " x " << h;
        EXPECT_GE(pixels.height(), shown.height * fit) << w << " x " << h;
        if (w != 1920)
            continue;
        // As a full-HD window shows it.
        auto window = platform::Stage::create(w, h);
        auto fitted = window->addChild(std::make_shared<platform::Sprite>());
        fitted->scaleX = fitted->scaleY = fit;
        fitted->x = (w - 1024 * fit) / 2;
        fitted->addChild(credits);
        platform::HeadlessScreen headless(w, h);
        const auto saved = std::filesystem::path(HATCHLING_PICTURES) / "credits-screen-1920x1080.png";
        std::filesystem::create_directories(saved.parent_path());
        EXPECT_TRUE(headless.render(*window)->savePNG(saved));
    }
}

} // namespace
