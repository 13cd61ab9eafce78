#include "support/GameTest.h"

#include "platform/BitmapData.h"

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <regex>
#include <string>
#include <utility>
#include <sys/wait.h>

namespace {

class MainEndToEndTest : public GameTest {};

// Runs a shell command; its exit status and everything it printed.
std::pair<int, std::string> run(const std::string& command)
{
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return {-1, "could not run " + command};
    std::string output;
    char buffer[512];
    while (std::fgets(buffer, sizeof buffer, pipe))
        output += buffer;
    return {pclose(pipe), output};
}

// The game itself in a window on a virtual display: the preloader, the
// loading screen, then the title screen, where it reports and quits.
TEST_F(MainEndToEndTest, TheGameStartsInAWindowThroughTheLoadingScreen)
{
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    const std::filesystem::path shot = std::filesystem::path(HATCHLING_PICTURES) / "loading-screen-window.png";
    std::filesystem::create_directories(shot.parent_path());
    std::filesystem::remove(shot);
    const std::filesystem::path home = root / "xdg";
    // The X11 and OpenGL libraries keep some allocations to the end of the
    // process, which the leak checker would report as the game's. Without a
    // session bus SDL would fork a bus launcher, and a child forked while
    // another thread holds the sanitizer's allocator lock can hang.
    const std::string command = "timeout 120 xvfb-run -a -s '-screen 0 1024x768x24' env SDL_VIDEODRIVER=x11 "
                                "SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                                "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent XDG_DATA_HOME='" +
                                home.string() + "' '" + HATCHLING_EXECUTABLE + "' --startup-report --screenshot '" +
                                shot.string() + "' 2>&1";
    const auto [status, output] = run(command);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;

    std::smatch m;
    ASSERT_TRUE(std::regex_search(output, m,
                                  std::regex(R"(first loading frame at ([0-9.]+) ms\nstart-up ended at ([0-9.]+) ms\n)"
                                             R"(peak memory ([0-9]+) kB)")))
        << output;
    EXPECT_LT(std::stod(m[1]), std::stod(m[2])) << output;
    EXPECT_GT(std::stol(m[3]), 0) << output;

    const auto frame = platform::BitmapData::load(shot);
    ASSERT_TRUE(frame) << "no screenshot at " << shot << "\n" << output;
    EXPECT_EQ(frame->width(), 1024);
    EXPECT_EQ(frame->height(), 768);
    // "Reticulating Splines..." at 0.8: the bar's yellow ends at 80 % of its width.
    const auto yellow = [&](int x) {
        const std::uint32_t p = frame->getPixel32(x, 384);
        return ((p >> 16) & 0xFF) > 180 && (p & 0xFF) < 120;
    };
    EXPECT_TRUE(yellow(300) && yellow(650)) << "see " << shot;
    EXPECT_FALSE(yellow(750)) << "see " << shot;
    // The progress file the start-up reads lives in the player's folder.
    EXPECT_TRUE(std::filesystem::exists(home / "hatchling")) << output;
}

// With no storage folder to be had (a file stands where it would be made),
// the game reports both files and still ends its start-up.
TEST_F(MainEndToEndTest, TheGameStartsWithoutAStorageFolder)
{
    writeBesideApp("in-the-way", "a file, not a folder");
    const std::string command = "timeout -s KILL 120 env SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                                "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent XDG_DATA_HOME='" +
                                (application / "in-the-way" / "data").string() + "' '" + HATCHLING_EXECUTABLE +
                                "' --headless --startup-report 2>&1";
    const auto [status, output] = run(command);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << output;
    EXPECT_NE(output.find("start-up ended at"), std::string::npos) << output;
    for (const char* file : {"tavSettings.txt", "tavCloudSave.txt"})
        EXPECT_NE(output.find(std::string(file) + ": No storage folder: "), std::string::npos) << output;
}

} // namespace
