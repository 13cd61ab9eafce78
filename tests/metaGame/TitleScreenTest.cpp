/*
 * Drives the title screen by pointer, Back key, resize and direct calls, and checks the medal
 * ring, the controls, the animations and the play callback. A typical test first sets the static
 * configuration and save data, then opens the screen, then advances the clock in milliseconds and
 * compares positions, scales, alphas or click counts. That order matters, because several checks
 * follow the opening without any time passing. The last two tests reach further: one compares a
 * real window's frame with a headless rendering, the other runs the whole start-up through to a
 * running game.
 */
#include "metaGame/TitleScreenFixture.h"

#include "Config.h"
#include "Game.h"
#include "RemoteSaveData.h"
#include "platform/Application.h"
#include "platform/PictureCache.h"
#include "platform/Window.h"

#include <cmath>
#include <filesystem>
#include <utility>
#include <numbers>

using platform::PictureCache;
using platform::Point;

namespace {

// Angles start at the top and run clockwise, since y grows downwards. With the default radius, 0
// degrees gives (512, 34) and 90 degrees gives (862, 384).
Point ringPoint(double degrees, double radius = 350)
{
    const double a = degrees * std::numbers::pi / 180;
    return {512 + radius * std::sin(a), 384 - radius * std::cos(a)};
}

// The first and last rows of a picture that hold ink.
std::pair<int, int> inkRows(const platform::BitmapData& pixels)
{
    // A pixel counts as ink when its alpha is above 16 of 255. Both rows are inclusive, so callers
    // add 1 to the last one to get the bottom edge; a picture without ink returns -1 for both.
    int first = -1, last = -1;
    for (int y = 0; y < pixels.height(); ++y)
        for (int x = 0; x < pixels.width(); ++x)
            if ((pixels.getPixel32(x, y) >> 24) > 16) {
                if (first < 0)
                    first = y;
                last = y;
                break;
            }
    return {first, last};
}

} // namespace

class TitleScreenTest : public TitleScreenFixture {};

TEST_F(TitleScreenTest, TheRingHoldsEveryMedalEvenlySpacedAndTurnsAQuarterIn9000Frames)
{
    auto title = openTitle();
    const std::size_t n = Badges::allItems.size();
    ASSERT_GE(n, 2u);
    // A fatal check, because the loops below index the ring by the catalogue's count.
    ASSERT_EQ(title->badges.size(), n);
    std::size_t i = 0;
    for (const auto& [id, entry] : Badges::allItems.items())
        EXPECT_EQ(title->badges[i++]->name, id) << "the ring keeps the catalogue's order";

    // The turn is fixed per frame, 0.01 degrees, so this test counts frames instead of
    // milliseconds.
    auto& loop = platform::EventLoop::instance();
    const auto expectRingAt = [&](double turn) {
        for (std::size_t m = 0; m < n; ++m) {
            const Point at = title->badges[m]->get_location();
            // Medal m stands m / n of a full circle after medal 0. In a ring of four, medal 1
            // would be expected 90 degrees further on.
            const Point want = ringPoint(turn + 360.0 * static_cast<double>(m) / static_cast<double>(n));
            EXPECT_NEAR(at.x, want.x, 1e-9) << m << " at " << turn;
            EXPECT_NEAR(at.y, want.y, 1e-9) << m << " at " << turn;
            EXPECT_NEAR(std::hypot(at.x - 512, at.y - 384), 350, 1e-9);
        }
    };
    loop.advanceFrames(1);
    ASSERT_EQ(title->ticks, 1);
    expectRingAt(0.01);
    EXPECT_LT(title->badges[0]->get_location().y, 384 - 349) << "medal 0 starts at the top";

    // Together with the first frame this makes 9000 ticks, and 9000 x 0.01 is 90 degrees.
    loop.advanceFrames(8999);
    ASSERT_EQ(title->ticks, 9000);
    expectRingAt(90);
    EXPECT_NEAR(title->badges[0]->get_location().x, 862, 1e-9) << "a quarter turn clockwise: from the top to the right";
}

TEST_F(TitleScreenTest, TheNearestMedalStrictlyInsideTheDistanceGrowsAndTiesGoToTheEarlierOne)
{
    // Every medal of a ring of radius 0 stands on the centre, so each is at the same distance.
    Config::AchievementOrbitDistance = 0;
    struct Case {
        Point pointer;
        bool grows;
    };
    // The limit is 100 units and is itself excluded: (612, 384) lies exactly 100 from the centre
    // and grows nothing, while the other two pointers lie 99.9 away, one sideways and one upwards.
    for (const Case& c : std::vector<Case>{{{612, 384}, false}, {{611.9, 384}, true}, {{512, 284.1}, true}}) {
        auto title = openTitle();
        stage->pointerMove(c.pointer.x, c.pointer.y);
        advance(300);
        EXPECT_EQ(title->badges[0]->big, c.grows) << c.pointer.x << "," << c.pointer.y;
        // All medals are equally near, so a second big one would mean that ties are not settled in
        // favour of the first.
        for (std::size_t i = 1; i < title->badges.size(); ++i)
            EXPECT_FALSE(title->badges[i]->big) << i;
        // The screen is ended through its play path before it leaves the stage, and the next pass
        // starts with a new one.
        title->clickPlay(true);
        stage->removeChild(title.get());
    }
}

TEST_F(TitleScreenTest, MedalsUnderThePointerGrowAndShrinkButNotWhileAnOverlayIsOpen)
{
    auto title = openTitle();
    advance(20);
    const Point third = title->badges[2]->get_location();
    stage->pointerMove(third.x, third.y);
    // Leaves time for the growth to finish. The ring moves a medal by about 0.06 units a frame
    // (350 x 0.01 degrees in radians), so it hardly leaves the resting pointer.
    advance(300);
    EXPECT_TRUE(title->badges[2]->big);
    EXPECT_DOUBLE_EQ(title->badges[2]->badge->get_scale(), 0.65);
    // The last child is drawn on top, so the grown medal covers its neighbours.
    EXPECT_EQ(title->getChildIndex(title->badges[2].get()), static_cast<int>(title->numChildren()) - 1);

    const Point fifth = title->badges[4]->get_location();
    stage->pointerMove(fifth.x, fifth.y);
    advance(300);
    EXPECT_FALSE(title->badges[2]->big);
    EXPECT_DOUBLE_EQ(title->badges[2]->badge->get_scale(), 0.5);
    EXPECT_TRUE(title->badges[4]->big);

    pressOn(*title->settingsButton);
    ASSERT_TRUE(title->optionsScreen);
    // Taken while the options are open, to tell a ring that still turns from one that has stopped
    // along with the growing and shrinking.
    const int ticks = title->ticks;
    const Point turned = title->badges[4]->get_location();
    const Point seventh = title->badges[6]->get_location();
    stage->pointerMove(seventh.x, seventh.y);
    advance(300);
    EXPECT_GT(title->ticks, ticks) << "the ring keeps turning";
    EXPECT_NE(title->badges[4]->get_location(), turned);
    // The pointer now rests on medal 6, so without the overlay medal 4 would have shrunk by this
    // time.
    EXPECT_TRUE(title->badges[4]->big) << "and no medal shrinks";
    EXPECT_FALSE(title->badges[6]->big) << "or grows";

    title->optionsScreen->backPressed();
    advance(500); // it slides away
    pressOn(*title->creditsButton);
    ASSERT_TRUE(title->creditsScreen);
    advance(300);
    const Point eighth = title->badges[7]->get_location();
    stage->pointerMove(eighth.x, eighth.y);
    advance(300);
    EXPECT_FALSE(title->badges[7]->big);
    title->backPressed();
    EXPECT_FALSE(title->creditsScreen) << "the Back key closes the credits";
    advance(300);
    // The pointer has not moved since the credits were open, so the growth follows from where it
    // rests and needs no new move event.
    EXPECT_TRUE(title->badges[7]->big);
}

TEST_F(TitleScreenTest, PlayShowsResumeWhileTheProgressRecordHoldsASavedCreature)
{
    struct Case {
        platform::Json monsterStats;
        std::string picture;
    };
    // A record with an entry under "properties" counts as a saved creature; an empty record, or
    // one with just an empty item list, does not.
    const std::vector<Case> cases = {
        {platform::Json::object(), "play button.png"},
        {{{"properties", {{"Respect", 3}}}}, "resume button.png"},
        {{{"items", platform::Json::array()}}, "play button.png"},
    };
    for (const auto& c : cases) {
        RemoteSaveData::monsterStats = c.monsterStats;
        auto title = openTitle();
        EXPECT_EQ(title->playButton->clip->bitmapData, PictureCache::get("img/metaScreens/title/" + c.picture))
            << c.monsterStats.dump();
        // The button comes directly after the logo in the child order, so it is drawn over the
        // logo where they overlap.
        EXPECT_EQ(title->getChildIndex(title->playButton.get()), title->getChildIndex(title->logo.get()) + 1);
        EXPECT_DOUBLE_EQ(title->playButton->get_centerX(), 487);
        stage->removeChild(title.get());
    }

    // With no game alive, resume starts a new game, which restores the saved creature.
    RemoteSaveData::monsterStats = cases[1].monsterStats;
    // Makes the press below act at once, so the callback can be checked without waiting for an
    // exit animation.
    Config::publicBuild = false;
    auto title = openTitle();
    pressOn(*title->playButton);
    EXPECT_EQ(plays, std::vector<int>{true});
}

TEST_F(TitleScreenTest, APlayPressLeadsToExactlyOneGameWhateverFollowsDuringTheExit)
{
    // The expected values are the callback's flags as integers. A second press adds nothing to the
    // pending new game, while Escape replaces it, leaving a single false.
    struct Case {
        std::string then;
        std::vector<int> plays;
    };
    for (const Case& c : std::vector<Case>{{"play again", {true}}, {"Escape", {false}}}) {
        plays.clear();
        auto title = openTitle();
        advance(2000); // the entry is over
        // Clicks from the first pass are still in the audio record, so the check compares with a
        // count taken just before the press.
        const int before = clicks();
        pressOn(*title->playButton);
        EXPECT_EQ(clicks(), before + 1);
        EXPECT_TRUE(plays.empty()) << "the exit animation runs first";
        // Stops partway through the exit, so that the second action meets a game that is still
        // pending.
        advance(200);
        if (c.then == "Escape")
            title->clickPlay(false); // as the shell does, at once
        else
            pressOn(*title->playButton);
        advance(1000);
        EXPECT_EQ(plays, c.plays) << c.then;
        EXPECT_EQ(title->numChildren(), 0u) << "torn down";
        EXPECT_FALSE(title->onPlay);
        // The callback has been dropped by now, so a late call must leave the record as it was.
        title->clickPlay(true);
        EXPECT_EQ(plays, c.plays) << c.then;
        stage->removeChild(title.get());
    }
}

TEST_F(TitleScreenTest, WithoutPublicBuildTheScreenShowsAtOnceAndPlayActsAtOnce)
{
    Config::publicBuild = false;
    auto title = openTitle();
    EXPECT_EQ(title->alpha, 1);
    // Kept to show that the logo stays still over the next 100 ms, which rules out an entrance
    // that merely starts at the right place.
    const double logoY = title->logo->y;
    EXPECT_DOUBLE_EQ(title->logo->get_centerY(), 344);
    advance(100);
    EXPECT_EQ(title->logo->y, logoY);
    pressOn(*title->playButton);
    EXPECT_EQ(plays, std::vector<int>{true});
}

TEST_F(TitleScreenTest, WithPublicBuildTheScreenFadesInAndTheLogoRisesIntoPlace)
{
    auto title = openTitle();
    EXPECT_EQ(title->alpha, 0);
    // The top of the logo starts on the stage's lower edge, so the logo rises from out of sight.
    EXPECT_EQ(title->logo->y, 768);
    // The two checks bracket the fade: not finished at 480 ms, finished by 520 ms. The logo takes
    // longer and is still on its way then, but has settled by 1520 ms.
    advance(480);
    EXPECT_LT(title->alpha, 1);
    advance(40);
    EXPECT_EQ(title->alpha, 1);
    EXPECT_NE(title->logo->get_centerY(), 344);
    advance(1000);
    EXPECT_DOUBLE_EQ(title->logo->get_centerX(), 512);
    EXPECT_DOUBLE_EQ(title->logo->get_centerY(), 344);
}

TEST_F(TitleScreenTest, TheBackKeyAsksBeforeQuittingAndAResizeTakesTheQuestionAway)
{
    Config::publicBuild = false;
    auto title = openTitle();
    title->backPressed();
    ASSERT_TRUE(title->confirm && title->cancel);
    EXPECT_EQ(clicks(), 1);
    EXPECT_EQ(title->confirm->text->targetText, "Quit the Game :(");
    EXPECT_EQ(title->cancel->text->targetText, "Keep Playing!");
    EXPECT_EQ(title->confirm->name, "1");
    EXPECT_EQ(title->cancel->name, "2");
    EXPECT_DOUBLE_EQ(title->confirm->get_left(), 20);
    EXPECT_DOUBLE_EQ(title->confirm->get_centerY(), 384);
    EXPECT_DOUBLE_EQ(title->cancel->get_left(), 20);
    // The second button hangs 25 units below the first, so its place depends on the first one's
    // height.
    EXPECT_DOUBLE_EQ(title->cancel->get_top(), title->confirm->get_bottom() + 25);

    title->backPressed();
    // Back also serves as a toggle: with the question showing, it removes both buttons and clicks
    // once more.
    EXPECT_FALSE(title->confirm || title->cancel);
    EXPECT_EQ(clicks(), 2);

    title->backPressed();
    EXPECT_EQ(clicks(), 3);
    // Adds a margin of 100 units on both sides of the design space, so the window runs from -100
    // to 1124 in the screen's own coordinates. The settings button's left edge then belongs at -70
    // and the credits button's right edge at 1094.
    Main::extraBits = 100;
    title->resize();
    EXPECT_FALSE(title->confirm || title->cancel);
    EXPECT_EQ(clicks(), 4) << "one click for the removal";
    EXPECT_DOUBLE_EQ(title->settingsButton->get_left(), -100 + 30);
    EXPECT_DOUBLE_EQ(title->exitButton->x, title->settingsButton->x);
    EXPECT_DOUBLE_EQ(title->creditsButton->get_right(), 1024 + 100 - 30);
    EXPECT_DOUBLE_EQ(title->settingsButton->get_top(), 30);
    EXPECT_DOUBLE_EQ(title->creditsButton->get_bottom(), 768 - 30);
    title->resize();
    EXPECT_EQ(clicks(), 4) << "nothing to remove, no click";

    title->backPressed();
    EXPECT_DOUBLE_EQ(title->confirm->get_left(), -100 + 20) << "at the window's edge";
    pressOn(*title->cancel);
    EXPECT_FALSE(title->confirm || title->cancel) << "Keep Playing! acts on the press";
    EXPECT_FALSE(platform::Application::instance().exitRequested());

    title->backPressed();
    // A press without a release, which proves that quitting acts on the press already.
    press(centreOf(*title->confirm));
    EXPECT_TRUE(platform::Application::instance().exitRequested());
    EXPECT_FALSE(title->exitButton->parent()) << "the exit button never shows";
}

TEST_F(TitleScreenTest, AMedalInTheCentreFadesTheControlsUntilItGoesBack)
{
    Config::publicBuild = false; // the medal motions and these fades stay animated
    // Earns the first catalogue entry alone, which is the medal in badges[0].
    RemoteSaveData::achievements = {Badges::allItems.begin().key()};
    auto title = openTitle();
    advance(20);
    auto medal = title->badges[0];
    pressOn(*medal->badge);
    ASSERT_TRUE(medal->thisCenter);
    // Catches the fade in progress; after a further 500 ms it must have ended at exactly 0.
    advance(150);
    EXPECT_GT(title->logo->alpha, 0);
    EXPECT_LT(title->logo->alpha, 1);
    advance(500);
    for (const auto& control : {title->settingsButton, title->creditsButton, title->exitButton, title->logo,
                                title->playButton})
        EXPECT_EQ(control->alpha, 0);
    EXPECT_DOUBLE_EQ(medal->badge->get_scale(), 1.2);
    picture("title-medal.png");

    // get_location gives the medal's place on the ring, which goes on turning, while the badge
    // itself stays in the centre. The two checks below hold these apart.
    const Point before = medal->get_location();
    advance(100);
    EXPECT_NE(medal->get_location(), before) << "its way back turns with the ring";
    EXPECT_NEAR(medal->badge->get_centerX(), 512, 1e-9);

    // An alpha of 0 hides the button but does not keep it from receiving the pointer.
    pressOn(*title->settingsButton); // faded controls still take presses
    ASSERT_TRUE(title->optionsScreen);
    title->optionsScreen->backPressed();

    pressOn(*medal->yepButton);
    advance(320);
    EXPECT_EQ(title->logo->alpha, 1);
    EXPECT_FALSE(medal->centreTaken());
    EXPECT_NEAR(std::hypot(medal->badge->x - 512, medal->badge->y - 384), 350, 1e-9) << "back on the ring";
}

TEST_F(TitleScreenTest, AnEmptyCatalogueLeavesAnEmptyRingAndTheRestWorks)
{
    // Emptied before the screen opens, since the ring is built from the catalogue.
    Badges::allItems = platform::Json::object();
    Config::publicBuild = false;
    auto title = openTitle();
    // This is the top of the ring, where medal 0 would stand, so the search for the nearest medal
    // runs with no medals to find.
    stage->pointerMove(512, 34);
    advance(100);
    EXPECT_TRUE(title->badges.empty());
    pressOn(*title->playButton);
    EXPECT_EQ(plays, std::vector<int>{true});
}

TEST_F(TitleScreenTest, TheTitleScreenWithEarnedMedalsInColourAndTheOthersAsSilhouettes)
{
    RemoteSaveData::achievements = {"grown", "riddle master", "gentle giant"};
    auto title = openTitle();
    title->setBadgeVisibility();
    advance(2000);
    const auto frame = picture("title-screen.png");
    // A locked medal is a faint silhouette over the backdrop; an earned one shows its picture.
    for (const auto& medal : title->badges) {
        EXPECT_EQ(medal->badge->clip->visible, medal->unlocked()) << medal->name;
    }
    // The loop compares two answers of the same medal, which could agree and both be wrong; these
    // two checks pin one earned and one locked medal.
    EXPECT_TRUE(title->badges[0]->badge->clip->visible);
    EXPECT_FALSE(title->badges[1]->badge->clip->visible);
    EXPECT_EQ(frame->width(), 1024);
}

// In a window as tall as the design space (1366 x 768), every medal at the
// top or the bottom of the ring stays inside it at each of its ring sizes,
// and at the bottom of the logo's entrance bounce its subtitle keeps clear of
// the play button.
TEST_F(TitleScreenTest, TheRingAndTheLogoStayInTheWindowAndApart)
{
    Config::publicBuild = true;
    std::vector<std::string> all;
    for (const auto& [id, entry] : Badges::allItems.items())
        all.push_back(id);
    RemoteSaveData::achievements = all;
    // Replaces the stage from SetUp, and openTitle then adds the screen to this one.
    stage = platform::Stage::create(1366, 768);
    // Half of the extra width: (1366 - 1024) / 2 = 171. Moving the screen right by the same amount
    // centres the design space in the window.
    Main::extraBits = 171;
    auto title = openTitle();
    title->x = Main::extraBits;
    title->setBadgeVisibility();

    // The gap is measured between visible rows, because transparent rows around a picture would
    // make its bounds look closer than what the player sees.
    const auto logoInk = inkRows(*title->logo->clip->bitmapData);
    const auto playInk = inkRows(*title->playButton->clip->bitmapData);
    // Starts at the full stage height, so that the first measured gap becomes the minimum.
    double closest = 768;
    bool risen = false; // it rises from below, past the button, before it bounces
    for (int ms = 0; ms <= 1600; ms += 5, advance(5)) {
        // Once set, this stays set. The logo may sink below 344 again while bouncing, and those
        // are the moments to measure.
        risen = risen || title->logo->get_centerY() <= 344;
        if (!risen)
            continue;
        const auto logo = title->logo->getBounds(stage.get());
        const auto play = title->playButton->getBounds(stage.get());
        // Converts bitmap rows to stage units. It is taken from the logo and used for the button
        // as well, which holds as long as both are drawn at the same scale.
        const double scale = logo.height / title->logo->clip->bitmapData->height();
        // The gap runs from the logo's lowest ink to the button's highest. With a scale of 0.5 and
        // a last ink row of 399, the logo's ink would end 200 units below its top.
        closest = std::min(closest, (play.y + playInk.first * scale) - (logo.y + (logoInk.second + 1) * scale));
    }
    ASSERT_TRUE(risen);
    EXPECT_GE(closest, 6) << "the subtitle comes within " << closest << " units of the play button";

    const double step = 360.0 / static_cast<double>(title->badges.size());
    for (std::size_t i = 0; i < title->badges.size(); ++i) {
        const std::string& name = title->badges[i]->name;
        auto& medal = *title->badges[i]->badge;
        const auto ink = inkRows(*medal.clip->bitmapData);
        for (const double size : {0.75, 0.65, 0.5}) {
            medal.set_scale(size);
            // Medal i normally stands i steps clockwise from the top, so turning the ring back by
            // i steps brings it to the top. Adding 180 degrees, as further down, brings it to the
            // bottom.
            title->moveMedals(-static_cast<double>(i) * step);
            const auto top = medal.getBounds(stage.get());
            EXPECT_GE(top.y + ink.first * size, 0) << name << " at the top, size " << size;
            title->moveMedals(180 - static_cast<double>(i) * step);
            const auto bottom = medal.getBounds(stage.get());
            EXPECT_LE(bottom.y + (ink.second + 1) * size, 768) << name << " at the bottom, size " << size;
        }
        // Leaves the medals at the largest of the three sizes for the picture saved at the end.
        medal.set_scale(0.75);
    }
    title->moveMedals(0);
    // Not the fixture's picture(), whose 1024-unit width would not fit this stage.
    platform::HeadlessScreen screen(1366, 768);
    std::filesystem::create_directories(HATCHLING_PICTURES);
    screen.render(*stage)->savePNG(std::filesystem::path(HATCHLING_PICTURES) / "title-1366x768.png");
}

// Under a virtual display (xvfb-run with SDL_VIDEODRIVER=x11) this is the real
// window's renderer; otherwise SDL's dummy video driver.
TEST_F(TitleScreenTest, TheTitleScreenInARealWindow)
{
    platform::Window::Options options;
    options.resizable = false;
    options.vsync = false;
    platform::Window window(options);
    RemoteSaveData::achievements = {"grown", "storm chaser"};
    // The window has a stage of its own, so openTitle, which adds to the fixture's stage, is not
    // used here.
    auto title = window.stage()->addChild(std::make_shared<TitleScreen>([](bool) {}));
    title->setBadgeVisibility();
    advance(2000);
    window.draw();
    // Read before present, because SDL does not guarantee the back buffer's contents once a frame
    // has been presented.
    const auto shown = window.readFrame();
    window.present();
    std::filesystem::create_directories(HATCHLING_PICTURES);
    // The driver's name keeps runs under different video drivers from overwriting each other's
    // picture.
    shown->savePNG(std::filesystem::path(HATCHLING_PICTURES) / ("title-window-" + window.driverName() + ".png"));

    platform::HeadlessScreen screen(1024, 768);
    // No time passes between the two renderings, so both show the ring and the logo at the same
    // moment.
    const auto reference = screen.render(*window.stage());
    ASSERT_EQ(shown->width(), reference->width());
    ASSERT_EQ(shown->height(), reference->height());
    double total = 0;
    for (int y = 0; y < shown->height(); ++y)
        for (int x = 0; x < shown->width(); ++x)
            for (int shift : {0, 8, 16}) {
                // The shifts pick the three low bytes, which are the colour channels; alpha is
                // left out of the comparison.
                const int a = (shown->getPixel32(x, y) >> shift) & 0xFF, b = (reference->getPixel32(x, y) >> shift) & 0xFF;
                total += std::abs(a - b);
            }
    // An average instead of an exact match, since renderers may round and smooth differently. At
    // 1024 x 768 there are 2,359,296 channel values, so the differences must add up to less than
    // 7,077,888.
    EXPECT_LT(total / (3.0 * shown->width() * shown->height()), 3.0) << window.driverName();
}

TEST_F(TitleScreenTest, TheStartUpEndsOnTheTitleScreenWithTheEarnedMedalsInColour)
{
    settings.reset();
    progress.reset(); // the shell makes its own
    // Stored before Main::main runs, so that the start-up finds one earned medal to load.
    writeStored("tavCloudSave.txt", R"({"achievements": ["bun thief"]})");
    Main::main(stage);
    advance(2);
    ASSERT_TRUE(Main::titleScreen);
    // Shows that the start-up itself put the screen in place, as openTitle is not called in this
    // test.
    EXPECT_EQ(Main::titleScreen->parent().get(), Main::thisRef);
    EXPECT_FALSE(Main::loadingScreen);
    EXPECT_EQ(count("AmbientTitleAndOpener.mp3"), 1);
    const auto& ring = Main::titleScreen->badges;
    ASSERT_EQ(ring.size(), Badges::allItems.size());
    // Exactly the stored medal may be in colour, so a missing unlock and an extra one both fail.
    for (const auto& medal : ring)
        EXPECT_EQ(medal->badge->clip->visible, medal->name == "bun thief") << medal->name;
    advance(2000);
    picture("start-up-title.png");

    // Play starts a new game, which loads behind its loading screen and takes over.
    pressOn(*Main::titleScreen->playButton);
    // Covers the exit animation and the loading of the game, after which the loading screen must
    // be gone again.
    advance(1000);
    EXPECT_EQ(RemoteSaveData::numberOfGamesPlayed, 1);
    EXPECT_FALSE(Main::loadingScreen);
    EXPECT_TRUE(Game::scene);
}
