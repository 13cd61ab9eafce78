/*
 * Follows an arrow from its first place through two awaited labels to its removal, checking that
 * labels out of turn or repeated leave it where it is.
 */
#include "support/GameTest.h"

#include "platform/Assets.h"
#include "platform/Sprite.h"
#include "scenes/AttentionArrow.h"

#include <cmath>
#include <memory>

TEST_F(GameTest, TheAttentionArrowMovesOnOnlyForTheLabelItAwaitsAndThenGoes)
{
    platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
    auto holder = std::make_shared<platform::Sprite>();
    auto arrow = holder->addChild(std::make_shared<AttentionArrow>());
    ASSERT_TRUE(arrow->art);
    EXPECT_EQ(arrow->art->scaleX, 0.5);
    EXPECT_EQ(arrow->x, 300);
    EXPECT_EQ(arrow->y, 20);

    for (int tick = 1; tick <= 40; ++tick) {
        platform::EventLoop::instance().advanceFrames(1);
        // The sine is rounded to hundredths before scaling: tick 1 gives sin 0.2 = 0.1987, rounded
        // to 0.2, so x is 4.
        ASSERT_DOUBLE_EQ(arrow->art->x, 20 * (std::floor(std::sin(tick / 5.0) * 100 + 0.5) / 100)) << tick;
    }

    arrow->nextSpot("ToolTipRespect");
    arrow->nextSpot("StatBoard");
    EXPECT_EQ(arrow->x, 300) << "only the first awaited label counts";
    arrow->nextSpot("ToolTipTime");
    EXPECT_EQ(arrow->x, 240);
    EXPECT_EQ(arrow->y, 80);
    arrow->nextSpot("ToolTipTime");
    EXPECT_EQ(arrow->x, 240) << "a second press of the same label changes nothing";

    arrow->nextSpot("ToolTipRespect");
    EXPECT_FALSE(arrow->visible);
    EXPECT_FALSE(arrow->art);
    EXPECT_FALSE(arrow->parent());
    const int ticks = arrow->ticks;
    platform::EventLoop::instance().advanceFrames(3);
    EXPECT_EQ(arrow->ticks, ticks) << "the wiggle stopped";
    // Called on an arrow that has already left its parent and dropped its art; a second removal
    // must be tolerated.
    arrow->removeAndKill();
}
