/*
 * Drives the on-screen fault strip through its whole path: a report enters the static log, a frame
 * of the event loop brings it to the overlay, and the overlay is checked both by its text and by
 * pixels rendered without a window. Time moves by hand, so the ten-second life of a line is tested
 * without waiting. The last two tests leave the overlay out and check the log itself, its size
 * limit and its writing to standard error.
 */
#include "support/GameTest.h"

#include "platform/Assets.h"
#include "platform/Diagnostics.h"
#include "platform/DiagnosticsOverlay.h"
#include "platform/EventLoop.h"
#include "platform/HeadlessScreen.h"
#include "platform/Stage.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <memory>
#include <string>

using namespace platform;

namespace {

// Enough to tell dark from light here: white gives 255, and darkening it lowers the value.
std::uint32_t red(std::uint32_t argb) { return (argb >> 16) & 0xFF; }

class DiagnosticsOverlayTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        // A white page under the overlay shows its strip as dark.
        page->graphics().beginFill(0xFFFFFF);
        page->graphics().drawRect(0, 0, 400, 120);
        stage->addChild(page);
        stage->setOverlay(overlay);
    }

    // A report becomes visible on the next frame, so the tests call this between reporting and
    // looking.
    void frame() { EventLoop::instance().advanceFrames(1); }
    // Renders the stage anew for each call, so a pixel shows the state at that moment.
    std::uint32_t pixel(int x, int y) { return screen.render(*stage)->getPixel32(x, y); }

    std::shared_ptr<Stage> stage = Stage::create(400, 120);
    std::shared_ptr<Sprite> page = std::make_shared<Sprite>();
    std::shared_ptr<DiagnosticsOverlay> overlay = DiagnosticsOverlay::create();
    HeadlessScreen screen{400, 120};
};

} // namespace

TEST_F(DiagnosticsOverlayTest, AReportShowsOnADarkStripForTenSecondsOnTheLoopsClock)
{
    EXPECT_FALSE(overlay->visible);
    EXPECT_EQ(red(pixel(2, 2)), 255u);

    Diagnostics::report("Could not write /x/save.txt: File too large");
    frame();
    EXPECT_TRUE(overlay->visible);
    EXPECT_EQ(overlay->shownText(), "Could not write /x/save.txt: File too large");
    EXPECT_LT(red(pixel(2, 2)), 140u) << "the strip darkens the page at the top-left";
    EXPECT_EQ(red(pixel(399, 119)), 255u) << "and nothing far from it";

    // The two reports are five seconds apart, so their ends are too: the first goes at about 10 s
    // and the second at about 15 s.
    advance(5000);
    Diagnostics::report("second");
    frame();
    EXPECT_EQ(overlay->shownText(), "Could not write /x/save.txt: File too large\nsecond");

    advance(5000);
    EXPECT_EQ(overlay->shownText(), "second") << "the first line's ten seconds are up";
    advance(5000);
    EXPECT_FALSE(overlay->visible);
    EXPECT_EQ(red(pixel(2, 2)), 255u);
    EXPECT_EQ(Diagnostics::lines().size(), 2u) << "the log keeps what the screen no longer shows";
}

TEST_F(DiagnosticsOverlayTest, OnlyTheLatestSixLinesShow)
{
    for (int i = 1; i <= 8; ++i)
        Diagnostics::report("line " + std::to_string(i));
    frame();
    EXPECT_EQ(overlay->shownText(), "line 3\nline 4\nline 5\nline 6\nline 7\nline 8");
}

TEST_F(DiagnosticsOverlayTest, ClearingTheLogHidesItAtOnce)
{
    Diagnostics::report("a fault");
    frame();
    ASSERT_TRUE(overlay->visible);
    Diagnostics::clear();
    // No frame runs between the clear and this check: hiding must not wait for the next one.
    EXPECT_FALSE(overlay->visible);
    EXPECT_EQ(red(pixel(2, 2)), 255u);
    // A further frame must not bring the cleared line back.
    frame();
    EXPECT_FALSE(overlay->visible);
    EXPECT_EQ(overlay->shownText(), "");

    Diagnostics::report("a later fault");
    frame();
    EXPECT_EQ(overlay->shownText(), "a later fault");
}

TEST_F(DiagnosticsOverlayTest, TakesNoInputAndOutlivesTheLoopsReset)
{
    Diagnostics::report("a fault");
    frame();
    // The point lies on the strip, yet the page under it is hit. The overlay is not counted among
    // the stage's children either.
    EXPECT_EQ(stage->targetAt(2, 2), page);
    EXPECT_EQ(stage->numChildren(), 1u);

    // Restarts the loop's clock at 0. The overlay must still show new reports and expire old ones
    // afterwards, or it would go dead or stay up for good.
    EventLoop::instance().useManualClock(0);
    Diagnostics::report("after the reset");
    frame();
    EXPECT_EQ(overlay->shownText(), "a fault\nafter the reset");
    advance(10000);
    EXPECT_FALSE(overlay->visible);
}

TEST(DiagnosticsTest, TheLogKeepsOnlyItsLatestLines)
{
    // The log is static and shared by the tests in a process, and this test has no fixture, so it
    // clears the log before and after itself.
    Diagnostics::clear();
    for (std::size_t i = 0; i < Diagnostics::keptLines + 700; ++i)
        Diagnostics::report("line " + std::to_string(i));
    const auto& lines = Diagnostics::lines();
    ASSERT_EQ(lines.size(), Diagnostics::keptLines);
    EXPECT_EQ(lines.front(), "line 700");
    EXPECT_EQ(lines.back(), "line " + std::to_string(Diagnostics::keptLines + 699));
    Diagnostics::clear();
}

// Standard error is a file on a full disk for one report, then has room.
TEST(DiagnosticsTest, AReportThatCouldNotBeWrittenSilencesNoLaterOne)
{
    // The process id keeps test processes that run at the same time off each other's file.
    const auto file = std::filesystem::temp_directory_path() / ("hatchling-stderr-" + std::to_string(::getpid()));
    // A duplicate of the real standard error, needed to put it back after the two redirections.
    const int kept = ::dup(STDERR_FILENO);
    // Opening this Linux device works, but writes to it fail for lack of space.
    const int full = ::open("/dev/full", O_WRONLY);
    const int later = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    ASSERT_GE(kept, 0);
    ASSERT_GE(full, 0);
    ASSERT_GE(later, 0);
    ::dup2(full, STDERR_FILENO);
    // A C++ stream whose write fails stays in an error state and drops later output until it is
    // cleared. The second report would then be lost as well.
    Diagnostics::report("lost on the full disk");
    ::dup2(later, STDERR_FILENO);
    Diagnostics::report("written once there is room");
    ::dup2(kept, STDERR_FILENO);
    for (const int fd : {kept, full, later})
        ::close(fd);
    std::cerr.clear(); // whatever came of it, later tests keep their stderr

    std::ifstream in(file);
    const std::string written((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::filesystem::remove(file);
    EXPECT_EQ(written, "written once there is room\n");
    // The log in memory is checked apart from the stream, which has its own copy of the line.
    EXPECT_EQ(Diagnostics::lines().back(), "written once there is room");
    Diagnostics::clear();
}
