/*
 * Checks how a HUD display pays out one creature property in coins, and how the display moves
 * between the HUD and the layer above it. The tests write the property into Game::monster, call
 * drawCoins through redraw, then step the clock and compare positions, parents and coin objects.
 * Drawing depends on two globals, Game::monster and Game::hud, so the last test takes each away in
 * turn. Timing matters throughout: coins need time to settle, and a display raised by a change
 * goes back 3000 ms after it.
 */
#include "ui/HudFixture.h"

#include "pim/CachedSprite.h"
#include "platform/PictureCache.h"
#include "ui/CoinDisplay.h"

#include <cmath>
#include <numbers>

// Holds its own pointer to the HUD, so a test can clear Game::hud and still inspect the display
// and its parent.
class CoinDisplayTest : public HudFixture {
protected:
    std::shared_ptr<HUD> hud;
    std::shared_ptr<CoinDisplay> bravery;

    void SetUp() override
    {
        HudFixture::SetUp();
        hud = makeHud();
        hud->update();
        bravery = hud->coinLabels.at(0);
        ASSERT_EQ(bravery->property, "Bravery");
    }

    void redraw(double value)
    {
        // Writes straight into the property map and draws in the same call, so a test can look at
        // the new coins before any time has passed. Game::monster must be set, since it is
        // dereferenced here.
        Game::monster->properties["Bravery"] = value;
        bravery->drawCoins();
    }

    // A coin's name is its worth in digits, so the names in list order show both the split and its
    // sequence.
    static std::vector<std::string> worths(const std::vector<std::shared_ptr<pim::CachedSprite>>& coins)
    {
        std::vector<std::string> names;
        for (const auto& c : coins)
            names.push_back(c->name);
        return names;
    }

    // Expected resting place of coin i out of n, on a circle of radius 57 around (-3, 0) in the
    // display's own space. Neighbours stand 15 degrees apart and the arc is centred on 97.5
    // degrees: a single coin rests at 97.5, about (-10.4, 56.5). y grows downwards, so a positive
    // sine lies below the icon, and coin 0 is the leftmost.
    static platform::Point slot(std::size_t i, std::size_t n)
    {
        const double theta = (90 + 7.5 * static_cast<double>(n) - 15 * static_cast<double>(i)) * std::numbers::pi / 180;
        return {-3 + 57 * std::cos(theta), 57 * std::sin(theta)};
    }
};

TEST_F(CoinDisplayTest, TheRoundedValueIsPaidOutLargestCoinsFirstOnAnArcUnderTheIcon)
{
    struct Case {
        double value;
        std::vector<std::string> coins;
    };
    // The cases run on one display, so each starts from the coins of the one before. 12.5 rounds
    // up to 13, which is 5+5+1+1+1, while 4.49 rounds down to 4. Zero and negative values give no
    // coins.
    const std::vector<Case> cases = {
        {37, {"25", "5", "5", "1", "1"}},
        {100, {"25", "25", "25", "25"}},
        {12.5, {"5", "5", "1", "1", "1"}},
        {4.49, {"1", "1", "1", "1"}},
        {0, {}},
        {30, {"25", "5"}},
        {-8, {}},
    };
    for (const auto& c : cases) {
        redraw(c.value);
        // Lets moving coins come to rest, because the positions below are compared to within 1e-9.
        advance(2500);
        EXPECT_EQ(worths(bravery->coins), c.coins) << c.value;
        for (std::size_t i = 0; i < bravery->coins.size(); ++i) {
            const auto& coin = bravery->coins[i];
            const auto at = slot(i, bravery->coins.size());
            EXPECT_NEAR(coin->x, at.x, 1e-9) << c.value << " coin " << i;
            EXPECT_NEAR(coin->y, at.y, 1e-9) << c.value << " coin " << i;
            EXPECT_EQ(coin->clip->bitmapData, platform::PictureCache::get(CoinDisplay::coinPicture(std::stoi(coin->name))));
            EXPECT_EQ(coin->parent().get(), bravery.get());
        }
    }
    // 37: 127.5 degrees down to 67.5 in steps of 15.
    EXPECT_NEAR(slot(0, 5).x, -3 + 57 * std::cos(127.5 * std::numbers::pi / 180), 1e-12);
    EXPECT_EQ(CoinDisplay::coinPicture(25), "img/ui/coin UI/gold coin.png");
    EXPECT_EQ(CoinDisplay::coinPicture(5), "img/ui/coin UI/silver coin.png");
    EXPECT_EQ(CoinDisplay::coinPicture(1), "img/ui/coin UI/copper coin.png");
}

TEST_F(CoinDisplayTest, CoinsThatStayGlideToTheirNewSlotsNewOnesDropInAndSurplusOnesFall)
{
    redraw(37);
    advance(2500);
    // A copy of the list, not a reference, so that the same coin objects can be looked up after
    // the redraw.
    const auto before = bravery->coins;
    redraw(42);
    ASSERT_EQ(worths(bravery->coins), (std::vector<std::string>{"25", "5", "5", "5", "1", "1"}));
    // 37 to 42 adds one silver. The gold and both old silvers keep their index, the new silver
    // takes index 3, and the two coppers move from 3 and 4 to 5 and 6 in counting from one.
    EXPECT_EQ(bravery->coins[0], before[0]);
    EXPECT_EQ(bravery->coins[1], before[1]);
    EXPECT_EQ(bravery->coins[2], before[2]);
    EXPECT_EQ(bravery->coins[4], before[3]);
    EXPECT_EQ(bravery->coins[5], before[4]);
    EXPECT_LE(bravery->coins[3]->y, -1000) << "the new silver drops in from far above";
    EXPECT_GT(bravery->coins[3]->y, -1051);
    EXPECT_TRUE(bravery->garbageCoins.empty()) << "nothing falls";
    advance(2500);
    for (std::size_t i = 0; i < 6; ++i) {
        EXPECT_NEAR(bravery->coins[i]->x, slot(i, 6).x, 1e-9) << i;
        EXPECT_NEAR(bravery->coins[i]->y, slot(i, 6).y, 1e-9) << i;
    }

    const auto six = bravery->coins;
    advance(600); // past the return of the last redraw
    redraw(0);
    EXPECT_TRUE(bravery->coins.empty());
    EXPECT_EQ(bravery->garbageCoins, six) << "every coin falls away";
    // After 700 ms the fallen coins stand still at y 400 but remain children of the display. They
    // are detached by the next redraw, not by the end of their fall.
    advance(700);
    for (const auto& c : six) {
        EXPECT_EQ(c->y, 400);
        EXPECT_EQ(c->parent().get(), bravery.get());
    }
    EXPECT_EQ(bravery->parent().get(), &snipeLayer()) << "still raised";
    redraw(1);
    for (const auto& c : six)
        EXPECT_FALSE(c->parent()) << "the fallen coins go at the next redraw";
    EXPECT_TRUE(bravery->garbageCoins.empty());
}

TEST_F(CoinDisplayTest, AChangeRaisesTheDisplayAboveTheDialogueForTheReHideDelay)
{
    const double y = bravery->y, x = bravery->x;
    redraw(12.6);
    EXPECT_EQ(bravery->oldValue, 13);
    EXPECT_EQ(bravery->parent().get(), &snipeLayer());
    EXPECT_EQ(bravery->x, x) << "the layers share one space";
    EXPECT_EQ(bravery->y, y);
    // The raise lasts 3000 ms from the redraw: at 2990 the display is still on the upper layer, at
    // 3000 it is back in the HUD.
    advance(2990);
    EXPECT_EQ(bravery->parent().get(), &snipeLayer());
    advance(10);
    EXPECT_EQ(bravery->parent(), hud);
    EXPECT_EQ(hud->getChildIndex(bravery.get()), static_cast<int>(hud->numChildren()) - 1) << "on top";

    redraw(13.4); // also 13
    EXPECT_EQ(bravery->parent(), hud) << "an unchanged rounded value raises nothing";
    EXPECT_EQ(worths(bravery->coins), (std::vector<std::string>{"5", "5", "1", "1", "1"}));
}

TEST_F(CoinDisplayTest, WhileTheRowIsAwayAChangedDisplayComesUpAndGoesAwayAgain)
{
    hud->hideCoins();
    advance(1000);
    EXPECT_EQ(bravery->y, 768 + 25);
    redraw(7);
    advance(90);
    EXPECT_EQ(bravery->y, 768 + 25) << "it waits 0.1 s";
    // 430 ms after the redraw the raised display has reached its place at y 693.
    advance(340);
    EXPECT_NEAR(bravery->y, 768 - 45 - 30, 1e-9);
    EXPECT_EQ(bravery->parent().get(), &snipeLayer());
    const auto icon = centreOf(*bravery->graphic);
    stage->pointerDown(icon.x, icon.y);
    stage->pointerUp(icon.x, icon.y);
    EXPECT_TRUE(labels.empty()) << "raised, it takes no presses";

    // 3130 ms after the redraw the display is back in the HUD, and it then needs time to slide
    // down to the hidden row.
    advance(2700);
    EXPECT_EQ(bravery->parent(), hud);
    advance(400);
    EXPECT_EQ(bravery->y, 768 + 25) << "the row is still away";
    EXPECT_EQ(hud->coinLabels[1]->y, 768 + 25) << "the others never moved";

    hud->unHideCoins();
    advance(1000);
    const auto back = centreOf(*bravery->graphic);
    stage->pointerUp(back.x, back.y);
    EXPECT_EQ(labels, std::vector<std::string>{"ToolTipBravery"}) << "a release is enough";
}

TEST_F(CoinDisplayTest, NothingIsDrawnWithoutACreatureOrAHudAndALateReturnDoesNothing)
{
    // Only the global is cleared. The display keeps its parent, but the redraw leaves oldValue at
    // 0, so the same value 20 still counts as a change once the HUD is back.
    Game::hud.reset();
    redraw(20);
    EXPECT_EQ(bravery->oldValue, 0);
    EXPECT_TRUE(bravery->coins.empty());
    EXPECT_EQ(bravery->parent(), hud);

    Game::hud = hud;
    redraw(20);
    EXPECT_EQ(bravery->oldValue, 20);
    bravery->removeAndKill();
    redraw(45); // a redraw the HUD set before the teardown comes due
    // Long enough for the return set by the redraw to 20 to come due. It must not put the dead
    // display back into the HUD.
    advance(3000);
    EXPECT_FALSE(bravery->parent()) << "torn down, it stays gone";
    EXPECT_EQ(bravery->oldValue, 20);

    auto kindness = hud->coinLabels.back();
    Game::monster.reset();
    // Calls drawCoins directly, because redraw would dereference the creature that was just
    // cleared.
    kindness->drawCoins();
    EXPECT_TRUE(kindness->coins.empty());
}
