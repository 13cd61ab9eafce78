#include "GameFixture.h"

#include "creature/Creature.h"
#include "creature/CreatureArt.h"
#include "pim/CachedSprite.h"
#include "pim/GreyBox.h"
#include "pim/Rndm.h"
#include "platform/Diagnostics.h"
#include "platform/Event.h"
#include "platform/HeadlessScreen.h"
#include "platform/PictureCache.h"
#include "scenes/SceneArt.h"
#include "scenes/SceneJSON.h"
#include "support/BrokenStorage.h"
#include "support/MemoryComparisons.h"
#include "ui/HUD.h"
#include "ui/ResponseButton.h"
#include "ui/StatBoard.h"

#include <map>

namespace {

// A running game in the hovel with its scripts and items in, and no
// conversation on.
class GameConversationTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        RemoteSaveData::scene = "Hovel";
        runningGame();
        ASSERT_EQ(Game::currentDialogue, nullptr);
    }

    std::string savedVenue() const { return platform::parseJson(readStored("tavCloudSave.txt"), "")["scene"]; }

    // A player's release on a response of the box on screen.
    static void click(std::size_t response)
    {
        platform::MouseEvent up(platform::EventType::mouseUp, true, 0, 0);
        Game::dialogue->buttons.at(response)->dispatchEvent(up);
    }
};

TEST_F(GameConversationTest, APressStartsAConversationWithAClickAndIsIgnoredWhileOneRuns)
{
    const int clicks = count("Click.mp3");
    game->sceneHotspotClick("Bed");
    EXPECT_EQ(shownText(), "A warm bed.");
    EXPECT_EQ(count("Click.mp3"), clicks + 1);
    ASSERT_NE(Game::dialogue, nullptr);
    EXPECT_EQ(Game::dialogue->parent().get(), Game::canvas[Game::dialogueLayer].get());

    game->sceneHotspotClick("Quiet");
    EXPECT_EQ(shownText(), "A warm bed.");
    EXPECT_EQ(count("Click.mp3"), clicks + 1);
}

TEST_F(GameConversationTest, TheEndOfAConversationWritesProgressThenTheVenueItAskedFor)
{
    game->sceneHotspotClick("Bed");
    game->buttonPressed(2); // "To the garden!"
    EXPECT_EQ(Game::currentDialogue, nullptr);
    EXPECT_EQ(Game::dialogue, nullptr);
    EXPECT_FALSE(Game::pendingVenue);
    // The venue is the new one from the request on, and the second write names it.
    EXPECT_EQ(Game::scene->strictName, "Garden");
    EXPECT_EQ(savedVenue(), "Garden");
    EXPECT_EQ(Game::scene->parent(), nullptr);

    advance(999);
    EXPECT_EQ(Game::scene->parent(), nullptr);
    advance(1);
    EXPECT_EQ(Game::scene->parent().get(), Game::canvas[Game::sceneLayer].get());
    EXPECT_EQ(Game::monster->creatureArt->parent() != nullptr, true);
}

// A file where the storage folder should be: the end of a conversation and
// the venue switch after it go on exactly as after good writes, and once the
// folder is back the next end of a conversation is written.
TEST_F(GameConversationTest, AConversationAndItsVenueSwitchGoOnWhenTheFolderCannotBeWritten)
{
    RemoteSaveData::saveData();
    const auto before = readStored("tavCloudSave.txt");
    platform::Diagnostics::clear();
    const std::string failure = "Could not write " + (storage / "tavCloudSave.txt").string() +
                                ": Not a directory; the file stays as it was";
    {
        FileInPlaceOfFolder blocked(storage);
        game->sceneHotspotClick("Bed");
        const auto label = Game::hud->topLeftBoard->labels.at(0);
        click(2); // "To the garden!", after its exit animation
        advance(600);
        EXPECT_EQ(Game::currentDialogue, nullptr);
        EXPECT_EQ(Game::dialogue, nullptr);
        EXPECT_EQ(Game::scene->strictName, "Garden");
        EXPECT_EQ(RemoteSaveData::scene, "Garden");
        EXPECT_NE(Game::hud->topLeftBoard->labels.at(0), label) << "the HUD is redrawn";
        advance(1000);
        EXPECT_EQ(Game::scene->parent().get(), Game::canvas[Game::sceneLayer].get()) << "the garden takes over";
        // Two writes failed for one reason: one line.
        EXPECT_EQ(storageReports(), std::vector<std::string>{failure});
    }
    EXPECT_EQ(readStored("tavCloudSave.txt"), before);

    game->sceneHotspotClick("Stay"); // "Stay in." goes back to the hovel
    click(0);
    advance(600);
    EXPECT_EQ(Game::scene->strictName, "Hovel");
    EXPECT_EQ(savedVenue(), "Hovel");
    EXPECT_EQ(storageReports(), std::vector<std::string>{failure});
}

TEST_F(GameConversationTest, ALocationOnTheLastResponseWinsOverAnEarlierReturn)
{
    struct Case {
        int first;
        std::string expected;
    };
    for (const auto& c : std::vector<Case>{{1, "Garden"}, {3, "Hovel"}}) {
        game->sceneHotspotClick("Bed");
        game->buttonPressed(c.first);
        EXPECT_NE(Game::currentDialogue, nullptr);
        EXPECT_EQ(Game::scene->strictName, "Hovel") << "no switch in mid-conversation";
        game->buttonPressed(0);
        EXPECT_EQ(Game::currentDialogue, nullptr);
        EXPECT_EQ(Game::scene->strictName, c.expected) << c.first;
        EXPECT_EQ(savedVenue(), c.expected);
        EXPECT_FALSE(Vesk::returnTo);
        advance(1000);
        if (Game::scene->strictName != "Hovel") {
            game->switchVenue("Hovel");
            advance(1000);
        }
    }
}

TEST_F(GameConversationTest, ANodeWithoutTextAndOneResponseIsAnsweredAtOnce)
{
    const double fun = Game::monster->fetch("Fun");
    game->sceneHotspotClick("Quiet");
    EXPECT_EQ(Game::monster->fetch("Fun"), std::min(100.0, fun + 1));
    EXPECT_EQ(Game::currentDialogue, nullptr);
    EXPECT_EQ(Game::dialogue, nullptr);
    EXPECT_EQ(Game::canvas[Game::dialogueLayer]->numChildren(), 0u);
}

TEST_F(GameConversationTest, AfterADiceResponseTheNextNodeFollowsTheRoll)
{
    Config::DiceOnScreenTime = 0.8;
    Game::showTheDice = true;
    game->sceneHotspotClick("Bed");
    EXPECT_EQ(Game::dialogue, nullptr);
    ASSERT_EQ(game->diceGraphics.size(), 2u);
    EXPECT_EQ(Game::canvas[Game::diceLayer]->numChildren(), 2u);

    const int rolls = count("DiceRoll1.mp3") + count("DiceRoll2.mp3") + count("DiceRoll3.mp3");
    advance(399);
    EXPECT_EQ(count("DiceRoll1.mp3") + count("DiceRoll2.mp3") + count("DiceRoll3.mp3"), rolls);
    advance(1);
    EXPECT_EQ(count("DiceRoll1.mp3") + count("DiceRoll2.mp3") + count("DiceRoll3.mp3"), rolls + 1);

    // Digits do nothing while the dice roll.
    key('1');
    EXPECT_EQ(shownText(), "A warm bed.");
    advance(399);
    EXPECT_EQ(Game::dialogue, nullptr);
    advance(1);
    ASSERT_NE(Game::dialogue, nullptr);
    EXPECT_TRUE(game->diceGraphics.empty());
    EXPECT_EQ(Game::canvas[Game::diceLayer]->numChildren(), 0u);
    EXPECT_FALSE(Game::showTheDice);
}

TEST_F(GameConversationTest, TheDiceSlideFallAndSpinFromTheirRandomDraws)
{
    // Long enough that the slide and the fall end before the node is shown.
    Config::DiceOnScreenTime = 10;
    Main::extraBits = 100;
    Game::showTheDice = true;
    pim::Rndm::set_seed(4242);
    game->sceneHotspotClick("Bed");
    ASSERT_EQ(game->diceGraphics.size(), 2u);

    pim::Rndm::set_seed(4242);
    struct Draws {
        int rotation;
        double delay;
        int beyond;
    };
    std::vector<Draws> draws;
    for (int i = 0; i < 2; ++i) {
        const int rotation = pim::Rndm::integer(0, -360);
        const double delay = pim::Rndm::float_(0, 0.4);
        draws.push_back({rotation, delay, pim::Rndm::integer(100, 400)});
    }

    const std::vector<double> centres{512, 768 / 1.8};
    std::vector<double> restingBottoms;
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& die = game->diceGraphics[i];
        EXPECT_EQ(die->parent().get(), Game::canvas[Game::diceLayer].get());
        EXPECT_DOUBLE_EQ(die->get_left(), 1024 + 100 + 10) << i;
        EXPECT_DOUBLE_EQ(die->rotation, draws[i].rotation) << i;
        // The fall starts 300 above where the die rests.
        restingBottoms.push_back(die->get_bottom() + 300);
        EXPECT_DOUBLE_EQ(restingBottoms[i] - die->height() / 2, centres[i]) << i;
    }

    // Each slide waits for its own delay.
    std::vector<double> setOff(2, -1);
    for (double t = 10; t <= 500; t += 10) {
        advance(10);
        for (std::size_t i = 0; i < 2; ++i)
            if (setOff[i] < 0 && game->diceGraphics[i]->get_left() != 1024 + 100 + 10)
                setOff[i] = t;
    }
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_GE(setOff[i], draws[i].delay * 1000) << i;
        EXPECT_LE(setOff[i], draws[i].delay * 1000 + 40) << i;
    }

    advance(9000);
    for (std::size_t i = 0; i < 2; ++i) {
        const auto& die = game->diceGraphics[i];
        EXPECT_DOUBLE_EQ(die->get_right(), -100 - draws[i].beyond) << i;
        EXPECT_DOUBLE_EQ(die->get_bottom(), restingBottoms[i]) << i;
        EXPECT_NEAR(die->rotation, 400, 0.01 * (400 - draws[i].rotation)) << i;
    }
    EXPECT_EQ(Game::dialogue, nullptr);
    advance(500);
    ASSERT_NE(Game::dialogue, nullptr);
    EXPECT_TRUE(game->diceGraphics.empty());
    Main::extraBits = 0;
}

TEST_F(GameConversationTest, AClickedDiceResponseThatEndsTheConversationRollsBeforeTheNextOne)
{
    Config::DiceOnScreenTime = 0.8;
    game->sceneHotspotClick("Dice");
    click(0);
    advance(600);
    EXPECT_EQ(Game::currentDialogue, nullptr);
    EXPECT_TRUE(Game::showTheDice);

    game->sceneHotspotClick("Bed");
    EXPECT_EQ(Game::dialogue, nullptr);
    EXPECT_EQ(game->diceGraphics.size(), 2u);
    advance(800);
    EXPECT_NE(Game::dialogue, nullptr);
    EXPECT_FALSE(Game::showTheDice);
}

TEST_F(GameConversationTest, ADiceRollEndingAfterTheTeardownDoesNothing)
{
    Game::showTheDice = true;
    game->sceneHotspotClick("Bed");
    const auto plays = audio->plays().size();
    game->removeAndKill();
    advance(3000);
    EXPECT_EQ(audio->plays().size(), plays);
    EXPECT_EQ(Game::dialogue, nullptr);
}

TEST_F(GameConversationTest, ALocationInANodesTextSwitchesAtOnceAndTheEndStillTakesTheReturn)
{
    game->sceneHotspotClick("Trip");
    game->buttonPressed(0);
    EXPECT_EQ(shownText(), "The garden smells of rain.");
    EXPECT_EQ(Game::scene->strictName, "Garden");
    EXPECT_FALSE(Game::pendingVenue);
    advance(1000);
    game->buttonPressed(0);
    EXPECT_EQ(Game::currentDialogue, nullptr);
    EXPECT_EQ(Game::scene->strictName, "Hovel");
    EXPECT_EQ(savedVenue(), "Hovel");
    advance(1000);

    // A return to where the creature already is switches nothing.
    const auto hovel = Game::scene;
    game->sceneHotspotClick("Stay");
    game->buttonPressed(0);
    EXPECT_EQ(Game::scene, hovel);
    advance(2000);
    EXPECT_EQ(hovel->parent().get(), Game::canvas[Game::sceneLayer].get());
    EXPECT_DOUBLE_EQ(hovel->alpha, 1);
}

TEST_F(GameConversationTest, ASwitchBackWithinTheSecondDeploysOnlyTheLastVenueOnceWithoutABlink)
{
    // Each deploy starts its venue's music, so the plays count the deploys.
    Config::AutomaticSceneMusic = true;
    for (const char* venue : {"Hovel", "Garden"})
        writeAsset(std::string("audio/Ambient") + venue + ".mp3", "600000");
    auto deploys = [&](const std::string& venue) { return count("Ambient" + venue + ".mp3"); };
    const auto hovel = Game::scene;
    const int hovelDeploys = deploys("Hovel");

    game->sceneHotspotClick("Trip");
    game->buttonPressed(0); // the next node's text takes the creature to the garden at once
    const auto garden = Game::scene;
    ASSERT_EQ(garden->strictName, "Garden");
    advance(300);
    game->buttonPressed(0); // a quick answer: the conversation's return takes it home again
    ASSERT_EQ(Game::scene, hovel);

    // The hovel fades out, leaves, and comes back 1000 ms after the switch to it, rising
    // without a snap back.
    const auto onLayer = [](const std::shared_ptr<Scene>& venue) {
        return venue->parent().get() == Game::canvas[Game::sceneLayer].get();
    };
    std::optional<int> gone, back, snap, gardenShown;
    double last = hovel->alpha;
    bool rising = false;
    for (int ms = 300; ms <= 3300; ms += 10) {
        if (onLayer(garden) && !gardenShown)
            gardenShown = ms;
        if (!onLayer(hovel) && !gone)
            gone = ms;
        if (onLayer(hovel) && gone && !back)
            back = ms;
        if (rising && hovel->alpha < last && !snap)
            snap = ms;
        rising = rising || hovel->alpha > last;
        last = hovel->alpha;
        advance(10);
    }
    EXPECT_EQ(gardenShown, std::nullopt) << "the superseded switch deploys nothing";
    ASSERT_TRUE(gone) << "the hovel stayed on screen through both switches";
    EXPECT_LT(*gone, 1300);
    EXPECT_EQ(back, 1300);
    EXPECT_EQ(snap, std::nullopt) << "alpha fell back at " << snap.value_or(0) << " ms";
    EXPECT_DOUBLE_EQ(hovel->alpha, 1);
    EXPECT_EQ(deploys("Hovel"), hovelDeploys + 1);
    EXPECT_EQ(deploys("Garden"), 0);
}

TEST_F(GameConversationTest, AHotspotOfTheOldVenuePressedWhileItFadesStillStartsItsConversation)
{
    const auto hovel = Game::scene;
    game->switchVenue("Garden");
    advance(500);
    hovel->getOnPress("Bed");
    EXPECT_EQ(shownText(), "A warm bed.");
    EXPECT_EQ(Game::scene->strictName, "Garden");
    advance(600);
    EXPECT_EQ(hovel->parent(), nullptr);
}

TEST_F(GameConversationTest, DigitsChooseOfferedResponsesOnly)
{
    game->sceneHotspotClick("Bed");
    const int clicks = count("Click.mp3");
    key('9');
    EXPECT_EQ(shownText(), "A warm bed.");
    EXPECT_EQ(count("Click.mp3"), clicks + 1) << "every key clicks";

    const double time = Game::monster->fetch("Time");
    key('1');
    EXPECT_EQ(Game::monster->fetch("Time"), time + 8);
    EXPECT_EQ(Game::currentDialogue, nullptr);

    // Without the setting, digits choose nothing.
    Config::KeyboardControlResponses = false;
    game->sceneHotspotClick("Bed");
    key('1');
    EXPECT_EQ(shownText(), "A warm bed.");
}

TEST_F(GameConversationTest, ADigitTakenWhileAClickedResponseSlidesOutLeavesNoLateAnswer)
{
    const double time = Game::monster->fetch("Time");
    game->sceneHotspotClick("Bed");
    click(1); // "Nap, then the garden.", still sliding out
    key('1'); // "Sleep." ends the conversation at once
    EXPECT_EQ(Game::currentDialogue, nullptr);
    EXPECT_EQ(Game::monster->fetch("Time"), time + 8);

    // A new conversation before the click would have reported.
    game->sceneHotspotClick("Bed");
    advance(600);
    EXPECT_EQ(shownText(), "A warm bed.");
    EXPECT_EQ(Game::monster->fetch("Time"), time + 8);
    ASSERT_NE(Game::dialogue, nullptr);
    EXPECT_FALSE(Game::dialogue->dying);

    // With a next node, the sliding box is gone with its report.
    click(1);
    key('2');
    EXPECT_EQ(shownText(), "You nap.");
    advance(600);
    EXPECT_EQ(shownText(), "You nap.");
}

// A box a key takes away leaves its grey-out behind to fade; meanwhile the
// venue under it takes presses, and after the fade nothing is left of it.
TEST_F(GameConversationTest, TheGreyOutOfABoxAnsweredByKeyFadesAwayWithoutHoldingPressesBack)
{
    auto ground = Game::scene->addChild(std::make_shared<pim::GreyBox>(1024, 768));
    int presses = 0;
    ground->addEventListener(platform::EventType::mouseDown, [&](platform::Event&) { ++presses; });
    game->sceneHotspotClick("Bed");
    advance(1000);
    key('1'); // "Sleep." ends the conversation
    const auto& layer = *Game::canvas[Game::dialogueLayer];
    ASSERT_EQ(layer.numChildren(), 1u);
    EXPECT_DOUBLE_EQ(layer.getChildAt(0)->alpha, 0.7);
    stage->pointerDown(512, 384);
    EXPECT_EQ(presses, 1);
    advance(450); // its 0.4 s, from the frame after the key
    EXPECT_EQ(layer.numChildren(), 0u);
}

TEST_F(GameConversationTest, AnAdventureEventGoesOnWithoutAWriteAndDigitsDoNothingOnTheBoard)
{
    game->removeAndKill();
    writeAsset("config/adventureBoards.json", R"({"#Board": {"asset": "notice board.png",
        "locations": [{"x": 70, "y": 110}], "events": [{"vesk": "Sheep", "icon": "kind"}]}})");
    runningGame();
    game->sceneHotspotClick("Notice");
    ASSERT_NE(Game::dialogue, nullptr);
    EXPECT_EQ(Game::dialogue->name, "AdventureBoard");
    key('1');
    EXPECT_EQ(Game::dialogue->name, "AdventureBoard");
    EXPECT_FALSE(Game::dialogue->dying);

    // The board reports a chosen event as -1 with its label.
    std::filesystem::remove(storage / "tavCloudSave.txt");
    Game::dialogue->adventureName = "Sheep";
    game->buttonPressed(-1);
    EXPECT_EQ(shownText(), "You find the sheep.");
    EXPECT_FALSE(std::filesystem::exists(storage / "tavCloudSave.txt"));
    EXPECT_EQ(Vesk::returnTo, "Garden");
    EXPECT_EQ(Game::scene->strictName, "Hovel");
    game->buttonPressed(0);
    EXPECT_EQ(Game::scene->strictName, "Garden");
    EXPECT_EQ(savedVenue(), "Garden");

    // The board's Cancel ends the conversation.
    advance(1000);
    game->sceneHotspotClick("Notice");
    ASSERT_NE(Game::dialogue, nullptr);
    game->buttonPressed(-1);
    EXPECT_EQ(Game::currentDialogue, nullptr);
    EXPECT_EQ(Game::dialogue, nullptr);
}

TEST_F(GameConversationTest, AVenueSwitchThatFiresAfterTheTeardownDoesNothing)
{
    game->switchVenue("Garden");
    game->removeAndKill();
    advance(2000);
    EXPECT_EQ(Game::scene, nullptr);
}

TEST_F(GameConversationTest, AnUnknownVenueChangesNothing)
{
    game->switchVenue("Moon");
    EXPECT_EQ(Game::scene->strictName, "Hovel");
    EXPECT_EQ(RemoteSaveData::scene, "Hovel");
}

// The three venues with backdrops of their own colours.
class VenuePicturesTest : public GameFixture {
protected:
    void SetUp() override
    {
        GameFixture::SetUp();
        for (const auto& [venue, colour] : colours) {
            const auto file = assets / ("img/backdrops/" + venue + "/backdrop.jpg");
            std::filesystem::create_directories(file.parent_path());
            ASSERT_TRUE(platform::BitmapData(64, 48, false, colour).savePNG(file));
        }
        RemoteSaveData::scene = "Hovel";
        runningGame();
    }

    static std::shared_ptr<platform::Bitmap> backdrop(const std::string& venue)
    {
        for (const auto& scene : SceneJSON::allScenes)
            if (scene->strictName == venue)
                return scene->backdrop->layers.front()->clip;
        return nullptr;
    }

    std::uint32_t cornerShown()
    {
        platform::HeadlessScreen screen(1024, 768);
        return screen.render(*stage)->getPixel32(2, 2);
    }

    const std::map<std::string, std::uint32_t> colours = {
        {"Intro", 0xFF442288}, {"Hovel", 0xFF884422}, {"Garden", 0xFF228844}};
};

TEST_F(VenuePicturesTest, AVenueWhosePicturesWereLetGoShowsThemAgainWhenItComesBack)
{
    advance(1000);
    EXPECT_EQ(cornerShown(), colours.at("Hovel"));
    platform::PictureCache::setBudget(0); // nothing off the stage is kept
    EXPECT_TRUE(backdrop("Hovel")->bitmapData) << "on the stage";
    EXPECT_EQ(backdrop("Garden")->width(), 64) << "let go, its size kept";

    // Each venue was let go while two others were shown after it.
    for (const std::string venue : {"Garden", "Intro", "Hovel", "Garden", "Intro"}) {
        EXPECT_FALSE(backdrop(venue)->bitmapData) << venue;
        game->switchVenue(venue);
        advance(2000);
        ASSERT_TRUE(backdrop(venue)->bitmapData) << venue;
        EXPECT_EQ(backdrop(venue)->bitmapData->getPixel32(0, 0), colours.at(venue));
        EXPECT_EQ(cornerShown(), colours.at(venue)) << venue;
    }
}

} // namespace

// A stored creature may hold any number of stats; every change copies them
// into the progress record, and that copy must not compare each stat with
// the ones before it. Stat names of one length make every comparison of two
// names a call to memcmp, which is counted, not timed.
TEST_F(GameConversationTest, AChangeCostsAFewComparisonsPerStoredStatAndKeepsTheirOrder)
{
    const auto comparisonsOfAChange = [this](int stats) {
        std::string properties = R"("LifeStage": 1)";
        for (int i = 0; i < stats; ++i)
            properties += ",\"Stat" + std::to_string(10000 + i) + "\":" + std::to_string(i);
        writeStored("tavCloudSave.txt", R"({"scene": "Hovel", "monsterStats": {"properties": {)" + properties + "}}}");
        RemoteSaveData::loadData([](bool read) { EXPECT_TRUE(read); });
        game->removeAndKill();
        runningGame();
        game->sceneHotspotClick("Bed");
        const MemoryComparisons comparisons;
        key('1'); // "Sleep.": Time+8, the hourly needs, and the progress written
        EXPECT_EQ(Game::currentDialogue, nullptr);
        return comparisons.count();
    };
    const long few = comparisonsOfAChange(1000);
    const long many = comparisonsOfAChange(2000);
    EXPECT_LT(many, 3 * few) << few << " comparisons with 1000 stats, " << many << " with 2000";

    const auto saved = platform::parseJson(readStored("tavCloudSave.txt"), "")["monsterStats"]["properties"];
    std::vector<std::string> names;
    for (const auto& [name, value] : saved.items())
        names.push_back(name);
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end()));
    EXPECT_EQ(saved.size(), Game::monster->properties.size());
    EXPECT_EQ(saved["Stat11999"], 1999);
}
