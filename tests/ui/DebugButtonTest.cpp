/*
 * Checks the debug buttons: matching a hotkey, sizing the box, taking clicks while invisible, and
 * refusing use after teardown. Buttons sit directly on a small stage and count their calls in
 * `presses`, or collect the argument they pass. Pointer tests go through the stage, so the hit
 * area is tested too, while hotkey tests call testKey on the button itself.
 */
#include "support/ErrorOf.h"
#include "support/GameTest.h"

#include "platform/Assets.h"
#include "platform/HeadlessScreen.h"
#include "platform/Stage.h"
#include "ui/DebugButton.h"
#include "ui/DebugButtonArgs.h"

#include <memory>
#include <string>
#include <vector>

using platform::Rectangle;

class DebugButtonTest : public GameTest {
protected:
    std::shared_ptr<platform::Stage> stage;
    int presses = 0;
    void SetUp() override
    {
        GameTest::SetUp();
        platform::Assets::setRoot(HATCHLING_BUNDLED_ASSETS);
        stage = platform::Stage::create(400, 300);
    }
    // Puts a counting button on the stage. Without a rectangle the button takes its size from the
    // caption.
    std::shared_ptr<DebugButton> button(std::optional<Rectangle> rect = std::nullopt)
    {
        return stage->addChild(std::make_shared<DebugButton>("Reset (r)", [this] { ++presses; }, rect));
    }
};

TEST_F(DebugButtonTest, HotkeysMatchTheirCharacterInEitherCaseUnlessExact)
{
    struct Case {
        platform::Json key;
        std::int32_t pressed;
        bool exact;
        bool matches;
    };
    // A null key means setKey is not called. 4294967361 is 2^32 + 65 and wraps to 65, the code of
    // 'A'; -4294967231 is -2^32 + 65 and wraps to the same. 1e10 less 2 * 2^32 leaves 1410065408.
    const std::vector<Case> cases = {
        {"v", 'V', false, true}, {"v", 'V', true, false}, {"v", 'v', true, true},
        {nullptr, 0, false, true}, // never set: keyCode 0 matches 0
        {65, 'a', false, true},    {"1", '1', false, true}, {"1", '2', false, false},
        // Whole numbers beyond 32 bits wrap as they do in scripts.
        {4294967361.0, 'a', false, true}, {std::uint64_t{4294967361}, 'A', true, true},
        {-4294967231.0, 'A', true, true}, {1e10, 1410065408, true, true},
    };
    for (const auto& c : cases) {
        // Earlier buttons stay on the stage, but testKey is called on this one alone, so a match
        // gives exactly one press. The call both answers and fires the callback.
        auto b = button();
        if (!c.key.is_null())
            b->setKey(c.key);
        presses = 0;
        EXPECT_EQ(b->testKey(c.pressed, c.exact), c.matches) << c.key.dump() << " vs " << c.pressed;
        EXPECT_EQ(presses, c.matches ? 1 : 0);
    }
    auto b = button();
    // The message is the same for an empty string as for two characters: a text key must have
    // length one. Booleans and fractions are refused as a type.
    EXPECT_EQ(errorOf([&] { b->setKey(""); }), "Hotkey length too long!");
    EXPECT_EQ(errorOf([&] { b->setKey("ab"); }), "Hotkey length too long!");
    EXPECT_EQ(errorOf([&] { b->setKey(true); }), "Couldn't determine key type.");
    EXPECT_EQ(errorOf([&] { b->setKey(1.5); }), "Couldn't determine key type.");
}

TEST_F(DebugButtonTest, TheButtonTakesTheCaptionsSizeOrTheGivenRectangle)
{
    auto fitted = button();
    EXPECT_EQ(fitted->name, "Reset (r)");
    const auto& shape = fitted->graphics().shapes().at(0);
    auto caption = fitted->getChildAt(0);
    EXPECT_EQ(caption->x, 5);
    EXPECT_EQ(caption->y, 5);
    // The caption starts 5 in from the left and top and the box is 9 larger, which leaves 4 on the
    // right and bottom. A caption 50 wide gives a box 59 wide.
    EXPECT_DOUBLE_EQ(shape.rect.width, caption->width() + 9);
    EXPECT_DOUBLE_EQ(shape.rect.height, caption->height() + 9);

    auto given = stage->addChild(std::make_shared<DebugButtonArgs>(
        "Hi", [](const platform::Json&) {}, "arg", Rectangle{10, 20, 30, 40}));
    EXPECT_EQ(given->x, 10);
    EXPECT_EQ(given->y, 20);
    // The rectangle's corner becomes the button's position, and the shape itself is drawn from 0,0
    // in the button's own space.
    EXPECT_EQ(given->graphics().shapes().at(0).rect, (Rectangle{0, 0, 30, 40}));
    EXPECT_EQ(given->getBounds(stage.get()), (Rectangle{9, 19, 32, 42})) << "the outline reaches 1 beyond";
}

TEST_F(DebugButtonTest, AnInvisibleHitAreaStillTakesFullClicks)
{
    auto area = button(Rectangle{50, 50, 100, 60});
    area->alpha = 0;
    platform::HeadlessScreen screen(400, 300);
    const auto frame = screen.render(*stage);
    // Samples every fifth pixel, 80 by 60 points, across and around the area. Opaque black is the
    // empty stage.
    for (int y = 0; y < 300; y += 5)
        for (int x = 0; x < 400; x += 5)
            ASSERT_EQ(frame->getPixel32(x, y), 0xFF000000u) << "nothing shows at " << x << "," << y;

    // Press and release fall on different points of the area, which spans 50 to 150 by 50 to 110.
    // Both ends must hit it, as the next pair shows.
    stage->pointerDown(60, 60);
    stage->pointerUp(140, 100);
    EXPECT_EQ(presses, 1);
    stage->pointerDown(300, 250); // a press elsewhere
    stage->pointerUp(60, 60);
    EXPECT_EQ(presses, 1);
}

TEST_F(DebugButtonTest, ArgumentButtonsPassTheirArgumentAndRefuseUseAfterTeardown)
{
    std::vector<platform::Json> got;
    auto b = stage->addChild(std::make_shared<DebugButtonArgs>(
        "Venue", [&](const platform::Json& a) { got.push_back(a); }, "Forest"));
    stage->pointerDown(b->get_centerX(), b->get_centerY());
    stage->pointerUp(b->get_centerX(), b->get_centerY());
    EXPECT_EQ(got, (std::vector<platform::Json>{"Forest"}));

    b->removeAndKill();
    EXPECT_EQ(stage->numChildren(), 0u);
    EXPECT_EQ(errorOf([&] { b->clicked(); }), "Button was destroyed");
    EXPECT_EQ(errorOf([] { DebugButtonArgs("x", nullptr, 1); }), "OnPress undefined");

    auto plain = button();
    plain->removeAndKill();
    stage->addChild(plain);
    // Unlike the button with an argument, a plain one does not throw after teardown; the click
    // just has nothing left to call.
    plain->clicked();
    EXPECT_EQ(presses, 0) << "the callback went with the teardown";
}
