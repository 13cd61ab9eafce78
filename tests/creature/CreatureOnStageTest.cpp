/*
 * Tests a creature together with what surrounds it on the stage: its art, a click on it, its held
 * items and the debug panels. A test fills the save record in RemoteSaveData::monsterStats, builds
 * a Creature from it and then asks for art or items in a separate call. withArt() and restored()
 * replace the whole record as well as Game::monster, so a Creature reference from one call must
 * not be used after the next. The tests move time on with advance(), which runs the delayed loads,
 * the drop and the refresh of the panels.
 */
#include "creature/CreatureFixture.h"

#include "Config.h"
#include "Main.h"
#include "creature/CreatureArt.h"
#include "creature/CreatureArtBank.h"
#include "inventory/Inventory.h"
#include "inventory/Item.h"
#include "pim/BitmapText.h"
#include "pim/Rndm.h"
#include "platform/BitmapData.h"
#include "platform/Diagnostics.h"
#include "platform/Stage.h"
#include "platform/TextField.h"
#include "platform/Tween.h"
#include "scenes/Scene.h"
#include "ui/FloatText.h"

#include <gmock/gmock.h>

#include <filesystem>
#include <set>

using ::testing::ElementsAre;
using Parts = std::vector<std::string>;

// A creature with a small art bank: a one-picture monsterling and one adult
// type of two eye pictures.
class CreatureOnStageTest : public CreatureTest {
protected:
    void SetUp() override
    {
        // The base class empties the save record, so it runs before anything specific to this
        // fixture.
        CreatureTest::SetUp();
        writePart("baby.png", 20, 30);
        writePart("adult.png", 40, 60);
        // Both eye pictures have the same size, so the random choice between them does not change
        // the size of the adult.
        writePart("eyes a.png", 40, 20);
        writePart("eyes b.png", 40, 20);
        writeAsset("config/monsters.json", R"({
            "Baby": {"Bodies": {"baby.png": {}}},
            "Grown": {"Eyes": {"eyes a.png": {}, "eyes b.png": {}}, "Bodies": {"adult.png": {}}}
        })");
        // The bank takes a null completion callback. Its file is read 1 ms after the request,
        // hence the advance before a test may use it.
        Game::creatureArtBank = std::make_shared<CreatureArtBank>(nullptr);
        advance(1);
    }

    void TearDown() override
    {
        // The bank hangs on a static member and would otherwise outlive the test. It goes first,
        // in the reverse order of SetUp().
        Game::creatureArtBank.reset();
        CreatureTest::TearDown();
    }

    void writePart(const std::string& path, int width, int height)
    {
        // The picture is opaque all over, so cropping leaves its full size.
        platform::BitmapData picture(width, height, true, 0xFF804020);
        const auto file = assets / "img/monsters" / path;
        std::filesystem::create_directories(file.parent_path());
        ASSERT_TRUE(picture.savePNG(file));
    }

    // A creature restored from a record with these stats and, when given, art.
    Creature& withArt(double lifeStage, const std::optional<Parts>& saved = std::nullopt)
    {
        // The assignment replaces the whole record. No creatureArt key of an earlier case can
        // survive, which is what makes a case without saved parts meaningful.
        RemoteSaveData::monsterStats = {{"properties", {{"LifeStage", lifeStage}}}};
        if (saved)
            RemoteSaveData::monsterStats["creatureArt"] = *saved;
        // The record must be complete by now, since the creature is restored from it.
        // Game::monster keeps the object alive behind the returned reference.
        Game::monster = std::make_shared<Creature>();
        Game::monster->newArt(Game::creatureArtBank);
        return *Game::monster;
    }
};

TEST_F(CreatureOnStageTest, ArtComesFromTheSavedPartsOnlyInAPublicBuildElseFromTheLifeStage)
{
    struct Case {
        bool publicBuild;
        std::optional<Parts> saved;
        double lifeStage;
        const char* expected; // "saved", "baby" or "adult"
    };
    // Neither path is listed in the bank or written as a file, so this list can come from the save
    // record alone.
    const Parts saved{"old type/body.png", "old type/eyes.png"};
    // Stages 0 and 1 give the baby and stage 3 the adult. Outside a public build the saved list is
    // passed over, so the same record yields a baby at stage 1 and an adult at stage 3.
    const Case cases[] = {
        {true, saved, 1, "saved"},   {true, std::nullopt, 0, "baby"},  {true, std::nullopt, 1, "baby"},
        {true, std::nullopt, 3, "adult"}, {false, saved, 1, "baby"},   {false, saved, 3, "adult"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.expected) + (c.publicBuild ? " public" : " not public") + " stage " +
                     std::to_string(c.lifeStage));
        // The flag has to be set before withArt(), which already chooses the parts.
        Config::publicBuild = c.publicBuild;
        // The reference points into the art owned by Game::monster and holds until the next case
        // replaces that creature.
        const Parts& parts = withArt(c.lifeStage, c.saved).creatureArt->originalPartList;
        if (std::string(c.expected) == "saved")
            EXPECT_EQ(parts, saved) << "drawn from pictures the bank does not list";
        else if (std::string(c.expected) == "baby")
            EXPECT_THAT(parts, ElementsAre("baby.png"));
        else
            EXPECT_THAT(parts, ElementsAre("adult.png", ::testing::AnyOf("eyes a.png", "eyes b.png")));
    }
    EXPECT_EQ(errorOf([&] { Game::monster->newArt(nullptr); }), "ArtBank is null");
}

TEST_F(CreatureOnStageTest, NewArtAndGrowingUpKeepTheParentThePlaceAndTheScale)
{
    Creature& creature = withArt(1);
    auto venue = std::make_shared<platform::Sprite>();
    venue->addChild(creature.creatureArt);
    // A second child on top of the art makes the order visible. The art starts at index 0; once it
    // is removed, this sprite moves down to 0 and the new art lands at index 1.
    venue->addChild(std::make_shared<platform::Sprite>());
    creature.creatureArt->x = 300;
    creature.creatureArt->y = 500;
    creature.creatureArt->set_scale(0.7);

    const auto check = [&](const char* what) {
        SCOPED_TRACE(what);
        // Bound anew at each call, so the check looks at the art the creature has at that moment.
        const auto& art = creature.creatureArt;
        EXPECT_EQ(art->parentSprite(), venue.get());
        EXPECT_EQ(venue->getChildIndex(art.get()), 1) << "on top of the parent's other children";
        EXPECT_EQ(art->x, 300);
        EXPECT_EQ(art->y, 500);
        EXPECT_EQ(art->get_scale(), 0.7);
    };

    // This copy keeps the old art alive. Its parent can still be read after the exchange, and the
    // new art cannot be given the same address.
    auto old = creature.creatureArt;
    Config::publicBuild = false;
    creature.newArt(Game::creatureArtBank);
    EXPECT_NE(creature.creatureArt, old);
    EXPECT_EQ(old->parent(), nullptr) << "the old art is not reused";
    check("new art");

    old = creature.creatureArt;
    // Going from stage 1 to 2 through set() is enough to grow up: the art is exchanged and its
    // part list goes into the save record.
    creature.set("LifeStage", 2);
    EXPECT_NE(creature.creatureArt, old);
    EXPECT_THAT(creature.creatureArt->originalPartList, ElementsAre("adult.png", ::testing::_));
    EXPECT_EQ(RemoteSaveData::monsterStats["creatureArt"], platform::Json(creature.creatureArt->originalPartList));
    check("grown up");

    const auto adult = creature.creatureArt;
    creature.set("LifeStage", 2);
    EXPECT_EQ(creature.creatureArt, adult) << "growing up happens once";

    EXPECT_EQ(errorOf([&] { creature.monsterGrowUp(nullptr); }), "ArtBank is null");
    EXPECT_EQ(adult->parent(), nullptr) << "the old art is detached before the bank is asked for";
}

// A release on the art puts it back in its place, drops it from 100 units
// above with a bounce and shows one of the babble lines above it.
TEST_F(CreatureOnStageTest, AClickDropsTheCreatureOntoItsPlaceAndShowsABabbleLine)
{
    EXPECT_EQ(Creature::babble.size(), 31u);
    // A set drops duplicates, so an equal count proves that all the lines differ.
    EXPECT_EQ(std::set<std::string>(Creature::babble.begin(), Creature::babble.end()).size(), 31u);
    for (const auto& line : Creature::babble) {
        EXPECT_GE(line.size(), 28u) << line;
        EXPECT_LE(line.size(), 44u) << line;
    }

    // The fonts are copied into the test's asset folder before the scene and the bubble are made.
    const std::filesystem::path bundled(HATCHLING_BUNDLED_ASSETS);
    std::filesystem::copy(bundled / "fonts", assets / "fonts", std::filesystem::copy_options::recursive);
    Creature& creature = withArt(1);
    auto stage = platform::Stage::create(1024, 768);
    Game::scene = std::make_shared<Scene>(
        platform::Json{{"monsterSize", 2}, {"monsterLocation", {{"x", 500}, {"y", 600}}}}, "Pond");
    stage->addChild(Game::scene);
    Game::scene->addMonster();
    Game::scene->placeMonster();
    const auto& art = creature.creatureArt;
    // These two are asserted because the positions expected below are derived from them.
    ASSERT_EQ(art->get_bottom(), 600);
    ASSERT_EQ(art->get_centerX(), 500);
    const double restingY = art->y;

    std::set<std::string> heard;
    // Three clicks in a row also show that a finished drop leaves the creature ready for the next
    // one.
    for (int click = 0; click < 3; ++click) {
        art->x += 40; // knocked out of place: the click puts it back first
        stage->pointerDown(500, 550);
        stage->pointerUp(500, 550);
        // No time has passed since the release, so the jump up is immediate and just the fall is
        // animated.
        EXPECT_EQ(art->y, restingY - 100);
        EXPECT_EQ(art->get_centerX(), 500);
        ASSERT_TRUE(FloatText::oldRef);
        // A copy of the shared reference, so the bubble can still be examined after time has moved
        // on.
        const auto bubble = FloatText::oldRef;
        EXPECT_EQ(bubble->parentSprite(), Game::scene.get());
        const std::string said = bubble->clip->get_text();
        EXPECT_TRUE(std::find(Creature::babble.begin(), Creature::babble.end(), said) != Creature::babble.end()) << said;
        heard.insert(said);
        // Taken before the fall starts, because get_top() follows the art. The bubble is compared
        // with this value after the drop, which shows that it did not sink with the creature.
        const double raisedTop = art->get_top();
        // Half of the 0.5 s drop. A bounce does not fall evenly, so the test asks just for a lower
        // position. The next 300 ms bring the total to 550 ms, past the end.
        advance(250);
        EXPECT_GT(art->y, restingY - 100);
        advance(300);
        EXPECT_EQ(art->y, restingY) << "back on its place after 0.5 s";
        EXPECT_EQ(bubble->x, 500) << "over the creature's centre";
        EXPECT_EQ(bubble->y, raisedTop) << "at its top as the drop began";
    }
    // This fails only if all three clicks said the same line.
    EXPECT_GT(heard.size(), 1u);

    stage->pointerDown(100, 100);
    stage->pointerUp(100, 100);
    EXPECT_EQ(art->y, restingY) << "a release elsewhere leaves it";

    stage->pointerDown(500, 550);
    stage->pointerUp(500, 550);
    // Without a running drop the check after the teardown would prove nothing.
    ASSERT_TRUE(platform::Tweens::isTweening(art.get()));
    // art is a reference to the creature's own member, which the teardown clears; this copy keeps
    // the object for the last check.
    const auto dropped = art;
    creature.removeAndKill();
    EXPECT_FALSE(platform::Tweens::isTweening(dropped.get())) << "no drop runs on the torn-down art";
}

TEST_F(CreatureOnStageTest, HeldItemsComeFromTheRecordElseTheFreeDefaultOfEachCategory)
{
    // In Fun the free Stick stands between Ball at 5 and Kite at 9, so neither taking the first
    // item nor taking the last would give the expected default.
    writeAsset("config/inventory.json", R"({
        "Ball": {"category": "Fun", "modifiers": {"Cost": 5}},
        "Stick": {"category": "Fun", "modifiers": {"Cost": 0}},
        "Kite": {"category": "Fun", "modifiers": {"Cost": 9}},
        "Bun": {"category": "Food", "modifiers": {"Cost": 0}},
        "Weights": {"category": "Exercise", "modifiers": {"Cost": 0}},
        "Moss": {"category": "Bedding", "modifiers": {"Cost": 0}},
        "Soap": {"category": "Hygiene", "modifiers": {"Cost": 0}},
        "Sponge": {"category": "Hygiene", "modifiers": {"Cost": 2}}
    })");
    auto inventory = std::make_shared<Inventory>(nullptr, nullptr);
    advance(1);
    const auto keys = [](const Creature& creature) {
        std::vector<std::string> held;
        for (const auto& item : creature.ownedItems)
            held.push_back(item->strictName);
        return held;
    };

    Creature& fresh = restored({{"LifeStage", 1}});
    // Set after restored(), which overwrites the record. An empty list asks for the defaults.
    RemoteSaveData::monsterStats["items"] = platform::Json::array();
    fresh.setDefaultObjects();
    EXPECT_THAT(keys(fresh), ElementsAre("Stick", "Bun", "Weights", "Moss", "Soap"));
    // The chosen defaults are written back to the record in the order of the held items.
    EXPECT_EQ(RemoteSaveData::monsterStats["items"], platform::Json({"Stick", "Bun", "Weights", "Moss", "Soap"}));

    Creature& saved = restored({{"LifeStage", 1}});
    RemoteSaveData::monsterStats["items"] = {"Ball", "Soap", "Kite"};
    saved.setDefaultObjects();
    EXPECT_THAT(keys(saved), ElementsAre("Ball", "Soap", "Kite")) << "as stored, two of one category included";
    // Stick is of category Fun, so it pushes out both Ball and Kite and joins at the end, after
    // Soap. Sponge then replaces Soap in the same way, which leaves Stick and Sponge.
    saved.gainItem(Inventory::getItemByName("Stick"));
    EXPECT_THAT(keys(saved), ElementsAre("Soap", "Stick"));
    saved.gainItem(Inventory::getItemByName("Sponge"));
    EXPECT_THAT(keys(saved), ElementsAre("Stick", "Sponge"));
    EXPECT_EQ(RemoteSaveData::monsterStats["items"], platform::Json({"Stick", "Sponge"}));

    saved.setRandomObjects();
    const auto held = keys(saved);
    // Asserted before the loop, which uses the same index for the items and for the categories.
    ASSERT_EQ(held.size(), 5u);
    for (std::size_t i = 0; i < held.size(); ++i)
        EXPECT_EQ(saved.ownedItems[i]->category, Creature::itemCategories[i]) << held[i];

    // A key of another catalogue is left out; the known ones are held.
    Creature& stale = restored({{"LifeStage", 1}});
    // Cake is no key of this catalogue and 7 is not even a string. Both are dropped and the record
    // is rewritten without them. The categories left empty get no default, because one stored item
    // was valid.
    RemoteSaveData::monsterStats["items"] = {"Bun", "Cake", 7};
    stale.setDefaultObjects();
    EXPECT_THAT(keys(stale), ElementsAre("Bun"));
    EXPECT_EQ(RemoteSaveData::monsterStats["items"], platform::Json({"Bun"}));
    // This tree has no item pictures, which are reported as well.
    std::vector<std::string> reported;
    for (const auto& line : platform::Diagnostics::lines())
        if (!line.starts_with("The picture "))
            reported.push_back(line);
    // The match is exact, so the earlier steps of this test may not have reported anything beyond
    // pictures.
    EXPECT_THAT(reported,
                ElementsAre("tavCloudSave.txt: monsterStats.items: Item name \"Cake\" not found in inventory.json; left out",
                            "tavCloudSave.txt: monsterStats.items: Item name 7 not found in inventory.json; left out"));
    inventory->kill();
}

TEST_F(CreatureOnStageTest, ThePanelsHugTheRightWindowEdgeAndGoWithTheCreature)
{
    // The canvas must exist before the creature, whose constructor attaches both panels to it.
    Game::debugCanvas = std::make_shared<platform::Sprite>();
    // The extra width counts on both sides: 1024 + 2 * 141 is 1306, and a panel 256 wide then
    // starts at 1050.
    Main::extraBits = 141;
    std::string pressed;
    auto creature = std::make_shared<Creature>([&](const std::string& label) { pressed = label; });
    ASSERT_EQ(creature->stats->parentSprite(), Game::debugCanvas.get());
    ASSERT_EQ(creature->logField->parentSprite(), Game::debugCanvas.get());
    EXPECT_EQ(creature->stats->x, 1024 + 282 - 256);
    EXPECT_EQ(creature->logField->y, 384);
    EXPECT_TRUE(creature->stats->mouseEnabled);
    EXPECT_FALSE(creature->logField->mouseEnabled);
    EXPECT_FALSE(creature->logField->mouseWheelEnabled);

    Main::extraBits = 0;
    // resize() places the panels by the current extraBits; with 0 they start at 768.
    creature->resize();
    EXPECT_EQ(creature->stats->x, 1024 - 256);
    EXPECT_EQ(creature->logField->x, 1024 - 256);

    creature->newArt(Game::creatureArtBank);
    // Held here so that the art can be inspected after the creature has let go of it.
    const auto art = creature->creatureArt;
    auto venue = std::make_shared<platform::Sprite>();
    venue->addChild(art);
    Game::debugCanvas->addChild(creature);
    creature->set("Fun", 40); // a log line for the panels' next refresh
    // The teardown comes before the panels take the new line, so the pending refresh must be
    // cancelled and not just finish early.
    creature->removeAndKill();
    advance(0);
    EXPECT_EQ(creature->logField->text(), "") << "no refresh after the teardown";
    EXPECT_EQ(Game::debugCanvas->numChildren(), 0u) << "panels and creature detached";
    EXPECT_EQ(art->parent(), nullptr);
    EXPECT_EQ(art->numChildren(), 0u) << "the art is torn down";
    EXPECT_FALSE(creature->creatureArt);
    EXPECT_FALSE(creature->onPress);
    // The canvas is static; dropping it keeps it from later tests.
    Game::debugCanvas.reset();
}
