/*
 * Checks the stamps that pop up at the window's sides when a stat changes. Snipe::create() queues
 * a stamp in static state shared by all of them: the waiting list, the count numActive and the
 * next spot. The delay grows with the number still waiting, and a stamp takes its spot, plays its
 * sound and joins the layer only when it shows. It then scales in, rests, fades and removes
 * itself, while its edge is held to the window's side. The later tests read pixels to prove that
 * captions stay inside the stamp's rim and inside the window.
 */
#include "ui/HudFixture.h"

#include "Main.h"
#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "platform/PictureCache.h"
#include "ui/Snipe.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace {

// Gives null when the child is not a Snipe; the index must be below the layer's child count.
std::shared_ptr<Snipe> stampAt(const pim::WSprite& layer, std::size_t i)
{
    return std::dynamic_pointer_cast<Snipe>(layer.getChildAt(i));
}

} // namespace

class SnipeTest : public HudFixture {};

TEST_F(SnipeTest, StampsQueuedTogetherShowAThirdOfTheDelayApartAtSuccessiveSpots)
{
    // Every time in these tests is worked out from this half second, so another setting stops the
    // test here instead of failing at each step.
    ASSERT_EQ(Config::SnipeDelay, 0.5);
    // Only the caption starting with "H" is queued as negative.
    for (const char* caption : {"Bravery +1", "Kindness +2", "Honesty -1"})
        Snipe::create(caption[0] != 'H', caption);
    EXPECT_EQ(Snipe::numActive, 3);

    struct Step {
        double at;
        std::size_t shown;
    };
    double now = 0;
    // The stamps are due at 500, 666.7 and 833.3 ms, a third of 500 apart. Each pair of steps lies
    // on either side of one of these moments, in whole milliseconds.
    for (const Step step : {Step{499, 0}, {500, 1}, {666, 1}, {667, 2}, {832, 2}, {833, 3}}) {
        // Steps hold absolute times while advance() takes a span, so only the difference is
        // passed.
        advance(step.at - now);
        now = step.at;
        EXPECT_EQ(snipeLayer().numChildren(), step.shown) << step.at;
        EXPECT_EQ(Snipe::waiting.size(), 3 - step.shown) << step.at;
    }
    EXPECT_EQ(Snipe::numActive, 0);
    const double ys[] = {70, 230, 390};
    const bool right[] = {false, true, false};
    for (std::size_t i = 0; i < 3; ++i) {
        const auto stamp = stampAt(snipeLayer(), i);
        EXPECT_EQ(stamp->spot.y, ys[i]) << i;
        // 512 is the middle of the 1024-wide stage, so this tells the right side from the left.
        EXPECT_EQ(stamp->get_centerX() > 512, right[i]) << i;
    }
}

TEST_F(SnipeTest, AStampQueuedLaterCountsOnlyThoseStillWaitingAndTheDiceAddTheirTime)
{
    Snipe::create(true, "Bravery +1");
    Snipe::create(true, "Bravery +1");
    advance(500);
    // The first stamp has shown and no longer counts. With one waiting, this one is due 667 ms
    // from now, at 1167 in all, while the second shows at 667 in all.
    Snipe::create(true, "Bravery +1"); // one still waits: 500 + 167
    advance(666);
    EXPECT_EQ(snipeLayer().numChildren(), 2u) << "only the second one has shown so far";
    advance(1);
    EXPECT_EQ(snipeLayer().numChildren(), 3u);

    Game::showTheDice = true;
    Snipe::create(false, "Ferocity -1");
    // Nothing else waits, so the delay is the plain 500 ms plus 800 for the dice: still queued at
    // 1299, shown at 1300.
    advance(1299);
    EXPECT_EQ(Snipe::waiting.size(), 1u);
    advance(1);
    EXPECT_TRUE(Snipe::waiting.empty()) << "SnipeDelay + DiceOnScreenTime";
}

TEST_F(SnipeTest, AStampTornDownBeforeItShowsNeverShowsAndHoldsUpNoOther)
{
    auto early = Snipe::create(true, "Bravery +1");
    Snipe::create(true, "Kindness +1"); // shows at 667
    // Teardown before showing has to take the stamp off the waiting list and out of numActive at
    // once, because the next create() works out its delay from what is left.
    early->removeAndKill();
    EXPECT_EQ(Snipe::numActive, 1);
    EXPECT_EQ(Snipe::waiting.size(), 1u);
    Snipe::create(true, "Honesty +1"); // counts only the one still waiting: 667 as well
    // The removed stamp would have shown at 500, so an empty layer here proves that its timer no
    // longer brings it up.
    advance(666);
    EXPECT_EQ(snipeLayer().numChildren(), 0u);
    advance(1);
    ASSERT_EQ(snipeLayer().numChildren(), 2u);
    EXPECT_EQ(stampAt(snipeLayer(), 0)->textToDisplay, "Kindness +1");
    // Spots are handed out on showing, not on queueing, so the first stamp to appear still gets
    // the first spot.
    EXPECT_EQ(stampAt(snipeLayer(), 0)->spot.y, 70) << "the torn-down stamp took no spot";
    EXPECT_FALSE(early->parent());
    EXPECT_TRUE(early->done);
    EXPECT_EQ(Snipe::numActive, 0);
}

TEST_F(SnipeTest, TheSpotsCycleDownBothSidesAndRunOnAcrossTheCycle)
{
    struct Case {
        bool smallScreen;
        std::vector<double> ys;
        std::vector<bool> right;
    };
    // The large layout has six spots and the small one four, and sides alternate in both. Each
    // list is one stamp longer than its cycle, so its last entry repeats the first.
    const std::vector<Case> cases = {
        {false, {70, 230, 390, 70, 230, 390, 70}, {false, true, false, true, false, true, false}},
        {true, {70, 390, 390, 70, 70}, {false, true, false, true, false}},
    };
    for (const auto& c : cases) {
        Main::isSmallScreen = c.smallScreen;
        // The next spot is static and outlives the stamps, so each layout has to start again from
        // the first.
        Snipe::nextLocation = 0;
        for (std::size_t i = 0; i < c.ys.size(); ++i) {
            auto stamp = Snipe::create(true, "Bravery +1");
            // Each stamp shows before the next is queued, so every one waits just the plain delay.
            advance(500);
            EXPECT_EQ(stamp->spot.y, c.ys[i]) << c.smallScreen << " stamp " << i;
            EXPECT_EQ(stamp->get_centerX() > 512, c.right[i]) << c.smallScreen << " stamp " << i;
        }
        // Seven stamps over six spots, or five over four, leave the next spot at 1, so the index
        // wraps instead of growing.
        EXPECT_EQ(Snipe::nextLocation, 1);
    }
}

TEST_F(SnipeTest, RelationCaptionsTakeThreeLinesAndEachKindPlaysItsSound)
{
    struct Case {
        bool positive;
        std::string caption;
        std::string sound;
        int lines;
        std::string shown;
    };
    // A relation name that opens the caption becomes three lines ending in a blank. With " +5"
    // after it that gives two blanks, and with "\nMAXED!" one blank before the break. A name
    // further along stays as it is. The falling HumansViewMonsters case has its own sound, the
    // other falling ones share RegardDown.
    const std::vector<Case> cases = {
        {true, "MonstersViewHumans +5", "RegardUp", 3, "Monsters\nview\nHumans  +5"},
        {false, "HumansViewMonsters -3", "ElderDown", 3, "Humans\nview\nMonsters  -3"},
        {true, "HumansViewMonsters\nMAXED!", "RegardUp", 4, "Humans\nview\nMonsters \nMAXED!"},
        {false, "Ferocity -2", "RegardDown", 1, "Ferocity -2"},
        {false, "Can't Afford That!", "RegardDown", 1, "Can't Afford That!"},
        {true, "Bravery +1 MonstersViewHumans", "RegardUp", 1, "Bravery +1 MonstersViewHumans"},
    };
    for (const auto& c : cases) {
        auto stamp = Snipe::create(c.positive, c.caption);
        advance(500);
        EXPECT_EQ(lastSound(), c.sound) << c.caption;
        EXPECT_TRUE(Main::snipeChannel) << "on the stamps' own channel";
        EXPECT_FALSE(Main::clickChannel);
        ASSERT_TRUE(stamp->clip) << c.caption;
        EXPECT_EQ(stamp->clip->textField->numLines(), c.lines) << c.caption;
        std::string shown = stamp->clip->get_text();
        // The text field may part its lines with carriage returns, so they are made newlines
        // before comparing.
        std::replace(shown.begin(), shown.end(), '\r', '\n');
        EXPECT_EQ(shown, c.shown) << c.caption;
        EXPECT_EQ(stamp->textToDisplay, c.caption) << "the caption itself is kept";
        EXPECT_EQ(stamp->picture->clip->bitmapData,
                  platform::PictureCache::get(c.positive ? "img/snipes/positive.png" : "img/snipes/negative.png"));
    }
}

TEST_F(SnipeTest, TheOuterTenUnitsLieBeyondTheWindowEdgeOnEveryFrame)
{
    // The window reaches 100 units past the stage on each side, so with the outer 10 hidden the
    // left edge belongs at -100 - 10 = -110 and the right one at 1024 + 100 + 10 = 1134.
    Main::extraBits = 100;
    auto left = Snipe::create(true, "Bravery +1");
    auto right = Snipe::create(false, "Kindness -1");
    advance(667);
    // Scale and tilt both change how far a stamp reaches, so its place has to be corrected on each
    // frame and not just once at the end.
    for (int frame = 0; frame < 40; ++frame) {
        platform::EventLoop::instance().advanceFrames(1); // through the scale-in and beyond
        EXPECT_NEAR(left->get_left(), -110, 1e-6) << frame;
        EXPECT_NEAR(right->get_right(), 1134, 1e-6) << frame;
    }
    EXPECT_EQ(left->spot.y, 70);
    EXPECT_EQ(right->spot.y, 230);
    Main::extraBits = 0; // the window narrowed
    platform::EventLoop::instance().advanceFrames(1);
    EXPECT_NEAR(right->get_right(), 1034, 1e-6);
    EXPECT_GE(left->rotation, -35);
    EXPECT_LT(left->rotation, 35);
}

TEST_F(SnipeTest, AStampPopsInRestsFadesAndIsGoneEightSecondsAfterShowing)
{
    auto stamp = Snipe::create(true, "Bravery +1");
    advance(500);
    EXPECT_LT(stamp->scaleX, 0.2) << "the scale-in starts from nothing";
    EXPECT_FALSE(stamp->mouseEnabled);
    EXPECT_FALSE(stamp->mouseChildren);
    // The caption sits on the middle of the picture, whose corner is the origin.
    EXPECT_EQ(stamp->picture->x, 0);
    EXPECT_EQ(stamp->picture->y, 0);
    // Measured in the stamp's own space, where its tilt and its current scale have no effect.
    const auto p = stamp->picture->getBounds(stamp.get()), t = stamp->clip->getBounds(stamp.get());
    EXPECT_NEAR(p.x + p.width / 2, t.x + t.width / 2, 1e-6);
    EXPECT_NEAR(p.y + p.height / 2, t.y + t.height / 2, 1e-6);

    advance(540); // a frame or two past SnipeBounceInTime
    EXPECT_DOUBLE_EQ(stamp->get_scale(), 1);
    EXPECT_EQ(stamp->alpha, 1);
    // From the moment of showing, the checks fall at 540, 4940, 6440, 7980 and 8040 ms: full size,
    // still opaque, half faded, nearly gone, removed.
    advance(4400);
    EXPECT_EQ(stamp->alpha, 1) << "resting for SnipeOnscreenTime";
    advance(1500);
    EXPECT_GT(stamp->alpha, 0);
    EXPECT_LT(stamp->alpha, 1);
    advance(1540);
    EXPECT_EQ(stamp->parent().get(), &snipeLayer());
    EXPECT_FALSE(stamp->done);
    advance(60);
    EXPECT_FALSE(stamp->parent());
    EXPECT_TRUE(stamp->done);
}

// The longest captions the game makes, the four-line relation stamps and the
// shop's, keep within the stamp's dashed rim, their white outline included:
// the stamp still lies 18 pixels beyond every pixel of their letters, each way.
TEST_F(SnipeTest, EveryCaptionKeepsWithinTheRimOfItsStamp)
{
    Main::extraBits = 0;
    for (const auto& [positive, caption] : std::vector<std::pair<bool, std::string>>{
             {false, "HumansViewMonsters -10"}, {true, "MonstersViewHumans +10"},
             {true, "HumansViewMonsters\nMAXED!"}, {false, "MonstersViewHumans\nZEROED!"},
             {false, "Can't Afford That!"}, {true, "Cleverness +10"}, {false, "Fulfillment\nZEROED!"}}) {
        auto stamp = Snipe::create(positive, caption);
        advance(3000);
        ASSERT_TRUE(stamp->clip) << caption;
        const auto& card = *stamp->picture->clip->bitmapData;
        const auto& letters = *stamp->clip->bitmap->bitmapData;
        // The picture lies at the stamp's origin, so the caption's offset plus its bitmap's
        // offset, rounded to whole pixels, turns a letter pixel into a picture pixel.
        const int dx = static_cast<int>(std::lround(stamp->clip->x + stamp->clip->bitmap->x));
        const int dy = static_cast<int>(std::lround(stamp->clip->y + stamp->clip->bitmap->y));
        // A point off the picture counts as clear, so letters too near its border fail as well.
        // The range is tested first, which keeps getPixel32 within the bitmap.
        const auto opaque = [&](int x, int y) {
            return x >= 0 && y >= 0 && x < card.width() && y < card.height() && (card.getPixel32(x, y) >> 24) > 128;
        };
        int outside = 0;
        for (int y = 0; y < letters.height(); ++y)
            for (int x = 0; x < letters.width(); ++x) {
                if ((letters.getPixel32(x, y) >> 24) <= 128)
                    continue;
                const int px = x + dx, py = y + dy;
                // Adds one for each letter pixel that lacks solid stamp 18 pixels away in at least
                // one of the four directions.
                outside += !(opaque(px - 18, py) && opaque(px + 18, py) && opaque(px, py - 18) && opaque(px, py + 18));
            }
        EXPECT_EQ(outside, 0) << caption << ": letters this close to the stamp's edge";
        stamp->removeAndKill();
    }
}

// A stamp turns about its top-left corner, so at the top spots a tilt lifts its
// far end past the window's top edge, and at the bottom spots past its bottom.
// At either end of the tilt, on every spot, every letter of the longest
// captions stays in the window with the stamp's rim around it.
TEST_F(SnipeTest, NoCaptionReachesPastTheWindowsTopOrBottomEdge)
{
    Main::extraBits = 0;
    const std::vector<std::pair<bool, std::string>> captions = {
        {true, "MonstersViewHumans +10"}, {false, "HumansViewMonsters\nZEROED!"}, {false, "Can't Afford That!"}};
    for (const auto& [positive, caption] : captions)
        for (const double tilt : {-35.0, -20.0, 0.0, 20.0, 34.99})
            for (int spot = 0; spot < 6; ++spot) {
                Snipe::nextLocation = spot;
                auto stamp = Snipe::create(positive, caption);
                advance(500);
                // Set only after showing, in place of the tilt the stamp got for itself; the
                // frames that follow then settle its position for this angle. 34.99 stands in for
                // the upper end, which the tilt stays below.
                stamp->rotation = tilt;
                advance(600); // the scale-in has settled
                const double spotY = Snipe::locations()[static_cast<std::size_t>(spot)].y;
                const auto& letters = *stamp->clip->bitmap->bitmapData;
                // Starting from reversed extremes lets the first solid pixel set both values.
                double top = 1e9, bottom = -1e9;
                for (int y = 0; y < letters.height(); ++y)
                    for (int x = 0; x < letters.width(); ++x)
                        if ((letters.getPixel32(x, y) >> 24) > 128) {
                            // The half pixel gives the pixel's centre, which is then carried
                            // through tilt and scale to stage coordinates.
                            const auto at = stamp->clip->bitmap->localToGlobal({x + 0.5, y + 0.5});
                            top = std::min(top, at.y), bottom = std::max(bottom, at.y);
                        }
                EXPECT_GE(top, 10) << caption << " tilted " << tilt << " at y " << spotY;
                // 758 is 10 short of the 768-high stage, the same margin as at the top.
                EXPECT_LE(bottom, 758) << caption << " tilted " << tilt << " at y " << spotY;
                if (tilt == 0) {
                    EXPECT_EQ(stamp->y, spotY) << caption << ": upright, it stands at its spot";
                }
                stamp->removeAndKill();
            }
}

TEST_F(SnipeTest, PicturesOfStampsOnBothSides)
{
    Main::extraBits = 0;
    Snipe::create(true, "Bravery +5");
    Snipe::create(false, "HumansViewMonsters -3");
    Snipe::create(true, "Kindness\nMAXED!");
    Snipe::create(false, "Can't Afford That!");
    // The fourth stamp is due at 1000 ms and needs about half a second to scale in, while the
    // first has not begun to fade, so all four stand at full size.
    advance(2000);
    const auto frame = picture("stamps.png");
    for (std::size_t i = 0; i < snipeLayer().numChildren(); ++i) {
        const auto c = centreOf(*stampAt(snipeLayer(), i)->picture);
        EXPECT_NE(frame->getPixel32(static_cast<int>(c.x), static_cast<int>(c.y)), 0xFF4A6B8Au) << i;
    }
}
