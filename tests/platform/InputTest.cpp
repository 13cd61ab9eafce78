/*
 * Feeds pointer and key input into a 400 by 300 stage and checks which objects hear of it. Tests
 * build small trees of filled rectangles, attach listeners that write to the fixture's log, then
 * send presses, moves, releases or keys in stage coordinates. The log's order is the point of most
 * expectations, since it shows targeting, bubbling and enter or leave order at once. Pointer calls
 * dispatch before they return, while objects that move by themselves are noticed on the next event
 * loop frame.
 */
#include "support/GameTest.h"

#include "platform/Application.h"
#include "platform/Diagnostics.h"
#include "platform/Error.h"
#include "platform/EventLoop.h"
#include "platform/Stage.h"
#include "platform/TextField.h"

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// The rectangle starts at the sprite's own origin and x and y place the sprite in its parent, so
// offsets add up in nested areas: a child at 12 inside a parent at 10 begins at 22 on the stage.
std::shared_ptr<Sprite> area(const std::string& name, double x, double y, double w, double h)
{
    auto s = std::make_shared<Sprite>();
    s->name = name;
    s->x = x;
    s->y = y;
    s->graphics().beginFill(0xFFFFFF);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

} // namespace

class InputTest : public GameTest {
protected:
    std::shared_ptr<Stage> stage = Stage::create(400, 300);
    std::vector<std::string> log;

    // Logs the type, the listening object, the target and the current target of each event it
    // hears. The listener holds a raw pointer to its object, because a shared one stored in the
    // object's own listener would keep that object alive for good. The casts require both targets
    // to be display objects, so it suits events sent through the stage's tree.
    void record(const std::shared_ptr<DisplayObject>& o, const std::string& type)
    {
        o->addEventListener(type, [this, type, o = o.get()](Event& e) {
            const auto* target = static_cast<DisplayObject*>(e.target.get());
            const auto* current = static_cast<DisplayObject*>(e.currentTarget.get());
            log.push_back(type + " " + o->name + " target=" + target->name + " current=" + current->name);
        });
    }
};

TEST_F(InputTest, HitTestingFindsTheObjectThatTakesThePress)
{
    // Each case builds a scene where a press at (50, 50) must reach `expected`.
    struct Case {
        std::string what;
        std::function<void(Sprite&)> build;
        std::string expected;
    };
    const std::vector<Case> cases = {
        {"an alpha-0 area still takes presses",
         [](Sprite& s) { s.addChild(area("hidden", 0, 0, 100, 100))->alpha = 0; }, "hidden"},
        {"an invisible area does not",
         [](Sprite& s) {
             s.addChild(area("below", 0, 0, 100, 100));
             s.addChild(area("gone", 0, 0, 100, 100))->visible = false;
         },
         "below"},
        {"a fully disabled layer lets presses through",
         [](Sprite& s) {
             s.addChild(area("below", 0, 0, 100, 100));
             auto layer = s.addChild(area("layer", 0, 0, 100, 100));
             // Both flags are needed for the layer to drop out. The later cases turn off one at a
             // time: without mouseEnabled the children still take hits, and without mouseChildren
             // the container takes them itself.
             layer->mouseEnabled = false;
             layer->mouseChildren = false;
         },
         "below"},
        {"a disabled text field lets presses through",
         [](Sprite& s) {
             s.addChild(area("below", 0, 0, 100, 100));
             auto label = s.addChild(std::make_shared<TextField>());
             label->mouseEnabled = false;
         },
         "below"},
        {"a disabled container is no target but its children are",
         [](Sprite& s) {
             auto canvas = s.addChild(std::make_shared<Sprite>());
             canvas->name = "canvas";
             canvas->mouseEnabled = false;
             // Covers 40 to 60 on both axes, so the press at (50, 50) lands inside it.
             canvas->addChild(area("button", 40, 40, 20, 20));
         },
         "button"},
        {"a container that keeps its children's hits takes them",
         [](Sprite& s) {
             auto button = s.addChild(std::make_shared<Sprite>());
             button->name = "button";
             button->mouseChildren = false;
             button->addChild(area("art", 0, 0, 100, 100));
         },
         "button"},
        {"a listener-less dimmer blocks what is below",
         [](Sprite& s) {
             s.addChild(area("below", 0, 0, 100, 100));
             s.addChild(area("dimmer", 0, 0, 400, 300));
         },
         "dimmer"},
        {"outside a clip rectangle nothing is hit",
         [](Sprite& s) {
             auto clipped = s.addChild(area("clipped", 0, 0, 100, 100));
             // The clip ends at 40, short of the press at 50, though the drawn rectangle reaches
             // 100. With nothing else below, the hit falls through to the stage.
             clipped->clipRect = Rectangle{0, 0, 40, 40};
         },
         "stage"},
        {"outside a mask nothing is hit; the mask itself is never hit",
         [](Sprite& s) {
             auto masked = s.addChild(area("masked", 0, 0, 100, 100));
             // The mask is also a child of what it masks and spans x from 0 to 40. The press at x
             // 50 misses it and must therefore miss the larger masked area too.
             auto mask = masked->addChild(area("mask", 0, 0, 40, 100));
             masked->setMask(mask);
         },
         "stage"},
        {"topmost first",
         [](Sprite& s) {
             s.addChild(area("low", 0, 0, 100, 100));
             s.addChild(area("high", 40, 40, 100, 100));
         },
         "high"},
    };
    for (const auto& c : cases) {
        // Each case starts from an empty stage, otherwise areas left by the previous case could
        // take the press. The root is not a target itself, so a miss shows up as "stage" and not
        // as "root".
        stage->removeChildren();
        auto root = stage->addChild(std::make_shared<Sprite>());
        root->name = "root";
        root->mouseEnabled = false;
        c.build(*root);
        EXPECT_EQ(stage->targetAt(50, 50)->name, c.expected) << c.what;
    }
}

TEST_F(InputTest, APressBubblesFromTheTargetWithTheRightCurrentTarget)
{
    auto outer = stage->addChild(area("outer", 0, 0, 200, 200));
    auto inner = outer->addChild(area("inner", 10, 10, 50, 50));
    auto leaf = inner->addChild(area("leaf", 5, 5, 10, 10));
    record(outer, EventType::mouseDown);
    record(leaf, EventType::mouseDown);
    double localX = -1;
    inner->addEventListener(EventType::mouseDown, [&](Event& e) { localX = static_cast<MouseEvent&>(e).localX; });
    // The leaf begins at 10 + 5 = 15 on the stage, so 17 is inside it. The listener on inner sees
    // the point in inner's own coordinates, 17 - 10 = 7, although the target is the leaf.
    stage->pointerDown(17, 17);
    EXPECT_EQ(log, (std::vector<std::string>{"mouseDown leaf target=leaf current=leaf",
                                             "mouseDown outer target=leaf current=outer"}));
    EXPECT_DOUBLE_EQ(localX, 7);
}

TEST_F(InputTest, AFullClickNeedsPressAndReleaseOnTheSameObject)
{
    struct Case {
        std::string what;
        Point press, release;
        bool clicks;
    };
    // The button covers (10, 10) to (60, 40) and its caption (22, 22) to (42, 32). In the second
    // case the press hits the caption and the release the bare rectangle, two different targets,
    // yet the button must count one click because both lie in its branch.
    const std::vector<Case> cases = {
        {"press and release on the button", {15, 15}, {18, 18}, true},
        {"press on the caption, release on the rectangle", {25, 25}, {12, 12}, true},
        {"press elsewhere, release over the button", {300, 200}, {15, 15}, false},
        {"press on the button, release elsewhere", {15, 15}, {300, 200}, false},
    };
    for (const auto& c : cases) {
        stage->removeChildren();
        auto button = stage->addChild(area("button", 10, 10, 50, 30));
        button->addChild(area("caption", 12, 12, 20, 10));
        int clicks = 0;
        button->addEventListener(EventType::click, [&](Event&) { ++clicks; });
        stage->pointerDown(c.press.x, c.press.y);
        stage->pointerUp(c.release.x, c.release.y);
        EXPECT_EQ(clicks, c.clicks ? 1 : 0) << c.what;
    }
}

TEST_F(InputTest, ReleaseGoesToWhateverIsUnderThePointer)
{
    auto a = stage->addChild(area("a", 0, 0, 50, 50));
    auto b = stage->addChild(area("b", 100, 0, 50, 50));
    record(b, EventType::mouseUp);
    // The press goes to a and the release to b, which never saw a press. Release is thus not
    // captured by the object pressed first.
    stage->pointerDown(10, 10);
    stage->pointerUp(110, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"mouseUp b target=b current=b"}));
}

TEST_F(InputTest, EnterAndLeaveFollowTheBranchAndObjectsMovingUnderAStillPointer)
{
    auto button = stage->addChild(area("button", 0, 0, 100, 100));
    auto art = button->addChild(area("art", 0, 0, 50, 100));
    auto text = button->addChild(area("text", 50, 0, 50, 100));
    for (auto& o : std::vector<std::shared_ptr<DisplayObject>>{button, art, text}) {
        record(o, EventType::pointerEnter);
        record(o, EventType::pointerLeave);
    }
    // Entering runs from the outside in, the button before its art. Leaving, checked at the end,
    // runs the other way.
    stage->pointerMove(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"pointerEnter button target=button current=button",
                                             "pointerEnter art target=art current=art"}));
    log.clear();
    // Crossing from art to text stays inside the button, so the button gets neither a leave nor an
    // enter.
    stage->pointerMove(60, 10); // within the button's branch
    EXPECT_EQ(log, (std::vector<std::string>{"pointerLeave art target=art current=art",
                                             "pointerEnter text target=text current=text"}));
    log.clear();
    // Setting x sends no event by itself. The button now spans 200 to 300 while the pointer rests
    // at 60, and the frame repeats the hit test without a pointer move.
    button->x = 200; // the button moves away; the next frame notices
    EXPECT_TRUE(log.empty());
    EventLoop::instance().advanceFrames(1);
    EXPECT_EQ(log, (std::vector<std::string>{"pointerLeave text target=text current=text",
                                             "pointerLeave button target=button current=button"}));
}

TEST_F(InputTest, ApplicationKeysComeFirstAndCanKeepAKeyFromTheStage)
{
    auto& app = Application::instance();
    app.addEventListener(EventType::keyDown, [&](Event& e) {
        auto& key = static_cast<KeyEvent&>(e);
        log.push_back("app " + std::to_string(key.keyCode));
        // Stopping the event here also keeps it from the stage's own listener, which is why the
        // log has no stage line for escape.
        if (key.keyCode == KeyCode::escape)
            e.stopImmediatePropagation();
    });
    stage->addEventListener(EventType::keyDown, [&](Event& e) {
        auto& key = static_cast<KeyEvent&>(e);
        log.push_back("stage " + std::to_string(key.keyCode) + " '" + static_cast<char>(key.charCode) + "'");
    });
    stage->keyDown(KeyCode::escape, 27);
    // The key code names the key and the char code the character typed, and the two may differ:
    // code 61 for the equals key arrives with a plus sign.
    stage->keyDown('=', '+');
    EXPECT_EQ(log, (std::vector<std::string>{"app 27", "app 61", "stage 61 '+'"}));
}

TEST_F(InputTest, AListenerRemovedDuringADispatchDoesNotRun)
{
    auto button = stage->addChild(area("button", 0, 0, 100, 100));
    EventDispatcher::ListenerId second = 0;
    // The id is captured by reference since the second listener is added afterwards. Its removal
    // must take effect in the dispatch already under way, not just in the next one.
    button->addEventListener(EventType::mouseDown, [&](Event&) {
        log.push_back("first");
        button->removeEventListener(second);
    });
    second = button->addEventListener(EventType::mouseDown, [&](Event&) { log.push_back("second"); });
    stage->pointerDown(10, 10);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

TEST_F(InputTest, AnObjectTornDownInsideItsOwnPressIsFine)
{
    auto dialog = stage->addChild(area("dialog", 0, 0, 100, 100));
    auto button = dialog->addChild(area("button", 10, 10, 20, 20));
    button->addEventListener(EventType::mouseDown, [this](Event&) { stage->removeChildren(); });
    // Dropping the local handles leaves the stage's tree as the owner, so the press listener
    // destroys its own branch while the event is still travelling through it.
    dialog.reset();
    std::weak_ptr<Sprite> watch = button;
    button.reset();
    stage->pointerDown(15, 15);
    stage->pointerUp(15, 15);
    // Checked after the release, by which time neither the finished dispatch nor the remembered
    // press may still hold the button.
    EXPECT_TRUE(watch.expired());
}

TEST_F(InputTest, AnErrorInAListenerEndsThatDispatchAloneAndIsReported)
{
    platform::Diagnostics::setStrict(false);
    auto button = stage->addChild(area("button", 0, 0, 100, 100));
    // The stage is an ancestor of the button, so it would log the press if bubbling went on after
    // the throw.
    record(stage, EventType::mouseDown);
    button->addEventListener(EventType::mouseDown, [](Event&) { throw Error("press broke"); });
    stage->pointerDown(10, 10);
    EXPECT_TRUE(log.empty()) << "the rest of that dispatch does not run";
    ASSERT_EQ(Diagnostics::lines().size(), 1u);
    EXPECT_EQ(Diagnostics::lines()[0], "press broke");
    // With the throwing listener gone, the same press bubbles up to the stage. This shows that the
    // error left no lasting state behind in the input handling.
    button->removeAllEventListeners();
    stage->pointerDown(10, 10);
    EXPECT_EQ(log.size(), 1u) << "the next press goes through";
}
