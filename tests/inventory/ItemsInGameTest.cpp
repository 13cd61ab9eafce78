#include "inventory/ItemFixture.h"

#include "Config.h"
#include "Main.h"
#include "inventory/ItemBoard.h"
#include "metaGame/TitleScreen.h"
#include "scenes/Scene.h"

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
    // The bed opened the sleep script as a conversation.
    EXPECT_TRUE(Game::currentDialogue);
    advance(2000);
    render("game-hovel-slept.png");
}
