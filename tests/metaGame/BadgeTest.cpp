/*
 * Presses medals on a 1024 x 768 stage and steps time to check their locked look, their trip to
 * the centre and back, their ring sizes and their teardown; one more test covers loading the
 * catalogue. The medals of a test hang on one shared sprite, the ring, and their two callbacks
 * append to a log that shows which fades were asked for and in what order. Where a test needs an
 * unlocked medal, it sets the shared RemoteSaveData::achievements before making it, or calls
 * setVisibility() afterwards. Checks sit between time steps because a medal refuses some actions
 * while it moves.
 */
#include "support/GameTest.h"

#include "RemoteSaveData.h"
#include "metaGame/Badge.h"
#include "metaGame/Badges.h"
#include "platform/Assets.h"
#include "platform/Diagnostics.h"
#include "platform/Stage.h"

#include <memory>
#include <string>
#include <vector>

using platform::Point;

class BadgeTest : public GameTest {
protected:
    std::shared_ptr<platform::Stage> stage;
    // Parent of the medals. Its child order is the drawing depth that getChildIndex() reads, and
    // it stays unscaled at the origin, so a medal's location is also the stage point to press.
    std::shared_ptr<platform::Sprite> ring;
    // Holds entries such as "out grown" in the order the medals called back.
    std::vector<std::string> calls;

    void SetUp() override
    {
        GameTest::SetUp();
        // Set after the base SetUp so that this root is in force: the medals need their real
        // pictures.
        platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        stage = platform::Stage::create(1024, 768);
        ring = stage->addChild(std::make_shared<platform::Sprite>());
    }
    // The id does three jobs: it names the medal, picks its picture under title/Medals, and is
    // what the achievements list must hold to unlock it.
    std::shared_ptr<Badge> medal(const std::string& id, Point at)
    {
        auto b = ring->addChild(std::make_shared<Badge>(id, "Title of " + id, "What " + id + " was."));
        b->set_location(at);
        // The id is captured by value because the parameter is a reference that may be gone when
        // the medal calls back.
        b->parentFadeOut = [this, id] { calls.push_back("out " + id); };
        b->parentFadeIn = [this, id] { calls.push_back("in " + id); };
        return b;
    }
    // A whole click: down and up at the same point with no time between.
    void press(Point at)
    {
        stage->pointerDown(at.x, at.y);
        stage->pointerUp(at.x, at.y);
    }
    // The middle of the object's box in the given space. With the stage as space, the result can
    // go straight to press(), even for a button inside a scaled or moved medal.
    static Point centreOf(const platform::DisplayObject& o, const platform::DisplayObject* space)
    {
        const auto b = o.getBounds(space);
        return {b.x + b.width / 2, b.y + b.height / 2};
    }
};

TEST_F(BadgeTest, TheCatalogueKeepsEveryEntryInFileOrderAndCallsBackOnce)
{
    // Away from the bundled assets again, so that the catalogue read is the one written below.
    platform::Assets::setRoot(assets);
    // File order and alphabetical order differ here on purpose: a container that sorts its keys
    // would put alpha first and fail the check on begin().
    writeAsset("config/badges.json", R"({"zeta": {"title": "Z", "description": "last letter", "preAchieved": "no"},
                                         "alpha": {"title": "A", "description": "first"}})");
    int loads = 0;
    Badges catalogue([&] { ++loads; });
    EXPECT_EQ(loads, 0) << "read a moment after it is asked for";
    advance(1);
    EXPECT_EQ(loads, 1);
    ASSERT_EQ(Badges::allItems.size(), 2u);
    EXPECT_EQ(Badges::allItems.begin().key(), "zeta");
    EXPECT_EQ(Badges::allItems["alpha"]["description"], "first");
    // A second hand-over replaces the entries, here with none, but does not call back again.
    catalogue.prepareJSON(platform::Json::object());
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(Badges::allItems.empty());
}

TEST_F(BadgeTest, ALockedMedalIsAFaintWhiteSilhouetteAndItsBoardHidesTheDescription)
{
    RemoteSaveData::achievements = {"grown", "grown"}; // listed twice is simply unlocked
    auto earned = medal("grown", {300, 300});
    auto locked = medal("bun thief", {600, 300});

    EXPECT_TRUE(earned->badge->clip->visible);
    EXPECT_FALSE(earned->locked->visible);
    EXPECT_TRUE(earned->unlockedText->visible);
    EXPECT_FALSE(earned->lockedText->visible);

    EXPECT_FALSE(locked->badge->clip->visible);
    ASSERT_TRUE(locked->locked);
    EXPECT_TRUE(locked->locked->visible);
    EXPECT_DOUBLE_EQ(locked->locked->alpha, 0.18);
    // Both boxes are taken in the medal's own space, so its scale and place in the ring play no
    // part.
    EXPECT_EQ(locked->locked->getBounds(locked->badge.get()), locked->badge->clip->getBounds(locked->badge.get()))
        << "the silhouette lies exactly over the picture";
    EXPECT_FALSE(locked->unlockedText->visible);
    EXPECT_TRUE(locked->lockedText->visible);
    EXPECT_TRUE(locked->titleText->visible) << "the title shows in both states";
    EXPECT_EQ(locked->lockedText->rotation, 25);
    EXPECT_EQ(locked->badge->get_scale(), 0.75);
    EXPECT_EQ(locked->name, "bun thief");

    // White where the medal is solid, and a soft white glow a little beyond its edge.
    const auto& picture = *locked->badge->clip->bitmapData;
    const auto& shape = *locked->locked->bitmapData;
    ASSERT_EQ(shape.width(), picture.width());
    ASSERT_EQ(shape.height(), picture.height());
    int solid = 0, glow = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            // Pixels are ARGB, so a shift by 24 leaves the alpha. Solid pixels must turn opaque
            // white, and clear ones may carry glow. Those with an alpha from 1 to 254, the
            // picture's soft edge, are left unchecked.
            const auto p = picture.getPixel32(x, y), s = shape.getPixel32(x, y);
            if (p >> 24 == 255) {
                ++solid;
                EXPECT_EQ(s, 0xFFFFFFFFu) << x << "," << y;
            } else if (p >> 24 == 0 && s >> 24 > 0) {
                ++glow;
                EXPECT_EQ(s & 0xFFFFFF, 0xFFFFFFu) << x << "," << y;
            }
        }
    // Without these counts an empty picture would pass the loop with nothing compared.
    EXPECT_GT(solid, 1000);
    EXPECT_GT(glow, 0);

    RemoteSaveData::achievements = {"bun thief"};
    // Applies the changed list to a medal that already exists.
    locked->setVisibility();
    EXPECT_TRUE(locked->badge->clip->visible);
    EXPECT_FALSE(locked->locked->visible);
}

TEST_F(BadgeTest, APressTakesTheMedalToTheCentreAndTheYepButtonTakesItBackOnce)
{
    RemoteSaveData::achievements = {"grown"};
    auto other = medal("bun thief", {150, 600});
    auto m = medal("grown", {300, 600});
    // Without it the pressed medal would already be the last child, and its move to the top would
    // not show. Its index goes from 1 to 2 and must return to 1.
    ring->addChild(std::make_shared<platform::Sprite>()); // something above the medals
    const int depth = ring->getChildIndex(m.get());

    press({300, 600});
    EXPECT_TRUE(other->centreTaken()) << "the ring shares one centre";
    EXPECT_TRUE(m->thisCenter);
    EXPECT_EQ(calls, std::vector<std::string>{"out grown"});
    EXPECT_EQ(ring->getChildIndex(m.get()), static_cast<int>(ring->numChildren()) - 1);
    EXPECT_EQ(m->descriptionBoard->parent().get(), m.get());
    // 768 is the stage's height: the board starts just below the lower edge and rises to 389, ten
    // units under the medal's bottom at 379.
    EXPECT_EQ(m->descriptionBoard->y, 768);
    EXPECT_TRUE(m->burst->visible);
    EXPECT_EQ(m->burst->alpha, 0);

    advance(300);
    EXPECT_FALSE(m->transition);
    EXPECT_DOUBLE_EQ(m->badge->get_scale(), 1.2);
    EXPECT_NEAR(m->badge->get_centerX(), 512, 1e-9);
    EXPECT_NEAR(m->badge->get_bottom(), 379, 1e-9);
    EXPECT_EQ(m->burst->alpha, 0) << "the burst waits 0.3 s";
    advance(300);
    EXPECT_EQ(m->burst->alpha, 1);
    EXPECT_EQ(m->descriptionBoard->y, 389);
    EXPECT_NEAR(centreOf(*m->descriptionBoard->clip, stage.get()).x, 512, 1e-9);
    const double turned = m->burst->rotation;
    advance(1000);
    // 1000 ms at 60 frames a second and 0.1 degree a frame make 6 degrees.
    EXPECT_NEAR(m->burst->rotation - turned, 6, 1e-6) << "0.1 degree a frame";

    // While centred the ring may move it: only its way back changes.
    m->set_location({310, 610});
    EXPECT_EQ(m->get_location(), (Point{310, 610}));
    EXPECT_NEAR(m->badge->get_centerX(), 512, 1e-9);

    press({150, 600});
    EXPECT_FALSE(other->thisCenter) << "a second medal waits while one is centred";
    // Measured before the first press, because the button moves with the medal on its way back.
    const Point yep = centreOf(*m->yepButton, stage.get());
    press(yep);
    advance(100);
    press(yep);
    EXPECT_EQ(calls, (std::vector<std::string>{"out grown", "in grown"})) << "the second press inside 0.2 s does nothing";
    // Completes the 200 ms of the way back. The medal lands at scale 0.5, not at the 0.75 it was
    // made with, and at the location set while it was centred.
    advance(100);
    EXPECT_FALSE(other->centreTaken());
    EXPECT_FALSE(m->thisCenter);
    EXPECT_FALSE(m->transition);
    EXPECT_DOUBLE_EQ(m->badge->get_scale(), 0.5);
    EXPECT_EQ(m->get_location(), (Point{310, 610}));
    EXPECT_FALSE(m->burst->visible);
    EXPECT_FALSE(m->descriptionBoard->parent());
    EXPECT_EQ(ring->getChildIndex(m.get()), depth);

    press({150, 600});
    EXPECT_TRUE(other->thisCenter) << "the centre is free again";
    EXPECT_FALSE(other->burst->visible) << "a locked medal shows no burst";
    EXPECT_FALSE(other->unlockedText->visible);
    EXPECT_TRUE(other->lockedText->visible);
}

TEST_F(BadgeTest, RingSizesAlternateAndAGrownMedalComesBackSmallButStillBig)
{
    auto m = medal("grown", {300, 300});
    m->shrink();
    EXPECT_EQ(m->badge->get_scale(), 0.75) << "nothing to shrink before a first growth";
    // Gives the growing medal something to pass: its index goes from 0 to 1 and back.
    ring->addChild(std::make_shared<platform::Sprite>());
    m->grow();
    EXPECT_EQ(ring->getChildIndex(m.get()), 1) << "a growing medal goes on top";
    m->grow(); // ignored while it moves
    advance(200);
    EXPECT_TRUE(m->big);
    EXPECT_DOUBLE_EQ(m->badge->get_scale(), 0.65);
    m->shrink();
    EXPECT_EQ(ring->getChildIndex(m.get()), 0) << "back to its depth at once";
    advance(200);
    EXPECT_FALSE(m->big);
    EXPECT_DOUBLE_EQ(m->badge->get_scale(), 0.5);
    m->grow();
    advance(200);
    ASSERT_TRUE(m->big);

    press({300, 300});
    m->shrink(); // ignored while centred
    advance(1000);
    // Going back to the ring sets the scale to 0.5 but leaves big true. The two disagree until
    // shrink() clears big, and only then does grow() work again.
    press(centreOf(*m->yepButton, stage.get()));
    advance(200);
    EXPECT_DOUBLE_EQ(m->badge->get_scale(), 0.5);
    EXPECT_TRUE(m->big) << "left as it was";
    m->grow();
    advance(200);
    EXPECT_DOUBLE_EQ(m->badge->get_scale(), 0.5) << "no growth until it has shrunk once";
    m->shrink();
    advance(200);
    m->grow();
    advance(200);
    EXPECT_DOUBLE_EQ(m->badge->get_scale(), 0.65);
}

TEST_F(BadgeTest, TearingDownTheCentredMedalFreesTheCentre)
{
    auto m = medal("grown", {300, 300});
    press({300, 300});
    ASSERT_TRUE(m->centreTaken());
    m->removeAndKill();
    EXPECT_FALSE(m->centreTaken());
    EXPECT_FALSE(m->parentFadeIn);
    EXPECT_EQ(m->parent(), ring) << "its owner detaches it";
    // The burst turned with each frame while centred; an unchanged angle shows that the teardown
    // stopped it.
    const double turned = m->burst->rotation;
    advance(100);
    EXPECT_EQ(m->burst->rotation, turned);

    // Neither its yep button nor, in the ring, the medal itself takes presses any more.
    advance(1000);
    press(centreOf(*m->yepButton, stage.get()));
    EXPECT_FALSE(m->centreTaken());
    auto inRing = medal("bun thief", {700, 300});
    inRing->removeAndKill();
    press({700, 300});
    // Asked of the first medal although the second was pressed: the centre is shared, so either
    // one can answer.
    EXPECT_FALSE(m->centreTaken());
    EXPECT_FALSE(inRing->thisCenter);
}

TEST_F(BadgeTest, AMedalWithoutAPictureIsReportedAndShowsNoSilhouette)
{
    // Drops earlier reports, so that the single line expected below is this medal's.
    platform::Diagnostics::clear();
    auto m = medal("no such medal", {300, 300});
    // With no picture there is nothing to make a silhouette from, so this pointer stays null and
    // has to be tested before use.
    EXPECT_FALSE(m->locked);
    ASSERT_EQ(platform::Diagnostics::lines().size(), 1u);
    EXPECT_NE(platform::Diagnostics::lines()[0].find("img/metaScreens/title/Medals/no such medal.png"),
              std::string::npos);
}
