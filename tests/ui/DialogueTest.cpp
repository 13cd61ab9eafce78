/*
 * Follows a Dialogue from its node text to its report, on the fixture's bare stage. The tag at the
 * start of the text decides the page: a portrait with response buttons, a medal, an adventure
 * board or a pit stop. An answer starts the way out, and 600 ms later the dialogue reports an
 * index and tears itself down; with Config::publicBuild false this happens inside the press. Tests
 * that look at buttons or boxes after the report therefore keep their own pointers, since the
 * teardown empties the dialogue's list.
 */
#include "ui/DialogueFixture.h"

#include "Config.h"
#include "Main.h"
#include "metaGame/Badge.h"
#include "pim/BitmapTextAnimated.h"
#include "pim/CachedSprite.h"
#include "pim/GreyBox.h"
#include "platform/Diagnostics.h"
#include "platform/Event.h"
#include "platform/EventLoop.h"
#include "platform/Tween.h"
#include "platform/PictureCache.h"
#include "support/ErrorOf.h"
#include "ui/PitStop.h"
#include "ui/ResponseButton.h"

using platform::PictureCache;

namespace {

// The parts of a portrait page: 0 the portrait, then the side board (when
// there is one), then the node text.
std::shared_ptr<pim::CachedSprite> portraitOf(const Dialogue& d)
{
    // An unchecked cast that relies on the order of children, so it is meant for portrait pages
    // alone.
    return std::static_pointer_cast<pim::CachedSprite>(d.mainBox->getChildAt(0));
}
// Takes the last child, so it works with or without the side board, and for the pit stop as well.
// The cast is unchecked: the last child must be the animated text.
std::shared_ptr<pim::BitmapTextAnimated> textOf(const pim::WSprite& box)
{
    return std::static_pointer_cast<pim::BitmapTextAnimated>(box.getChildAt(box.numChildren() - 1));
}

const std::string iconFolder = "img/ui/dialogueIcons/";
const std::string sideBoard = "img/ui/dialogueBacking/board right side.png";

} // namespace

class DialogueTest : public DialogueFixture {};

TEST_F(DialogueTest, AnEmptyNodeWithOneResponseIsAnsweredAtOnceAndShowsNothing)
{
    // The callback runs while the object is still being built, so the report is there as soon as
    // show returns, and no page, button or click sound is made.
    auto dead = show("", {"Okay."});
    EXPECT_TRUE(dead->thisDead);
    EXPECT_EQ(reports, std::vector<int>{0}) << "answered inside the constructor";
    EXPECT_EQ(dead->numChildren(), 0u);
    EXPECT_FALSE(dead->mainBox);
    EXPECT_EQ(clicks(), 0);

    // Not dead: two responses, a blank, a bare tag.
    for (const auto& [text, responses] : std::vector<std::pair<std::string, std::vector<std::string>>>{
             {"", {"One", "Two"}}, {" ", {"One"}}, {"<baker>", {"One"}}}) {
        auto shown = show(text, responses);
        EXPECT_FALSE(shown->thisDead) << "'" << text << "'";
        EXPECT_EQ(shown->buttons.size(), responses.size());
        ASSERT_TRUE(shown->mainBox);
    }
    // Still the one report of the dead dialogue: the three pages shown in the loop wait for an
    // answer.
    EXPECT_EQ(reports.size(), 1u);
    auto twoButtons = show("", {"One", "Two"});
    EXPECT_EQ(portraitOf(*twoButtons)->clip->bitmapData, PictureCache::get(iconFolder + "port-neutral.png"));
    advance(1);
    EXPECT_EQ(textOf(*twoButtons->mainBox)->get_text(), "");
}

TEST_F(DialogueTest, TheLeadingTagChoosesThePortraitAndTheRestIsShownAsMarkup)
{
    struct Case {
        std::string text;
        std::string portrait; // "" when the picture does not exist
        bool side;
        std::string markup;
    };
    // The tag is looked for before the text is trimmed, so a leading space turns "<baker>" into
    // plain text. It is also greedy: "<baker> 3 > 2, so" yields the name "baker> 3 ", for which no
    // picture exists, and leaves "2, so". Only the first "//" starts the smaller print; the second
    // stays in the text as it is.
    const std::vector<Case> cases = {
        {"  Hello there.  ", "port-neutral", true, "Hello there."},
        {"<baker> Fresh buns!", "baker", true, "Fresh buns!"},
        {"<alt>Psst.", "alt", false, "Psst."},
        {"<Alt> Case counts.", "", true, "Case counts."},
        {"<baker> 3 > 2, so", "", true, "2, so"}, // the tag runs to the last ">"
        {"<>Empty tag", "port-neutral", true, "<>Empty tag"},
        {" <baker> Not first", "port-neutral", true, "<baker> Not first"},
        {"Hi // aside // more", "port-neutral", true, "Hi <font size='-3'><br><br> aside // more</font>"},
    };
    for (const auto& c : cases) {
        auto d = show(c.text, {"A", "B"});
        EXPECT_TRUE(d->name.starts_with("instance")) << "the default name: " << c.text;
        const auto portrait = portraitOf(*d);
        if (c.portrait.empty())
            EXPECT_EQ(portrait->clip->bitmapData, nullptr) << c.text;
        else
            EXPECT_EQ(portrait->clip->bitmapData, PictureCache::get(iconFolder + c.portrait + ".png")) << c.text;
        // Three children mean portrait, side board and text. The exact tag "alt" gives two; "Alt"
        // finds no picture but still gets the side board.
        const bool hasSide = d->mainBox->numChildren() == 3;
        EXPECT_EQ(hasSide, c.side) << c.text;
        if (hasSide) {
            const auto side = std::static_pointer_cast<pim::CachedSprite>(d->mainBox->getChildAt(1));
            EXPECT_EQ(side->clip->bitmapData, PictureCache::get(sideBoard));
        }
        // targetText is the full markup that the page was given, so it can be checked without
        // waiting for the animation.
        EXPECT_EQ(textOf(*d->mainBox)->targetText, c.markup) << c.text;
        d->removeAndKill();
    }

    // A small screen takes the board from another picture folder and uses its own font size.
    Main::isSmallScreen = true;
    auto small = show("Big letters.", {"A"});
    const auto side = std::static_pointer_cast<pim::CachedSprite>(small->mainBox->getChildAt(1));
    EXPECT_EQ(side->clip->bitmapData, PictureCache::get("img/ui/dialogueBacking iPhone/board right side.png"));
    EXPECT_EQ(textOf(*small->mainBox)->textFormat.size, Config::SmallScreenFontSize);
}

TEST_F(DialogueTest, APortraitPageCentresBoxAndButtonsAndWrapsTheTextBesideThePortrait)
{
    const std::vector<std::string> responses = {"<brave> Fight!", "<kind> Make friends.", "Run away."};
    auto d = show("A long text that certainly needs more than one line to fit beside the portrait on the board, "
                  "so it wraps.",
                  responses);
    const auto& box = d->mainBox;
    const auto text = textOf(*box);
    EXPECT_TRUE(text->wordWrap);
    // The text may use the width of the box less 340 and starts at x 270, to the right of the
    // portrait.
    EXPECT_DOUBLE_EQ(text->textField->width(), box->getBounds(box.get()).width - 340);
    EXPECT_EQ(text->x, 270);
    const double boxHeight = portraitOf(*d)->height();
    // The text is centred on the portrait's height and then lifted by 3.
    EXPECT_DOUBLE_EQ(text->y, boxHeight / 2 - text->animatedHeight / 2 - 3);

    // Box and buttons together are centred vertically; the buttons hang below the box.
    ASSERT_EQ(d->buttons.size(), 3u);
    // Centring uses the box and the buttons as one block. A box 300 high with three buttons of 40
    // makes 420, so its top would stand at (768 - 420) / 2 = 174.
    double total = boxHeight;
    for (const auto& b : d->buttons)
        total += b->height();
    EXPECT_NEAR(box->y, (768 - total) / 2, 1e-9);
    EXPECT_NEAR(d->buttons[0]->get_top(), box->get_bottom(), 1e-9);
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_NEAR(d->buttons[i]->get_top(), d->buttons[i - 1]->get_bottom(), 1e-9);

    // Once slid in, the first button stands 100 to one side of the centre, each next 20 further either way.
    advance(1100);
    // The first button may stand on either side, at 412 or 612, so just the distance is checked.
    // The same goes for the steps of 20 between neighbours.
    EXPECT_NEAR(std::abs(d->buttons[0]->get_centerX() - 512), 100, 1e-9);
    for (std::size_t i = 1; i < 3; ++i)
        EXPECT_NEAR(std::abs(d->buttons[i]->get_centerX() - d->buttons[i - 1]->get_centerX()), 20, 1e-9);
    EXPECT_DOUBLE_EQ(box->get_centerX(), 512);

    // The alt portrait has no side board: the text wraps at the portrait's width - 340.
    auto alt = show("<alt>A long text that needs more than one line to fit beside the lone portrait here.", {"A"});
    EXPECT_DOUBLE_EQ(textOf(*alt->mainBox)->textField->width(), portraitOf(*alt)->width() - 340);
}

TEST_F(DialogueTest, ATallPageMovesItsBoxRightButNotItsButtonsExceptOnASmallScreen)
{
    const std::vector<std::string> many = {"One", "Two", "Three", "Four", "Five", "Six", "Seven", "Eight"};
    for (const bool small : {false, true}) {
        Main::isSmallScreen = small;
        // Without the slide the positions can be read straight after show, with no time advanced.
        Config::publicBuild = false; // everything at its place at once
        auto d = show("Many choices.", many);
        // 568 is the height at which a centred page has its top at exactly 100, since (768 - 568)
        // / 2 = 100. A taller page starts above 100, and its box then moves 100 to the right, from
        // 512 to 612.
        ASSERT_GT(d->buttons.back()->get_bottom() - d->mainBox->get_top(), 568);
        EXPECT_LT(d->mainBox->get_top(), 100);
        // Takes the side from where the first button stands, so the check holds for both. What it
        // proves is the distance of 100 from 512 and not from the shifted box.
        const double buttonsCentre = (d->buttons[0]->get_centerX() > 512 ? 100 : -100);
        EXPECT_NEAR(d->buttons[0]->get_centerX(), 512 + buttonsCentre, 1e-9) << "buttons keep their place";
        EXPECT_NEAR(d->mainBox->get_centerX(), small ? 512 : 612, 1e-9) << small;
        EXPECT_NEAR(d->buttons[0]->get_top(), d->mainBox->get_bottom(), 1e-9);
        d->removeAndKill();
    }

    // A short page stays centred.
    Main::isSmallScreen = false;
    // The loop ended with the small screen on, so it is switched off first. The page still stands
    // at once, as publicBuild is still false.
    auto shortPage = show("Few.", {"One"});
    EXPECT_GE(shortPage->mainBox->get_top(), 100);
    EXPECT_DOUBLE_EQ(shortPage->mainBox->get_centerX(), 512);
}

TEST_F(DialogueTest, AClickedResponseSlidesOutAndIsReported600MsLaterOnce)
{
    auto d = show("Choose.", {"Left", "%%Roll for it", "Right"});
    const auto greyOut = d->greyOut;
    EXPECT_EQ(d->getChildAt(0), greyOut) << "the dimmer lies behind everything";
    EXPECT_EQ(greyOut->alpha, 0) << "it fades in";
    EXPECT_EQ(d->mainBox->x, 1034) << "the page slides in from the right";
    // DialogueSlideSpeed is in seconds. Halfway through, the page must not have arrived yet; the
    // extra 20 ms below let a frame fall after the end.
    advance(Config::DialogueSlideSpeed * 1000 / 2);
    EXPECT_GT(std::abs(d->mainBox->get_centerX() - 512), 1);
    advance(Config::DialogueSlideSpeed * 1000 / 2 + 20); // the next frame
    EXPECT_DOUBLE_EQ(d->mainBox->get_centerX(), 512) << "in place after DialogueSlideSpeed";
    advance(1000);
    EXPECT_DOUBLE_EQ(greyOut->alpha, 0.7);
    EXPECT_DOUBLE_EQ(greyOut->width(), 1024);

    // Kept here because the teardown empties the button list, and the end positions are checked
    // after that.
    const auto chosen = d->buttons[1];
    const auto other = d->buttons[0];
    const auto box = d->mainBox;
    const double boxWidth = box->width();
    release(*chosen);
    // The chosen button stays wired and clicks again, but the second release adds no second
    // report.
    release(*chosen); // a second release before the report
    EXPECT_EQ(clicks(), 2);
    // The "%%" in front of the response is what sets this flag; a response without it leaves it
    // false.
    EXPECT_TRUE(d->showDice);
    EXPECT_EQ(d->pressedButton, 1);
    EXPECT_FALSE(other->clickCallback) << "the others are unwired";
    release(*other);
    EXPECT_EQ(clicks(), 2);
    // One millisecond short of the report: nothing has been delivered and the teardown has not
    // begun.
    advance(599);
    EXPECT_TRUE(reports.empty());
    EXPECT_FALSE(d->dying);
    advance(1);
    EXPECT_EQ(reports, std::vector<int>{1});
    EXPECT_TRUE(d->dying);
    EXPECT_TRUE(d->thisDead);
    EXPECT_FALSE(d->parent()) << "torn down after its report";
    EXPECT_TRUE(d->buttons.empty());
    EXPECT_DOUBLE_EQ(chosen->x, -1000);
    EXPECT_DOUBLE_EQ(other->x, -1000);
    EXPECT_DOUBLE_EQ(greyOut->alpha, 0);
    // The buttons have already reached -1000 by the time of the report. The box is checked a
    // little later, so its motion must go on after the dialogue has been torn down.
    advance(20);
    EXPECT_DOUBLE_EQ(box->x, -2 * boxWidth) << "the page left to the left";
    advance(1000);
    EXPECT_EQ(reports.size(), 1u);
    d->removeAndKill(); // a second teardown is harmless
}

TEST_F(DialogueTest, WithoutPublicBuildThePageStandsAtOnceAndReportsWithinThePress)
{
    Config::publicBuild = false;
    auto d = show("Choose.", {"Left", "Right"});
    EXPECT_DOUBLE_EQ(d->greyOut->alpha, 0.7);
    EXPECT_DOUBLE_EQ(d->mainBox->get_centerX(), 512);
    // The report and the teardown both happen before release returns, so no time is advanced here.
    release(*d->buttons[1]);
    EXPECT_EQ(reports, std::vector<int>{1});
    EXPECT_FALSE(d->showDice);
    EXPECT_FALSE(d->parent());
}

TEST_F(DialogueTest, ATornDownDialogueReportsNothing)
{
    auto d = show("Choose.", {"Left", "Right"});
    advance(1000);
    release(*d->buttons[0]);
    // The teardown comes before the 600 ms are over. It clears onPress, and the long wait
    // afterwards shows that the pending report is gone.
    d->removeAndKill();
    EXPECT_FALSE(d->onPress);
    advance(1000);
    EXPECT_TRUE(reports.empty());
}

TEST_F(DialogueTest, ATeardownMidAnimationLeavesNoTimerListenerOrMotionBehind)
{
    // Torn down while its buttons slide in: their slides end nowhere, so no hover growth is armed.
    auto entering = show("Choose.", {"Left", "Right"});
    // Copied because the teardown empties the list, and the buttons themselves must outlive it to
    // be tested.
    const auto slid = entering->buttons;
    advance(100);
    entering->removeAndKill();
    advance(1500);
    for (const auto& button : slid) {
        // The event goes straight to the button, as it is no longer on the stage and the pointer
        // could not reach it. A growth on hover would show as a scale other than 1 after the wait.
        platform::Event enter(platform::EventType::pointerEnter);
        button->dispatchEvent(enter);
    }
    advance(300);
    for (const auto& button : slid)
        EXPECT_EQ(button->get_scale(), 1) << button->name;

    // Torn down while leaving: the waiting report goes with it.
    auto& loop = platform::EventLoop::instance();
    auto leaving = show("Choose.", {"Left", "Right"});
    advance(1000);
    release(*leaving->buttons[0]);
    // Counted after the release, so the waiting report is included. The teardown must take away
    // exactly that one entry.
    const auto pending = loop.pendingCount();
    leaving->removeAndKill();
    EXPECT_EQ(loop.pendingCount(), pending - 1);

    // A medal popup that reports within the yep press does not start the medal's way back.
    Config::publicBuild = false;
    auto popup = show("<&grown>");
    const auto medal = std::dynamic_pointer_cast<Badge>(popup->mainBox);
    ASSERT_TRUE(medal);
    advance(1000);
    // The report tears the popup down while the press is still being handled. Whatever the medal
    // does after reporting must therefore notice the teardown, or it would start a motion on a
    // dead page.
    press(*medal->yepButton);
    EXPECT_EQ(reports, std::vector<int>{0});
    EXPECT_FALSE(platform::Tweens::isTweening(medal->badge.get()));
    EXPECT_FALSE(medal->thisCenter);
}

TEST_F(DialogueTest, TheReportMayTearTheDialogueDownWhileItIsDelivered)
{
    Config::publicBuild = false;
    // Declared before it is assigned so that the callback can refer to it. The callback drops this
    // pointer while the dialogue is still delivering, so the dialogue must not rely on the caller
    // to keep it alive.
    std::shared_ptr<Dialogue> held;
    held = std::make_shared<Dialogue>("Choose.", std::vector<std::string>{"A", "B"}, [&](int index) {
        reports.push_back(index);
        held->removeAndKill(); // the controller shows the next node
        held.reset();
    });
    stage->addChild(held);
    // Held separately, because `held` is empty by the time release returns while the button is
    // still in use.
    const auto button = held->buttons[0];
    release(*button);
    EXPECT_EQ(reports, std::vector<int>{0});
    EXPECT_FALSE(held);
}

TEST_F(DialogueTest, AMedalNodeGrantsTheMedalAndItsYepButtonAnswersZero)
{
    // The medal is granted as the page is built, before any time passes or a button is pressed.
    // The text after the tag and both responses are ignored, so the yep button can answer just
    // with index 0.
    auto d = show("<&grown> ignored text", {"A", "B"});
    EXPECT_EQ(d->name, "Badge");
    EXPECT_TRUE(d->buttons.empty()) << "the node's responses are not shown";
    EXPECT_EQ(RemoteSaveData::achievements, std::vector<std::string>{"grown"});
    const auto medal = std::dynamic_pointer_cast<Badge>(d->mainBox);
    ASSERT_TRUE(medal);
    EXPECT_EQ(medal->name, "grown");
    EXPECT_TRUE(medal->unlocked());
    EXPECT_TRUE(medal->thisCenter) << "it flies to the centre";
    EXPECT_EQ(medal->titleText->get_text(), "All Grown Up");
    advance(1000);

    press(*medal->yepButton);
    // The popup keeps to the same 600 ms as a response button: nothing at 599, the report at 600.
    advance(599);
    EXPECT_TRUE(reports.empty());
    advance(1);
    EXPECT_EQ(reports, std::vector<int>{0});
    EXPECT_FALSE(medal->thisCenter) << "the popup's teardown frees the centre";

    // Shown again, it grants again.
    show("<&grown>");
    EXPECT_EQ(RemoteSaveData::achievements, (std::vector<std::string>{"grown", "grown"}));
}

TEST_F(DialogueTest, AMedalMissingFromTheCatalogueIsGrantedAndReported)
{
    // Strict diagnostics are turned off before the unknown medal is shown, and the message is then
    // read from the recorded lines. The medal is still granted, and its own name stands in for the
    // title.
    platform::Diagnostics::setStrict(false);
    auto d = show("<&no such medal>");
    EXPECT_EQ(RemoteSaveData::achievements, std::vector<std::string>{"no such medal"});
    const auto medal = std::dynamic_pointer_cast<Badge>(d->mainBox);
    ASSERT_TRUE(medal);
    EXPECT_EQ(medal->titleText->get_text(), "no such medal");
    ASSERT_FALSE(platform::Diagnostics::lines().empty());
    EXPECT_NE(platform::Diagnostics::lines().front().find("Medal \"no such medal\" is not in config/badges.json"),
              std::string::npos);
    advance(1000);
    press(*medal->yepButton);
    advance(600);
    EXPECT_EQ(reports, std::vector<int>{0});
}

TEST_F(DialogueTest, TheBoardPageReportsEventsAndItsCancelAndOutlivesTheDialogue)
{
    // Puts events on the boards before the page opens. The test needs at least three of them, as
    // it uses buttons 0 to 2.
    AdventureJSON::chooseAndDisplayButtons();
    auto d = show("<#VillageBoard> not shown", {"Not", "Shown"});
    EXPECT_EQ(d->name, "AdventureBoard");
    EXPECT_TRUE(d->buttons.empty());
    const auto board = std::dynamic_pointer_cast<AdventureBoard>(d->mainBox);
    ASSERT_TRUE(board);
    EXPECT_EQ(board, AdventureJSON::allItems[0]);
    advance(1000);
    EXPECT_NEAR(board->get_centerX(), 512, 1e-9);
    EXPECT_NEAR(board->get_centerY(), 384, 1e-9);

    // Two events before the report: both are marked played, the second is reported.
    const auto first = board->buttons[0];
    const auto second = board->buttons[1];
    const std::string firstLabel = first->name, secondLabel = second->name;
    release(*first);
    advance(100);
    // The second event does not restart the wait: the report comes 600 ms after the first release,
    // which is 500 ms after this one. The name is the one chosen last.
    release(*second);
    EXPECT_EQ(clicks(), 2);
    advance(500);
    // On a board the index is -1 for an event and for Cancel alike. What tells them apart is
    // adventureName: a label for an event, empty for Cancel.
    EXPECT_EQ(reports, std::vector<int>{-1});
    EXPECT_EQ(d->adventureName, secondLabel);
    EXPECT_EQ(Game::monster->fetch("Played" + firstLabel), 1);
    EXPECT_EQ(Game::monster->fetch("Played" + secondLabel), 1);
    // The board belongs to AdventureJSON::allItems and is shown again later, so the dialogue's
    // teardown must take it off the stage without destroying it.
    EXPECT_FALSE(board->parent()) << "only detached";
    EXPECT_TRUE(board->backdrop) << "not torn down";

    // Shown again: still greyed; an event then the Cancel ends the conversation.
    reports.clear();
    auto again = show("<#VillageBoard>");
    EXPECT_EQ(again->mainBox, board);
    EXPECT_DOUBLE_EQ(first->alpha, 0.3);
    advance(1000);
    EXPECT_NEAR(board->get_centerX(), 512, 1e-9);
    const auto third = board->buttons[2];
    release(*third);
    // Cancel replaces the event chosen just before, so no label is reported, yet that event keeps
    // its played mark.
    release(*board->cancel);
    advance(600);
    EXPECT_EQ(reports, std::vector<int>{-1});
    EXPECT_EQ(again->adventureName, std::nullopt);
    EXPECT_EQ(Game::monster->fetch("Played" + third->name), 1);

    // The error leaves the dialogue's constructor, so nothing is put on the stage. The name in the
    // message keeps its "#".
    EXPECT_EQ(errorOf([this] { show("<#NoBoard>"); }), "AdventureBoard for #NoBoard not found in adventureboards.json");
}

TEST_F(DialogueTest, ThePitStopCarriesTheNodeTextAndItsYepButtonAnswersZero)
{
    Game::monster->set("Bravery", 40);
    auto d = show("<pitStop>  How you have grown! // so far  ", {"A"});
    EXPECT_TRUE(d->name.starts_with("instance")) << "the default name, so digit keys still answer it";
    const auto board = std::dynamic_pointer_cast<PitStop>(d->mainBox);
    ASSERT_TRUE(board);
    EXPECT_TRUE(d->buttons.empty());
    EXPECT_EQ(board->y, 0);
    const auto text = textOf(*board);
    // The text is trimmed at both ends once the tag is off, and "//" is turned into smaller print
    // as on a portrait page.
    EXPECT_EQ(text->targetText, "How you have grown! <font size='-3'><br><br> so far</font>");
    EXPECT_EQ(text->textFormat.size, 20);
    EXPECT_EQ(text->textFormat.align, platform::TextAlign::center);
    EXPECT_DOUBLE_EQ(text->y, 115);
    advance(1000);
    EXPECT_NEAR(board->get_centerX(), 512, 1e-9);
    // Compared to within 1, not 1e-9: the centred text may be off the middle of the backdrop by a
    // fraction.
    EXPECT_NEAR(text->get_centerX(), board->backdrop->width() / 2, 1);
    EXPECT_EQ(board->labels[0]->get_text(), "40%");

    press(*board->okay);
    advance(600);
    EXPECT_EQ(reports, std::vector<int>{0});
}

TEST_F(DialogueTest, ResizeRefitsOnlyTheDimmer)
{
    auto d = show("Wide.", {"A"});
    advance(1000);
    const double boxX = d->mainBox->x;
    Main::extraBits = 100;
    d->resize();
    EXPECT_DOUBLE_EQ(d->greyOut->x, -100);
    // The dimmer reaches extraBits beyond the stage on both sides: from -100, with 1024 + 2 * 100
    // = 1224. The height stays at 768, and the box does not move.
    EXPECT_DOUBLE_EQ(d->greyOut->width(), 1224);
    EXPECT_DOUBLE_EQ(d->greyOut->height(), 768);
    EXPECT_DOUBLE_EQ(d->mainBox->x, boxX);
}

TEST_F(DialogueTest, PicturesOfThePages)
{
    struct Page {
        std::string picture;
        std::string text;
        std::vector<std::string> responses;
    };
    Game::monster->set("Bravery", 72);
    Game::monster->set("Cleverness", 35);
    Game::monster->set("Ferocity", 12.5);
    Game::monster->set("Honesty", 90);
    Game::monster->set("Kindness", 55);
    Game::monster->set("Respect", 20);
    AdventureJSON::chooseAndDisplayButtons();
    // The played mark is set on the creature and on the board's button, so the picture shows one
    // faded event among fresh ones.
    Game::monster->set("Played" + AdventureJSON::allItems[0]->buttons[1]->name, 1);
    AdventureJSON::allItems[0]->markAsPlayed(*AdventureJSON::allItems[0]->buttons[1]);

    const std::vector<Page> pages = {
        {"dialogue-portrait.png",
         "<baker> Fresh buns, still warm! You look like a monster who appreciates a good bun. // (Pip wipes "
         "flour off her apron.)",
         {"<kind> I'd love one, thank you!", "<fierce> Hand them all over.%%", "<honest> I have no teeth to pay.",
          "Maybe later.//(you walk on)"}},
        {"dialogue-portrait-alt.png", "<alt>Psst. Over here. Nobody saw you, did they?", {"No.", "Saw what?"}},
        {"dialogue-pit-stop.png", "<pitStop>Look how far you have come! // Here is where you stand.", {"Okay."}},
        {"dialogue-adventure-board.png", "<#VillageBoard>", {"Okay."}},
        {"dialogue-medal.png", "<&grown>", {"Okay."}},
    };
    for (const auto& page : pages) {
        auto d = show(page.text, page.responses);
        // Long enough for the page to slide in and the dimmer to reach its full 0.7 before the
        // frame is taken.
        advance(1500);
        const auto frame = picture(page.picture);
        // The dimmer darkens the ground at the corner.
        EXPECT_NEAR(static_cast<double>((frame->getPixel32(2, 2) >> 8) & 0xFF), 0x6b * 0.3, 2) << page.picture;
        d->removeAndKill();
    }
}
