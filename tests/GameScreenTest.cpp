#include "support/BrokenStorage.h"
#include "support/GameTest.h"

#include "Game.h"
#include "LocalSaveData.h"
#include "Main.h"
#include "RemoteSaveData.h"
#include "creature/Creature.h"
#include "creature/CreatureArt.h"
#include "inventory/Inventory.h"
#include "inventory/Item.h"
#include "inventory/ItemBoard.h"
#include "inventory/ItemButton.h"
#include "inventory/ItemUpgradeBoard.h"
#include "metaGame/Badge.h"
#include "metaGame/TitleScreen.h"
#include "pim/Rndm.h"
#include "platform/Assets.h"
#include "platform/Diagnostics.h"
#include "platform/DiagnosticsOverlay.h"
#include "platform/FakeAudio.h"
#include "platform/HeadlessScreen.h"
#include "platform/Json.h"
#include "platform/Stage.h"
#include "scenes/LabelHotspot.h"
#include "scenes/Scene.h"
#include "ui/AdventureBoard.h"
#include "ui/CoinDisplay.h"
#include "ui/DebugButton.h"
#include "ui/DebugButtonArgs.h"
#include "ui/Dialogue.h"
#include "ui/FloatText.h"
#include "ui/HUD.h"
#include "ui/PitStop.h"
#include "ui/ResponseButton.h"
#include "ui/StatBoard.h"
#include "veskBits/VeskDialogue.h"

#include <algorithm>
#include <filesystem>
#include <random>
#include <sstream>

namespace {

// A window the game is played in; its pictures go to a folder of its own.
struct WindowSize {
    int width, height;
    const char* folder;
};

// The bundled game as a player starts it: the shell's start-up, the title
// screen, play, and the first scenes, drawn to pictures for a look.
class GameScreenTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        platform::FakeAudio::install();
        stage = platform::Stage::create(window.width, window.height);
    }

    void TearDown() override
    {
        stage->removeChildren();
        stage.reset();
        GameTest::TearDown();
    }

    void save(const std::string& name)
    {
        platform::HeadlessScreen screen(window.width, window.height);
        const auto frame = screen.render(*stage);
        const auto folder = std::filesystem::path(HATCHLING_PICTURES) / window.folder;
        std::filesystem::create_directories(folder);
        frame->savePNG(folder / name);
    }

    void key(char c) { stage->keyDown(c, c); }

    // A player's click on the middle of what is on screen.
    void click(const platform::DisplayObject& o)
    {
        const auto b = o.getBounds(nullptr);
        click(b.x + b.width / 2, b.y + b.height / 2);
    }
    void click(double x, double y)
    {
        stage->pointerMove(x, y);
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }

    // Clicks the board's invisible area of that name.
    void pressArea(const std::vector<std::shared_ptr<DebugButton>>& areas, const std::string& name)
    {
        const auto area = std::find_if(areas.begin(), areas.end(), [&](const auto& a) { return a->name == name; });
        ASSERT_NE(area, areas.end()) << "no area " << name;
        click(**area);
    }

    // The venue's hotspot that opens the label.
    std::shared_ptr<pim::WSprite> hotspot(const std::string& label) const
    {
        for (const auto& h : Game::scene->hotspots) {
            if (const auto spot = std::dynamic_pointer_cast<LabelHotspot>(h); spot && spot->arg == label)
                return h;
            if (const auto area = std::dynamic_pointer_cast<DebugButtonArgs>(h); area && area->arg == label)
                return h;
        }
        ADD_FAILURE() << "no hotspot " << label << " in " << Game::scene->strictName;
        return nullptr;
    }

    // Clicks the hotspot and waits for its page to slide in.
    void visit(const std::string& label)
    {
        const auto spot = hotspot(label);
        ASSERT_TRUE(spot);
        click(*spot);
        advance(2000);
        ASSERT_TRUE(Game::currentDialogue) << label << " opened no conversation";
    }

    // Picks the response by its digit key and waits for what follows.
    void answer(int number, double ms = 2000)
    {
        key(static_cast<char>('0' + number));
        advance(ms);
    }

    // The text of each response on screen.
    static std::vector<std::string> responses()
    {
        std::vector<std::string> texts;
        if (Game::currentDialogue && Game::currentDialogue->buttons)
            texts = *Game::currentDialogue->buttons;
        return texts;
    }

    // The response whose text holds the words, counted from 1.
    static int responseWith(const std::string& words)
    {
        const auto texts = responses();
        for (std::size_t i = 0; i < texts.size(); ++i)
            if (texts[i].find(words) != std::string::npos)
                return static_cast<int>(i) + 1;
        ADD_FAILURE() << "no response with \"" << words << "\"";
        return 0;
    }

    // Goes on from the page shown: the first response, or the button of a
    // medal popup or a pit stop.
    void goOn()
    {
        ASSERT_TRUE(Game::dialogue);
        if (const auto medal = find<Badge>(*Game::dialogue)) {
            click(*medal->yepButton);
            advance(2000);
        } else if (const auto board = find<PitStop>(*Game::dialogue)) {
            click(*board->okay);
            advance(2000);
        } else {
            answer(1);
        }
    }

    // Talks until no conversation is open, always going on the first way.
    void finishConversation()
    {
        for (int page = 0; page < 10 && Game::currentDialogue; ++page)
            goOn();
        EXPECT_FALSE(Game::currentDialogue);
    }

    void expectVenue(const std::string& venue)
    {
        ASSERT_TRUE(Game::scene);
        EXPECT_EQ(Game::scene->strictName, venue);
    }

    // The first object of the kind anywhere on the stage.
    template <class T>
    std::shared_ptr<T> onStage() const
    {
        return find<T>(*stage);
    }
    template <class T>
    static std::shared_ptr<T> find(const platform::Sprite& holder)
    {
        for (std::size_t i = 0; i < holder.numChildren(); ++i) {
            const auto& child = holder.getChildAt(i);
            if (auto hit = std::dynamic_pointer_cast<T>(child))
                return hit;
            if (const auto inner = std::dynamic_pointer_cast<platform::Sprite>(child))
                if (auto hit = find<T>(*inner))
                    return hit;
        }
        return nullptr;
    }

    // Starts the game from the title screen, with any saved creature.
    void play()
    {
        Main::main(stage);
        advance(5);
        ASSERT_TRUE(Main::titleScreen);
        Main::titleScreen->clickPlay(false);
        // The shell seeds from the clock; a fixed seed gives fixed dice.
        pim::Rndm::set_seed(seed);
        advance(3000);
        ASSERT_TRUE(Game::scene);
    }
    double seed = 5;

    // Saves a monsterling holding those items, presses Resume on the title
    // screen and waits for the first progress write; returns the "items"
    // that write stored.
    platform::Json resume(const std::vector<std::string>& items)
    {
        const std::string file = "tavCloudSave.txt";
        const std::string saved = R"({"scene":"Hovel","monsterStats":{"properties":{"LifeStage":1,"Teeth":3},"items":)" +
                                  platform::jsonToText(platform::Json(items)) + "}}";
        writeStored(file, saved);
        Main::main(stage);
        advance(5);
        EXPECT_TRUE(Main::titleScreen);
        if (!Main::titleScreen)
            return nullptr;
        click(*Main::titleScreen->playButton);
        for (int ms = 0; ms < 5000 && readStored(file) == saved; ++ms)
            advance(1);
        const auto written = readStored(file);
        EXPECT_NE(written, saved) << "no progress write after the resume";
        return platform::parseJson(written, file).at("monsterStats").value("items", platform::Json());
    }

    static std::vector<std::string> heldItems()
    {
        std::vector<std::string> keys;
        if (Game::monster)
            for (const auto& item : Game::monster->ownedItems)
                keys.push_back(item->strictName);
        return keys;
    }

    static int reportsNaming(const std::string& text)
    {
        const auto& lines = platform::Diagnostics::lines();
        return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    }

    WindowSize window{1024, 768, ""};
    std::shared_ptr<platform::Stage> stage;
};

// The player's tours, in a 4:3 window and in a wide 16:9 one.
class GameScreenTourTest : public GameScreenTest, public testing::WithParamInterface<WindowSize> {
protected:
    void SetUp() override
    {
        window = GetParam();
        GameScreenTest::SetUp();
    }
};

INSTANTIATE_TEST_SUITE_P(Windows, GameScreenTourTest,
                         testing::Values(WindowSize{1024, 768, ""}, WindowSize{1366, 768, "16x9"}),
                         [](const testing::TestParamInfo<WindowSize>& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

TEST_P(GameScreenTourTest, ANewGameOpensOnTheEggAndHatchesIntoTheHovel)
{
    Main::main(stage);
    advance(5);
    ASSERT_TRUE(Main::titleScreen);
    Main::titleScreen->clickPlay(false);
    advance(5);
    // Through the loading chain to the egg: the intro is on screen.
    EXPECT_FALSE(Main::loadingScreen);
    ASSERT_TRUE(Game::scene);
    EXPECT_EQ(Game::scene->strictName, "Intro");
    ASSERT_TRUE(Game::currentDialogue);
    ASSERT_TRUE(Game::dialogue);
    advance(2000);
    save("game-intro.png");

    // Kick the shell open, then say hello to the world.
    key('1');
    advance(2000);
    ASSERT_TRUE(Game::dialogue);
    save("game-hatch.png");
    key('1');
    advance(3000);
    EXPECT_FALSE(Game::currentDialogue);
    EXPECT_EQ(Game::scene->strictName, "Hovel");
    save("game-hovel.png");
}

TEST_P(GameScreenTourTest, ASavedElderResumesInTheVillageWithTheRelationsBoard)
{
    writeStored("tavCloudSave.txt", R"({"scene": "Village", "monsterStats": {"properties": {"LifeStage": 4,
        "Time": 90, "TimeLimitElder": 108, "Respect": 45, "Bravery": 37, "Kindness": 61, "Cleverness": 8,
        "MonstersViewHumans": 92, "HumansViewMonsters": 35, "Teeth": 120}}})");
    Main::main(stage);
    advance(5);
    Main::titleScreen->clickPlay(false);
    advance(3000);
    ASSERT_TRUE(Game::scene);
    EXPECT_EQ(Game::scene->strictName, "Village");
    // The autorun's answer brought the HUD up; the elder sees the relations.
    save("game-elder-village.png");
}

TEST_F(GameScreenTest, AResumedCreatureHoldsTheItemsItBoughtAndTheNextWriteKeepsThem)
{
    // Two of one category (the toys) come back as stored, in order.
    const std::vector<std::string> bought{"SqueakyBone", "Pinecone", "HoneyLoaf", "Boulder", "FeatherBed", "Soapstone"};
    EXPECT_EQ(resume(bought), platform::Json(bought));
    advance(100);
    EXPECT_EQ(heldItems(), bought);
    EXPECT_EQ(RemoteSaveData::monsterStats["items"], platform::Json(bought));
    EXPECT_EQ(reportsNaming("monsterStats.items"), 0);
}

TEST_F(GameScreenTest, ASavedListNamingNoKnownItemFallsBackToTheFreeDefaults)
{
    const std::vector<std::string> defaults{"Pinecone", "MossCake", "StumpLog", "MossNest", "Puddle"};
    resume({"GoldBall", "FreeFun"});
    advance(100);
    EXPECT_EQ(heldItems(), defaults);
    EXPECT_EQ(RemoteSaveData::monsterStats["items"], platform::Json(defaults));
    EXPECT_EQ(reportsNaming("monsterStats.items: Item name \"GoldBall\" not found"), 1);
    EXPECT_EQ(reportsNaming("monsterStats.items: Item name \"FreeFun\" not found"), 1);
}

// A progress write the disk refuses shows on the game screen, as the shell
// sets it up, until its time is up or the debug wipe clears it.
TEST_F(GameScreenTest, AFailedProgressWriteShowsOnScreenUntilItsTimeIsUpOrItIsWiped)
{
    const auto overlay = platform::DiagnosticsOverlay::create();
    stage->setOverlay(overlay);
    play();
    ASSERT_FALSE(overlay->visible) << overlay->shownText();
    const auto refused = [] {
        FullDisk disk;
        RemoteSaveData::saveData();
    };
    const std::string line = "Could not write " + (storage / "tavCloudSave.txt").string() +
                             ": File too large; the file stays as it was";

    refused();
    advance(20);
    EXPECT_TRUE(overlay->visible);
    EXPECT_EQ(overlay->shownText(), line);
    save("game-save-failed.png");
    advance(platform::DiagnosticsOverlay::shownMs);
    EXPECT_FALSE(overlay->visible);

    // A failure goes on the log once while it lasts: a good write ends it.
    RemoteSaveData::saveData();
    refused();
    advance(20);
    ASSERT_TRUE(overlay->visible);
    onStage<Game>()->wipeErrors();
    EXPECT_FALSE(overlay->visible);
    EXPECT_TRUE(platform::Diagnostics::lines().empty());
    advance(20);
    EXPECT_FALSE(overlay->visible);
}

// A monsterling's first day, clicked through as a player would: the HUD's
// tips, the creature's babble, a conversation in each venue it can reach,
// the pit stop, the dice, an item's use board and its shop.
TEST_P(GameScreenTourTest, AMonsterlingsFirstDayVisitsEveryVenueItCanReach)
{
    play();
    answer(1);
    answer(1, 3000);
    expectVenue("Hovel");
    ASSERT_TRUE(Game::monster && Game::hud);

    // The creature babbles when clicked.
    click(*Game::monster->creatureArt);
    advance(300);
    EXPECT_TRUE(find<FloatText>(*Game::scene)) << "no speech bubble";
    save("game-creature-babble.png");

    // The stat board's tips, and a coin's.
    const auto& board = *Game::hud->topLeftBoard;
    ASSERT_EQ(board.hotspots.size(), 2u);
    click(*board.hotspots[0]);
    advance(2000);
    ASSERT_TRUE(Game::currentDialogue);
    EXPECT_NE(Game::currentDialogue->sceneText.find("hours old"), std::string::npos);
    save("game-tip-time.png");
    finishConversation();
    click(*board.hotspots[1]);
    advance(2000);
    ASSERT_TRUE(Game::currentDialogue);
    EXPECT_NE(Game::currentDialogue->sceneText.find("Respect: 0."), std::string::npos);
    save("game-tip-respect.png");
    finishConversation();
    ASSERT_FALSE(Game::hud->coinLabels.empty());
    click(*Game::hud->coinLabels[0]->graphic);
    advance(2000);
    ASSERT_TRUE(Game::currentDialogue);
    EXPECT_NE(Game::currentDialogue->sceneText.find("Bravery: 15 out of 100."), std::string::npos);
    save("game-tip-coin.png");
    finishConversation();

    // The mirror's pit stop, the tooth jar, a nap.
    visit("HovelMirror");
    ASSERT_TRUE(onStage<PitStop>());
    save("game-pit-stop.png");
    finishConversation();
    visit("HovelJar");
    save("game-hovel-jar.png");
    finishConversation();
    visit("HovelBed");
    save("game-hovel-bed.png");
    answer(responseWith("quick nap"));
    finishConversation();

    // The puddle's use board, used.
    const auto puddle = Inventory::getItemByName("Puddle");
    ASSERT_TRUE(puddle->button && puddle->button->parent());
    Game::monster->set("Hygiene", 50);
    click(*puddle->button);
    advance(1500);
    ASSERT_TRUE(puddle->itemBoard);
    save("game-item-board.png");
    pressArea(puddle->itemBoard->buttons, "Use");
    advance(1500);
    EXPECT_FALSE(puddle->itemBoard);
    // Its hour passes first, and takes a point of hygiene.
    EXPECT_EQ(Game::monster->fetch("Hygiene"), 50 - 1 + 30);

    // Out to the market: the baker, and a bun snatched under the dice.
    visit("HovelDoor");
    save("game-hovel-door.png");
    answer(responseWith("market"), 3000);
    expectVenue("Market");
    save("game-market.png");
    // The food shop, with its second row.
    const auto cake = Inventory::getItemByName("MossCake");
    ASSERT_TRUE(cake->button && cake->button->parent());
    click(*cake->button);
    advance(1500);
    ASSERT_TRUE(cake->itemBoard);
    pressArea(cake->itemBoard->buttons, "Upgrade");
    advance(1500);
    ASSERT_TRUE(cake->itemUpgradeBoard);
    EXPECT_EQ(cake->itemUpgradeBoard->buttons.size(), 4u);
    save("game-shop.png");
    click(*cake->itemUpgradeBoard->cancel);
    advance(1500);
    ASSERT_TRUE(cake->itemBoard);
    pressArea(cake->itemBoard->buttons, "Cancel");
    advance(1500);
    EXPECT_FALSE(cake->itemBoard);

    visit("MarketBaker");
    save("game-market-baker.png");
    // A click, not a key: keys skip the dice.
    const int snatch = responseWith("Snatch");
    ASSERT_GT(snatch, 0);
    click(*Game::dialogue->buttons.at(static_cast<std::size_t>(snatch - 1)));
    advance(900);
    ASSERT_FALSE(Game::dialogue);
    save("game-dice.png");
    advance(3000);
    ASSERT_TRUE(Game::currentDialogue);
    save("game-stolen-bun.png");
    finishConversation();
    if (Game::scene->strictName == "Market") {
        visit("MarketWay");
        answer(responseWith("Go home"), 3000);
    }
    expectVenue("Hovel");

    // The meadow and its bugs, and the stones that wait for a bigger monster.
    visit("HovelDoor");
    answer(responseWith("meadow"), 3000);
    expectVenue("Meadow");
    save("game-meadow.png");
    visit("MeadowPlay");
    save("game-meadow-bugs.png");
    finishConversation();
    visit("MeadowStones");
    save("game-meadow-stones.png");
    finishConversation();
    visit("MeadowPath");
    answer(responseWith("Hop home"), 3000);
    expectVenue("Hovel");
}

// The saved stage limits of a game begun at hour 0.
constexpr const char* savedLimits = R"("TimeLimitMonsterling": 24, "TimeLimitAdolescent": 52, "TimeLimitAdult": 80,
    "TimeLimitElder": 108, "TimeLimitAncient": 136)";

// A long sleep past the first limit grows the monsterling up, with a medal;
// the village then opens, with the elder and the notice board's adventures.
// The workshop, a venue for testing, is reached through the stage menu.
TEST_P(GameScreenTourTest, GrowingUpOpensTheVillageAndItsNoticeBoard)
{
    writeStored("tavCloudSave.txt", std::string(R"({"scene": "Hovel", "monsterStats": {"properties": {"LifeStage": 1,
        "Time": 20, "Teeth": 30, "Kindness": 20, "Bravery": 5, "Cleverness": 10, )") + savedLimits + "}}}");
    play();
    expectVenue("Hovel");
    const auto babyArt = *Game::monster->artParts();

    visit("HovelBed");
    answer(responseWith("good long sleep"));
    ASSERT_TRUE(Game::currentDialogue);
    save("game-grow-up.png");
    EXPECT_EQ(Game::monster->fetch("LifeStage"), 2);
    goOn();
    ASSERT_TRUE(Game::dialogue && find<Badge>(*Game::dialogue)) << "no medal popup";
    save("game-medal-popup.png");
    finishConversation();
    EXPECT_NE(*Game::monster->artParts(), babyArt);
    save("game-grown-hovel.png");

    // The village: the elder, then the notice board and one of its notices.
    visit("HovelDoor");
    answer(responseWith("village"), 3000);
    expectVenue("Village");
    save("game-village.png");
    visit("VillageElder");
    save("game-village-elder.png");
    finishConversation();
    visit("VillageNoticeBoard");
    const auto board = find<AdventureBoard>(*Game::dialogue);
    ASSERT_TRUE(board);
    ASSERT_EQ(board->buttons.size(), 3u);
    save("game-adventure-board.png");
    click(*board->buttons[0]);
    advance(2000);
    ASSERT_TRUE(Game::currentDialogue);
    save("game-adventure.png");
    finishConversation();
    expectVenue("Village");

    // The testing venue, and its way home.
    Main::thisRef->game->debugTransitionMenu();
    advance(2000);
    save("game-transition-menu.png");
    answer(responseWith("workshop"), 3000);
    expectVenue("Workshop");
    visit("WorkshopSecret");
    save("game-workshop.png");
    finishConversation();
    save("game-workshop-home.png");
    visit("WorkshopDoor");
    finishConversation();
    advance(1000);
    expectVenue("Hovel");
}

// An ancient monster's last sleep: the ending by its virtues, its medal,
// and back to the title screen, where the medal shines on the ring.
TEST_P(GameScreenTourTest, TheLastSleepEndsTheGameAtTheTitleWithItsMedal)
{
    writeStored("tavCloudSave.txt", std::string(R"({"scene": "Hovel", "achievements": ["grown", "bun thief"],
        "monsterStats": {"properties": {"LifeStage": 5, "Time": 132, "Teeth": 80, "Kindness": 70, "Ferocity": 20,
        "Cleverness": 30, "Respect": 40, "MonstersViewHumans": 40, "HumansViewMonsters": 50, )") +
                                        savedLimits + "}}}");
    play();
    expectVenue("Hovel");
    // The wilds, past the meadow stones, opened at stage 3.
    visit("HovelDoor");
    answer(responseWith("meadow"), 3000);
    visit("MeadowStones");
    const auto wilds = find<AdventureBoard>(*Game::dialogue);
    ASSERT_TRUE(wilds);
    EXPECT_EQ(wilds->strictName, "#WildsBoard");
    save("game-wilds-board.png");
    click(*wilds->cancel);
    advance(2000);
    EXPECT_FALSE(Game::currentDialogue);
    visit("MeadowPath");
    answer(responseWith("Hop home"), 3000);

    visit("HovelBed");
    answer(responseWith("good long sleep"));
    save("game-last-sleep.png");
    goOn();
    ASSERT_TRUE(Game::currentDialogue);
    save("game-ending.png");
    goOn();
    goOn();
    ASSERT_TRUE(Game::dialogue && find<Badge>(*Game::dialogue)) << "no medal popup";
    save("game-ending-medal.png");
    goOn();
    advance(4000);
    ASSERT_TRUE(Main::titleScreen);
    EXPECT_EQ(RemoteSaveData::numberOfGamesFinished, 1);
    const auto& rings = Main::titleScreen->badges;
    EXPECT_EQ(std::count_if(rings.begin(), rings.end(), [](const auto& b) { return b->unlocked(); }), 3);
    save("game-title-medals.png");
}

// A page leaving the screen: the saved game to start from, the steps that
// bring the page up and the steps that make it go. A step is "key N",
// "click N" (the Nth response button), "visit LABEL" (a venue hotspot),
// "yep" (the medal popup's button) or "wait MS".
struct PageLeaving {
    const char* name;
    std::string saved;
    std::vector<std::string> reach;
    std::vector<std::string> leave;
};

void PrintTo(const PageLeaving& moment, std::ostream* os) { *os << moment.name; }

class GameScreenDimmingTest : public GameScreenTest, public testing::WithParamInterface<PageLeaving> {
protected:
    void take(const std::string& step)
    {
        std::istringstream words(step);
        std::string kind, arg;
        words >> kind >> arg;
        if (kind == "key") {
            key(arg.at(0));
        } else if (kind == "click") {
            ASSERT_TRUE(Game::dialogue);
            click(*Game::dialogue->buttons.at(std::stoul(arg) - 1));
        } else if (kind == "visit") {
            const auto spot = hotspot(arg);
            ASSERT_TRUE(spot);
            click(*spot);
        } else if (kind == "yep") {
            ASSERT_TRUE(Game::dialogue);
            const auto medal = find<Badge>(*Game::dialogue);
            ASSERT_TRUE(medal) << "no medal popup";
            click(*medal->yepButton);
        } else {
            ASSERT_EQ(kind, "wait") << step;
            for (double ms = 0; ms < std::stod(arg); ms += 16)
                frame();
        }
    }

    // A frame of the real window's clock: its mean brightness is noted.
    void frame()
    {
        advance(16);
        means.push_back(meanBrightness(*screen->render(*stage)));
    }
    std::unique_ptr<platform::HeadlessScreen> screen;
    std::vector<double> means;

    // The mean of the red, green and blue levels of every pixel of the frame.
    static double meanBrightness(const platform::BitmapData& frame)
    {
        double sum = 0;
        const std::size_t pixels = static_cast<std::size_t>(frame.width()) * frame.height();
        for (std::size_t i = 0; i < pixels; ++i) {
            const std::uint32_t p = frame.pixels()[i];
            sum += ((p >> 16) & 0xFF) + ((p >> 8) & 0xFF) + (p & 0xFF);
        }
        return sum / (3.0 * pixels);
    }
};

// Between two pages the grey-out fades out and the next one fades in, or
// the screen goes on dim: seen frame by frame, a dimmed screen never jumps
// to full brightness, whichever way a page leaves.
TEST_P(GameScreenDimmingTest, ADimmedScreenNeverFlashesBrightWhenAPageLeaves)
{
    const auto& moment = GetParam();
    if (!moment.saved.empty())
        writeStored("tavCloudSave.txt", moment.saved);
    play();
    for (const auto& step : moment.reach) {
        take(step);
        advance(2000);
    }
    ASSERT_TRUE(Game::dialogue) << "no page up";

    // Every frame from the page up, across its exit and what follows it.
    screen = std::make_unique<platform::HeadlessScreen>(window.width, window.height);
    means.push_back(meanBrightness(*screen->render(*stage)));
    for (const auto& step : moment.leave)
        take(step);
    const auto folder = std::filesystem::path(HATCHLING_PICTURES) / "dimming";
    std::filesystem::create_directories(folder);
    for (int shown = 0; shown < 64; ++shown) {
        frame();
        if (shown % 8 == 0)
            screen->readBack()->savePNG(folder / (std::string(moment.name) + "-" + std::to_string(shown) + ".png"));
    }

    double steepest = 0;
    std::ostringstream seen;
    for (std::size_t i = 0; i < means.size(); ++i) {
        seen << ' ' << std::lround(means[i]);
        if (i > 0)
            steepest = std::max(steepest, means[i] - means[i - 1]);
    }
    // A fade moves the mean by a few levels a frame; a grey-out of 0.7 that
    // goes at once brightens the screen by some fifty or more.
    EXPECT_LT(steepest, 20) << "mean brightness, frame by frame:" << seen.str();
}

// A monsterling one sleep short of growing up, whose growing opens a medal popup.
const std::string growingUp = std::string(R"({"scene": "Hovel", "monsterStats": {"properties": {"LifeStage": 1,
    "Time": 20, "Teeth": 30, )") + savedLimits + "}}}";

INSTANTIATE_TEST_SUITE_P(
    Pages, GameScreenDimmingTest,
    testing::Values(PageLeaving{"ClickToTheNextPage", "", {}, {"click 1"}},
                    PageLeaving{"KeyToTheNextPage", "", {}, {"key 1"}},
                    PageLeaving{"KeyWhileTheClickedResponseSlidesOut", "", {}, {"click 1", "wait 200", "key 1"}},
                    PageLeaving{"KeyToAMedalPopup", growingUp, {"visit HovelBed", "key 1"}, {"key 1"}},
                    PageLeaving{"TheMedalPopupsButton", growingUp, {"visit HovelBed", "key 1", "key 1"}, {"yep"}},
                    PageLeaving{"KeyChoosingAVenue", "", {"key 1"}, {"key 1"}},
                    PageLeaving{"ClickChoosingAVenue", "", {"key 1"}, {"click 1"}}),
    [](const testing::TestParamInfo<PageLeaving>& info) { return std::string(info.param.name); });

TEST_F(GameScreenTest, ThousandsOfRandomClicksAndKeysRaiseNoError)
{
    // Any error a handler raises fails the test: the diagnostics are strict.
    Main::main(stage);
    advance(5);
    Main::titleScreen->clickPlay(false);
    advance(5);
    std::mt19937 random(7);
    const auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(random); };
    int conversations = 0;
    for (int step = 0; step < 4000; ++step) {
        if (pick(3) == 0) {
            stage->keyDown('1' + pick(6), '1' + pick(6));
        } else {
            const double x = pick(1024), y = pick(768);
            stage->pointerMove(x, y);
            stage->pointerDown(x, y);
            stage->pointerUp(x, y);
        }
        advance(pick(4) == 0 ? 1200 : 50 + pick(400));
        conversations += Game::currentDialogue != nullptr;
        // Back into the game whenever the clicks found the title screen.
        if (Main::titleScreen && pick(4) == 0)
            Main::titleScreen->clickPlay(false);
    }
    EXPECT_GT(conversations, 100);
}

} // namespace
