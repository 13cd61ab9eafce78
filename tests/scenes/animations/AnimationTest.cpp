/*
 * Checks a picture that glides between two points while fading in and out, by moving time forward
 * in chosen steps and reading position and opacity after them. The helper puts the picture on the
 * stage, and a test then starts it, lets time pass and may stop it.
 */
#include "scenes/SceneFixture.h"

#include "scenes/animations/Animation.h"

#include <memory>

class AnimationTest : public SceneTest {
protected:
    std::shared_ptr<Animation> cloud(platform::Point start, platform::Point end, double seconds)
    {
        return stage->addChild(
            std::make_shared<Animation>("img/backdrops/Den/animations/cloud.png", start, end, seconds));
    }
};

TEST_F(AnimationTest, EachPassFadesInGlidesFadesOutAndStartsAgainFromTheStart)
{
    auto a = cloud({100, 50}, {700, 250}, 2);
    EXPECT_EQ(a->width(), 50) << "the picture's top-left corner at its origin";
    a->startAnimation();
    EXPECT_EQ(a->x, 100);
    EXPECT_EQ(a->y, 50);
    EXPECT_EQ(a->alpha, 0);

    // A pass of 2 s has fades of 200 ms at both ends. The steps land at 100, 210, 1000, 1850 and
    // 2000 ms: inside the first fade, just past it, halfway, inside the last fade (from 1800 ms),
    // and on the end. They must add up to one whole pass, or later turns would measure other
    // moments.
    for (int pass = 0; pass < 3; ++pass) {
        advance(100);
        EXPECT_GT(a->alpha, 0.5) << "fading in over a tenth";
        advance(110);
        EXPECT_EQ(a->alpha, 1) << pass;
        advance(790); // 1000 ms into the pass
        EXPECT_GT(a->x, 400) << "halfway in time, past halfway in distance: it slows down";
        EXPECT_LT(a->x, 700);
        EXPECT_EQ(a->alpha, 1);
        advance(850); // 1850 ms
        EXPECT_LT(a->alpha, 1) << "fading out over the last tenth";
        EXPECT_GT(a->alpha, 0);
        advance(150); // 2000 ms fall on a frame: the pass ends there and the next starts
        EXPECT_EQ(a->x, 100) << pass;
        EXPECT_EQ(a->y, 50);
        EXPECT_EQ(a->alpha, 0);
    }
}

TEST_F(AnimationTest, StoppingLeavesThePictureWhereItIsAndAStartJumpsItBack)
{
    auto a = cloud({0, 0}, {600, 0}, 2);
    a->startAnimation();
    advance(1000);
    a->killAnimation();
    const double x = a->x;
    const double alpha = a->alpha;
    advance(3000);
    EXPECT_EQ(a->x, x);
    EXPECT_EQ(a->alpha, alpha);
    // The two owners left are this variable and the stage.
    EXPECT_EQ(a.use_count(), 2) << "no tween holds it any more";
    a->startAnimation();
    EXPECT_EQ(a->x, 0);
    EXPECT_EQ(a->alpha, 0);
    a->killAnimation();
}

TEST_F(AnimationTest, AnAnimationInPlaceOnlyFadesInAndOut)
{
    auto a = cloud({300, 300}, {300, 300}, 1);
    a->startAnimation();
    double peak = 0;
    for (int frame = 0; frame < 60; ++frame) {
        frames(1);
        EXPECT_EQ(a->x, 300);
        EXPECT_EQ(a->y, 300);
        // Keeping the highest value shows that full opacity was reached, on whichever frame that
        // fell.
        peak = std::max(peak, a->alpha);
    }
    EXPECT_EQ(peak, 1);
    a->killAnimation();
}
