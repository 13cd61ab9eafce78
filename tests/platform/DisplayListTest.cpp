/*
 * Checks the geometry and structure of the display tree on small trees built from plain boxes. The
 * bounds tests measure a branch in the space of its parent, of itself or of an unrelated sprite,
 * and go through position, scale and rotation. The others cover sizing by scale, child order,
 * moving between parents, ownership, and the event a branch hears when it reaches a stage.
 */
#include "support/GameTest.h"

#include "platform/Bitmap.h"
#include "platform/Error.h"
#include "platform/Sprite.h"
#include "platform/Stage.h"

#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// A negative line width leaves the outline out altogether, while 0 asks for a hairline, a case the
// bounds treat differently from a wide line.
std::shared_ptr<Sprite> box(double w, double h, double line = -1)
{
    auto s = std::make_shared<Sprite>();
    s->graphics().beginFill(0x808080);
    // Set before drawRect so that the rectangle is drawn with the outline.
    if (line >= 0)
        s->graphics().lineStyle(line, 0);
    s->graphics().drawRect(0, 0, w, h);
    return s;
}

} // namespace

class DisplayListTest : public GameTest {};

TEST_F(DisplayListTest, BoundsUniteEveryLeafOfTheBranch)
{
    struct Case {
        std::string what;
        // A function instead of a finished sprite, so the tree is built inside the loop for its
        // own case.
        std::function<std::shared_ptr<Sprite>()> build;
        Rectangle expected; // in the parent
    };
    const std::vector<Case> cases = {
        {"plain rectangle", [] { return box(100, 50); }, {0, 0, 100, 50}},
        {"2-unit outline widens each side by 1", [] { return box(400, 60, 2); }, {-1, -1, 402, 62}},
        {"hairline adds nothing", [] { return box(100, 50, 0); }, {0, 0, 100, 50}},
        {"scaled", [] { auto s = box(100, 50); s->scaleX = s->scaleY = 2; return s; }, {0, 0, 200, 100}},
        {"child turned a quarter",
         [] {
             auto s = std::make_shared<Sprite>();
             auto c = s->addChild(box(100, 50));
             // The quarter turn takes the corner (100, 50) to (-50, 100), so the box reaches from
             // -50 to 0 across and from 0 to 100 down.
             c->rotation = 90;
             return s;
         },
         {-50, 0, 50, 100}},
        {"invisible child counts",
         [] {
             auto s = box(10, 10);
             auto c = s->addChild(box(10, 10));
             // The hidden box spans 90 to 100, which stretches the width from 10 to 100.
             c->x = 90;
             c->visible = false;
             return s;
         },
         {0, 0, 100, 10}},
        {"empty child is ignored",
         [] {
             auto s = box(10, 10);
             auto c = s->addChild(std::make_shared<Sprite>());
             // Far outside the box, so counting the empty sprite even as a point would widen the
             // bounds to 500.
             c->x = 500;
             return s;
         },
         {0, 0, 10, 10}},
        {"picture without pixels measures nothing at its origin",
         [] {
             auto s = std::make_shared<Sprite>();
             // The offset shows that the result is an empty rectangle at the sprite's own position
             // in the parent, not one at 0, 0.
             s->x = 7;
             s->y = 9;
             s->addChild(std::make_shared<Bitmap>());
             return s;
         },
         {7, 9, 0, 0}},
        {"filters and masks leave bounds alone",
         [] {
             auto s = box(100, 50);
             s->filters.push_back(GlowFilter{});
             auto m = s->addChild(box(10, 10));
             s->setMask(m);
             // Smaller than the box, so bounds that obeyed the clip would come out as 5 by 5.
             s->clipRect = Rectangle{0, 0, 5, 5};
             return s;
         },
         {0, 0, 100, 50}},
    };
    for (const auto& c : cases) {
        // A fresh parent without a transform, so the expected values hold just the position, scale
        // and content of the built sprite.
        auto parent = std::make_shared<Sprite>();
        auto s = parent->addChild(c.build());
        EXPECT_EQ(s->getBounds(parent.get()), c.expected) << c.what;
    }
}

TEST_F(DisplayListTest, BoundsInAnySpaceFollowTheTransforms)
{
    auto stage = Stage::create(800, 600);
    auto a = stage->addChild(std::make_shared<Sprite>());
    a->x = 100;
    a->scaleX = 2;
    auto b = a->addChild(box(10, 10));
    b->x = 5;
    auto other = stage->addChild(std::make_shared<Sprite>());
    other->x = 50;
    other->y = 20;
    // The left edge is 100 + 2 * 5 = 110, and the scale of 2 doubles the width to 20 but not the
    // height.
    EXPECT_EQ(b->getBounds(stage.get()), (Rectangle{110, 0, 20, 10}));
    // The same box seen from a sprite at (50, 20): 110 - 50 = 60 and 0 - 20 = -20.
    EXPECT_EQ(b->getBounds(other.get()), (Rectangle{60, -20, 20, 10}));
    EXPECT_EQ(b->getBounds(b.get()), (Rectangle{0, 0, 10, 10}));
    EXPECT_EQ(a->localToGlobal({5, 0}), (Point{110, 0}));
    EXPECT_EQ(a->globalToLocal({110, 0}), (Point{5, 0}));
}

TEST_F(DisplayListTest, SettingWidthAndHeightScalesToTheSize)
{
    auto parent = std::make_shared<Sprite>();
    auto s = parent->addChild(box(100, 50));
    // The size is reached through the scale: 25 of 100 units gives 0.25, and 100 of 50 gives 2.
    // The drawing itself stays as it was.
    s->setWidth(25);
    s->setHeight(100);
    EXPECT_DOUBLE_EQ(s->scaleX, 0.25);
    EXPECT_DOUBLE_EQ(s->scaleY, 2);
    EXPECT_DOUBLE_EQ(s->width(), 25);
}

TEST_F(DisplayListTest, ChildOrderAndReparenting)
{
    auto a = std::make_shared<Sprite>(), b = std::make_shared<Sprite>();
    auto c1 = a->addChild(std::make_shared<Sprite>());
    auto c2 = a->addChild(std::make_shared<Sprite>());
    // Inserting at 0 pushes the others up, so the order is now c3, c1, c2.
    auto c3 = a->addChildAt(std::make_shared<Sprite>(), 0);
    EXPECT_EQ(a->getChildIndex(c3.get()), 0);
    // The child leaves its old place first, so the count stays 3 and the order becomes c3, c2, c1
    // with c1 at index 2.
    a->addChild(c1); // re-adding moves to the top
    EXPECT_EQ(a->getChildIndex(c1.get()), 2);
    a->setChildIndex(c1.get(), 0);
    EXPECT_EQ(a->getChildAt(0), c1);

    c2->x = 33;
    b->addChild(c2); // moves over, keeping its position
    EXPECT_EQ(a->numChildren(), 2u);
    EXPECT_EQ(c2->parent(), b);
    EXPECT_EQ(c2->x, 33);
    EXPECT_TRUE(b->contains(c2.get()));
    EXPECT_FALSE(a->contains(c2.get()));
    // The sprite b already holds c2, so this would close a ring of parents, and the call must
    // refuse it.
    EXPECT_THROW(c2->addChild(b), Error);

    // Drops the one owner of the parent. The test's own pointer keeps c1 alive, and its link
    // upward must then read as null.
    a.reset(); // the children outlive their parent without a dangling link
    EXPECT_EQ(c1->parent(), nullptr);
    EXPECT_EQ(c1->parentSprite(), nullptr);
}

TEST_F(DisplayListTest, AddedToStageReachesEveryObjectOfTheBranchOnceInPreOrder)
{
    auto stage = Stage::create(800, 600);
    auto branch = std::make_shared<Sprite>();
    auto inner = branch->addChild(std::make_shared<Sprite>());
    auto leaf = inner->addChild(std::make_shared<Sprite>());
    branch->name = "branch";
    inner->name = "inner";
    leaf->name = "leaf";
    std::vector<std::string> heard;
    for (auto* o : {branch.get(), inner.get(), leaf.get()})
        o->addEventListener(EventType::addedToStage, [&heard, o](Event&) { heard.push_back(o->name); });

    // A parent that is not on a stage itself must not set off the event. It comes when the whole
    // chain is attached.
    auto offStage = std::make_shared<Sprite>();
    offStage->addChild(branch);
    EXPECT_TRUE(heard.empty());
    stage->addChild(offStage);
    // Parents hear it before their children, and the equal length of the lists rules out a second
    // call.
    EXPECT_EQ(heard, (std::vector<std::string>{"branch", "inner", "leaf"}));
    EXPECT_EQ(leaf->stage(), stage);
}
