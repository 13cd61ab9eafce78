/*
 * Builds venues from JSON entries and follows them through deploy, presses, fades and teardown,
 * with the creature's art slotted among the backdrop's layers. The constructor reads and checks
 * the entry, deploy() shows the venue and places the creature, fadeOut() takes the venue off the
 * stage and removeAndKill() empties it. Several tests share everyTable, whose hotspots are held in
 * build order: 0 DenJar, 1 DenCorner, 2 DenDebug, 3 DenBed. Fades run on time over one second, so
 * tests advance 500 to look at the middle and about 1000 or more to see the end.
 */
#include "scenes/SceneFixture.h"

#include "support/ErrorOf.h"

#include "Config.h"
#include "creature/Creature.h"
#include "creature/CreatureArt.h"
#include "scenes/LabelHotspot.h"
#include "scenes/SceneArt.h"
#include "scenes/animations/Animation.h"
#include "ui/DebugButtonArgs.h"

#include <vector>

using platform::Json;

namespace {

// Keys in an order unlike the build order, to show the build order is fixed.
const Json everyTable = minimal({
    {"labelHotspots", {{"DenBed", {{"type", "down"}, {"name", "Nest"}, {"x", 700}, {"y", 400}}}}},
    {"animations",
     {{"smoothScroll",
       {{{"asset", "cloud.png"}, {"startX", 0}, {"startY", 10}, {"endX", 600}, {"endY", 10}, {"duration", 2}}}}}},
    {"debugHotspots", {{"DenDebug", {{"x", 40}, {"y", 200}}}}},
    {"hiddenHotspots",
     {{"DenJar", {{"x", 150}, {"y", 360}, {"w", 100}, {"h", 140}}}, {"DenCorner", {{"x", 900}, {"y", 100}}}}},
});

} // namespace

TEST_F(SceneTest, AVenueStacksItsPartsInAFixedOrderWhateverTheOrderOfItsKeys)
{
    auto den = venue(everyTable);
    ASSERT_EQ(den->numChildren(), 6u);
    EXPECT_EQ(den->getChildAt(0), den->backdrop);
    ASSERT_EQ(den->hotspots.size(), 4u);
    EXPECT_EQ(den->getChildAt(1), den->hotspots[0]);
    EXPECT_EQ(den->getChildAt(2), den->hotspots[1]);
    EXPECT_EQ(den->getChildAt(3), den->hotspots[2]) << "hidden hotspots, then debug hotspots";
    ASSERT_EQ(den->animations.size(), 1u);
    EXPECT_EQ(den->getChildAt(4), den->animations[0]) << "animations below the label hotspots";
    EXPECT_EQ(den->getChildAt(5), den->hotspots[3]);

    auto jar = std::dynamic_pointer_cast<DebugButtonArgs>(den->hotspots[0]);
    auto corner = std::dynamic_pointer_cast<DebugButtonArgs>(den->hotspots[1]);
    auto debug = std::dynamic_pointer_cast<DebugButtonArgs>(den->hotspots[2]);
    auto bed = std::dynamic_pointer_cast<LabelHotspot>(den->hotspots[3]);
    ASSERT_TRUE(jar && corner && debug && bed);
    EXPECT_EQ(jar->arg, "DenJar");
    EXPECT_EQ(corner->arg, "DenCorner");
    EXPECT_EQ(debug->arg, "DenDebug");
    EXPECT_EQ(bed->arg, "DenBed");

    // A hidden hotspot's rectangle is its "w" by "h", or its caption's size at "x", "y".
    EXPECT_EQ(jar->boundsInParent(), (platform::Rectangle{149, 359, 102, 142})) << "the outline reaches 1 beyond";
    EXPECT_EQ(corner->x, 900);
    EXPECT_EQ(corner->y, 100);
    // The caption is child 0. Its width plus 9 makes the rectangle, and the outline adds 1 on each
    // side, as it does for the jar, whose 100 becomes 102.
    EXPECT_NEAR(corner->width(), corner->getChildAt(0)->width() + 9 + 2, 1e-9);
    EXPECT_EQ(jar->alpha, 0);
    EXPECT_EQ(corner->alpha, 0);
    EXPECT_EQ(debug->alpha, 1) << "debug hotspots show";
    EXPECT_FALSE(bed->visible) << "label hotspots wait for the deploy";
    EXPECT_TRUE(jar->visible);

    EXPECT_EQ(den->monsterSize, 0.25);
    EXPECT_EQ(den->monsterLocation, (platform::Point{400, 600}));
    EXPECT_EQ(den->backdrop->monsterIndex, 1);
}

TEST_F(SceneTest, EveryHotspotReportsItsLabelThroughTheVenuesCallbackOfTheMoment)
{
    auto den = stage->addChild(venue(everyTable));
    den->deploy();
    advance(1100);
    std::vector<std::string> pressed;
    den->onPress = [&](const std::string& label) { pressed.push_back(label); };

    auto bed = std::dynamic_pointer_cast<LabelHotspot>(den->hotspots[3]);
    const platform::Point at = bed->localToGlobal({0, 0});
    stage->pointerDown(10, 760);
    stage->pointerUp(at.x, at.y);
    EXPECT_EQ(pressed, std::vector<std::string>{"DenBed"}) << "a label hotspot acts on a release";

    // (200, 400) lies in DenJar, which spans 150 to 250 by 360 to 500, and (50, 210) lies in
    // DenDebug, which starts at (40, 200).
    stage->pointerDown(200, 400);
    stage->pointerUp(200, 400);
    stage->pointerDown(50, 210);
    stage->pointerUp(50, 210);
    EXPECT_EQ(pressed, (std::vector<std::string>{"DenBed", "DenJar", "DenDebug"})) << "rectangles act on a full click";

    stage->pointerDown(10, 760);
    stage->pointerUp(200, 400);
    EXPECT_EQ(pressed.size(), 3u) << "a press elsewhere released over a rectangle is no click";

    // The callback is looked up on the venue at the time of the press, so setting it after the
    // deploy, as above, or clearing it here takes effect at once.
    den->onPress = nullptr;
    stage->pointerDown(200, 400);
    stage->pointerUp(200, 400);
    stage->pointerUp(at.x, at.y);
    EXPECT_EQ(pressed.size(), 3u) << "without a callback a press does nothing";
}

TEST_F(SceneTest, AHiddenHotspotStaysInvisibleAndPressableThroughHotspotFades)
{
    auto den = stage->addChild(venue(everyTable));
    den->deploy();
    int presses = 0;
    den->onPress = [&](const std::string& label) { presses += label == "DenJar"; };
    for (int round = 0; round < 3; ++round) {
        den->fadeOutHotspots();
        advance(1000);
        EXPECT_EQ(den->hotspots[2]->alpha, 0);
        den->fadeInHotspots();
        advance(500);
        EXPECT_GT(den->hotspots[2]->alpha, 0.5) << "halfway, with its ease-out";
        EXPECT_LT(den->hotspots[2]->alpha, 1);
        advance(500);
        // A fade-in ends at each hotspot's own resting alpha, 0 for a hidden one and 1 for the
        // others. Going to 1 for all of them would make DenJar's rectangle appear.
        EXPECT_EQ(den->hotspots[0]->alpha, 0) << "back to its resting alpha";
        EXPECT_EQ(den->hotspots[2]->alpha, 1);
        EXPECT_EQ(den->hotspots[3]->alpha, 1);
        stage->pointerDown(200, 400);
        stage->pointerUp(200, 400);
    }
    EXPECT_EQ(presses, 3);
}

TEST_F(SceneTest, DeployFadesInOverASecondAndLeavingTakesTheVenueOffTheScreen)
{
    // publicBuild decides whether the venue's own fades take time. When true, alpha starts at 0
    // and the venue leaves the stage at the end of its fade-out; when false, both changes are made
    // at once.
    for (bool publicBuild : {true, false}) {
        Config::publicBuild = publicBuild;
        auto den = venue(everyTable);
        stage->addChild(den);
        den->deploy();
        EXPECT_EQ(den->alpha, publicBuild ? 0 : 1);
        EXPECT_TRUE(den->hotspots[3]->visible);
        advance(500);
        if (publicBuild) {
            EXPECT_GT(den->alpha, 0.5);
        }
        advance(520);
        EXPECT_EQ(den->alpha, 1);

        den->fadeOut(1);
        advance(500);
        EXPECT_EQ(static_cast<bool>(den->parent()), publicBuild) << "fading out";
        advance(520);
        EXPECT_FALSE(den->parent());
        EXPECT_EQ(den->alpha, 0);
        EXPECT_FALSE(den->hotspots[3]->visible);
        EXPECT_TRUE(den->hotspots[0]->visible == false);
        // Read once the venue has left the stage. A cloud still running would be on its way from 0
        // to 600 and would change x during the next 300.
        const double cloudX = den->animations[0]->x;
        advance(300);
        EXPECT_EQ(den->animations[0]->x, cloudX) << "its animation stopped";

        // Hotspot fades animate whatever publicBuild says.
        den->fadeOutHotspots();
        advance(500);
        EXPECT_GT(den->hotspots[3]->alpha, 0);
        EXPECT_LT(den->hotspots[3]->alpha, 1);
        den->removeAndKill();
    }
}

TEST_F(SceneTest, AFadeInCancelsAPendingFadeOutWithItsRemoval)
{
    auto den = stage->addChild(venue(minimal()));
    den->deploy();
    advance(1100);
    // The removal from the stage belongs to the end of the fade-out, due 1000 after its start. The
    // fade-in comes at 500, and the 2000 that follow pass that moment, so a removal left pending
    // would take the venue away while it is meant to be shown.
    den->fadeOut(1);
    advance(500);
    den->fadeIn(1);
    advance(2000);
    EXPECT_EQ(den->parent(), stage);
    EXPECT_EQ(den->alpha, 1);
}

TEST_F(SceneTest, TheCreatureIsSlottedAtMonsterIndexAndStandsOnItsSpotAtTwiceMonsterSize)
{
    struct Case {
        int monsterIndex;
        double size;
        platform::Point location;
    };
    // With one overlay the backdrop holds two layers, so 0, 1 and 2 mean behind both, between them
    // and in front of both. The scale is twice the size: 0.8 gives 1.6, so the 200 high box
    // becomes 320 high and, with its bottom at 640, reaches from 320 to 640.
    for (const Case& c : std::vector<Case>{{0, 0.25, {400, 600}}, {1, 0.1, {-350, -720}}, {2, 0.8, {700, 640}}}) {
        Json entry = minimal({{"monsterIndex", c.monsterIndex},
                              {"monsterSize", c.size},
                              {"monsterLocation", {{"x", c.location.x}, {"y", c.location.y}}},
                              {"backgroundOverlays", {"front.png"}}});
        auto den = venue(entry);
        auto art = standIn();
        stage->addChild(art);
        den->backdrop->insertMonster(art);
        // The second insert finds the art already in the backdrop. It has to keep the slot and
        // must not add a child, so the count stays at two layers plus the art.
        den->backdrop->insertMonster(art);
        ASSERT_EQ(art->parent(), den->backdrop) << c.monsterIndex;
        EXPECT_EQ(den->backdrop->getChildIndex(art.get()), c.monsterIndex) << "again at the same place";
        EXPECT_EQ(den->backdrop->numChildren(), 3u);

        den->placeArt(*art);
        EXPECT_DOUBLE_EQ(art->get_scale(), 2 * c.size);
        EXPECT_NEAR(art->get_centerX(), c.location.x, 1e-9);
        EXPECT_NEAR(art->get_bottom(), c.location.y, 1e-9);
        EXPECT_NEAR(art->height(), 200 * 2 * c.size, 1e-9);
    }
}

TEST_F(SceneTest, DeployPlacesTheCreaturesArtAndTheVenueKeepsNoneOfItAtTeardown)
{
    Game::monster = std::make_shared<Creature>();
    Game::monster->creatureArt = std::make_shared<CreatureArt>(std::vector<std::string>{});
    auto den = stage->addChild(venue(minimal({{"monsterSize", 0.3}})));
    Game::scene = den;
    // addMonster() slots the art at a scale of monsterSize, 0.3, and deploy() then places it at
    // twice that, 0.6, so the order of the two calls decides the final scale.
    den->addMonster();
    const auto& art = Game::monster->creatureArt;
    ASSERT_EQ(art->parent(), den->backdrop);
    EXPECT_EQ(den->backdrop->getChildIndex(art.get()), 1);
    EXPECT_DOUBLE_EQ(art->scaleX, 0.3) << "the creature's own alignment first";
    den->deploy();
    EXPECT_DOUBLE_EQ(art->get_scale(), 0.6);
    EXPECT_NEAR(art->get_centerX(), 400, 1e-9);
    EXPECT_NEAR(art->get_bottom(), 600, 1e-9);

    // Game::monster still holds the art and can show it in another venue, so the teardown has to
    // detach it from the backdrop before letting the backdrop go.
    den->removeAndKill();
    EXPECT_FALSE(art->parent()) << "the art outlives the venue";
    EXPECT_FALSE(den->backdrop);
    EXPECT_TRUE(den->hotspots.empty());
}

TEST_F(SceneTest, AVenueWithOnlyTheCreatureKeysStillFadesInAndPlacesTheCreature)
{
    // Written out instead of using minimal(), which would set monsterIndex and so hide the
    // default.
    Json entry = {{"monsterLocation", {{"x", 512}, {"y", 640}}}, {"monsterSize", 0.5}, {"labelHotspots", Json::object()}};
    Game::monster = std::make_shared<Creature>();
    Game::monster->creatureArt = std::make_shared<CreatureArt>(std::vector<std::string>{});
    auto bare = stage->addChild(venue(entry));
    EXPECT_TRUE(bare->hotspots.empty());
    EXPECT_TRUE(bare->animations.empty());
    bare->addMonster();
    EXPECT_EQ(bare->backdrop->getChildIndex(Game::monster->creatureArt.get()), 0) << "monsterIndex defaults to 0";
    bare->deploy();
    advance(1020);
    EXPECT_EQ(bare->alpha, 1);
    EXPECT_NEAR(Game::monster->creatureArt->get_bottom(), 640, 1e-9);
}

TEST_F(SceneTest, InvalidEntriesAreReportedWithTheVenueAndTheKey)
{
    struct Case {
        Json entry;
        std::string message;
    };
    // These entries name no overlays, so the backdrop is the one layer and monsterIndex may be 0
    // or 1; the 2 refused here is accepted above, where an overlay adds a layer. 4294967297 is
    // 2^32 + 1, which a cut to 32 bits would turn into 1. The entries made without minimal() each
    // leave out a key that it would fill in.
    const std::vector<Case> cases = {
        {minimal({{"animations", {{"wobble", Json::array()}}}}), "unknown scene animation style: wobble (config/scenes.json, venue \"Den\")"},
        {minimal({{"monsterIndex", 2}}), "config/scenes.json, venue \"Den\": \"monsterIndex\" 2 is outside 0 to 1"},
        {minimal({{"monsterIndex", -1}}), "config/scenes.json, venue \"Den\": \"monsterIndex\" -1 is outside 0 to 1"},
        // Refused as read, not first cut to 32 bits, which would land inside.
        {minimal({{"monsterIndex", 4294967297.0}}),
         "config/scenes.json, venue \"Den\": \"monsterIndex\" 4294967297 is outside 0 to 1"},
        {minimal({{"monsterIndex", 3e60}}), "config/scenes.json, venue \"Den\": \"monsterIndex\" 3e+60 is outside 0 to 1"},
        {minimal({{"monsterIndex", -1e300}}),
         "config/scenes.json, venue \"Den\": \"monsterIndex\" -1e+300 is outside 0 to 1"},
        {Json{{"monsterLocation", {{"x", 1}, {"y", 2}}}},
         "config/scenes.json, venue \"Den\": \"monsterSize\" is missing or not a number"},
        {Json{{"monsterSize", 1}}, "config/scenes.json, venue \"Den\": \"monsterLocation\" is missing"},
        {minimal({{"animations",
                   {{"smoothScroll",
                     {{{"asset", "cloud.png"}, {"startX", 0}, {"startY", 0}, {"endX", 9}, {"endY", 9}, {"duration", 0}}}}}}}),
         "config/scenes.json, venue \"Den\", smoothScroll \"cloud.png\": \"duration\" must be above 0"},
        {minimal({{"labelHotspots", {{"DenBed", {{"type", "down"}, {"x", 1}, {"y", 2}}}}}}),
         "config/scenes.json, venue \"Den\", label hotspot \"DenBed\": \"name\" is missing or not a text"},
        {minimal({{"hiddenHotspots", {{"DenJar", {{"x", 1}}}}}}),
         "config/scenes.json, venue \"Den\", hidden hotspot \"DenJar\": \"y\" is missing or not a number"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(errorOf([&] { venue(c.entry); }), c.message) << c.entry.dump();
}

TEST_F(SceneTest, MovingTheCreatureTakesThePointersStagePositionAsItIs)
{
    Game::monster = std::make_shared<Creature>();
    Game::monster->creatureArt = std::make_shared<CreatureArt>(std::vector<std::string>{});
    auto layer = stage->addChild(std::make_shared<pim::WSprite>());
    layer->x = 100; // a shifted scene layer is not allowed for
    auto den = layer->addChild(venue(minimal()));
    den->addMonster();
    // Converted to the venue's coordinates the pointer would be at x 200, as the layer is shifted
    // by 100; the art's centre is expected at 300, the stage value.
    stage->pointerMove(300, 450);
    den->moveMonster();
    const auto& art = Game::monster->creatureArt;
    // Moving uses a scale of 0.75 here, neither the entry's monsterSize of 0.25 nor the 0.5 that
    // placing on a deploy gives.
    EXPECT_DOUBLE_EQ(art->scaleX, 0.75);
    EXPECT_DOUBLE_EQ(art->scaleY, 0.75);
    EXPECT_NEAR(art->get_centerX(), 300, 1e-9);
    EXPECT_NEAR(art->get_bottom(), 450, 1e-9);
}
