/*
 * Drives a creature's named stats through set, modify and fetch and checks what is stored, logged,
 * stamped and saved. A test restores a creature from a small JSON save, acts on it, then reads the
 * stats or the records that a write also touches: the queue in Snipe::waiting, RemoteSaveData, the
 * log and stat panels and the owned items. Many of those records are static, so a test sets the
 * ones it depends on before it acts, and some count on starting without a HUD. Refused writes are
 * checked by the message that errorOf returns, where an empty text means nothing was thrown.
 */
#include "creature/CreatureFixture.h"

#include "Config.h"
#include "inventory/Inventory.h"
#include "inventory/Item.h"
#include "platform/Diagnostics.h"
#include "ui/HUD.h"
#include "ui/Snipe.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

using platform::Json;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// NaN is unequal to itself, so EXPECT_EQ would fail even when the creature stored exactly what was
// expected. Infinities compare normally and take the second branch.
void expectSame(double actual, double expected, const std::string& what)
{
    if (std::isnan(expected))
        EXPECT_TRUE(std::isnan(actual)) << what;
    else
        EXPECT_EQ(actual, expected) << what;
}

} // namespace

TEST_F(CreatureTest, WritesAreLimitedAndNewStatsTakeTheirFirstValue)
{
    struct Case {
        const char* name;
        // Empty means the stat is missing from the save, which makes the write its first one.
        std::optional<double> before;
        double written;
        double stored;
    };
    // A missing need such as Satiation ignores the number first written and starts at 100, and
    // HumansViewMonsters starts at 20, yet a missing Bravery takes the write and is merely
    // limited: 150 becomes 100. Money, Respect and Lore stop at 0, and Money runs past 100, as 1e9
    // shows. Teeth has no limit in either direction, and a NaN written to Cakes is kept as it is.
    const Case cases[] = {
        {"Satiation", std::nullopt, 40, 100},
        {"TargetFulfillment", std::nullopt, 0, 100},
        {"Satiation", 50, 140, 100},
        {"Health", 50, -3, 0},
        {"HumansViewMonsters", std::nullopt, 50, 20},
        {"MonstersViewHumans", 30, 101, 100},
        {"Bravery", std::nullopt, 150, 100},
        {"AdvancedNeurosurgery", std::nullopt, 50, 50},
        {"Respect", 10, -5, 0},
        {"Money", std::nullopt, -5, 0},
        {"Lore", 3, -1, 0},
        {"Money", 0, 1e9, 1e9},
        {"Teeth", std::nullopt, -5, -5},
        {"Teeth", 3, -infinity, -infinity},
        {"Cakes", std::nullopt, notANumber, notANumber},
    };
    for (const auto& c : cases) {
        Json saved = Json::object();
        // The key is left out rather than saved as 0, because a stat saved as 0 already exists and
        // would not take its first value.
        if (c.before)
            saved[c.name] = *c.before;
        Creature& creature = restored(saved);
        creature.set(c.name, c.written);
        expectSame(creature.fetch(c.name), c.stored, std::string(c.name) + " <- " + std::to_string(c.written));
    }
}

TEST_F(CreatureTest, FirstReadsAndFirstModifiesCreateTheStat)
{
    Creature& fresh = restored();
    // The change is dropped for a stat with a first value of its own, so Fun reads 100 and not 90.
    // Teeth counts from 0 and gives 4, while Money would fall to -4 and is held at 0.
    fresh.modify("Fun", -10);
    fresh.modify("Teeth", 4);
    fresh.modify("Money", -4);
    EXPECT_EQ(fresh.fetch("Fun"), 100);
    EXPECT_EQ(fresh.fetch("Teeth"), 4);
    EXPECT_EQ(fresh.fetch("Money"), 0);
    // The stat exists by now, so the change applies to it: 4 - 10 = -6.
    fresh.modify("Teeth", -10);
    EXPECT_EQ(fresh.fetch("Teeth"), -6);

    Creature& creature = restored();
    EXPECT_EQ(creature.fetch("Satiation"), 100);
    EXPECT_EQ(creature.fetch("HumansViewMonsters"), 20);
    EXPECT_EQ(creature.fetch("Bravery"), 0);
    EXPECT_EQ(creature.fetch("Anything"), 0);
    // The fetch above added the unknown name as a stat of 0, so reading alone makes the property
    // map grow.
    EXPECT_EQ(creature.properties.count("Anything"), 1u);
}

TEST_F(CreatureTest, AConstantTakesOneWriteOnly)
{
    Creature& creature = restored();
    // The write that creates the constant is the one allowed. The refused second write must leave
    // the 7 in place.
    creature.set("ConstantTest", 7);
    EXPECT_EQ(errorOf([&] { creature.set("ConstantTest", 8); }), "ConstantTest is a constant and cannot be re-set");
    EXPECT_EQ(creature.fetch("ConstantTest"), 7);

    // A value that came from the save uses up the single write, and modify is refused with the
    // same message as set.
    Creature& saved = restored({{"ConstantTest", 1}});
    EXPECT_EQ(errorOf([&] { saved.modify("ConstantTest", 1); }), "ConstantTest is a constant and cannot be re-set");
}

TEST_F(CreatureTest, GameCountersAreReadFromTheProgressRecordNeverFromAStat)
{
    RemoteSaveData::numberOfGamesPlayed = 7;
    RemoteSaveData::numberOfGamesFinished = 2;
    // Three different numbers tell the sources apart: 99 from the save, 3 from the write and 7
    // from the progress record. The write does reach the property map, but fetch passes it over
    // and answers 7.
    Creature& creature = restored({{"numberOfGamesPlayed", 99}});
    creature.set("numberOfGamesPlayed", 3);
    EXPECT_EQ(creature.properties.at("numberOfGamesPlayed"), 3);
    EXPECT_EQ(creature.fetch("numberOfGamesPlayed"), 7);
    EXPECT_EQ(creature.fetch("numberOfGamesFinished"), 2);
}

TEST_F(CreatureTest, SnipeableChangesQueueAStampWithTheRoundedChange)
{
    struct Case {
        std::optional<double> before;
        double written;
        std::optional<bool> positive; // none: no stamp
        const char* caption;
    };
    // The change is measured after limiting, so 95 -> 120 stores 100 and shows +5. Halves round
    // upward: +0.5 becomes +1, -0.5 becomes 0 and gives no stamp, and -1.5 becomes -1. MAXED and
    // ZEROED appear when a write goes beyond a limit the stat already sits on; writing exactly 100
    // over 100 stays silent. A first write within the limits is silent too.
    const Case cases[] = {
        {95, 120, true, "Bravery +5"},
        {100, 120, true, "Bravery\nMAXED!"},
        {3, -10, false, "Bravery -3"},
        {0, -10, false, "Bravery\nZEROED!"},
        {10, 10.5, true, "Bravery +1"},
        {10, 9.5, std::nullopt, ""},
        {10, 8.5, false, "Bravery -1"},
        {100, 100, std::nullopt, ""},
        {0, 0, std::nullopt, ""},
        {std::nullopt, 50, std::nullopt, ""},
        {std::nullopt, 150, true, "Bravery\nMAXED!"},
    };
    Game::hud = std::make_shared<HUD>();
    for (const auto& c : cases) {
        Json saved = Json::object();
        if (c.before)
            saved["Bravery"] = *c.before;
        Creature& creature = restored(saved);
        // The queue is shared by all creatures, so a stamp left from the row before would spoil
        // the count below.
        Snipe::waiting.clear();
        creature.set("Bravery", c.written);
        // A missing stat is shown as -1 in the failure text, a value that no row uses as a start.
        const std::string what = std::to_string(c.before.value_or(-1)) + " -> " + std::to_string(c.written);
        if (!c.positive) {
            EXPECT_TRUE(Snipe::waiting.empty()) << what;
            continue;
        }
        // ASSERT leaves the test here if the queue is empty, before the lines below index its
        // first entry.
        ASSERT_EQ(Snipe::waiting.size(), 1u) << what;
        EXPECT_EQ(Snipe::waiting[0]->positive, *c.positive) << what;
        EXPECT_EQ(Snipe::waiting[0]->textToDisplay, c.caption) << what;
    }
}

TEST_F(CreatureTest, StampsNeedAHudASnipeableNameAndForMaxedTheSetting)
{
    Creature& creature = restored({{"Bravery", 100}, {"Teeth", 0}});
    // No HUD is set yet, so a drop of 50 queues nothing. It also leaves Bravery at 50, the start
    // for the +50 expected at the end.
    creature.set("Bravery", 50);
    EXPECT_TRUE(Snipe::waiting.empty());

    Game::hud = std::make_shared<HUD>();
    creature.set("Teeth", 50);
    EXPECT_TRUE(Snipe::waiting.empty());

    Config::ShowMaxedSnipes = false;
    // The first write climbs from 50 to the limit and stamps +50. The second would be the MAXED
    // case, so a queue of one shows that the setting silences that stamp and leaves ordinary
    // changes alone.
    creature.set("Bravery", 120);
    creature.set("Bravery", 120);
    ASSERT_EQ(Snipe::waiting.size(), 1u);
    EXPECT_EQ(Snipe::waiting[0]->textToDisplay, "Bravery +50");
}

TEST_F(CreatureTest, WritingTimeAppliesTheHourlyNeedsForTheElapsedHours)
{
    // Satiation is the only need with an hourly delta here, which is why Rest has to stay at 90 in
    // every row.
    const Json start = {{"LifeStage", 1}, {"Time", 10}, {"LastHourProcessed", 10}, {"HourlySatiationDelta", -2},
        {"Satiation", 80}, {"Rest", 90}, {"Hygiene", 100}, {"Fun", 100}, {"Health", 100},
        {"TargetFulfillment", 80}, {"Fulfillment", 50}};
    struct Case {
        double time;
        double fulfillmentBefore;
        double satiation, target, lastHour, lastDay, fulfillment;
    };
    // Row one: 13 - 10 = 3 hours, Satiation 80 - 2 * 3 = 74, which is now the lowest need and so
    // the target, and Fulfillment gains one an hour, 50 + 3 = 53. The last row shows that the new
    // target counts: against the saved 80, a Fulfillment of 74 would still have moved. At 13.5 the
    // half hour counts for the needs and LastHourProcessed, but LastDayProcessed drops it.
    const Case cases[] = {
        {13, 50, 74, 74, 13, 13, 53},    // toward the target
        {13, 73, 74, 74, 13, 13, 76},    // may pass it by less than the hours
        {13.5, 50, 73, 73, 13.5, 13, 53.5},
        {7, 50, 86, 86, 7, 7, 47},       // backwards: needs reverse, away from the target
        {13, 74, 74, 74, 13, 13, 74},    // equal: stays
    };
    for (const auto& c : cases) {
        Json saved = start;
        saved["Fulfillment"] = c.fulfillmentBefore;
        Creature& creature = restored(saved);
        creature.set("Time", c.time);
        const std::string what = "Time " + std::to_string(c.time) + ", Fulfillment " + std::to_string(c.fulfillmentBefore);
        EXPECT_EQ(creature.fetch("Satiation"), c.satiation) << what;
        EXPECT_EQ(creature.fetch("Rest"), 90) << what;
        EXPECT_EQ(creature.fetch("TargetFulfillment"), c.target) << what;
        EXPECT_EQ(creature.fetch("LastHourProcessed"), c.lastHour) << what;
        EXPECT_EQ(creature.fetch("LastDayProcessed"), c.lastDay) << what;
        EXPECT_EQ(creature.fetch("Fulfillment"), c.fulfillment) << what;
    }
}

TEST_F(CreatureTest, ANeedWriteRecomputesTheTargetAsTheLowestNeed)
{
    Creature& creature = restored({{"Satiation", 80}, {"Rest", 60}, {"Hygiene", 100}, {"Fun", 100}, {"Health", 100},
        {"TargetFulfillment", 100}});
    creature.set("Fun", 30);
    EXPECT_EQ(creature.fetch("TargetFulfillment"), 30);
    // Raising Fun again must bring the target up to Rest's 60, so the lowest need is looked for
    // afresh and the target is not just pulled down by low writes.
    creature.set("Fun", 90);
    EXPECT_EQ(creature.fetch("TargetFulfillment"), 60);
}

TEST_F(CreatureTest, ReachingLifeStageTwoGrowsTheCreatureOnce)
{
    // With no art bank the growth step shows itself by its assertion.
    Creature& child = restored({{"LifeStage", 1}});
    // The failure comes before the new stage is stored, so the creature still reads 1 afterwards.
    EXPECT_EQ(errorOf([&] { child.set("LifeStage", 2); }), "ArtBank is null");
    EXPECT_EQ(child.fetch("LifeStage"), 1);

    // Growth belongs to the step from below two up to two. Writing 2 over 2, or going on to 3,
    // must not reach the art bank, which would throw here.
    Creature& adolescent = restored({{"LifeStage", 2}});
    EXPECT_EQ(errorOf([&] { adolescent.set("LifeStage", 2); }), "");
    EXPECT_EQ(errorOf([&] { adolescent.set("LifeStage", 3); }), "");
}

TEST_F(CreatureTest, RestoringReadsSavedStatsAndReportsValuesThatAreNoNumbers)
{
    // A saved null becomes 0 without a report. A text or a boolean also becomes 0 but adds a line
    // to the diagnostics, hence two lines for five stats.
    Creature& creature = restored({{"Fun", 50}, {"Teeth", -3.5}, {"Lost", nullptr}, {"Bad", "x"}, {"Flag", true}});
    EXPECT_EQ(creature.properties.at("Fun"), 50);
    EXPECT_EQ(creature.properties.at("Teeth"), -3.5);
    EXPECT_EQ(creature.properties.at("Lost"), 0);
    EXPECT_EQ(creature.properties.at("Bad"), 0);
    EXPECT_EQ(creature.properties.at("Flag"), 0);
    const auto& lines = platform::Diagnostics::lines();
    ASSERT_EQ(lines.size(), 2u);
    // The space after the name keeps a longer name that starts the same way from matching.
    EXPECT_NE(lines[0].find("stat Bad "), std::string::npos);
    EXPECT_NE(lines[1].find("stat Flag "), std::string::npos);

    platform::Diagnostics::clear();
    // A save that is no object at all gives one report for the whole, not one for each element.
    restored(Json::array({1, 2}));
    EXPECT_EQ(platform::Diagnostics::lines().size(), 1u);
}

TEST_F(CreatureTest, TheDebugLogRecordsWritesWhileShown)
{
    // Writing Item.Cake looks the name up in the catalogue, so the cake has to be there first.
    Inventory::allItems = {std::make_shared<Item>("Cake", "Food")};
    struct Case {
        std::function<void(Creature&)> action;
        const char* logged;
    };
    // Each row starts again with Teeth at 5. A modify logs the resulting value first and the
    // signed change after it, so -2 gives "set to 3" and then "-2". A stat made by the write gets
    // a "created" line ahead of both. The item line ends without a line break, and a hidden log
    // field records nothing.
    const Case cases[] = {
        {[](Creature& c) { c.set("Teeth", 5); }, "Teeth set to 5\n"},
        {[](Creature& c) { c.modify("Teeth", -2); }, "Teeth set to 3\nTeeth -2\n"},
        {[](Creature& c) { c.modify("Teeth", 0.5); }, "Teeth set to 5.5\nTeeth +0.5\n"},
        {[](Creature& c) { c.modify("Gold", 4); }, "Gold created\nGold set to 4\n"},
        {[](Creature& c) { c.set("Item.Cake", 3); }, "Item.Cake adjust to 3"},
        {[](Creature& c) { c.getValueOfElement("Item.Pie"); }, "Checking for item: Pie\nQty found: 0\n"},
        {[](Creature& c) { c.logField->visible = false; c.set("Teeth", 9); }, ""},
    };
    for (const auto& c : cases) {
        Creature& creature = restored({{"Teeth", 5}});
        c.action(creature);
        EXPECT_EQ(logged(creature), c.logged);
    }
}

// The log panel takes no wheel: only its end can ever be read, and an old
// creature's log must cost no more than a young one's.
TEST_F(CreatureTest, TheLogPanelKeepsABoundedTailOfTheLatestLines)
{
    Creature& creature = restored();
    const std::size_t kept = Creature::logTailLines;
    for (std::size_t turn = 0; turn < 3 * kept; ++turn) {
        // Each value is written once and in rising order, so the numbers in the text tell which
        // lines survived.
        creature.set("Teeth", static_cast<double>(turn));
        // Reading the log now and then during the run must not change which lines are left at the
        // end.
        if (turn % 7 == 0)
            logged(creature);
    }
    const std::string text = logged(creature);
    EXPECT_EQ(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')), kept);
    // The turns run from 0 to 3 * kept - 1, so the last kept lines start at 2 * kept. With 10
    // lines kept, 30 turns would leave 20 to 29.
    EXPECT_TRUE(text.starts_with("Teeth set to " + std::to_string(2 * kept) + "\n")) << text.substr(0, 40);
    EXPECT_TRUE(text.ends_with("Teeth set to " + std::to_string(3 * kept - 1) + "\n"));
}

TEST_F(CreatureTest, TheStatPanelListsStatsSortedWithoutRegardToCase)
{
    Creature& creature = restored({{"b", 1}, {"C", -1}, {"A", 2.5}, {"LifeStage", 1}});
    // Plain character order would put C before b.
    EXPECT_EQ(creature.statsText(), "A: 2.5\nb: 1\nC: -1\nLifeStage: 1\n");
    // Only the sorting disregards case: "a" becomes a second stat beside "A" and does not
    // overwrite it.
    creature.set("a", 3);
    logged(creature);
    EXPECT_EQ(creature.stats->text(), "A: 2.5\na: 3\nb: 1\nC: -1\nLifeStage: 1\n") << "a log line refreshes the panel";
}

TEST_F(CreatureTest, ItemNamesReachTheOwnedQuantities)
{
    auto bed = std::make_shared<Item>("Bed", "Bedding");
    auto cake = std::make_shared<Item>("Cake", "Food");
    auto pie = std::make_shared<Item>("Pie", "Food");
    Inventory::allItems = {bed, cake, pie};
    Creature& creature = restored();
    creature.ownedItems = {pie};

    creature.set("Item.Cake", 3);
    // The pie stays first and the cake is added behind it. It is the catalogue's own Item and not
    // a copy, so its quantity can be read through cake.
    ASSERT_EQ(creature.ownedItems.size(), 2u);
    EXPECT_EQ(creature.ownedItems[1], cake); // joins without replacing the other food
    EXPECT_EQ(cake->get_qty(), 3);
    EXPECT_EQ(creature.properties.count("Item.Cake"), 0u);

    // Reading never changes what is held.
    EXPECT_EQ(creature.fetch("Item.Cake"), 3);
    // The bed is in the catalogue but not owned, so it reads 0, and asking must not add it to the
    // owned items.
    EXPECT_EQ(creature.fetch("Item.Bed"), 0);
    EXPECT_EQ(cake->get_qty(), 3);
    EXPECT_EQ(creature.ownedItems.size(), 2u);

    // A quantity does not go below 0.
    creature.set("Item.Cake", -2);
    EXPECT_EQ(cake->get_qty(), 0);
    EXPECT_EQ(errorOf([&] { creature.set("Item.Nope", 1); }), "Item name Nope not found in inventory.json");
}

TEST_F(CreatureTest, SeveralOwnedItemsOfOneKeyAllTakeAWriteAndTheLastIsRead)
{
    auto first = std::make_shared<Item>("Cake", "Food");
    auto second = std::make_shared<Item>("Cake", "Food");
    Creature& creature = restored();
    creature.ownedItems = {first, second};
    // The two quantities have to differ, otherwise the read could not show which of the items
    // answered.
    second->set_qty(4);
    EXPECT_EQ(creature.getValueOfElement("Item.Cake"), 4);
    creature.set("Item.Cake", 2);
    EXPECT_EQ(first->get_qty(), 2);
    EXPECT_EQ(second->get_qty(), 2);
}

TEST_F(CreatureTest, TheProgressRecordTakesTheCreatureOnlyOutsideTheIntro)
{
    Creature& creature = restored({{"Teeth", 9}});
    // This is a copy, so the comparison below notices any change made to the live record.
    const Json saved = RemoteSaveData::monsterStats;
    creature.set("Teeth", 5);
    EXPECT_EQ(RemoteSaveData::monsterStats, saved);

    // Without a LifeStage the write above left the record alone. This write passes on all the
    // stats, including the Teeth value set before it.
    creature.set("LifeStage", 1);
    EXPECT_EQ(RemoteSaveData::monsterStats["properties"]["Teeth"], 5);
    EXPECT_EQ(RemoteSaveData::monsterStats["properties"]["LifeStage"], 1);
}
