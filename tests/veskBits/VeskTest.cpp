/*
 * Checks how the engine turns its list of files into stored lines, indents and labels, and how a
 * label request finds its block. Loading happens over turns of the event loop, first the list and
 * then the scripts in its order, so a test starts a load, advances the clock and only then reads
 * the result. Text lines and label lines are stored; comments and empty lines are not, but they
 * still count in reported file lines. Requests then work on the stored lines alone, and some
 * script errors show up only there.
 */
#include "veskBits/VeskFixture.h"
#include "veskBits/VeskManifest.h"

#include "platform/Characters.h"
#include "platform/Diagnostics.h"
#include "platform/EventLoop.h"

#include <gmock/gmock.h>

using ::testing::ElementsAre;
using ::testing::Pair;
using ::testing::UnorderedElementsAre;

namespace {

using VeskTest = VeskFixture;

TEST_F(VeskTest, ListLinesAreTrimmedAndCommentsAndEmptyLinesSkipped)
{
    // Blanks at both ends go and the one inside "End game.vesk" stays. The line holding only a TAB
    // is empty once trimmed and is skipped like the truly empty one.
    writeAsset("content/index.vix", "  Intro.vesk \t\r\n#Old.vesk\r\n\r\n\t\r\nEnd game.vesk\r\n");
    std::vector<std::string> names;
    bool called = false;
    VeskManifest list([&](const std::vector<std::string>& listed) {
        names = listed;
        called = true;
    });
    EXPECT_FALSE(called) << "the list arrives on a later turn";
    advance(0);
    ASSERT_TRUE(called);
    EXPECT_THAT(names, ElementsAre("Intro.vesk", "End game.vesk"));
}

TEST_F(VeskTest, FilesBesideTheApplicationWinOverPackagedOnesAndAreJoinedInListOrder)
{
    writeAsset("content/index.vix", "Packaged list.vesk");
    // The lookup is made per file: the list and First.vesk exist in both places and are taken from
    // beside the application, while Second.vesk falls back to the package.
    writeBesideApp("content/index.vix", "First.vesk\r\nSecond.vesk");
    writeAsset("content/First.vesk", "{Packaged} not this one");
    writeBesideApp("content/First.vesk", "{Events} beside\r\n\t-> Go");
    writeAsset("content/Second.vesk", "# only packaged\r\n\t{Fight} packaged");
    startLoading();
    EXPECT_FALSE(loaded);
    advance(0);
    ASSERT_TRUE(loaded);
    const Vesk& vesk = *Game::vesk;

    EXPECT_THAT(vesk.textData, ElementsAre("beside", "-> Go", "packaged"));
    EXPECT_THAT(vesk.tabData, ElementsAre(0, 1, 1));
    // The comment at indent 0 in the second file closes Events.
    EXPECT_THAT(vesk.labelIndex, UnorderedElementsAre(Pair("EVENTS", 0), Pair("FIGHT", 2)));
    EXPECT_EQ(vesk.firstLabel, "Events");
    EXPECT_EQ(vesk.whereIs(1), "content/First.vesk:2");
    EXPECT_EQ(vesk.whereIs(2), "content/Second.vesk:2");
    EXPECT_EQ(vesk.whereIs(3), "");
}

TEST_F(VeskTest, LabelScopesRunAcrossFileBoundaries)
{
    // Events is still open when the first file ends, so the indented label in the next file
    // becomes its child. The order of the list can therefore change the full names of labels.
    const Vesk& vesk = load({{"A.vesk", "{Events}"}, {"B.vesk", "\t{Fight}"}});
    EXPECT_THAT(vesk.labelIndex, UnorderedElementsAre(Pair("EVENTS", 0), Pair("EVENTS.FIGHT", 1)));
}

TEST_F(VeskTest, LineKindsAndLabelScopes)
{
    struct Case {
        const char* name;
        std::vector<std::string> lines;
        std::vector<std::string> texts;
        std::vector<int> tabs;
        std::map<std::string, int> labels;
    };
    // Full names are built from the labels still open above a line, in upper case. The cases
    // differ mainly in what closes one: an empty line closes nothing, but a line of blanks closes
    // them all, so {Duel} at indent 2 becomes a top-level DUEL. Only TABs at the very start count
    // as indent, so "  \t{Fight}" is at 0 and closes Events.
    const std::vector<Case> cases = {
        {"label text and label alone", {"{Intro} Hello ", "{Alone}"}, {"Hello", ""}, {0, 0}, {{"INTRO", 0}, {"ALONE", 1}}},
        {"nested label", {"{Events}", "\t{Fight}", "\t\t{Duel} x"}, {"", "", "x"}, {0, 1, 2},
         {{"EVENTS", 0}, {"EVENTS.FIGHT", 1}, {"EVENTS.FIGHT.DUEL", 2}}},
        {"comment at indent 0 closes", {"{Events}", "# note", "\t{Fight}"}, {"", ""}, {0, 1},
         {{"EVENTS", 0}, {"FIGHT", 1}}},
        {"deeper comment keeps it open", {"{Events}", "\t# note", "\t{Fight}"}, {"", ""}, {0, 1},
         {{"EVENTS", 0}, {"EVENTS.FIGHT", 1}}},
        {"blanks only close every label", {"{Events}", "\t{Fight}", "   ", "\t\t{Duel}"}, {"", "", ""}, {0, 1, 2},
         {{"EVENTS", 0}, {"EVENTS.FIGHT", 1}, {"DUEL", 2}}},
        {"empty line closes none", {"{Events}", "", "\t{Fight}"}, {"", ""}, {0, 1},
         {{"EVENTS", 0}, {"EVENTS.FIGHT", 1}}},
        {"a lone TAB closes only deeper labels", {"{Events}", "\t{Fight}", "\t", "\t{Flee}"}, {"", "", ""},
         {0, 1, 1}, {{"EVENTS", 0}, {"EVENTS.FIGHT", 1}, {"EVENTS.FLEE", 2}}},
        {"a sibling closes the label before it", {"{Events}", "\t{Fight}", "\t{Flee}"}, {"", "", ""}, {0, 1, 1},
         {{"EVENTS", 0}, {"EVENTS.FIGHT", 1}, {"EVENTS.FLEE", 2}}},
        {"blanks do not count as indent", {"{Events}", "  \t{Fight}"}, {"", ""}, {0, 0},
         {{"EVENTS", 0}, {"FIGHT", 1}}},
        {"label runs to the last brace", {"{a}b}  text"}, {"text"}, {0}, {{"A}B", 0}}},
        {"label names keep blanks and case folds", {"{Big fight} go"}, {"go"}, {0}, {{"BIG FIGHT", 0}}},
        {"an empty pair of braces is text", {"{}x", "{L}"}, {"{}x", ""}, {0, 0}, {{"L", 1}}},
        {"text lines keep their brackets", {"{L} [Fun>5] Hi [Fun+1]", "\t-> Yes [Once]"},
         {"[Fun>5] Hi [Fun+1]", "-> Yes [Once]"}, {0, 1}, {{"L", 0}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const Vesk& vesk = loadScript(c.lines);
        EXPECT_EQ(vesk.textData, c.texts);
        EXPECT_EQ(vesk.tabData, c.tabs);
        // Copied into an ordered map so that it can be compared with the expected one and prints
        // in a steady order on failure.
        const std::map<std::string, int> labels(vesk.labelIndex.begin(), vesk.labelIndex.end());
        EXPECT_EQ(labels, c.labels);
    }
}

TEST_F(VeskTest, AFileWithOnlyLineFeedsIsOneLine)
{
    // Lines are split at CR LF only. The inner line feed stays in the text, and the one at the end
    // is trimmed.
    const Vesk& vesk = load({{"Test.vesk", "{Intro} one\nsecond\n"}});
    EXPECT_THAT(vesk.textData, ElementsAre("one\nsecond"));
    EXPECT_EQ(vesk.whereIs(0), "content/Test.vesk:1");
}

TEST_F(VeskTest, LoadFailures)
{
    struct Case {
        const char* name;
        Files files; // an empty name leaves the list unwritten
        std::string message;
        std::string where;
    };
    const std::vector<Case> cases = {
        {"no list", {}, "Script file not found: content/index.vix", ""},
        {"listed script missing", {{"Here.vesk", "{A}"}, {"Gone.vesk", ""}}, "Script file not found: content/Gone.vesk", ""},
        {"list names nothing", {{"", "# nothing\r\n\r\n"}}, defaultMessage, "content/index.vix"},
        {"no label anywhere", {{"Test.vesk", "just text"}}, defaultMessage, "content/index.vix"},
        {"period in a label", {{"Test.vesk", "{A}\r\n\r\n\t{B.C} x"}},
         "Cannot use periods in label names. It auto-scopes, dummy", "content/Test.vesk:3"},
        {"duplicate top-level label", {{"Test.vesk", "{Intro}"}, {"More.vesk", "# x\r\n{intro}"}},
         "Duplicate label, error: INTRO", "content/More.vesk:2"},
        {"duplicate nested label", {{"Test.vesk", "{A}\r\n\t{B}\r\n\t{b}"}}, "Duplicate label, error: A.B",
         "content/Test.vesk:3"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Files from the case before would otherwise still be found, and "no list" would load
        // them.
        std::filesystem::remove_all(assets / "content");
        if (c.files.size() == 1 && c.files[0].first.empty()) {
            writeAsset("content/index.vix", c.files[0].second);
        } else if (!c.files.empty()) {
            package(c.files);
            // package writes every file it lists, so the script is deleted afterwards to leave a
            // name in the list with nothing behind it.
            if (c.files.back().first == "Gone.vesk")
                std::filesystem::remove(assets / "content/Gone.vesk");
        }
        startLoading();
        // Starting a load raises nothing; the error comes out of the turn of the loop that reads
        // the faulty file.
        const auto error = raised([&] { advance(0); });
        EXPECT_EQ(error.message, c.message);
        EXPECT_EQ(error.where, c.where);
        EXPECT_FALSE(loaded);
        EXPECT_EQ(platform::EventLoop::instance().pendingCount(), 0u) << "the load stops";
        // A failed load leaves the engine refusing requests, so labels read before the fault
        // cannot be used.
        EXPECT_EQ(raised([] { Game::vesk->getFromLabel("Intro"); }).message, "The scripts are not loaded yet");
    }
}

TEST_F(VeskTest, ALoadErrorIsReportedWithItsPlaceAndTheLoopGoesOn)
{
    platform::Diagnostics::setStrict(false);
    package({{"Test.vesk", "{Intro}\r\n{Intro}"}});
    startLoading();
    bool later = false;
    // Set up after the load and due later, this shows that the recorded error did not stop the
    // loop.
    platform::EventLoop::instance().delay(5, [&] { later = true; });
    advance(10);
    EXPECT_FALSE(loaded);
    EXPECT_TRUE(later);
    EXPECT_THAT(platform::Diagnostics::lines(),
                ElementsAre("Duplicate label, error: INTRO (at content/Test.vesk:2)"));
}

// Runs f after `turns` further turns of the loop, so that the loads set up
// before it (the list, then one script per turn) have answered that often.
void afterTurns(int turns, std::function<void()> f)
{
    // With 0 turns f runs at once, inside the call. With 2 turns the first post runs afterTurns(1,
    // f), which posts again, and f runs in that second action.
    if (turns == 0)
        return f();
    platform::EventLoop::instance().post([turns, f] { afterTurns(turns - 1, f); });
}

TEST_F(VeskTest, KillOrDestructionStopsALoadAndOnLoadNeverFires)
{
    package({{"A.vesk", "{A}"}, {"B.vesk", "{B}"}});
    // Two scripts after the list make three reads, so the values 0, 1 and 2 stop the load before
    // the list, after the list and after the first script.
    for (int turns = 0; turns < 3; ++turns) {
        SCOPED_TRACE(turns);
        // Both are static and outlive an engine, so they are filled before the constructor runs to
        // see which one it clears.
        Vesk::usedOnces = {7};
        Vesk::returnTo = "Hovel";
        bool fired = false;
        auto vesk = std::make_shared<Vesk>([&] { fired = true; });
        EXPECT_TRUE(Vesk::usedOnces.empty()) << "a new engine forgets used once-responses";
        EXPECT_EQ(Vesk::returnTo, "Hovel") << "but not where to return";
        afterTurns(turns, [&] {
            // Killing, unlike constructing, also clears where to return.
            vesk->kill();
            EXPECT_FALSE(Vesk::returnTo.has_value());
        });
        advance(100);
        EXPECT_FALSE(fired);
        EXPECT_EQ(platform::EventLoop::instance().pendingCount(), 0u);

        // This is the only owner, and the lambda holds it by reference, so the reset destroys the
        // engine in the middle of its load. Capturing a copy would keep the engine alive and spoil
        // the test.
        auto dropped = std::make_shared<Vesk>([&] { fired = true; });
        afterTurns(turns, [&] { dropped.reset(); });
        advance(100);
        EXPECT_FALSE(fired);
    }
    // The counterpart to the loop above: without it, scripts that could not load at all would pass
    // as well.
    bool fired = false;
    Vesk untouched([&] { fired = true; });
    advance(0);
    EXPECT_TRUE(fired) << "the same scripts load when nothing stops them";
}

TEST_F(VeskTest, LabelRequests)
{
    loadScript({
        "{Events} Pick one.",   // 0
        "\t{Fight} Fists up.",  // 1
        "\t{Other} Something.", // 2
        "{Intro} Welcome.",     // 3
        "{Fight} Top fight.",   // 4
    });
    struct Case {
        std::optional<std::string> label;
        std::optional<std::string> scope;
        std::string text;
        std::string message;
    };
    // No label means the first one in the scripts. A name is first looked up as given, then below
    // the top-level part of the scope: "other" asked from EVENTS.FIGHT becomes EVENTS.OTHER. Only
    // that top part is used, so "Fight.Other" turns into EVENTS.FIGHT.OTHER, which does not exist.
    // Without a scope there is nothing to add and the message differs.
    const std::vector<Case> cases = {
        {std::nullopt, std::nullopt, "Pick one.", ""},
        {"events.fight", std::nullopt, "Fists up.", ""},
        {"INTRO", "EVENTS.OTHER", "Welcome.", ""},
        {"Fight", "EVENTS.OTHER", "Top fight.", ""}, // a direct hit comes first
        {"other", "EVENTS.FIGHT", "Something.", ""},
        {"Other", "events", "Something.", ""},
        {"Other", "ZZZ", "",
         "Label not found: OTHER. If the top level label isn't the same, you have to use a full namespace."},
        {"Fight.Other", "EVENTS", "",
         "Label not found: FIGHT.OTHER. If the top level label isn't the same, you have to use a full namespace."},
        {"Other", std::nullopt, "", "Couldn't find label: OTHER. No top level label was available for comparison."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.label.value_or("(none)") + " in " + c.scope.value_or("(none)"));
        if (c.message.empty()) {
            EXPECT_EQ(Game::vesk->getFromLabel(c.label, c.scope)->sceneText, c.text);
        } else {
            const auto error = raised([&] { Game::vesk->getFromLabel(c.label, c.scope); });
            EXPECT_EQ(error.message, c.message);
            EXPECT_EQ(error.where, "");
        }
    }
}

TEST_F(VeskTest, NearestLabelAndLabelAtLine)
{
    // The first line is stored as 0 and stands before any label, so asking for its nearest label
    // fails.
    const Vesk& vesk = loadScript({"Before any label.", "{Events} a", "\tb", "\t{Fight} c", "d"});
    EXPECT_EQ(vesk.getNearestLabel(1), "EVENTS") << "a label's own line";
    EXPECT_EQ(vesk.getNearestLabel(2), "EVENTS");
    EXPECT_EQ(vesk.getNearestLabel(3), "EVENTS.FIGHT");
    // A number past the end gives the last label. The search goes by line order and ignores
    // indents, so the plain "d" at indent 0 does not end the reach of Fight.
    EXPECT_EQ(vesk.getNearestLabel(400), "EVENTS.FIGHT");
    EXPECT_EQ(raised([&] { vesk.getNearestLabel(0); }).message, "Nearest label doesn't exist");
    EXPECT_EQ(vesk.getLabelAtLine(3), "EVENTS.FIGHT");
    EXPECT_EQ(vesk.getLabelAtLine(2), std::nullopt);
}

TEST_F(VeskTest, APlainLineAtTheLabelsIndentInsideABlockFails)
{
    loadScript({"{Start} Hello.", "\t-> Hi", "", "\t{Deeper} is fine", "Plain text."});
    const auto error = raised([] { Game::vesk->getFromLabel("Start"); });
    EXPECT_EQ(error.message, "Nextline was same tabstop, but not a {Label} or an [If]. UNPOSSIBLE. Occured after "
                             "label START this text: Plain text.");
    EXPECT_EQ(error.where, "content/Test.vesk:5");
}

TEST_F(VeskTest, BlockEnds)
{
    loadScript({
        "{Top} Hi.",                   // 0
        "\t-> Go.",                    // 1
        "\t\t{Short} Ends early.",      // 2
        "\t\t\t-> Fine.",               // 3
        "\t-> Stay.",                  // 4: shallower and plain ends Short
        "\t\t{Deep} Down.",             // 5
        "[Fun>5] Shallow branch.",     // 6: a bracket line joins whatever its indent
        "\t\t\t-> Deeper yet.",         // 7
        "{Far} [Fun>500] One.",        // 8: so does a label line opening with one
        "{Farther} [Fun>500] Two.",    // 9
        "\t-> Three.",                 // 10: ends Deep
        "Plain.",                      // 11: fails the blocks it ends
    });
    // Short stands at indent 2, so the plain response at indent 1 ends it without an error.
    EXPECT_THAT(Game::vesk->getFromLabel("Top.Short")->textData, ElementsAre("Ends early.", "-> Fine."));
    EXPECT_THAT(Game::vesk->getFromLabel("Top.Deep")->textData,
                ElementsAre("Down.", "[Fun>5] Shallow branch.", "-> Deeper yet.", "[Fun>500] One.",
                            "[Fun>500] Two."));
    // Bracket lines at indent 0 carry Top's block down to the plain line too.
    for (const char* label : {"Top", "Far", "Farther"}) {
        const auto error = raised([&] { Game::vesk->getFromLabel(label); });
        EXPECT_EQ(error.message, "Nextline was same tabstop, but not a {Label} or an [If]. UNPOSSIBLE. Occured after "
                                 "label " + platform::upperCase(label) + " this text: Plain.");
        // The plain line is stored as 11 and has the same indent as these three labels, which is
        // an error and not an end. Nothing is skipped in this script, so the file line is 11 + 1.
        EXPECT_EQ(error.where, "content/Test.vesk:12");
    }
}

TEST_F(VeskTest, ALabelInsideAResponseBelongsToTheBlockAndIsABlockOfItsOwn)
{
    loadScript({
        "{Outer} Hi.",
        "\t-> Go in.",
        "\t\t{Inner} Deep down.",
        "\t\t\t-> Up.",
        "{Other} Elsewhere.",
    });
    const auto outer = Game::vesk->getFromLabel("Outer");
    // The label is removed from the text, so the line reads as an ordinary nested line in the
    // block of Outer.
    EXPECT_THAT(outer->textData, ElementsAre("Hi.", "-> Go in.", "Deep down.", "-> Up."));
    ASSERT_THAT(*outer->buttons, ElementsAre("Go in."));
    const auto inside = outer->pressButton(0);
    ASSERT_TRUE(inside);
    EXPECT_EQ(inside->sceneText, "Deep down.");
    // Walking in through the response gives the node the label nearest to its own lines and not
    // that of the parent, so later requests are scoped from there.
    EXPECT_EQ(inside->nearestParentLabel, "OUTER.INNER");

    const auto own = Game::vesk->getFromLabel("Outer.Inner");
    EXPECT_EQ(own->sceneText, "Deep down.");
    // The offset counts from the start of all stored lines, also when the block is requested by
    // its own label.
    EXPECT_EQ(own->totalLineOffset, 2);
    EXPECT_THAT(*own->buttons, ElementsAre("Up."));
}

} // namespace
