/*
 * Pins down the small script language of a creature's formulas, conditions and effects.
 * calculateFormulaValue() works out a number, checkAttribs() compares formulas and joins the
 * results, and applyEffects() writes to stats and items; getValueOfElement() reads a single stat,
 * die or item. They share the creature's properties and the last roll kept in pim::Rndm, so even
 * reading can leave a trace. The tests run tables of short texts, with a fresh creature for each
 * case where one case could disturb the next.
 */
#include "creature/CreatureFixture.h"

#include "inventory/Inventory.h"
#include "inventory/Item.h"
#include "pim/Rndm.h"

#include <cmath>
#include <limits>
#include <map>
#include <set>

using platform::Json;

namespace {

constexpr double infinity = std::numeric_limits<double>::infinity();
constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Seeds whose first draws spread over the whole unit interval.
template <class F>
void forSpreadSeeds(F&& draw)
{
    // The loop runs through 1318 seeds, about 16 for each face of the largest die used here, d80.
    for (double seed = 1; seed < 127773; seed += 97) {
        // Seeding before each call makes the callback start with the first number of that seed.
        pim::Rndm::set_seed(seed);
        draw();
    }
}

} // namespace

TEST_F(CreatureTest, FormulasReadFromTheLeftWithoutPrecedence)
{
    Creature& creature = restored({{"Fun", 50}, {"Rest", 40}, {"Teeth", 3}});
    // The running value starts at 0, so -5 is 0 - 5 and *5 is 0 * 5. Operators apply as they come:
    // 2+3*4 is 5 * 4, and Fun-Teeth*2 is 47 * 2 = 94. A plus or minus left at the end of a single
    // operand steps by one, as in 5+ for 6. A remainder takes the sign of its left side.
    const std::pair<const char*, double> cases[] = {
        {"2+3*4", 20},
        {"10/4", 2.5},
        {"7%3", 1},
        {"-7%3", -1},
        {"5-", 4},
        {"5--", 4},
        {"5+", 6},
        {"Fun++", 51},
        {"Fun--", 49},
        {"++Fun", 50},
        {"Fun+*2", 2},
        {"5--3", 3},
        {"5+++2", 7},
        {"-5", -5},
        {"*5", 0},
        {"", 0},
        {"Fun+Rest", 90},
        {"Fun-Teeth*2", 94},
        {"1.5", 1.5},
        {"1.2.3", 1.2},
        {".5", 0.5},
        {".", notANumber},
        {"1/0", infinity},
        {"0/0", notANumber},
        {"1%0", notANumber},
    };
    for (const auto& [formula, expected] : cases) {
        const double value = creature.calculateFormulaValue(formula);
        // NaN is unequal even to itself, so an equality check would fail on the right result.
        if (std::isnan(expected))
            EXPECT_TRUE(std::isnan(value)) << formula;
        else
            EXPECT_EQ(value, expected) << formula;
    }
}

TEST_F(CreatureTest, MalformedFormulasFail)
{
    Creature& creature = restored({{"Fun", 50}, {"Rest", 40}});
    // A trailing plus counts as a step of one after a lone operand but not after a sum: 5+ gives
    // 6, while Fun+Rest+ fails. Blanks, brackets, underscores and equals signs belong to no
    // formula.
    const std::pair<const char*, const char*> cases[] = {
        {"Fun*", "should have done another round?"},
        {"Fun+Rest+", "should have done another round?"},
        {"+", "should have done another round?"},
        {"Fun+-", "should have done another round?"},
        {"Fun +1", "couldn't match either"},
        {"(1)", "couldn't match either"},
        {"a_b", "couldn't match either"},
        {"a=b", "couldn't match either"},
    };
    for (const auto& [formula, message] : cases)
        EXPECT_EQ(errorOf([&] { creature.calculateFormulaValue(formula); }), message) << formula;
}

TEST_F(CreatureTest, ConditionsCompareAndJoin)
{
    Creature& creature = restored({{"Fun", 60}, {"Rest", 40}, {"Hygiene", 60}});
    // Both sides are full formulas, so Fun-20==Rest compares 40 with 40, and a minus after the
    // operator belongs to the right side. A single = compares like ==. The joining word may stand
    // first, between or last, and may be repeated. NaN fails all comparisons here except !=.
    const std::pair<const char*, bool> cases[] = {
        {"Else", true},
        {"Fun>=60", true},
        {"Fun>60", false},
        {"Fun<=60", true},
        {"Fun<60", false},
        {"Fun==60", true},
        {"Fun=60", true},
        {"Fun!=60", false},
        {"Fun>Rest", true},
        {"Fun<-5", false},
        {"Fun>-5", true},
        {"-5<Fun", true},
        {"Fun-20==Rest", true},
        {"Fun>50 and Rest>50", false},
        {"Fun>50 && Rest<50", true},
        {"Fun>50 or Rest>50", true},
        {"Fun>90 || Rest>50", false},
        {"and Fun>50 Rest<50", true},
        {"Fun>50 or", true},
        {"Fun>50 or Rest>50 or", true},
        {"Fun>90 or Else", true},
        {"0/0==0/0", false},
        {"0/0<1", false},
        {"0/0!=0/0", true},
    };
    for (const auto& [condition, expected] : cases)
        EXPECT_EQ(creature.checkAttribs(condition), expected) << condition;
}

TEST_F(CreatureTest, MalformedConditionsFail)
{
    Creature& creature = restored({{"Fun", 60}, {"Rest", 40}, {"Hygiene", 60}});
    // Else is case-sensitive. Words are split at single blanks, so a double blank leaves an empty
    // word without a target. Mixing "and" with "or", or giving two comparisons and no joining
    // word, trips the assertion.
    const std::pair<const char*, std::string> cases[] = {
        {"else", "no target"},
        {"", "no target"},
        {"Fun", "no target"},
        {"Fun>", "no target"},
        {"<5", "no target"},
        {"Fun>50  and Rest>50", "no target"},
        {"Fun=<5", "bad operator:=<"},
        {"Fun=>5", "bad operator:=>"},
        {"Fun!5", "bad operator:!"},
        {"Fun!!5", "bad operator:!!"},
        {"Fun>=", "couldn't match either"},
        {"Fun>50 and Rest>50 or Hygiene>50", defaultAssertion},
        {"Fun>50 Rest>50", defaultAssertion},
    };
    for (const auto& [condition, message] : cases)
        EXPECT_EQ(errorOf([&] { creature.checkAttribs(condition); }), message) << condition;
}

TEST_F(CreatureTest, AComparisonOfUnknownStatsCreatesThem)
{
    Creature& creature = restored();
    // Reading an unknown stat inserts it with the value 0, so checking a condition can change the
    // properties.
    EXPECT_TRUE(creature.checkAttribs("a==a"));
    EXPECT_EQ(creature.properties.at("a"), 0);
}

TEST_F(CreatureTest, DiceRollOneUniformNumberAndRollRepeatsIt)
{
    // The count multiplies the sides and does not add up dice: 3d6 is one even draw from 1 to 18,
    // so 1 is possible. A count of 0 acts as 1, text after the sides is ignored, and d0 gives 1.
    const std::pair<const char*, int> cases[] = {{"3d6", 18}, {"d6", 6}, {"0d6", 6}, {"D6", 6}, {"2d6x", 12}, {"d0", 1}};
    for (const auto& [dice, highest] : cases) {
        Creature& creature = restored();
        std::set<double> seen;
        forSpreadSeeds([&] {
            const double roll = creature.getValueOfElement(dice);
            seen.insert(roll);
            // Roll hands back the last number without drawing a new one, in either spelling.
            EXPECT_EQ(creature.getValueOfElement("Roll"), roll) << dice;
            EXPECT_EQ(creature.calculateFormulaValue("roll"), roll) << dice;
        });
        // As many different values as the highest one, together with the lowest and highest
        // checked next, show that the whole range occurs.
        EXPECT_EQ(seen.size(), static_cast<std::size_t>(highest)) << dice;
        EXPECT_EQ(*seen.begin(), 1) << dice;
        EXPECT_EQ(*seen.rbegin(), highest) << dice;
    }
    // Not dice: a stat.
    Creature& creature = restored({{"dD", 4}});
    EXPECT_EQ(creature.getValueOfElement("dD"), 4);
}

TEST_F(CreatureTest, TheRightSideIsEvaluatedFirst)
{
    Creature& creature = restored();
    // The d6 on the right is rolled first, and Roll on the left then repeats it, so the two sides
    // agree for all these seeds.
    forSpreadSeeds([&] { EXPECT_TRUE(creature.checkAttribs("Roll==d6")); });
    // With the sides exchanged, Roll is read first and gives this 0, which a d6 from 1 to 6 can
    // never match.
    pim::Rndm::lastStaticDiceRoll = 0;
    EXPECT_FALSE(creature.checkAttribs("d6==Roll"));
}

TEST_F(CreatureTest, EveryWordOfAJoinedConditionIsEvaluated)
{
    Creature& creature = restored({{"Fun", 10}});
    // The first comparison has already failed with 10 > 50, yet the second is still worked out,
    // and its d6 leaves a number of at least 1 behind.
    EXPECT_FALSE(creature.checkAttribs("Fun>50 and d6>0"));
    EXPECT_NE(pim::Rndm::lastStaticDiceRoll, 0);
}

TEST_F(CreatureTest, ARollBelowBraveryPassesInProportion)
{
    // The comparison is strict: against 40 the rolls 1 to 39 pass, against 81 all 80 do, and
    // against 1 none does.
    const std::pair<double, std::size_t> cases[] = {{40, 39}, {81, 80}, {1, 0}};
    for (const auto& [bravery, passing] : cases) {
        Creature& creature = restored({{"Bravery", bravery}});
        std::map<int, bool> outcome;
        forSpreadSeeds([&] {
            const bool passed = creature.checkAttribs("d80<Bravery");
            outcome[pim::Rndm::lastStaticDiceRoll] = passed;
        });
        // All 80 faces must have come up, or the number of passing ones below would mean nothing.
        ASSERT_EQ(outcome.size(), 80u);
        std::size_t passes = 0;
        for (const auto& [roll, passed] : outcome) {
            EXPECT_EQ(passed, roll < bravery) << roll;
            passes += passed;
        }
        EXPECT_EQ(passes, passing) << bravery;
    }
}

TEST_F(CreatureTest, EffectsApplyInOrderWithAllTheirConsequences)
{
    // Time goes from 10 to 12 while the last processed hour is 10, so two hours are caught up at
    // -4 Fun each: 80 - 8 = 72.
    Creature& creature = restored({{"Kindness", 10}, {"Bonus", 5}, {"Hours", 2}, {"Time", 10},
        {"LastHourProcessed", 10}, {"HourlyFunDelta", -4}, {"Fun", 80}});
    creature.applyEffects("Kindness+Bonus Time+Hours");
    EXPECT_EQ(creature.fetch("Kindness"), 15);
    EXPECT_EQ(creature.fetch("Time"), 12);
    EXPECT_EQ(creature.fetch("Fun"), 72);
    EXPECT_LT(logged(creature).find("Kindness set to 15"), logged(creature).find("Time set to 12"));

    // Each effect sees the result of the one before: Teeth goes to -3, then -6, then -5. Teeth may
    // be negative, whereas Money stops at 0.
    creature.applyEffects("Fun=Kindness Teeth=-3 Teeth*2 Teeth++ Money=-3");
    EXPECT_EQ(creature.fetch("Fun"), 15);
    EXPECT_EQ(creature.fetch("Teeth"), -5);
    EXPECT_EQ(creature.fetch("Money"), 0);
}

TEST_F(CreatureTest, EffectsReachItems)
{
    auto cake = std::make_shared<Item>("Cake", "Food");
    // The catalogue is filled by hand, so no inventory file has to be loaded.
    Inventory::allItems = {cake};
    Creature& creature = restored();
    // Reading an item yields its quantity and also logs the lookup.
    EXPECT_EQ(creature.getValueOfElement("Item.Cake"), 0);
    EXPECT_EQ(logged(creature), "Checking for item: Cake\nQty found: 0\n");
    creature.applyEffects("Item.Cake=3");
    EXPECT_EQ(cake->get_qty(), 3);
    creature.applyEffects("Item.Cake+1");
    EXPECT_EQ(cake->get_qty(), 4);
    // The second effect raises the quantity from 3 to 4 and does not add the item again.
    EXPECT_EQ(creature.ownedItems.size(), 1u);
}

TEST_F(CreatureTest, AnEffectWithoutATargetFailsAfterTheEarlierOnesApplied)
{
    // Effects are split at single blanks, so a double or trailing blank produces an empty effect.
    // In the first case the error stops the run before Teeth=7 is reached.
    const std::pair<const char*, const char*> cases[] = {
        {"Teeth=5  Teeth=7", "no target in this effect: "},
        {"Teeth=5 ", "no target in this effect: "},
        {"Teeth=5 Fun", "no target in this effect: Fun"},
        {"Teeth=5 -Fun", "no target in this effect: -Fun"},
        {"Teeth=5 Fun=", "no target in this effect: Fun="},
        {"Teeth=5 Fun=(2)", "couldn't match either"},
        {"Teeth=5 Fun=2*", "should have done another round?"},
    };
    for (const auto& [effects, message] : cases) {
        // Teeth starts at 1 for each case, so the 5 found afterwards must come from that case's
        // own first effect, which is not undone by the failure.
        Creature& creature = restored({{"Teeth", 1}});
        EXPECT_EQ(errorOf([&] { creature.applyEffects(effects); }), message) << effects;
        EXPECT_EQ(creature.fetch("Teeth"), 5) << effects;
    }
}
