#include "support/GameTest.h"

#include "Config.h"
#include "Game.h"
#include "Main.h"
#include "creature/Creature.h"
#include "inventory/Inventory.h"
#include "inventory/Item.h"
#include "inventory/ItemBoard.h"
#include "inventory/ItemButton.h"
#include "metaGame/TitleScreen.h"
#include "platform/Assets.h"
#include "platform/FakeAudio.h"
#include "platform/HeadlessScreen.h"
#include "platform/Stage.h"
#include "scenes/Scene.h"
#include "ui/DebugButton.h"
#include "veskBits/VeskDialogue.h"

#include <filesystem>

// The bundled game from the title screen into the Hovel, where the hatchling's
// own bed and puddle wait to be used.
class ItemsInGameTest : public GameTest {
protected:
    void SetUp() override
    {
        GameTest::SetUp();
        platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        platform::FakeAudio::install();
        stage = platform::Stage::create(1024, 768);
    }

    void TearDown() override
    {
        stage->removeChildren();
        stage.reset();
        GameTest::TearDown();
    }

    void save(const std::string& name)
    {
        platform::HeadlessScreen screen(1024, 768);
        const auto frame = screen.render(*stage);
        std::filesystem::create_directories(HATCHLING_PICTURES);
        frame->savePNG(std::filesystem::path(HATCHLING_PICTURES) / name);
    }

    void click(const platform::DisplayObject& o)
    {
        const auto b = o.getBounds(nullptr);
        const double x = b.x + b.width / 2, y = b.y + b.height / 2;
        stage->pointerMove(x, y);
        stage->pointerDown(x, y);
        stage->pointerUp(x, y);
    }

    std::shared_ptr<platform::Stage> stage;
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
    save("game-hovel-items.png");

    const double time = Game::monster->fetch("Time");
    click(*nest->button);
    advance(500);
    ASSERT_TRUE(nest->itemBoard);
    save("game-hovel-use-board.png");
    for (const auto& area : nest->itemBoard->buttons)
        if (area->name == "Use")
            click(*area);
    advance(700);
    EXPECT_EQ(nest->itemBoard, nullptr);
    EXPECT_EQ(Game::monster->fetch("Time"), time + nest->modifier("Time"));
    // The bed opened the sleep script as a conversation.
    EXPECT_TRUE(Game::currentDialogue);
    advance(2000);
    save("game-hovel-slept.png");
}
