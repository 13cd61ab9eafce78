#include "inventory/ItemFixture.h"
#include "support/BrokenStorage.h"

#include "Config.h"
#include "Main.h"
#include "inventory/ItemBoard.h"
#include "inventory/ItemUpgradeBoard.h"
#include "inventory/ItemUpgradeConfirm.h"
#include "metaGame/TitleScreen.h"
#include "platform/SdlLibrary.h"
#include "platform/Window.h"
#include "scenes/LabelHotspot.h"
#include "scenes/Scene.h"

#include <SDL.h>

#include <csignal>
#include <ostream>

// The bundled game from the title screen into the Hovel, where the hatchling's
// own bed and puddle wait to be used.
class ItemsInGameTest : public ItemTest {
protected:
    void SetUp() override
    {
        ItemTest::SetUp();
        platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
    }
};

TEST_F(ItemsInGameTest, TheHatchlingSleepsInItsOwnNest)
{
    Main::main(stage);
    advance(5);
    ASSERT_TRUE(Main::titleScreen);
    ASSERT_FALSE(Config::HideInventory);
    Main::titleScreen->clickPlay(false);
    advance(5);
    for (int i = 0; i < 2; ++i) {
        stage->keyDown('1', '1');
        advance(3000);
    }
    ASSERT_FALSE(Game::currentDialogue);
    ASSERT_EQ(Game::scene->strictName, "Hovel");

    // The default bed of a new creature, shown where the catalogue puts it.
    const auto nest = Inventory::getDefaultItemFromSet("Bedding");
    ASSERT_TRUE(Game::monster);
    EXPECT_TRUE(std::find(Game::monster->ownedItems.begin(), Game::monster->ownedItems.end(), nest) !=
                Game::monster->ownedItems.end());
    ASSERT_EQ(nest->button->parent(), Game::scene);
    render("game-hovel-items.png");

    const double time = Game::monster->fetch("Time");
    click(*nest->button);
    advance(500);
    ASSERT_TRUE(nest->itemBoard);
    render("game-hovel-use-board.png");
    click(*area(nest->itemBoard->buttons, "Use"));
    advance(700);
    EXPECT_EQ(nest->itemBoard, nullptr);
    EXPECT_EQ(Game::monster->fetch("Time"), time + nest->modifier("Time"));
    // The bed opened the sleep script as a conversation. The sleep is written
    // when it ends: one closed before then starts again from the bed.
    EXPECT_TRUE(Game::currentDialogue);
    EXPECT_EQ(platform::parseJson(readStored("tavCloudSave.txt"), "tavCloudSave.txt")["monsterStats"]["properties"]["Time"],
              time);
    advance(2000);
    render("game-hovel-slept.png");
}

// A monsterling saved in the market with the free cake, resumed from the
// title screen: what the player does there between conversations.
class ItemsBetweenConversationsTest : public ItemsInGameTest {
protected:
    static constexpr const char* file = "tavCloudSave.txt";
    // The items held once the stew is bought: it takes the cake's category.
    const platform::Json stewInsteadOfCake = {"Pinecone", "StumpLog", "MossNest", "Puddle", "BeetleStew"};

    void resumeInTheMarket()
    {
        writeStored(file, R"({"scene":"Market","monsterStats":{"properties":{"LifeStage":1,"Teeth":30,"Time":5,)"
                          R"("Satiation":50,"Hygiene":50},"items":["Pinecone","MossCake","StumpLog","MossNest","Puddle"]}})");
        Main::main(stage);
        advance(5);
        ASSERT_TRUE(Main::titleScreen);
        click(*Main::titleScreen->playButton);
        advance(3000);
        ASSERT_TRUE(Game::scene && Game::monster);
        ASSERT_EQ(Game::scene->strictName, "Market");
        ASSERT_FALSE(Game::currentDialogue);
    }

    // The cake's use board, Upgrade, the stew's tile, and the buy area.
    void buyTheStew()
    {
        const auto cake = Inventory::getItemByName("MossCake");
        ASSERT_TRUE(cake->button && cake->button->parent());
        click(*cake->button);
        advance(1500);
        ASSERT_TRUE(cake->itemBoard);
        click(*area(cake->itemBoard->buttons, "Upgrade"));
        advance(1500);
        const auto shop = cake->itemUpgradeBoard;
        ASSERT_TRUE(shop);
        const auto tile = std::find_if(shop->buttons.begin(), shop->buttons.end(),
                                       [](const auto& t) { return t->name == "BeetleStew"; });
        ASSERT_NE(tile, shop->buttons.end());
        click(**tile);
        advance(1500);
        ASSERT_TRUE(shop->itemUpgradeConfirm);
        click(*area(shop->itemUpgradeConfirm->buttons, "Upgrade"));
        advance(1500);
    }

    void use(const std::string& key)
    {
        const auto item = Inventory::getItemByName(key);
        ASSERT_TRUE(item->button && item->button->parent()) << key;
        click(*item->button);
        advance(1500);
        ASSERT_TRUE(item->itemBoard) << key;
        click(*area(item->itemBoard->buttons, "Use"));
        advance(1500);
    }

    platform::Json stored(const std::string& path) const
    {
        return platform::parseJson(readStored(file), file).at(platform::Json::json_pointer(path));
    }
};

// Closing the game right after either must not lose it: the progress file
// holds it at once, and a new start resumes with it.
TEST_F(ItemsBetweenConversationsTest, APurchaseAndAnItemsUseAreWrittenAtOnceAndResumeAfterARestart)
{
    resumeInTheMarket();
    buyTheStew();
    ASSERT_EQ(Game::monster->fetch("Teeth"), 20);
    EXPECT_EQ(stored("/monsterStats/properties/Teeth"), 20);
    EXPECT_EQ(stored("/monsterStats/items"), stewInsteadOfCake);

    use("BeetleStew");
    ASSERT_EQ(Game::monster->fetch("Time"), 6);
    EXPECT_EQ(stored("/monsterStats/properties/Time"), 6);
    EXPECT_EQ(stored("/monsterStats/properties/Hygiene"), Game::monster->fetch("Hygiene"));

    // The window closes with nothing more written; the game starts again.
    stage->removeChildren();
    Main::main(stage);
    advance(5);
    ASSERT_TRUE(Main::titleScreen);
    click(*Main::titleScreen->playButton);
    advance(3000);
    ASSERT_TRUE(Game::monster);
    EXPECT_EQ(Game::monster->fetch("Teeth"), 20);
    EXPECT_EQ(Game::monster->fetch("Time"), 6);
    const auto& held = Game::monster->ownedItems;
    EXPECT_TRUE(std::find(held.begin(), held.end(), Inventory::getItemByName("BeetleStew")) != held.end());
    EXPECT_TRUE(std::find(held.begin(), held.end(), Inventory::getItemByName("MossCake")) == held.end());
    render("game-market-stew-after-restart.png");
}

// How the game is closed: an interrupt or a termination, which SDL turns
// into a quit of the off-screen loop, or the window's close button, which
// SDL reports to the window as that quit.
struct Closing {
    const char* name;
    int signal; // 0: the window's close button
};

void PrintTo(const Closing& closing, std::ostream* out) { *out << closing.name; }

class ItemsAtTheCloseTest : public ItemsBetweenConversationsTest, public ::testing::WithParamInterface<Closing> {
protected:
    // Closes the game as the player does and runs the platform's loop to its end.
    void close()
    {
        if (const int signal = GetParam().signal) {
            platform::HeadlessScreen screen(1024, 768);
            platform::SdlLibrary::events();
            struct sigaction handler {};
            ::sigaction(signal, nullptr, &handler);
            // The system's own handling would end the tests here.
            ASSERT_NE(handler.sa_handler, SIG_DFL) << "SDL does not handle the signal";
            std::raise(signal);
            screen.run(stage);
        } else {
            platform::Window window(platform::Window::Options{});
            SDL_Event quit{};
            quit.type = SDL_QUIT;
            SDL_PushEvent(&quit);
            window.run();
        }
    }
};

// The disk refused the purchase's write; by the close it takes writes again.
TEST_P(ItemsAtTheCloseTest, WhatTheDiskRefusedIsWrittenWhenTheGameCloses)
{
    resumeInTheMarket();
    {
        FullDisk disk;
        buyTheStew();
    }
    ASSERT_EQ(Game::monster->fetch("Teeth"), 20);
    ASSERT_EQ(stored("/monsterStats/properties/Teeth"), 30);
    close();
    EXPECT_EQ(stored("/monsterStats/properties/Teeth"), 20);
    EXPECT_EQ(stored("/monsterStats/items"), stewInsteadOfCake);
}

// A conversation replays from its start after a resume, so what it did so
// far must not be stored: nothing is written at a close in its middle.
TEST_P(ItemsAtTheCloseTest, NothingIsWrittenWhenTheGameClosesInAConversation)
{
    resumeInTheMarket();
    {
        FullDisk disk;
        buyTheStew();
    }
    const std::string before = readStored(file);
    const auto baker = std::find_if(Game::scene->hotspots.begin(), Game::scene->hotspots.end(), [](const auto& h) {
        const auto spot = std::dynamic_pointer_cast<LabelHotspot>(h);
        return spot && spot->arg == "MarketBaker";
    });
    ASSERT_NE(baker, Game::scene->hotspots.end());
    click(**baker);
    advance(2000);
    ASSERT_TRUE(Game::currentDialogue);
    close();
    EXPECT_EQ(readStored(file), before);
}

INSTANTIATE_TEST_SUITE_P(Closes, ItemsAtTheCloseTest,
                         ::testing::Values(Closing{"Interrupt", SIGINT}, Closing{"Termination", SIGTERM},
                                           Closing{"WindowClose", 0}),
                         [](const auto& info) { return std::string(info.param.name); });
