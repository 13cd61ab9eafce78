/*
 * Exercises the HUD as a whole: which parts show at each life stage, where they sit in windows of
 * different widths, how coins, jars and the menu cover react, and what is left after teardown. The
 * tests write stats straight into Game::monster and settings into Config or Main, build the HUD
 * with makeHud, and call update() to bring the stats to the screen. Coins follow update() after a
 * delay, so checks that expect them advance the clock first. Tooltip and menu calls are read back
 * from the fixture's labels and menus vectors.
 */
#include "ui/HudFixture.h"

#include "Main.h"
#include "RemoteSaveData.h"
#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "pim/GreyBox.h"
#include "platform/Diagnostics.h"
#include "platform/PictureCache.h"
#include "ui/CoinDisplay.h"
#include "ui/FloatText.h"
#include "ui/RelationsBoard.h"
#include "ui/StatBoard.h"
#include "ui/Snipe.h"
#include "ui/StatBottle.h"

#include <cmath>

class HUDTest : public HudFixture {
protected:
    // Only writes the stat; the boards keep their state until the next hud->update().
    void atStage(double stage) { Game::monster->properties["LifeStage"] = stage; }
};

TEST_F(HUDTest, ANewHudShowsNothingUntilItsFirstUpdateAndTheCoinsComeLater)
{
    struct Case {
        bool dice;
        double coinsAfter;
    };
    // Bravery 30 makes two coins, a 25 and a 5. They are due 500 ms after the first update(), or
    // 1300 ms when the dice are shown.
    for (const Case c : {Case{false, 500}, Case{true, 1300}}) {
        Game::monster = std::make_shared<Creature>();
        Game::monster->properties["Bravery"] = 30;
        atStage(1);
        auto hud = makeHud();
        EXPECT_FALSE(hud->visible);
        EXPECT_EQ(hud->coinLabels[0]->oldValue, 0) << "no coins while the HUD is made";
        // The long wait without an update() shows that construction queued no coin drawing of its
        // own.
        advance(5000);
        EXPECT_FALSE(hud->visible);
        EXPECT_TRUE(hud->coinLabels[0]->coins.empty());

        Game::showTheDice = c.dice;
        hud->update();
        EXPECT_TRUE(hud->visible);
        // Stops 1 ms short of the delay; with the 1 ms step below it this pins the exact moment
        // the coins appear.
        advance(c.coinsAfter - 1);
        EXPECT_TRUE(hud->coinLabels[0]->coins.empty()) << c.dice;
        advance(1);
        EXPECT_EQ(hud->coinLabels[0]->coins.size(), 2u) << c.dice;
        hud->removeAndKill();
    }
}

TEST_F(HUDTest, TheLifeStageDecidesWhichBoardsShow)
{
    struct Case {
        double stage;
        bool hud, statBoard, relations, coins;
    };
    // The relations board shows at stage 4 alone, and the stat board is missing only at stage 0.
    const std::vector<Case> shipped = {
        {0, true, false, false, true}, {1, true, true, false, true}, {3, true, true, false, true},
        {4, true, true, true, true},   {5, true, true, false, true},
    };
    auto hud = makeHud();
    for (const auto& c : shipped) {
        atStage(c.stage);
        hud->update();
        EXPECT_EQ(hud->visible, c.hud) << c.stage;
        EXPECT_EQ(hud->topLeftBoard->visible, c.statBoard) << c.stage;
        EXPECT_EQ(hud->relationsBoard->visible, c.relations) << c.stage;
        EXPECT_EQ(hud->coinLabels[2]->visible, c.coins) << c.stage;
        EXPECT_TRUE(hud->menuButton->visible);
    }

    Config::ShowCoinsOnElder = false;
    // The order matters: stage 3 leaves the coins as they were, stage 4 hides them, and stages 5
    // and 0 keep them hidden because neither writes their visibility. Starting at 5 would give a
    // different result.
    for (const auto& [stage, coins] : std::vector<std::pair<double, bool>>{{3, true}, {4, false}, {5, false}, {0, false}}) {
        atStage(stage);
        hud->update();
        for (const auto& coin : hud->coinLabels)
            EXPECT_EQ(coin->visible, coins) << "only the elder stage sets them: " << stage;
    }

    Config::ShowHudOnIntro = false;
    Config::IntroRemoveTopLeftBoard = false;
    atStage(0);
    hud->update();
    EXPECT_FALSE(hud->visible);
    // This reads the board's own flag. With IntroRemoveTopLeftBoard off it stays true, although
    // the hidden HUD around it keeps the board off the screen.
    EXPECT_TRUE(hud->topLeftBoard->visible);
}

TEST_F(HUDTest, TheCoinRowSlidesAwayOnceAndBackOnlyAfterItWentAway)
{
    auto hud = makeHud();
    hud->update();
    const double rest = hud->coinLabels[0]->y;
    // 768 less half the 90 high icon and a margin of 30 puts the row at 693.
    EXPECT_EQ(rest, 768 - 45 - 30);
    hud->unHideCoins();
    advance(1000);
    EXPECT_EQ(hud->coinLabels[0]->y, rest) << "nothing to bring back";

    hud->hideCoins();
    advance(1);
    // Repeating the call while the slide is running must not alter where the coins end, which
    // stays 793.
    hud->hideCoins();
    EXPECT_TRUE(hud->hidden);
    advance(350);
    EXPECT_EQ(hud->coinLabels[0]->y, 768 + 25);
    // At 351 ms the fifth coin has not started yet: its turn comes 4 * 0.1 s = 400 ms after the
    // first.
    EXPECT_LT(hud->coinLabels[4]->y, 768 + 25) << "each coin 0.1 s after the one before";
    advance(500);
    for (const auto& coin : hud->coinLabels)
        EXPECT_EQ(coin->y, 768 + 25);

    hud->unHideCoins();
    EXPECT_FALSE(hud->hidden);
    advance(1000);
    for (const auto& coin : hud->coinLabels)
        EXPECT_DOUBLE_EQ(coin->y, rest);
}

TEST_F(HUDTest, TheRowsBoardsAndMenuButtonFollowTheWindowEdges)
{
    for (const double side : {0.0, 100.0}) {
        Main::extraBits = side;
        auto hud = makeHud();
        // The steps of 150 are the same for both side widths. The coin row keeps its place in the
        // design space, while the boards and the menu button move out with the window edges.
        const double lefts[] = {152, 302, 452, 602, 752};
        for (std::size_t i = 0; i < 5; ++i) {
            EXPECT_EQ(hud->coinLabels[i]->get_left(), lefts[i]) << side;
            EXPECT_EQ(hud->coinLabels[i]->get_top(), 768 - 90 - 30);
        }
        EXPECT_EQ(hud->coinLabels[3]->property, "Honesty") << "in the order of CoinLabels";
        EXPECT_NEAR(hud->menuButton->get_right(), 1024 + side - 30, 1e-9);
        // Scaling to 0.8 about the centre takes a tenth of the height off the top, so 9 here means
        // an unscaled height of 90. The right edge above is measured after scaling.
        EXPECT_NEAR(hud->menuButton->get_top(), 30 + 9, 1e-9) << "scaled to 0.8 about its centre";
        EXPECT_EQ(hud->menuButton->get_scale(), 0.8);
        EXPECT_NEAR(hud->topLeftBoard->get_left(), 30 - side, 1e-9);
        EXPECT_NEAR(hud->topLeftBoard->get_top(), 30, 1e-9);
        EXPECT_NEAR(hud->relationsBoard->get_left(), 60 - side, 1e-9);
        EXPECT_EQ(hud->relationsBoard->y, hud->topLeftBoard->y + 55);
        hud->menuButtonPressed(false);
        // The cover has to span the side strips too: with a side of 100 it runs from -100 to 1124.
        EXPECT_EQ(hud->greyBox->get_left(), -side);
        EXPECT_EQ(hud->greyBox->get_right(), 1024 + side);
        EXPECT_EQ(hud->greyBox->height(), 768);
        hud->removeAndKill();
    }

    // Coins on the arc do not shift the row when the window changes.
    Main::extraBits = 0;
    auto hud = makeHud();
    hud->update();
    Game::monster->properties["Kindness"] = 99;
    hud->coinLabels[4]->drawCoins();
    advance(5000);
    Main::extraBits = 50;
    hud->resize();
    // Measured on the icon rather than the whole display, because drawn coins can widen the
    // display's bounds.
    EXPECT_EQ(hud->coinLabels[4]->graphic->getBounds(hud.get()).x, 752);
    EXPECT_NEAR(hud->menuButton->get_right(), 1044, 1e-9);
}

TEST_F(HUDTest, TheMenuFadesToBlackCallsTheShellAndFadesBackOnResume)
{
    auto hud = makeHud();
    hud->update();
    auto venueSpot = Game::canvas[Game::sceneLayer]->addChild(std::make_shared<pim::GreyBox>(100, 100));
    venueSpot->x = 500;
    venueSpot->y = 300;
    int venuePresses = 0;
    venueSpot->mouseListen([&] { ++venuePresses; });

    // The counter is static and may already hold a count, so the checks compare against this
    // starting value.
    const auto finished = RemoteSaveData::numberOfGamesFinished;
    const auto menu = centreOf(*hud->menuButton);
    // No release follows: the button acts on the press alone.
    stage->pointerDown(menu.x, menu.y);
    EXPECT_EQ(RemoteSaveData::numberOfGamesFinished, finished) << "a menu press ends no game";
    ASSERT_TRUE(hud->greyBox);
    // The last child is drawn on top, so the cover has to be last to hide the other HUD parts.
    EXPECT_EQ(hud->getChildIndex(hud->greyBox.get()), static_cast<int>(hud->numChildren()) - 1);
    advance(150);
    EXPECT_GT(hud->greyBox->alpha, 0);
    EXPECT_LT(hud->greyBox->alpha, 1);
    EXPECT_TRUE(menus.empty());
    // 320 ms after the press the fade is complete, and only then is the menu callback told, with
    // false for a press that ends no game.
    advance(170);
    EXPECT_EQ(hud->greyBox->alpha, 1);
    EXPECT_EQ(menus, std::vector<bool>{false});
    // (550, 350) is the middle of the 100 by 100 spot placed at (500, 300), so only the cover can
    // keep this press from being counted.
    stage->pointerDown(550, 350);
    EXPECT_EQ(venuePresses, 0) << "the cover catches presses";

    hud->resumeFadeBack();
    advance(320);
    EXPECT_EQ(hud->greyBox->alpha, 0);
    // Alpha 0 is not enough to let presses through; the cover must also become invisible, as the
    // next press confirms.
    EXPECT_FALSE(hud->greyBox->visible);
    stage->pointerDown(550, 350);
    EXPECT_EQ(venuePresses, 1) << "presses reach the venue again";
    const auto first = hud->greyBox;

    hud->menuButtonPressed(true); // the script key that ends the game
    EXPECT_EQ(RemoteSaveData::numberOfGamesFinished, finished + 1) << "counted before the fade";
    ASSERT_TRUE(hud->greyBox);
    EXPECT_TRUE(hud->greyBox->visible);
    EXPECT_EQ(hud->getChildIndex(hud->greyBox.get()), static_cast<int>(hud->numChildren()) - 1);
    advance(320);
    EXPECT_EQ(hud->greyBox->alpha, 1);
    EXPECT_EQ(menus, (std::vector<bool>{false, true}));
    stage->pointerDown(550, 350);
    EXPECT_EQ(venuePresses, 1) << "the cover catches presses again";
}

// A long session opens the title screen many times; the HUD keeps one
// cover, whatever the window did in between.
TEST_F(HUDTest, ManyMenuPressesKeepOneCoverThatFitsTheWindow)
{
    auto hud = makeHud();
    hud->update();
    // Counts the HUD's children that are a GreyBox; each successful cast adds 1.
    const auto covers = [&] {
        std::size_t n = 0;
        for (const auto& child : hud->children())
            n += std::dynamic_pointer_cast<pim::GreyBox>(child) != nullptr;
        return n;
    };
    for (int press = 0; press < 30; ++press) {
        // The side width cycles through 0, 50 and 100 without a resize() call, so the press itself
        // has to refit the cover. On the third press it must span -100 to 1124.
        Main::extraBits = press % 3 * 50;
        const auto menu = centreOf(*hud->menuButton);
        stage->pointerDown(menu.x, menu.y);
        advance(320);
        ASSERT_EQ(menus.size(), static_cast<std::size_t>(press) + 1);
        EXPECT_EQ(covers(), 1u) << "after press " << press + 1;
        EXPECT_EQ(hud->greyBox->alpha, 1);
        EXPECT_EQ(hud->greyBox->get_left(), -Main::extraBits);
        EXPECT_EQ(hud->greyBox->get_right(), 1024 + Main::extraBits);
        hud->resumeFadeBack();
        advance(320);
        EXPECT_FALSE(hud->greyBox->visible);
    }
}

TEST_F(HUDTest, ResumingWithoutACoverDoesNothingAndTheTeardownSilencesEverything)
{
    auto hud = makeHud();
    hud->resumeFadeBack();
    EXPECT_FALSE(hud->greyBox);

    hud->update();
    advance(600);
    const auto icon = centreOf(*hud->coinLabels[1]->graphic);
    // A release alone triggers the coin's tooltip label.
    stage->pointerUp(icon.x, icon.y);
    const auto corner = hud->topLeftBoard->graphic->getBounds(nullptr);
    // Stage 1 shows the top left board, so the click below can reach it.
    atStage(1);
    hud->update();
    click(corner.x + 172, corner.y + 40);
    EXPECT_EQ(labels, (std::vector<std::string>{"ToolTipCleverness", "ToolTipTime"}));

    // Leaves a fade running and, with the update() below, a coin redraw waiting, so the teardown
    // has both to cancel.
    hud->menuButtonPressed(false);
    hud->update(); // a coin redraw is pending
    // Set after update(), so a redraw that survived the teardown would find 10 and draw coins.
    Game::monster->properties["Ferocity"] = 10;
    // These pointers keep the two parts alive once the HUD has dropped them, so their state can
    // still be read.
    const auto ferocity = hud->coinLabels[2];
    const auto relations = hud->relationsBoard;
    hud->removeAndKill();
    EXPECT_FALSE(relations->hotspotCallback) << "the relations board is torn down, not only detached";
    EXPECT_TRUE(relations->buttons.empty());
    EXPECT_FALSE(hud->parent());
    EXPECT_EQ(hud->numChildren(), 0u);
    EXPECT_TRUE(hud->coinLabels.empty());
    EXPECT_FALSE(hud->menuButton);
    EXPECT_FALSE(hud->hotspotCallback);
    EXPECT_FALSE(hud->menuPress);
    // With the pointer empty, the fixture's TearDown does not tear this HUD down a second time.
    Game::hud.reset();
    // Outlasts both the 500 ms coin delay and the 320 ms fade, so anything still scheduled would
    // have run by now.
    advance(1000);
    EXPECT_TRUE(ferocity->coins.empty());
    EXPECT_TRUE(menus.empty()) << "the fade's end finds no callback";
}

TEST_F(HUDTest, PictureOfTheWholeHudAtTheElderStage)
{
    for (const auto& [stat, value] : std::vector<std::pair<std::string, double>>{
             {"LifeStage", 4}, {"TimeLimitElder", 400}, {"Time", 130}, {"Respect", 42}, {"Bravery", 37},
             {"Cleverness", 12}, {"Ferocity", 61}, {"Honesty", 0}, {"Kindness", 100},
             {"MonstersViewHumans", 75}, {"HumansViewMonsters", 8}})
        Game::monster->properties[stat] = value;
    auto hud = makeHud();
    hud->update();
    advance(5000);
    const auto frame = picture("hud.png", 0x6A8A5A);
    // Reads the frame at the centre of an object. A result equal to the ground colour means
    // nothing was drawn there.
    const auto at = [&](const platform::DisplayObject& o) {
        const auto c = centreOf(o);
        return frame->getPixel32(static_cast<int>(c.x), static_cast<int>(c.y));
    };
    EXPECT_NE(at(*hud->menuButton), 0xFF6A8A5Au);
    EXPECT_NE(at(*hud->topLeftBoard->graphic), 0xFF6A8A5Au);
    EXPECT_NE(at(*hud->relationsBoard->graphic), 0xFF6A8A5Au);
    for (const auto& coin : hud->coinLabels)
        EXPECT_NE(at(*coin->graphic), 0xFF6A8A5Au) << coin->property;
    // Kindness 100 is four coins of 25.
    EXPECT_EQ(hud->coinLabels[4]->coins.size(), 4u);
}

TEST_F(HUDTest, AStatWithoutPicturesStillGetsItsCoinsAndItsJar)
{
    // Both lists are set before makeHud, since the displays and jars are already there when it
    // returns.
    Config::CoinLabels = {"Bravery", "Strength"};
    Config::BroodlingJars = {"Strength"};
    Game::monster->properties["Strength"] = 31;
    auto hud = makeHud();
    ASSERT_EQ(hud->coinLabels.size(), 2u);
    ASSERT_EQ(hud->bottles.size(), 1u);
    EXPECT_FALSE(hud->coinLabels[1]->graphic->clip->bitmapData);
    EXPECT_FALSE(hud->bottles[0]->bottleGraphic->clip->bitmapData);
    EXPECT_EQ(hud->bottles[0]->label->get_text(), "31%");
    hud->update();
    advance(600);
    // 31 gives the two coins of 30 and one more for the remaining 1.
    EXPECT_EQ(hud->coinLabels[1]->coins.size(), 3u);
    // The step is the usual 150, an icon of 90 and a gap of 60, so a missing picture does not pull
    // the row together.
    EXPECT_EQ(hud->coinLabels[1]->graphic->getBounds(hud.get()).x,
              hud->coinLabels[0]->graphic->getBounds(hud.get()).x + 90 + 60);
    // Empties the diagnostics before teardown, since this test deliberately uses a stat that has
    // no pictures.
    platform::Diagnostics::clear();
}

TEST_F(HUDTest, PictureOfTheHudInAWideWindowWithAStampAndTheCoinsAway)
{
    // The shell shifts the design space right by the side width in a window wider than 4:3.
    Main::extraBits = 100;
    // 1224 is 1024 plus 100 on each side. The layers move from the fixture's stage to this one,
    // and Game::canvas keeps pointing at them.
    auto wide = platform::Stage::create(1224, 768);
    auto space = wide->addChild(std::make_shared<pim::WSprite>());
    space->x = 100;
    for (const auto& layer : Game::canvas)
        space->addChild(layer);
    Game::monster->properties["LifeStage"] = 1;
    Game::monster->properties["Respect"] = -12;
    auto hud = makeHud();
    hud->update();
    hud->hideCoins();
    Game::monster->properties["Honesty"] = 56;
    advance(600);
    Snipe::create(true, "Honesty +56");
    advance(1200);
    platform::HeadlessScreen screen(1224, 768);
    screen.renderer().background = 0x6A8A5A;
    const auto frame = screen.render(*wide);
    frame->savePNG(std::filesystem::path(HATCHLING_PICTURES) / "hud-wide.png");
    const auto menu = hud->menuButton->getBounds(nullptr);
    // In stage coordinates the shift of 100 is added: 1024 + 100 - 30 + 100 = 1194. The left board
    // likewise comes to 30 - 100 + 100 = 30.
    EXPECT_NEAR(menu.right(), 1224 - 30, 1e-9);
    EXPECT_NEAR(hud->topLeftBoard->getBounds(nullptr).x, 30, 1e-9);
    EXPECT_EQ(hud->coinLabels[3]->parent().get(), &snipeLayer()) << "the changed coin is raised";
    // The fixture's TearDown empties only its own stage, so the layers moved here are detached by
    // hand.
    space->removeChildren();
}

// Values the game never writes itself: restored virtues far outside their
// range, and stats that a script made by dividing 0 by 0.
TEST_F(HUDTest, CoinsStayWithinTheVirtuesRangeAndANonNumberCountsAsZero)
{
    // -4294957296 is 10000 once cut to 32 bits.
    writeStored("tavCloudSave.txt", R"({"monsterStats": {"properties":
        {"LifeStage": 1, "Bravery": 100000, "Cleverness": 2e9, "Kindness": 30, "Satiation": 40,
         "Honesty": -4294957296, "Ferocity": -4294967196}}})");
    RemoteSaveData progress;
    RemoteSaveData::loadData([](bool read) { EXPECT_TRUE(read); });
    // Made again after the load, because the creature from SetUp was created before the stored
    // values were read.
    Game::monster = std::make_shared<Creature>();
    Config::BroodlingJars = {"Satiation"};
    auto hud = makeHud();
    hud->update();
    advance(600);
    // Lists the worths of one virtue's coins in their stored order, taken from the coin names. An
    // unknown virtue is reported as a failure, since the empty list alone would satisfy the checks
    // that expect no coins.
    const auto coinsOf = [&](const std::string& virtue) {
        for (const auto& display : hud->coinLabels)
            if (display->property == virtue) {
                std::vector<std::string> worths;
                for (const auto& coin : display->coins)
                    worths.push_back(coin->name);
                return worths;
            }
        ADD_FAILURE() << virtue;
        return std::vector<std::string>{};
    };
    // Four coins of 25 make 100, the most a virtue may show, so 100000 and 2e9 both end here.
    const std::vector<std::string> top = {"25", "25", "25", "25"};
    EXPECT_EQ(coinsOf("Bravery"), top);
    EXPECT_EQ(coinsOf("Cleverness"), top);
    EXPECT_EQ(coinsOf("Kindness"), (std::vector<std::string>{"25", "5"}));
    EXPECT_TRUE(coinsOf("Honesty").empty());
    // Cut to 32 bits, -4294967196 would become 100 and show four coins; held to the range as a
    // number it counts as 0.
    EXPECT_TRUE(coinsOf("Ferocity").empty());
    ASSERT_EQ(hud->bottles.size(), 1u);
    EXPECT_EQ(hud->bottles[0]->label->get_text(), "40%");

    // Neither Cakes nor Bones is set, so each quotient is 0 / 0 and the three stats become NaN.
    Game::monster->applyEffects("Satiation=Cakes/Bones Kindness=Cakes/Bones Cleverness=Cakes/Bones");
    ASSERT_TRUE(std::isnan(Game::monster->fetch("Satiation")));
    ASSERT_TRUE(std::isnan(Game::monster->fetch("Kindness")));
    hud->update();
    EXPECT_EQ(hud->bottles[0]->label->get_text(), "0%");
    ASSERT_TRUE(hud->bottles[0]->floatText);
    // The change is worked out from the cleaned value: 0 - 40 = -40, where NaN would have spread
    // into the text.
    EXPECT_EQ(hud->bottles[0]->floatText->clip->get_text(), "Satiation -40%");
    advance(600);
    EXPECT_TRUE(coinsOf("Kindness").empty());
    EXPECT_TRUE(coinsOf("Cleverness").empty());
    // Bravery was not in the effects, so its coins stay as they were.
    EXPECT_EQ(coinsOf("Bravery"), top);
}
