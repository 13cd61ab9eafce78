#include "support/GameTest.h"

#include "support/BrokenStorage.h"
#include "support/GameProcess.h"

#include "platform/BitmapData.h"
#include "platform/Json.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>
#include <sys/wait.h>
#include <vector>

namespace {

using namespace std::chrono_literals;

class MainEndToEndTest : public GameTest {
protected:
    // The game started from a terminal with no display: the test's own
    // drivers and display are not passed on. A login session has a runtime
    // folder; without one the display libraries complain on their own.
    std::unique_ptr<GameProcess> launch(const std::vector<std::string>& arguments,
                                        std::vector<std::string> environment = {})
    {
        std::filesystem::create_directories(root / "run");
        std::vector<std::string> player = {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER", "SDL_AUDIODRIVER=dummy",
                                           "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent",
                                           "XDG_DATA_HOME=" + (root / "xdg").string(),
                                           "XDG_RUNTIME_DIR=" + (root / "run").string()};
        player.insert(player.end(), environment.begin(), environment.end());
        return std::make_unique<GameProcess>(arguments, player);
    }

    // The game that cannot go on ends by itself, soon, with a failure and
    // one line that names the cause.
    static void expectFailureNaming(GameProcess& game, const std::string& cause)
    {
        const auto status = game.waitUntil(GameProcess::Clock::now() + 20s);
        ASSERT_TRUE(status) << "still running; so far:\n" << game.errors;
        ASSERT_TRUE(WIFEXITED(*status)) << "ended by a signal\n" << game.errors;
        EXPECT_NE(WEXITSTATUS(*status), 0) << game.errors;
        EXPECT_EQ(std::count(game.errors.begin(), game.errors.end(), '\n'), 1) << game.errors;
        EXPECT_NE(game.errors.find(cause), std::string::npos) << game.errors;
    }

    // The bundled tree, its folders linked, but for the named ones, which are
    // copies the test may change.
    std::filesystem::path treeWithCopiesOf(const std::vector<std::string>& copied)
    {
        const std::filesystem::path bundled = HATCHLING_BUNDLED_ASSETS, tree = root / "tree";
        std::filesystem::create_directories(tree);
        for (const auto& entry : std::filesystem::directory_iterator(bundled)) {
            if (!entry.is_directory())
                continue;
            const auto name = entry.path().filename();
            if (std::find(copied.begin(), copied.end(), name.string()) != copied.end())
                std::filesystem::copy(entry.path(), tree / name, std::filesystem::copy_options::recursive);
            else
                std::filesystem::create_directory_symlink(entry.path(), tree / name);
        }
        return tree;
    }

    // The bundled tree with its own copy of the settings and scripts, each
    // setting of `settings` ("publicBuild": true, say) replaced by its pair.
    std::filesystem::path treeWith(const std::vector<std::pair<std::string, std::string>>& settings)
    {
        const auto tree = treeWithCopiesOf({"config", "content"});
        std::stringstream config;
        config << std::ifstream(tree / "config/config.json").rdbuf();
        std::string text = config.str();
        for (const auto& [from, to] : settings) {
            const auto at = text.find(from);
            EXPECT_NE(at, std::string::npos) << from;
            if (at != std::string::npos)
                text.replace(at, from.size(), to);
        }
        std::ofstream(tree / "config/config.json", std::ios::trunc) << text;
        return tree;
    }
};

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

// The first frame a player sees is the preloader's artwork over the whole
// window, whatever the display's shape and whether a window manager puts the
// window in full screen or nobody does: the window opens at the size it
// keeps, not at 1024 x 768 before it covers the display.
struct FirstFrameCase {
    int width;
    int height;
    bool windowManager;
};

void PrintTo(const FirstFrameCase& c, std::ostream* out)
{
    *out << c.width << " x " << c.height << (c.windowManager ? " under openbox" : " with no window manager");
}

class MainEndToEndFirstFrameTest : public MainEndToEndTest, public testing::WithParamInterface<FirstFrameCase> {};

TEST_P(MainEndToEndFirstFrameTest, ThePreloadersFirstFrameFillsTheWindow)
{
    const auto [width, height, windowManager] = GetParam();
    if (std::system("command -v xvfb-run >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "xvfb-run is not installed";
    if (windowManager && std::system("command -v openbox >/dev/null 2>&1") != 0)
        GTEST_SKIP() << "openbox is not installed";
    const std::string size = std::to_string(width) + "x" + std::to_string(height);
    const std::filesystem::path shot = std::filesystem::path(HATCHLING_PICTURES) /
                                       ("preloader-first-frame-" + size + (windowManager ? "-openbox" : "") + ".png");
    std::filesystem::create_directories(shot.parent_path());
    std::filesystem::remove(shot);
    // As in the window test above: no leak report of the X11 libraries, no
    // session bus. The window manager starts the game once it manages the
    // display, and ends when the game has.
    const std::filesystem::path game = root / "game.sh", said = root / "game-output", status = root / "game-status";
    std::ofstream(game) << "env SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy ASAN_OPTIONS=detect_leaks=0 "
                           "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent XDG_DATA_HOME='"
                        << (root / "xdg").string() << "' '" << HATCHLING_EXECUTABLE << "' --startup-report --first-frame '"
                        << shot.string() << "' >'" << said.string() << "' 2>&1\necho $? >'" << status.string() << "'\n"
                        << (windowManager ? "openbox --exit\n" : "");
    const std::string command = "timeout 120 xvfb-run -a -s '-screen 0 " + size + "x24' " +
                                (windowManager ? "openbox --startup 'sh " + game.string() + "'" : "sh '" + game.string() + "'") +
                                " 2>&1";
    const auto [ran, output] = run(command);
    std::stringstream gameOutput, exitStatus;
    gameOutput << std::ifstream(said).rdbuf();
    exitStatus << std::ifstream(status).rdbuf();
    ASSERT_TRUE(WIFEXITED(ran) && WEXITSTATUS(ran) == 0) << output;
    ASSERT_EQ(exitStatus.str(), "0\n") << output << gameOutput.str();
    const auto frame = platform::BitmapData::load(shot);
    ASSERT_TRUE(frame) << "no first frame at " << shot << "\n" << gameOutput.str();
    EXPECT_EQ(frame->width(), width) << "see " << shot;
    EXPECT_EQ(frame->height(), height) << "see " << shot;
    // The artwork has no black: a black pixel is window the art left bare.
    int bare = 0;
    for (const int y : {20, height / 2, height - 20})
        for (int x = 0; x < frame->width(); ++x) {
            const std::uint32_t p = frame->getPixel32(x, y);
            bare += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF) < 30;
        }
    EXPECT_EQ(bare, 0) << "see " << shot;
}

INSTANTIATE_TEST_SUITE_P(Displays, MainEndToEndFirstFrameTest,
                         testing::Values(FirstFrameCase{1024, 768, false}, FirstFrameCase{1366, 768, false},
                                         FirstFrameCase{1024, 768, true}, FirstFrameCase{1366, 768, true}),
                         [](const testing::TestParamInfo<FirstFrameCase>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height) +
                                    (info.param.windowManager ? "UnderOpenbox" : "WithNoWindowManager");
                         });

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

// SDL would fall back to a driver that shows nothing, and the game would run
// unseen until killed.
TEST_F(MainEndToEndTest, WithoutADisplayTheGameSaysSoAndHowToRunHeadless)
{
    auto game = launch({});
    expectFailureNaming(*game, "no display");
    EXPECT_NE(game->errors.find("--headless"), std::string::npos) << game->errors;
}

// A driver asked for by name that finds no display: the line says which
// display could not be opened and how to run without one.
TEST_F(MainEndToEndTest, WithADriverAskedForButNoDisplayTheGameSaysWhichAndHowToRunHeadless)
{
    // The Wayland library refuses a socket path as long as the test's
    // folder would make it, in a line of its own.
    char folder[] = "/tmp/hatchling-XXXXXX";
    ASSERT_NE(mkdtemp(folder), nullptr);
    const struct RemoveFolder {
        std::string path;
        ~RemoveFolder() { std::filesystem::remove_all(path); }
    } runtime{folder};
    const struct {
        std::vector<std::string> environment;
        std::vector<std::string> named;
    } cases[] = {
        {{"SDL_VIDEODRIVER=x11"}, {"SDL_VIDEODRIVER=x11", "DISPLAY is not set"}},
        {{"SDL_VIDEODRIVER=x11", "DISPLAY=:4711"}, {"SDL_VIDEODRIVER=x11", "DISPLAY=\":4711\""}},
        {{"SDL_VIDEODRIVER=wayland", "XDG_RUNTIME_DIR=" + runtime.path},
         {"SDL_VIDEODRIVER=wayland", "WAYLAND_DISPLAY is not set"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.environment.front() + " " + c.environment.back());
        auto game = launch({}, c.environment);
        expectFailureNaming(*game, "--headless");
        for (const std::string& name : c.named)
            EXPECT_NE(game->errors.find(name), std::string::npos) << game->errors;
    }
}

// A font table that serves no usable face would give a game without a word
// on screen; one usable face is enough, the other's ids fall back to it.
TEST_F(MainEndToEndTest, AFontTableWithoutAUsableFaceEndsTheGameNamingTheTableAndTheFont)
{
    const std::filesystem::path tree = treeWithCopiesOf({"fonts"});
    std::ofstream(root / "outside.otf", std::ios::binary)
        << std::ifstream(tree / "fonts/RobotoSlab-Regular.otf", std::ios::binary).rdbuf();
    const std::string regular = R"("fonts/clarendonltstd_0.ttf": )", bold = R"("fonts/clarendonltstdbold_0.ttf": )";
    const struct {
        std::string table;
        bool ends;
        std::vector<std::string> named;
    } cases[] = {
        {"{}", true, {"fonts/fonts.json", "no font"}},
        {"[]", true, {"fonts/fonts.json", "not an object"}},
        {"{" + regular + R"("fonts/Gone.otf", )" + bold + R"("fonts/Gone-Bold.otf"})", true,
         {"fonts/fonts.json", "fonts/Gone.otf", "fonts/Gone-Bold.otf", "missing"}},
        {"{" + regular + R"("fonts/README.txt", )" + bold + R"("fonts/fonts.json"})", true,
         {"fonts/fonts.json", "fonts/README.txt", "not a font"}},
        {"{" + regular + R"("../outside.otf"})", true, {"fonts/fonts.json", "../outside.otf", "leads out"}},
        // One usable face of two: the game goes on and names the other.
        {"{" + regular + R"("fonts/RobotoSlab-Regular.otf", )" + bold + R"("fonts/Gone-Bold.otf"})", false,
         {"fonts/fonts.json", "fonts/clarendonltstdbold_0.ttf", "fonts/Gone-Bold.otf"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.table);
        std::ofstream(tree / "fonts/fonts.json", std::ios::trunc) << c.table;
        auto game = launch({"--headless", "--startup-report"}, {"HATCHLING_ASSETS=" + tree.string()});
        const auto status = game->waitUntil(GameProcess::Clock::now() + 20s);
        ASSERT_TRUE(status) << "still running; so far:\n" << game->errors;
        ASSERT_TRUE(WIFEXITED(*status)) << "ended by a signal\n" << game->errors;
        EXPECT_EQ(WEXITSTATUS(*status) != 0, c.ends) << game->errors;
        // The cause is the line the game ends with.
        const std::string last = game->errors.substr(game->errors.rfind('\n', game->errors.size() - 2) + 1);
        for (const std::string& name : c.named)
            EXPECT_NE((c.ends ? last : game->errors).find(name), std::string::npos) << game->errors;
    }
}

TEST_F(MainEndToEndTest, AnEmptyAssetTreeEndsTheGameNamingWhatIsMissing)
{
    std::filesystem::create_directories(root / "empty");
    auto game = launch({"--headless"}, {"HATCHLING_ASSETS=" + (root / "empty").string()});
    expectFailureNaming(*game, "fonts/fonts.json");
}

// The bundled tree without one of its scripts; without a public build the
// start-up goes straight into a game, which loads the scripts.
TEST_F(MainEndToEndTest, AScriptMissingFromTheTreeEndsTheGameWhenItLoads)
{
    const auto tree = treeWith({{R"("publicBuild": true)", R"("publicBuild": false)"}});
    std::ifstream index(tree / "content/index.vix");
    ASSERT_NE(std::string(std::istreambuf_iterator<char>(index), {}).find("Quests.vesk"), std::string::npos);
    std::filesystem::remove(tree / "content/Quests.vesk");

    auto game = launch({"--headless"}, {"HATCHLING_ASSETS=" + tree.string()});
    expectFailureNaming(*game, "content/Quests.vesk");
}

// Ctrl+C, `timeout` and a logout end the game off-screen as they do in a
// window. It takes well under a second; the bound is loose so that a busy
// machine running the sanitizer build cannot fail it.
TEST_F(MainEndToEndTest, HeadlessTheGameEndsOnAnInterruptOrATermination)
{
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        auto game = launch({"--headless"});
        // Sent before the game handles it, the signal would end it the
        // system's way and show nothing.
        const auto ready = GameProcess::Clock::now() + 60s;
        while (!(game->catches(SIGINT) && game->catches(SIGTERM))) {
            ASSERT_LT(GameProcess::Clock::now(), ready) << "the game never handles the signals\n" << game->errors;
            ASSERT_FALSE(game->waitUntil(std::min(ready, GameProcess::Clock::now() + 20ms)))
                << "ended before the signal\n" << game->errors;
        }
        game->send(signal);
        const auto status = game->waitUntil(GameProcess::Clock::now() + 15s);
        ASSERT_TRUE(status) << "still running long after the signal\n" << game->errors;
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << game->errors;
    }
}

// Killed or closed between conversations, the game writes what it holds:
// here a saved monsterling's game, whose writes the full disk it started on
// refused, until the disk has room again. The test build goes straight into
// the game, in the hovel, where no conversation opens by itself.
TEST_F(MainEndToEndTest, HeadlessTheGameWritesItsProgressWhenInterruptedOrTerminated)
{
    const auto tree = treeWith({{R"("publicBuild": true)", R"("publicBuild": false)"},
                                               {R"("NonPublicStartingVenue": "Intro")",
                                                R"("NonPublicStartingVenue": "Hovel")"}});
    const auto file = root / "xdg" / "hatchling" / "tavCloudSave.txt";
    const std::string saved =
        R"({"numberOfGamesPlayed":4,"monsterStats":{"properties":{"LifeStage":1,"Teeth":12,"Time":30}}})";
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file, std::ios::trunc) << saved;
        std::unique_ptr<GameProcess> game;
        {
            FullDisk disk;
            game = launch({"--headless"}, {"HATCHLING_ASSETS=" + tree.string()});
        }
        // The scripts' first run ends a silent conversation, whose write fails.
        const auto ready = GameProcess::Clock::now() + 60s;
        while (game->errors.find("tavCloudSave.txt: File too large") == std::string::npos ||
               !game->catches(signal)) {
            ASSERT_LT(GameProcess::Clock::now(), ready) << "the game never tried to write\n" << game->errors;
            ASSERT_FALSE(game->waitUntil(std::min(ready, GameProcess::Clock::now() + 20ms)))
                << "ended before the signal\n" << game->errors;
        }
        game->letFilesGrow();
        game->send(signal);
        const auto status = game->waitUntil(GameProcess::Clock::now() + 15s);
        ASSERT_TRUE(status) << "still running long after the signal\n" << game->errors;
        EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << game->errors;
        std::stringstream written;
        written << std::ifstream(file).rdbuf();
        ASSERT_NE(written.str(), saved) << "nothing written at the close\n" << game->errors;
        const auto record = platform::parseJson(written.str(), file.string());
        EXPECT_EQ(record["numberOfGamesPlayed"], 5);
        EXPECT_EQ(record["monsterStats"]["properties"]["Teeth"], 12);
    }
}

} // namespace
