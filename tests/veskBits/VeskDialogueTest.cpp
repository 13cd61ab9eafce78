/*
 * Runs small inline scripts through the dialogue engine and checks the nodes that come out. A test
 * loads a script, sets the stats its conditions read, asks for a label and then walks on by
 * pressing buttons by index. Building a node picks a branch, runs the effects of its text and
 * filters its responses, so asking for a node already changes the creature. The creature, the
 * engine and the list of used once-responses are shared global state that loadScript renews, which
 * is why stats and used lines are set after the load. Stored line numbers count from 0, while the
 * places named in errors count file lines from 1.
 */
#include "veskBits/VeskFixture.h"

#include "Config.h"
#include "pim/Rndm.h"
#include "platform/Diagnostics.h"
#include "platform/EventLoop.h"
#include "ui/HUD.h"

#include <gmock/gmock.h>

#include <set>

using ::testing::ElementsAre;
using ::testing::IsEmpty;

namespace {

using Node = std::shared_ptr<VeskDialogue>;
using VeskDialogueTest = VeskFixture;

// Fetches the creature anew on each call, because a load replaces Game::monster and a reference
// kept from before it would dangle.
Creature& monster() { return *Game::monster; }

// Each call builds a new node: conditions are tested again, dice are rolled again and the effects
// of the text run again. Keep the returned node when a test needs to press several of its buttons.
Node atLabel(const std::string& label) { return Game::vesk->getFromLabel(label); }

TEST_F(VeskDialogueTest, Greeting)
{
    Config::VeskSoundEnabled = true;
    loadScript({
        "{Greeting} [Fun>50] Glad you came! [Sound=Yay Fun+5]", // L = 0
        "\t-> Me too.",
        "\t-> Tell me more. [Once]",
        "\t\tIt is a long story.",
        "\t\t\t-> Go on. [Goto=Story]",
        "\t-> [Fun>90] Hug! [Back]",
        "[Else] Go away.",
        "{Story} Once upon a time.",
    });

    setStat("Fun", 60);
    const Node greeting = atLabel("Greeting");
    EXPECT_EQ(greeting->textData.size(), 6u);
    EXPECT_EQ(greeting->totalLineOffset, 0);
    EXPECT_EQ(monster().fetch("Fun"), 65);
    EXPECT_FALSE(monster().properties.contains("Sound")) << "the sound key does not reach the effects";
    EXPECT_EQ(greeting->sceneText, "Glad you came!");
    ASSERT_TRUE(greeting->buttons);
    // The third response needs Fun above 90 and Fun is 65, so it is left out. Cutting out the
    // bracket leaves the blank before it, hence the trailing blank in the second label.
    EXPECT_THAT(*greeting->buttons, ElementsAre("Me too.", "Tell me more. "));
    // onClick runs parallel to buttons: the same index gives the keys of that response, or nullopt
    // when it has no bracket.
    EXPECT_THAT(greeting->onClick, ElementsAre(std::nullopt, "Once"));

    const Node story = greeting->pressButton(1);
    // The response is remembered by its stored line in the whole script, not by its button index
    // 1.
    EXPECT_THAT(Vesk::usedOnces, ElementsAre(2));
    ASSERT_TRUE(story);
    EXPECT_THAT(story->textData, ElementsAre("It is a long story.", "-> Go on. [Goto=Story]"));
    EXPECT_EQ(story->totalLineOffset, 3);
    EXPECT_EQ(story->sceneText, "It is a long story.");
    EXPECT_THAT(*story->buttons, ElementsAre("Go on. "));
    EXPECT_EQ(story->parentDialogue, greeting);
    // A Goto= jump starts afresh without a parent, while stepping into nested lines links the new
    // node to the one it came from.
    const Node jumped = story->pressButton(0);
    ASSERT_TRUE(jumped);
    EXPECT_EQ(jumped->sceneText, "Once upon a time.");
    EXPECT_EQ(jumped->parentDialogue, nullptr);

    EXPECT_EQ(greeting->pressButton(0), nullptr) << "Me too. ends the conversation";
    EXPECT_EQ(monster().fetch("Fun"), 65) << "the text's effects do not run again";

    setStat("Fun", 40);
    const Node away = atLabel("Greeting");
    EXPECT_THAT(away->textData, ElementsAre("[Else] Go away."));
    EXPECT_EQ(away->totalLineOffset, 6);
    EXPECT_EQ(away->sceneText, "Go away.");
    // A text without responses still gets one button, so the player can go on.
    EXPECT_THAT(*away->buttons, ElementsAre("Okay."));
    EXPECT_EQ(away->pressButton(0), nullptr);
    EXPECT_EQ(monster().fetch("Fun"), 40);
}

TEST_F(VeskDialogueTest, BranchChoice)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        double fun;
        std::string text;
        int offset;
    };
    const std::vector<Case> cases = {
        {"first branch fails", {"{L} [Fun>50] A", "\t-> Yes", "[Else] B"}, 30, "B", 2},
        {"first branch holds", {"{L} [Fun>50] A", "\t-> Yes", "[Else] B"}, 60, "A", 0},
        {"a labelled line with a condition is a further branch",
         {"{L} [Fun>500] A", "[Fun>600] B", "{Next} [Fun>50] C"}, 100, "C", 2},
        {"only the chosen branch runs its effects", {"{L} [Fun>50] A [Fun+10]", "[Else] B [Fun-10]"}, 30, "B", 1},
    };
    // Each round loads its own script and with it a new creature, so no effect carries over from
    // one case to the next.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadScript(c.lines);
        setStat("Fun", c.fun);
        const Node node = atLabel("L");
        EXPECT_EQ(node->sceneText, c.text);
        EXPECT_EQ(node->totalLineOffset, c.offset);
    }
    // Only the last case is left in the creature: 30 - 10 = 20. Had the failed branch run its
    // effect as well, the result would be 30.
    EXPECT_EQ(monster().fetch("Fun"), 20);
}

TEST_F(VeskDialogueTest, ABranchLineWithoutConditionIsTakenUntested)
{
    // Fun is 30, so the line at 2 fails its condition and the plain line at 3 is taken without an
    // [Else].
    loadScript({"{L} Hi.", "\t-> Go.", "\t\t[Fun>50] A", "\t\tplain B", "\t\t\t-> Fine."});
    setStat("Fun", 30);
    const Node next = atLabel("L")->pressButton(0);
    EXPECT_EQ(next->sceneText, "plain B");
    EXPECT_EQ(next->totalLineOffset, 3);
    EXPECT_THAT(*next->buttons, ElementsAre("Fine."));
}

TEST_F(VeskDialogueTest, OneDieRollServesTheWholeChoice)
{
    // Only the first condition rolls the die; the ones after it compare Roll with that same
    // result. If a later branch rolled again, the text shown could disagree with
    // lastStaticDiceRoll.
    loadScript({"{L} [d4==1] One", "[Roll==2] Two", "[Roll==3] Three", "[Else] Four"});
    const std::vector<std::string> texts = {"One", "Two", "Three", "Four"};
    std::set<std::string> seen;
    for (int i = 0; i < 40; ++i) {
        const Node node = atLabel("L");
        const int roll = static_cast<int>(pim::Rndm::lastStaticDiceRoll);
        ASSERT_GE(roll, 1);
        ASSERT_LE(roll, 4);
        EXPECT_EQ(node->sceneText, texts[roll - 1]);
        seen.insert(node->sceneText);
    }
    // With fair rolls, 40 rounds miss one of the four faces about 4 times in 100,000 (4 *
    // 0.75^40), so a failure here points to a branch that cannot be reached.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(VeskDialogueTest, ResponseFilter)
{
    struct Case {
        const char* name;
        std::vector<std::string> responses;
        double fun;
        std::vector<int> used; // stored lines of once-responses already chosen
        std::vector<std::string> buttons;
    };
    const std::vector<Case> cases = {
        {"condition holds, Else dropped", {"-> [Fun>50] Hi", "-> [Else] Bye"}, 60, {}, {"Hi"}},
        {"condition fails, Else offered", {"-> [Fun>50] Hi", "-> [Else] Bye"}, 10, {}, {"Bye"}},
        {"an unconditional response changes nothing", {"-> [Fun>50] Hi", "-> Plain", "-> [Else] Bye"}, 60, {},
         {"Hi", "Plain"}},
        {"an unconditional response changes nothing either way", {"-> [Fun>50] Hi", "-> Plain", "-> [Else] Bye"}, 10,
         {}, {"Plain", "Bye"}},
        {"a used once-response still counts as passed", {"-> [Fun>50] Hi [Once]", "-> [Else] Bye"}, 60, {1},
         {"Okay."}},
        {"an unused once-response is offered", {"-> [Fun>50] Hi [Once]", "-> [Else] Bye"}, 60, {2}, {"Hi "}},
        {"once hidden behind other keys still counts", {"-> A [Goto=Home Once]", "-> B [Goto=Oncer]"}, 60, {1, 2},
         {"B "}},
        {"stat names in responses", {"-> Take $Fun. [Fun+1]"}, 60, {}, {"Take 60. "}},
        {"responses at other indents are not offered", {"\t-> Deeper", "-> Here"}, 60, {}, {"Here"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> lines = {"{L} Text."};
        for (const auto& response : c.responses)
            lines.push_back("\t" + response);
        loadScript(lines);
        // This has to follow loadScript, because constructing the engine empties the list.
        Vesk::usedOnces = c.used;
        setStat("Fun", c.fun);
        EXPECT_EQ(*atLabel("L")->buttons, c.buttons);
    }
}

TEST_F(VeskDialogueTest, AChosenOnceResponseIsGoneUntilTheNextGame)
{
    const std::vector<std::string> script = {
        "{Menu} Pick.",
        "\t-> Ask. [Once]",
        "\t\tAnswer.",
        "\t\t\t-> Back up. [Back]",
        "\t-> Praise. [Once Kindness+2]",
        "\t-> Leave.",
    };
    loadScript(script);
    const Node menu = atLabel("Menu");
    EXPECT_THAT(*menu->buttons, ElementsAre("Ask. ", "Praise. ", "Leave."));
    const Node answer = menu->pressButton(0);
    const Node rebuilt = answer->pressButton(0);
    ASSERT_TRUE(rebuilt);
    EXPECT_EQ(rebuilt->parentDialogue, answer) << "Back links to the node it came from";
    EXPECT_EQ(rebuilt->sceneText, "Pick.");
    EXPECT_THAT(*rebuilt->buttons, ElementsAre("Praise. ", "Leave."));

    // Once is taken out of the bracket and the rest runs as an effect, which raises Kindness from
    // 0 to 2. Nothing is nested below the response, so the conversation ends.
    EXPECT_EQ(rebuilt->pressButton(0), nullptr);
    EXPECT_EQ(monster().fetch("Kindness"), 2);
    EXPECT_THAT(*atLabel("Menu")->buttons, ElementsAre("Leave.")) << "a later visit";

    loadScript(script);
    EXPECT_THAT(*atLabel("Menu")->buttons, ElementsAre("Ask. ", "Praise. ", "Leave.")) << "a new game";
}

TEST_F(VeskDialogueTest, Routing)
{
    // The script sets the possible targets of a response against each other. Lines nested below it
    // come first, then its own keys, and the Goto= of the text serves only a response that has
    // neither.
    loadScript({
        "{Hub} Where to? [Goto=Target]", // 0
        "\t-> Nested. [Goto=Target]",     // 1
        "\t\tThe nested lines win.",      // 2
        "\t-> Plain.",                    // 3
        "\t-> Away. [Location=Hovel Return=Cave]",
        "\t-> Scoped. [Goto=Inner]",
        "\t-> One letter. [Goto=A]",
        "\t-> Open.",
        "\t\t{Inner} Found under Hub.",
        "{Target} Arrived.",
        "{Pages} Page one.",
        "\tPage two.",
        "\t\t-> Done.",
        "{Single} Alone.",
        "{Moving} Off we go. [Location=Cave]",
    });
    const Node hub = atLabel("Hub");
    EXPECT_EQ(hub->sceneText, "Where to?");
    EXPECT_EQ(hub->pressButton(0)->sceneText, "The nested lines win.");
    EXPECT_EQ(hub->pressButton(1)->sceneText, "Arrived.") << "no keys: the text's Goto=";

    // A change of venue returns no node; the target is left in Game::pendingVenue and the way back
    // in Vesk::returnTo.
    EXPECT_EQ(hub->pressButton(2), nullptr);
    EXPECT_EQ(Game::pendingVenue, "Hovel");
    EXPECT_EQ(Vesk::returnTo, "Cave");

    // No top-level label is called Inner. The name is found as HUB.INNER because the node passes
    // on the label it belongs to.
    EXPECT_EQ(hub->pressButton(3)->sceneText, "Found under Hub.");

    // The value is a single character, so the bracket is run as an effect and creates the stats
    // Goto and A at 0. It still counts as a bracket, so the Goto= of the text is not followed
    // either.
    EXPECT_EQ(hub->pressButton(4), nullptr) << "Goto=A is no key";
    EXPECT_EQ(monster().properties.at("Goto"), 0);
    EXPECT_EQ(monster().properties.at("A"), 0);

    const Node pages = atLabel("Pages");
    // Pages has a deeper plain line but no responses of its own, so the default button leads on to
    // that line at 11.
    EXPECT_THAT(*pages->buttons, ElementsAre("Okay."));
    const Node two = pages->pressButton(0);
    ASSERT_TRUE(two);
    EXPECT_EQ(two->sceneText, "Page two.");
    EXPECT_EQ(two->totalLineOffset, 11);
    EXPECT_THAT(*two->buttons, ElementsAre("Done."));
    EXPECT_EQ(two->pressButton(0), nullptr);
    EXPECT_EQ(atLabel("Single")->pressButton(0), nullptr);

    // The Away response left a venue behind; clearing it here, and again before the press, shows
    // which step sets the new one.
    Game::pendingVenue.reset();
    const Node moving = atLabel("Moving");
    EXPECT_EQ(Game::pendingVenue, "Cave") << "set before the node is shown";
    Game::pendingVenue.reset();
    EXPECT_EQ(moving->pressButton(0), nullptr);
    EXPECT_EQ(Game::pendingVenue, "Cave") << "Okay. follows the text's Location=";
}

TEST_F(VeskDialogueTest, StatNamesInTheText)
{
    struct Case {
        std::string text;
        std::string shown;
    };
    // A name may be made of digits, so "$5" reads a stat called 5, which does not exist yet and is
    // created at 0. The final point in "$Half." is not part of the name. In "$$Respect" the inner
    // name gives 42, and the "$42" this leaves reads the new stat 42, which is 0.
    const std::vector<Case> cases = {
        {"$Respect out of 100", "42 out of 100"},
        {"You have $5", "You have 0"},
        {"$Respect$Respect, $Half.", "4242, 1.5."},
        {"A $ alone and $_x stay", "A $ alone and $_x stay"},
        {"$$Respect", "0"}, // "$42" is read again as a name
    };
    loadScript({"{L} x"});
    setStat("Respect", 42);
    setStat("Half", 1.5);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        // Builds a node directly from one line at indent 0, without a label or parent, so the text
        // is the only thing that differs between cases.
        EXPECT_EQ(VeskDialogue::create(std::vector{c.text}, std::vector{0}, nullptr, 0)->sceneText, c.shown);
    }
    EXPECT_EQ(monster().properties.at("5"), 0);
    EXPECT_TRUE(monster().properties.contains("42"));
}

TEST_F(VeskDialogueTest, KeysOfTheText)
{
    struct Case {
        const char* name;
        std::string text;
        std::string shown;
        std::string stat;
        double value;
    };
    // Keys are cut out of the bracket and the remainder is run as effects. Cutting Back out of
    // "Backpack+1" leaves "pack+1", which raises a stat called pack to 1. Fun starts at 100, so
    // Fun-5 gives 95. Only the first bracket after the condition is taken: Kindness ends at 1, not
    // 3, and the second bracket stays in the text.
    const std::vector<Case> cases = {
        {"sound off: nothing reaches the effects", "Hi [Sound=Boom Fun-5]", "Hi", "Fun", 95},
        {"music and playlists are keys", "Hi [Music=Theme PlayList=Calm Achievement=Win Fun-5]", "Hi", "Fun", 95},
        {"bare words hide inside longer words", "Hi [Backpack+1]", "Hi", "pack", 1},
        {"a key's value needs two characters", "Hi [Sound=X]", "Hi", "Sound", 0},
        {"a bracket after the condition", "[Fun>0] Hi [Kindness+1] and [Kindness+2]", "Hi  and [Kindness+2]",
         "Kindness", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        loadScript({"{L} " + c.text});
        EXPECT_EQ(atLabel("L")->sceneText, c.shown);
        EXPECT_EQ(monster().fetch(c.stat), c.value);
        for (const char* key : {"Music", "PlayList", "Achievement", "Back"})
            EXPECT_FALSE(monster().properties.contains(key)) << key;
        // "[Sound=X]" is excepted because its value is too short for a key, so there the word does
        // reach the effects.
        if (c.stat != "Sound") {
            EXPECT_FALSE(monster().properties.contains("Sound"));
        }
    }
}

TEST_F(VeskDialogueTest, EndTheGame)
{
    loadScript({
        "{End} [Fun>0] The end, $Fun. [ENDTHEGAMENOW Fun-50]",
        "\t-> Never offered.",
        "{Quit} Sure?",
        "\t-> Yes. [ENDTHEGAMENOW Fun-5]",
    });
    // Without a HUD the node is still built, but it stops at the end key: the bracket and $Fun
    // stay as written, and the buttons are unset, which differs from an empty list.
    const Node withoutHud = atLabel("End");
    EXPECT_EQ(withoutHud->sceneText, "The end, $Fun. [ENDTHEGAMENOW Fun-50]");
    EXPECT_FALSE(withoutHud->buttons.has_value());

    Game::hud = std::make_shared<HUD>();
    const Node end = atLabel("End");
    EXPECT_TRUE(Game::hud->killGame);
    EXPECT_EQ(monster().fetch("Fun"), 100) << "no effects run";
    EXPECT_EQ(raised([&] { end->pressButton(0); }).message, defaultMessage);

    // A fresh HUD, so that the flag set by End cannot make the check on Quit pass.
    Game::hud = std::make_shared<HUD>();
    EXPECT_EQ(atLabel("Quit")->pressButton(0), nullptr);
    EXPECT_TRUE(Game::hud->killGame);
    EXPECT_EQ(monster().fetch("Fun"), 100);
}

TEST_F(VeskDialogueTest, Failures)
{
    // The script is loaded once and shared by all cases below, so the effects of one case are
    // still there in the next.
    loadScript({
        "{Only} [Fun>500] Never.", // 1
        "\t-> Yes.",
        "{Leading} Hi.",           // 3
        "\t-> [Once] Bad.",
        "{Keyed} Hi. [Once]",      // 5
        "{Lost} Hi.",              // 6
        "\t-> Go. [Goto=Nowhere]",
        "\t-> Back. [Back]",
        "\t-> Odd. [Kindness+1 Once  Rest+1]",
        "{Bad} Hi.",               // 10
        "\t\t-> Deep. [Fun=<5]",
        "\t-> [Fun=<5] Shallow.",
    });
    struct Case {
        const char* name;
        std::function<void()> action;
        std::string message;
        std::string where;
    };
    const std::vector<Case> cases = {
        {"a failed only branch", [] { atLabel("Only"); }, "Maybe strange if/else nesting in this block? I'm confused",
         "content/Test.vesk:1"},
        {"Once as a condition", [] { atLabel("Leading"); }, "no target", "content/Test.vesk:4"},
        {"Once in the text", [] { atLabel("Keyed"); }, "no target in this effect: Once", "content/Test.vesk:5"},
        {"Goto to no label", [] { atLabel("Lost")->pressButton(0); },
         "Label not found: NOWHERE. If the top level label isn't the same, you have to use a full namespace.",
         "content/Test.vesk:7"},
        {"Back without a parent", [] { atLabel("Lost")->pressButton(1); }, defaultMessage, "content/Test.vesk:8"},
        {"two blanks left where Once was", [] { atLabel("Lost")->pressButton(2); }, "no target in this effect: ",
         "content/Test.vesk:9"},
        {"index past the responses", [] { atLabel("Lost")->pressButton(3); }, defaultMessage, ""},
        {"negative index", [] { atLabel("Lost")->pressButton(-1); }, defaultMessage, ""},
        {"a bad response condition", [] { atLabel("Bad"); }, "bad operator:=<", "content/Test.vesk:12"},
        {"empty lines", [] { VeskDialogue::create({}, {}, nullptr, 0); }, defaultMessage, ""},
        {"lists of different length", [] { VeskDialogue::create(std::vector<std::string>{"a"}, std::vector{0, 0}, nullptr, 0); }, defaultMessage, ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const auto error = raised(c.action);
        EXPECT_EQ(error.message, c.message);
        EXPECT_EQ(error.where, c.where);
    }
    // The effects of a bracket run word by word from the left, and a failure does not undo those
    // already done.
    EXPECT_EQ(monster().fetch("Kindness"), 1) << "effects before the failing word stay";
}

TEST_F(VeskDialogueTest, AScriptErrorIsReportedWithItsFileAndLine)
{
    // With strict mode off the loop records an error and carries on, so the second posted action
    // still runs.
    platform::Diagnostics::setStrict(false);
    load({{"First.vesk", "{Intro} Hi."}, {"Second.vesk", "# the next file\r\n{Bad} [Fun=<5] Hi."}});
    bool after = false;
    platform::EventLoop::instance().post([] { atLabel("Bad"); });
    platform::EventLoop::instance().post([&] { after = true; });
    advance(0);
    EXPECT_TRUE(after);
    EXPECT_THAT(platform::Diagnostics::lines(), ElementsAre("bad operator:=< (at content/Second.vesk:2)"));
}

TEST_F(VeskDialogueTest, BackRebuildsTheParentAndFailsWhenItsBranchNoLongerHolds)
{
    loadScript({
        "{Room} [Fun>50] A bright room. [Fun-20]",
        "\t-> Look.",
        "\t\tNothing here.",
        "\t\t\t-> Return. [Back]",
    });
    // The numbers lead to the failure: 80 passes and drops to 60, the first Back passes with 60
    // and drops to 40, and the second Back finds 40 > 50 false with no other branch to take.
    setStat("Fun", 80);
    const Node room = atLabel("Room");
    EXPECT_EQ(monster().fetch("Fun"), 60);
    const Node back = room->pressButton(0)->pressButton(0);
    EXPECT_EQ(back->sceneText, "A bright room.");
    EXPECT_EQ(monster().fetch("Fun"), 40) << "the rebuilt parent runs its effects again";
    const Node look = back->pressButton(0);
    const auto error = raised([&] { look->pressButton(0); });
    EXPECT_EQ(error.message, "Maybe strange if/else nesting in this block? I'm confused");
    EXPECT_EQ(error.where, "content/Test.vesk:1");

    // Killing a node drops its link to the parent.
    look->kill();
    EXPECT_EQ(look->parentDialogue, nullptr);
}

} // namespace
