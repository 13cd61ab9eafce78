/*
 * Steps speech bubbles through their life with advance and checks position, alpha and teardown at
 * chosen ages. Each bubble is created on the scene layer the fixture builds, and FloatText::oldRef
 * names the current one until it is gone or replaced. The waits within a test add up, so changing
 * one shifts the bubble's age at the checks that follow.
 */
#include "ui/HudFixture.h"

#include "Main.h"
#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "platform/PictureCache.h"
#include "ui/FloatText.h"

class FloatTextTest : public HudFixture {
protected:
    pim::WSprite& venue() { return *Game::canvas[Game::sceneLayer]; }
};

TEST_F(FloatTextTest, ABubbleRisesIntoPlaceRestsFourSecondsAndFadesForOne)
{
    struct Case {
        bool headDown;
        double enterFrom; // relative to the rest point
        double leaveTo;
    };
    for (const Case c : {Case{false, 20, -20}, Case{true, -20, 20}}) {
        auto bubble = FloatText::create(venue(), "Hello there", {400, 300}, c.headDown);
        EXPECT_EQ(FloatText::oldRef, bubble);
        EXPECT_EQ(bubble->parent().get(), &venue());
        EXPECT_EQ(bubble->x, 400);
        EXPECT_EQ(bubble->y, 300 + c.enterFrom) << c.headDown;
        EXPECT_FALSE(bubble->mouseEnabled);
        EXPECT_FALSE(bubble->mouseChildren);
        advance(250);
        EXPECT_GT(std::abs(bubble->y - 300), 1) << "still moving in";
        advance(290); // the 0.5 s entry and a frame or two
        EXPECT_DOUBLE_EQ(bubble->y, 300);
        // Brings the age to 250 + 290 + 3460 = 4000 ms, still at full alpha, so the four seconds
        // include the entry.
        advance(3460);
        EXPECT_DOUBLE_EQ(bubble->y, 300);
        EXPECT_EQ(bubble->alpha, 1);
        advance(500);
        EXPECT_GT(bubble->alpha, 0);
        EXPECT_LT(bubble->alpha, 1);
        // Positive only when the offset has the sign of leaveTo: a head-down bubble at 310 gives
        // 10 * 20 = 200, while one drifting upward would give a negative product.
        EXPECT_GT((bubble->y - 300) * c.leaveTo, 0) << "leaving toward " << c.leaveTo;
        // The age is 4960 ms here and 5020 ms after the next step, which brackets the end of the
        // fade at 5000 ms.
        advance(460);
        EXPECT_FALSE(bubble->done);
        advance(60);
        EXPECT_TRUE(bubble->done);
        EXPECT_FALSE(bubble->parent());
        EXPECT_EQ(bubble->y, 300 + c.leaveTo);
        EXPECT_FALSE(FloatText::oldRef);
    }
}

TEST_F(FloatTextTest, ANewBubbleSendsTheOldOneUpAndAwayInAQuarterSecond)
{
    auto first = FloatText::create(venue(), "First", {300, 200}, true);
    advance(1000);
    auto second = FloatText::create(venue(), "Second", {600, 400});
    EXPECT_EQ(FloatText::oldRef, second);
    advance(220);
    EXPECT_FALSE(first->done);
    EXPECT_LT(first->y, 200);
    EXPECT_GT(first->alpha, 0);
    advance(60);
    EXPECT_TRUE(first->done);
    // Left to run its full time, a head-down bubble would end at 200 + 20 = 220; being replaced
    // overrides that direction.
    EXPECT_EQ(first->y, 180) << "upward, even for a head-down bubble";
    EXPECT_FALSE(first->parent());
    EXPECT_EQ(FloatText::oldRef, second) << "the old one's teardown leaves the new one named";

    advance(3700); // the second bubble is almost 4 s old
    EXPECT_EQ(second->alpha, 1);
    advance(1060);
    EXPECT_TRUE(second->done);
    EXPECT_FALSE(FloatText::oldRef);
}

TEST_F(FloatTextTest, TheTextSitsOnTheBubbleInTheDefaultSizeOrTheSmallScreenOne)
{
    for (const bool small : {false, true}) {
        Main::isSmallScreen = small;
        auto bubble = FloatText::create(venue(), "I am hungry!", {512, 384});
        EXPECT_EQ(bubble->clip->textFormat.size, small ? 0.68 * 28 : 20);
        EXPECT_EQ(bubble->clip->textFormat.color, 0xFFFFFFu);
        EXPECT_EQ(bubble->clip->textFormat.align, platform::TextAlign::center);
        EXPECT_EQ(bubble->clip->y, -30);
        EXPECT_EQ(bubble->clip->x, 0);
        EXPECT_EQ(bubble->getChildIndex(bubble->backdrop.get()), 0) << "the picture lies under the text";
        EXPECT_EQ(bubble->backdrop->clip->bitmapData, platform::PictureCache::get("img/ui/monster speech bubble.png"));
        EXPECT_NEAR(bubble->backdrop->get_centerX(), 0, 0.5);
        EXPECT_NEAR(bubble->backdrop->get_centerY(), 0, 0.5);
    }
}

TEST_F(FloatTextTest, PictureOfABubble)
{
    auto bubble = FloatText::create(venue(), "Feed me, or I shall eat the furniture!", {512, 300});
    advance(600);
    const auto frame = picture("speech-bubble.png");
    // The colour is the default ground of picture() at full alpha, which is what this pixel would
    // keep if no bubble were drawn.
    EXPECT_NE(frame->getPixel32(512 - 200, 300), 0xFF4A6B8Au) << "the bubble is drawn";
}
