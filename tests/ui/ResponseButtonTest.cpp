/*
 * Checks the button that offers one dialogue response, from parsing its string to drawing it.
 * Leading icon tags, dice markers and asides are taken out of the string first, and what is left
 * decides which backing picture is used and whether the text wraps. Clicks and slides work on a
 * button already placed on the stage, and growth on hover starts only once a slide call has armed
 * it. Time moves only through advance(), so text and motion are checked at exact moments. The last
 * test renders a column of buttons and samples its pixels.
 */
#include "support/GameTest.h"

#include "Config.h"
#include "Main.h"
#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "platform/Assets.h"
#include "platform/HeadlessScreen.h"
#include "platform/PictureCache.h"
#include "platform/Stage.h"
#include "ui/ResponseButton.h"

#include <memory>
#include <string>
#include <vector>

using platform::PictureCache;

namespace {

// The picture a part of the button's art shows: 0 the backing, 1 the icon.
std::shared_ptr<const platform::BitmapData> artPicture(const ResponseButton& button, std::size_t part)
{
    // The cast is unchecked, so it relies on the first two children of the art being
    // CachedSprites, in that order.
    return std::static_pointer_cast<pim::CachedSprite>(button.art->getChildAt(part))->clip->bitmapData;
}

// Lays the markup out in bold at the default size with no wrap width, so a test can show that a
// text is too wide for a backing without asking a button.
double unwrappedWidth(const std::string& markup)
{
    platform::TextFormat format;
    format.font = "fonts/clarendonltstd_0.ttf";
    format.bold = true;
    format.size = Config::DefaultFontSize;
    return pim::BitmapText(markup, format, {platform::DropShadowFilter{}}).width();
}

} // namespace

class ResponseButtonTest : public GameTest {
protected:
    std::shared_ptr<platform::Stage> stage;
    void SetUp() override
    {
        GameTest::SetUp();
        platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        stage = platform::Stage::create(1024, 768);
    }
    // The art is centred on the button's origin, so with the default place a pointer at (500, 300)
    // hits its middle.
    std::shared_ptr<ResponseButton> button(const std::string& text, int index = 0, double x = 500, double y = 300)
    {
        auto b = stage->addChild(std::make_shared<ResponseButton>(text, index));
        b->x = x;
        b->y = y;
        return b;
    }
};

TEST_F(ResponseButtonTest, TheBackingIsTheSmallestThatHoldsTheTextWithRoomForTheIcon)
{
    struct Case {
        std::string text;
        std::string size;
        bool wrapped;
    };
    const std::vector<Case> cases = {
        {"Yes!", "tiny", false},
        {"Let me think about it.", "short", false},
        {"I would rather go home and sleep it off.", "long", false},
        {"Two lines<br>of text", "tiny", false}, // its own breaks count; its height is not checked
        {"A response so long that no backing holds it on one line, so it is wrapped on the big one, which takes "
         "several lines and then some more words to be sure it overflows",
         "big", true},
    };
    for (const auto& c : cases) {
        auto b = button(c.text);
        EXPECT_EQ(b->artSize, c.size) << c.text;
        EXPECT_EQ(artPicture(*b, 0), PictureCache::get("img/ui/dialogueBacking/" + c.size + " body.png")) << c.text;
        EXPECT_EQ(b->text->wordWrap, c.wrapped) << c.text;
        // The text starts 85 in and may take the art's width less 100, which leaves 15 free at the
        // right end. Wrapped text is allowed 2 units more.
        EXPECT_LE(b->text->animatedWidth, b->art->width() - 100 + (c.wrapped ? 2 : 0)) << c.text;
        // Centred on the origin; the text 85 in from the art's left edge, centred on it and 3 units higher.
        EXPECT_DOUBLE_EQ(b->art->get_centerX(), 0) << c.text;
        EXPECT_DOUBLE_EQ(b->art->get_centerY(), 0) << c.text;
        EXPECT_DOUBLE_EQ(b->text->x, b->art->get_left() + 85) << c.text;
        EXPECT_DOUBLE_EQ(b->text->y + b->text->animatedHeight / 2, -3) << c.text;
        EXPECT_EQ(b->name, "0");
    }
    // These two guard the cases themselves: if the texts measured narrower, a larger backing would
    // no longer be the smallest that holds them.
    EXPECT_GT(unwrappedWidth(cases[1].text), 100) << "the short text does not fit the tiny backing";
    EXPECT_GT(unwrappedWidth(cases[2].text), 230) << "the long text does not fit the short backing";

    // Set before the button is made, because the picture folder and the font size are already
    // checked on the fresh button.
    Main::isSmallScreen = true;
    auto small = button("Yes!", 7);
    EXPECT_EQ(artPicture(*small, 0), PictureCache::get("img/ui/dialogueBacking iPhone/tiny body.png"));
    EXPECT_EQ(small->text->textFormat.size, Config::SmallScreenFontSize);
    EXPECT_EQ(small->name, "7");
}

TEST_F(ResponseButtonTest, TheIconTagNamesThePictureAndFallsBackToTheGenericIcon)
{
    struct Case {
        std::string response;
        std::string icon;    // the name the tag gave
        std::string picture; // the icon shown
        std::string text;    // what is left to show
    };
    // A tag has to open the response, hold at least one character and end in "> ". An unknown name
    // still counts as a tag: iconName keeps it and the text loses it, and only the picture falls
    // back.
    const std::vector<Case> cases = {
        {"<brave> Fight it!", "brave", "brave", "Fight it!"},
        {"<no such icon> Hm.", "no such icon", "generic", "Hm."},
        {"No tag here", "", "generic", "No tag here"},
        {"<brave>Fight", "", "generic", "<brave>Fight"}, // no blank after ">": no tag
        {"<> Empty", "", "generic", "<> Empty"},
        {"<kind> then <b> bold", "kind> then <b", "generic", "bold"}, // the tag runs to the last "> "
        {"Say <kind> nothing", "", "generic", "Say <kind> nothing"},
    };
    for (const auto& c : cases) {
        auto b = button(c.response);
        EXPECT_EQ(b->iconName, c.icon) << c.response;
        EXPECT_EQ(artPicture(*b, 1), PictureCache::get("img/ui/responseIcons/" + c.picture + ".png")) << c.response;
        EXPECT_EQ(b->text->targetText, c.text) << c.response;
        EXPECT_EQ(b->art->getChildAt(1)->x, 20);
        EXPECT_EQ(b->art->getChildAt(1)->y, 15);
    }
    // The comparisons above match two lookups of the same path, which does not prove that the
    // generic picture exists.
    ASSERT_TRUE(PictureCache::has("img/ui/responseIcons/generic.png"));
}

TEST_F(ResponseButtonTest, DiceAndAsideMarkersAreTakenOnceAndTheAsideGoesOnASmallerSecondLine)
{
    struct Case {
        std::string response;
        bool dice;
        std::string markup;
    };
    // In the first case the icon tag goes, then "%%" goes and sets showDice, and "//" becomes the
    // smaller font with a line break, closed at the end of the text. Only the first of each marker
    // is taken; later ones stay as plain text, as do a single "%" or "/".
    const std::vector<Case> cases = {
        {"<brave> Jump!%%//(it is a long way down)", true,
         "Jump!<font size='-4'><br>(it is a long way down)</font>"},
        {"100%% sure %% twice", true, "100 sure %% twice"},
        {"Plain // and // again", false, "Plain <font size='-4'><br> and // again</font>"},
        {"50% and 1/2", false, "50% and 1/2"},
    };
    for (const auto& c : cases) {
        auto b = button(c.response);
        EXPECT_EQ(b->showDice, c.dice) << c.response;
        EXPECT_EQ(b->text->targetText, c.markup) << c.response;
    }

    auto aside = button(cases[0].response);
    auto single = button("Jump!");
    EXPECT_EQ(aside->text->get_text(), "") << "shown whole, but only from the next turn";
    advance(1);
    ASSERT_EQ(aside->text->textField->numLines(), 2);
    EXPECT_EQ(aside->text->get_text(), "Jump!\n(it is a long way down)");
    // Two lines of full size would be twice the single button's text height, so the smaller second
    // line has to save more than 4 units.
    EXPECT_LT(aside->text->textField->textHeight(), 2 * single->text->textField->textHeight() - 4)
        << "the aside line is set smaller";
}

TEST_F(ResponseButtonTest, ReleasesReachTheClickCallbackUntilItIsRemoved)
{
    auto b = button("Go");
    int releases = 0;
    b->onClick([&](platform::Event& e) {
        EXPECT_EQ(e.type, platform::EventType::mouseUp);
        ++releases;
    });
    stage->pointerDown(500, 300);
    EXPECT_EQ(releases, 0) << "a press alone does nothing";
    stage->pointerUp(500, 300);
    EXPECT_EQ(releases, 1);
    // The press lands far from the button, so this release is not the end of a click on it, yet it
    // is still reported.
    stage->pointerDown(10, 10);
    stage->pointerUp(500, 300);
    EXPECT_EQ(releases, 2) << "any release over the button counts";

    b->removeClick();
    EXPECT_FALSE(b->clickCallback);
    stage->pointerUp(500, 300);
    EXPECT_EQ(releases, 2);

    // The callback tears down the very button that is calling it. The local pointer b keeps the
    // object alive until the release has been handled.
    b->onClick([&](platform::Event&) { b->removeAndKill(); });
    stage->pointerUp(500, 300);
    EXPECT_FALSE(b->parent());
    EXPECT_FALSE(b->clickCallback) << "the teardown unwires it";
}

TEST_F(ResponseButtonTest, SlidesTakeTheirTimeAndEndByArmingTheHoverGrowth)
{
    struct Case {
        bool fromRight;
        int order;
        double ms;
    };
    // Both directions take 600 ms plus 100 for each step of the order: order 3 gives 900, order 1
    // gives 700. Buttons with a higher order therefore arrive later.
    for (const Case& c : std::vector<Case>{{true, 0, 600}, {true, 3, 900}, {false, 1, 700}, {false, 2, 800}}) {
        auto b = button("Keep Playing!", c.order, 300, 400);
        if (c.fromRight) {
            b->slideInFromRight(c.order);
            // The origin starts 10 units beyond the right edge of the 1024-wide stage.
            EXPECT_EQ(b->x, 1034);
        } else {
            b->slideInFromLeft(c.order);
            EXPECT_NEAR(b->get_right(), 0, 1e-9);
        }
        advance(c.ms - 20);
        EXPECT_NE(b->x, 300) << c.ms;
        // The pointer comes over the button's resting place 20 ms before the slide ends, to show
        // that a hover begun too early causes no growth.
        stage->pointerMove(300, 400);
        advance(20);
        EXPECT_EQ(b->x, 300) << c.ms;
        EXPECT_EQ(b->get_scale(), 1) << "no growth before the slide ends";
        // The pointer has to leave and come back, since the earlier hover began before the growth
        // was armed.
        stage->pointerMove(0, 0);
        stage->pointerMove(300, 400);
        advance(250);
        EXPECT_DOUBLE_EQ(b->get_scale(), 1.1) << c.ms;
        // Each case uses the same place, so the old button goes and the pointer moves off before
        // the next one slides in.
        b->removeAndKill();
        stage->pointerMove(0, 0);
    }
}

TEST_F(ResponseButtonTest, WithoutPublicBuildAButtonStandsAtOnceAndGrowsOnHoverRightAway)
{
    Config::publicBuild = false;
    auto b = button("Quit the Game :(", 1, 300, 400);
    b->slideInFromLeft(1);
    EXPECT_EQ(b->x, 300);
    stage->pointerMove(300, 400);
    advance(250);
    EXPECT_DOUBLE_EQ(b->get_scale(), 1.1);

    // It is the slide call that arms the growth, even when nothing slides. This button never had
    // one and stays at its size under the pointer.
    auto unslid = button("Unslid", 2, 700, 600);
    stage->pointerMove(700, 600);
    advance(250);
    EXPECT_EQ(unslid->get_scale(), 1) << "no growth unless armed";
}

TEST_F(ResponseButtonTest, AColumnOfButtonsDrawsBackingsIconsAndText)
{
    const std::vector<std::string> texts = {"<brave> Yes!", "<kind> Let me think about it.",
                                            "<clever> I would rather go home and sleep it off.",
                                            "%%Jump!//(it is a long way down)",
                                            "A response so long that no backing holds it on one line, so it is "
                                            "wrapped on the big one, taking more than a line"};
    double top = 20;
    std::vector<std::shared_ptr<ResponseButton>> column;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        auto b = button(texts[i], static_cast<int>(i));
        // The edges replace the place given by button(): all share the left edge at 20, and each
        // top lies 10 below the bottom of the one before, whatever backing it took.
        b->set_top(top);
        b->set_left(20);
        top = b->get_bottom() + 10;
        column.push_back(b);
    }
    // Text appears only from the next turn, so a frame rendered without this step would lack it.
    advance(1);
    platform::HeadlessScreen screen(1024, 768);
    // A known ground colour lets the checks below tell drawn pixels from bare stage; 0xFF336633 is
    // the same colour with full alpha.
    screen.renderer().background = 0x336633;
    const auto frame = screen.render(*stage);
    std::filesystem::create_directories(HATCHLING_PICTURES);
    frame->savePNG(std::filesystem::path(HATCHLING_PICTURES) / "response-buttons.png");
    for (const auto& b : column) {
        // The icon's middle is drawn, and the backing differs from the ground.
        const auto icon = b->art->getChildAt(1)->getBounds(stage.get());
        EXPECT_NE(frame->getPixel32(static_cast<int>(icon.x + icon.width / 2), static_cast<int>(icon.y + icon.height / 2)),
                  0xFF336633u);
        const auto back = b->art->getBounds(stage.get());
        EXPECT_NE(frame->getPixel32(static_cast<int>(back.right() - 20), static_cast<int>(back.y + back.height / 2)),
                  0xFF336633u);
    }
}
