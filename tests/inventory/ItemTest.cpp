/*
 * Follows an item from the click on its button to the effect of the chosen result. The button
 * opens a use board in its own venue, and once that board has slid out its result is handed to the
 * item, which changes the creature's stats, opens the shop or does nothing more. The tests fix the
 * order of those effects, the conditions under which no board opens, and the clean-up after
 * failures and kill(). Clicks go through the stage, so a button must be placed in the venue before
 * it can be pressed.
 */
#include "inventory/ItemFixture.h"

#include "Config.h"
#include "Main.h"
#include "inventory/ItemBoard.h"
#include "inventory/ItemButton.h"
#include "inventory/ItemUpgradeBoard.h"
#include "pim/GreyBox.h"
#include "ui/DebugButton.h"
#include "ui/HUD.h"
#include "veskBits/Vesk.h"
#include "veskBits/VeskDialogue.h"

using platform::Json;

namespace {

// Pear has neither Cost nor Time, and Nest has no Cost; the tests for missing modifiers use this.
// Stew and Pear share one spot, so a test places only one of them.
Json catalogue()
{
    return Json::parse(R"({
        "Stew": {"name": "Beetle Stew", "category": "Food", "location": {"name": "Market", "x": 300, "y": 200},
                 "modifiers": {"Cost": 10, "Time": 2, "Satiation": 15, "Hygiene": -5, "Charges": -1}},
        "Pear": {"name": "Pear", "category": "Food", "location": {"name": "Market", "x": 300, "y": 200},
                 "modifiers": {"Fun": 5}},
        "Nest": {"name": "Moss Nest", "category": "Bedding", "location": {"name": "Hovel", "x": 600, "y": 400},
                 "modifiers": {"Time": 8, "Rest": 100}}
    })");
}

} // namespace

class ItemUseTest : public ItemTest {
protected:
    void SetUp() override
    {
        // The base set-up makes the asset tree and the venue that picture() and load() need, so it
        // has to run first.
        ItemTest::SetUp();
        for (const char* id : {"img/inventory/Food/Stew.png", "img/inventory/Food/Pear.png",
                               "img/inventory/Bedding/Nest.png"})
            picture(id, 100, 80, 0xFF884422);
        load(catalogue());
    }

    // Opens the item's use board with a click on its button and lets it slide in.
    std::shared_ptr<ItemBoard> openBoard(const std::shared_ptr<Item>& item)
    {
        // Presses the centre of the button through the stage, so anything lying over it takes the
        // click instead. The result is null if the item opened no board.
        click(*item->button);
        advance(400);
        return item->itemBoard;
    }

    // Clicks the board's area of that result and lets the board slide out.
    void choose(const std::shared_ptr<ItemBoard>& board, const std::string& result)
    {
        click(*area(board->buttons, result));
        // The result is handled inside this call, once the slide is over. An exception from the
        // item's use therefore comes out of choose() and not out of the click.
        advance(700);
    }
};

TEST_F(ItemUseTest, UseLetsTimePassFirstThenAppliesEveryOtherModifier)
{
    // Needs near the top, where the order decides what the clamp at 100 cuts.
    auto& monster = creature({{"HourlySatiationDelta", -10}, {"Satiation", 95}, {"LifeStage", 1}});
    Game::hud = std::make_shared<HUD>();
    const auto stew = placed("Stew");
    const auto board = openBoard(stew);
    ASSERT_NE(board, nullptr);
    EXPECT_EQ(board->parent(), venue);
    choose(board, "Use");

    EXPECT_EQ(monster.fetch("Time"), 2);
    // Two hours of hunger first, then the stew: 95 - 20 + 15.
    EXPECT_EQ(monster.fetch("Satiation"), 90);
    // Hygiene is not among the properties given above; 95 is what the stew's -5 leaves of 100.
    EXPECT_EQ(monster.fetch("Hygiene"), 95);
    // The price and the charges are modifiers like any other.
    EXPECT_EQ(monster.fetch("Cost"), 10);
    // Below zero: the limits that hold for needs do not apply to this stat.
    EXPECT_EQ(monster.fetch("Charges"), -1);
    // A new HUD shows once it is first redrawn.
    EXPECT_TRUE(Game::hud->visible);
    EXPECT_EQ(count("ItemFood.mp3"), 1);
    EXPECT_NE(Main::soundChannel, nullptr);
    EXPECT_TRUE(sleeps.empty());
    // The board is gone; the button stays.
    EXPECT_EQ(stew->itemBoard, nullptr);
    EXPECT_EQ(board->parent(), nullptr);
    EXPECT_EQ(venue->numChildren(), 1u);
}

TEST_F(ItemUseTest, AnItemWithoutTimeLeavesTheClockAlone)
{
    auto& monster = creature({{"Time", 5}, {"Fun", 50}});
    const auto pear = placed("Pear");
    choose(openBoard(pear), "Use");
    // Unchanged from the start value, as Pear has no Time modifier.
    EXPECT_EQ(monster.fetch("Time"), 5);
    EXPECT_EQ(monster.fetch("Fun"), 55);
    // A free item's price makes a stat "Cost" of 0.
    EXPECT_TRUE(monster.properties.contains("Cost"));
    EXPECT_EQ(monster.fetch("Cost"), 0);
}

TEST_F(ItemUseTest, ABedOpensSleepPollerAfterItsModifiersAndBeforeItsSound)
{
    auto& monster = creature({{"Rest", 20}, {"HourlyRestDelta", -5}});
    const auto nest = placed("Nest");
    // Neither start value matches what is checked below, so a hook that never ran makes the test
    // fail.
    double restWhenAsleep = -1;
    int soundsWhenAsleep = -1;
    whenAsleep = [&] {
        restWhenAsleep = monster.fetch("Rest");
        soundsWhenAsleep = count("ItemBedding.mp3");
    };
    choose(openBoard(nest), "Use");
    EXPECT_EQ(sleeps, std::vector<std::string>{"SleepPoller"});
    // Eight hours at -5 cost more than the 20 there is. Without a floor at 0 the sum 20 - 40 + 100
    // would read 80.
    EXPECT_EQ(restWhenAsleep, 100);
    EXPECT_EQ(soundsWhenAsleep, 0);
    EXPECT_EQ(count("ItemBedding.mp3"), 1);
    EXPECT_EQ(monster.fetch("Time"), 8);
}

TEST_F(ItemUseTest, CancelAndUpgradeChangeNoStat)
{
    auto& monster = creature();
    const auto stew = placed("Stew");
    choose(openBoard(stew), "Cancel");
    EXPECT_EQ(stew->itemBoard, nullptr);
    EXPECT_EQ(stew->itemUpgradeBoard, nullptr);
    // The creature starts with no properties, so a missing "Time" shows that no hours were passed
    // at all.
    EXPECT_FALSE(monster.properties.contains("Time"));

    choose(openBoard(stew), "Upgrade");
    ASSERT_NE(stew->itemUpgradeBoard, nullptr);
    EXPECT_EQ(stew->itemUpgradeBoard->parent(), venue);
    EXPECT_EQ(stew->itemBoard, nullptr);
    EXPECT_FALSE(monster.properties.contains("Time"));
    EXPECT_EQ(count("ItemFood.mp3"), 0);

    // Called directly, because the board has no area that reports such a result.
    EXPECT_EQ(errorOf([&] { stew->itemClick("Eat"); }), "Invalid item click result: Eat");
}

// Whatever makes a use fail, the board and its dimmer leave the venue, the
// venue takes clicks again and the item opens a board at the next click.
TEST_F(ItemUseTest, AUseThatFailsStillTakesItsBoardOffTheVenue)
{
    for (const char* id : {"img/inventory/Fun/Charm.png", "img/inventory/Fun/Whistle.png"})
        picture(id, 100, 80, 0xFF884422);
    // Replaces the catalogue loaded in SetUp with two items whose modifiers each make the use
    // throw.
    load(Json::parse(R"({
        "Charm": {"name": "Charm", "category": "Fun", "modifiers": {"ConstantTest": 1}},
        "Whistle": {"name": "Whistle", "category": "Fun", "modifiers": {"Item.Ghost": 1}}
    })"));
    int venueClicks = 0;
    // Fills the stage and is added before the buttons and boards, so it receives just the clicks
    // that nothing above it takes.
    auto under = venue->addChild(std::make_shared<pim::GreyBox>(1024, 768));
    under->addEventListener(platform::EventType::click, [&](platform::Event&) { ++venueClicks; });
    struct Case {
        std::string key;
        bool creature;
        std::string message;
    };
    const std::vector<Case> cases = {
        {"Charm", true, "ConstantTest is a constant and cannot be re-set"},
        {"Whistle", true, "Item name Ghost not found in inventory.json"},
        {"Charm", false, "Item Charm used with no creature"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // Drops the creature of the previous case, which the case without one depends on.
        Game::monster.reset();
        if (c.creature)
            creature({{"ConstantTest", 7}});
        const auto item = placed(c.key);
        const auto board = openBoard(item);
        ASSERT_NE(board, nullptr);
        EXPECT_EQ(errorOf([&] { choose(board, "Use"); }), c.message);
        EXPECT_EQ(board->parent(), nullptr);
        EXPECT_FALSE(board->visible);
        EXPECT_EQ(board->greyOut, nullptr) << "the dimmer is torn down";
        EXPECT_EQ(item->itemBoard, nullptr);
        const int before = venueClicks;
        // The board picture covers x 172 to 852 and y 154 to 614. This point is outside it, so
        // only a dimmer left behind could keep the click from the box.
        click({900, 700});
        EXPECT_EQ(venueClicks, before + 1) << "the venue takes clicks again";
        const auto again = openBoard(item);
        ASSERT_NE(again, nullptr);
        EXPECT_EQ(again->parent(), venue);
        choose(again, "Cancel");
        // Charm is placed again in the last case, so its button must not stay behind.
        venue->removeChild(item->button);
    }
}

TEST_F(ItemUseTest, TheButtonIsIgnoredWhileItsBoardIsOpenOrAConversationRuns)
{
    creature();
    const auto stew = placed("Stew");
    const auto board = openBoard(stew);
    click(*stew->button); // under the dimmer: the board takes it
    // Goes past the dimmer and straight to the item, which has to refuse a second board by itself.
    stew->showItemBoard();
    EXPECT_EQ(stew->itemBoard, board);
    EXPECT_EQ(venue->numChildren(), 2u);
    choose(board, "Cancel");

    writeAsset("content/index.vix", "Chat.vesk");
    writeAsset("content/Chat.vesk", "{Chat} Hello there.\r\n\t-> Bye");
    Game::vesk = std::make_shared<Vesk>(nullptr);
    advance(0);
    Game::currentDialogue = Game::vesk->getFromLabel("Chat");
    ASSERT_NE(Game::currentDialogue, nullptr);
    click(*stew->button);
    // No board was open at this point, so the running conversation alone stopped it.
    EXPECT_EQ(stew->itemBoard, nullptr);
    Game::currentDialogue.reset();
    click(*stew->button);
    EXPECT_NE(stew->itemBoard, nullptr);

    // A board its venue let go no longer blocks a new one.
    const auto lost = stew->itemBoard;
    // The item still holds its pointer to this board. What counts as open is a board that has a
    // parent, not merely one that is remembered.
    venue->removeChild(lost);
    click(*stew->button);
    EXPECT_NE(stew->itemBoard, lost);
    EXPECT_EQ(stew->itemBoard->parent(), venue);

    // A button in no venue opens nothing.
    const auto pear = Inventory::getItemByName("Pear");
    pear->showItemBoard();
    EXPECT_EQ(pear->itemBoard, nullptr);
}

TEST_F(ItemUseTest, WritingTheQuantityRebuildsTheButtonInPlace)
{
    const auto stew = placed("Stew");
    // A second child makes the order visible: the old button was at index 0, and the rebuilt one
    // is expected at 1, above this sprite. What it keeps is its venue and its position.
    venue->addChild(std::make_shared<pim::WSprite>());
    const auto old = stew->button;
    stew->set_qty(3);
    EXPECT_EQ(stew->get_qty(), 3);
    EXPECT_NE(stew->button, old);
    EXPECT_EQ(old->parent(), nullptr);
    EXPECT_EQ(stew->button->parent(), venue);
    EXPECT_EQ(venue->getChildIndex(stew->button.get()), 1);
    EXPECT_EQ(stew->button->x, 300);
    EXPECT_EQ(stew->button->y, 200);

    for (const double written : {-2.0, std::nan("")}) {
        stew->set_qty(written);
        // Negative and not-a-number quantities are both stored as 0, so a reader never meets
        // either.
        EXPECT_EQ(stew->get_qty(), 0) << written;
    }
    // Never written: 0, so sums on it work.
    EXPECT_EQ(Inventory::getItemByName("Pear")->get_qty(), 0);
}

TEST_F(ItemUseTest, KillTearsDownTheButtonAndTheBoards)
{
    creature();
    const auto stew = placed("Stew");
    const auto board = openBoard(stew);
    // The local pointers keep button and board alive after the item lets go of them, so their
    // parents can still be checked.
    const auto button = stew->button;
    stew->kill();
    EXPECT_EQ(stew->button, nullptr);
    EXPECT_EQ(stew->itemBoard, nullptr);
    EXPECT_EQ(button->parent(), nullptr);
    EXPECT_EQ(board->parent(), nullptr);
    EXPECT_EQ(stew->sleepReference, nullptr);
    EXPECT_EQ(venue->numChildren(), 0u);
    // Runs on past the length of any slide, so work left over from the killed board would still
    // show up within the test.
    advance(1000);
}
