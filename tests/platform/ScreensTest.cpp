/*
 * Checks that a window's rectangle picks out the screens it touches, in the order they were given.
 */
#include "support/GameTest.h"

#include "platform/Screens.h"

#include <vector>

using namespace platform;

class ScreensTest : public GameTest {};

TEST_F(ScreensTest, ScreensOverlappingAWindowAreFoundInOrder)
{
    Screens::useScreens({{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}});
    // The window spans x 1800 to 2200 and so crosses the edge at 1920.
    EXPECT_EQ(Screens::visibleBoundsOverlapping({1800, 100, 400, 300}),
              (std::vector<Rectangle>{{0, 0, 1920, 1040}, {1920, 0, 1280, 1024}}));
    EXPECT_EQ(Screens::visibleBoundsOverlapping({2000, 100, 400, 300}), (std::vector<Rectangle>{{1920, 0, 1280, 1024}}));
    EXPECT_TRUE(Screens::visibleBoundsOverlapping({-900, 0, 800, 600}).empty());
    EXPECT_EQ(Screens::mainVisibleBounds(), (Rectangle{0, 0, 1920, 1040}));
}
