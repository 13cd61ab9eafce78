/*
 * Places, measures and hit-tests the nodes of the display list. Nearly everything rests on
 * matrixTo, which multiplies transforms up the parent chain: bounds, size, pointer position and
 * the conversions between local and global points all go through it. Links to parents are raw
 * pointers, turned into shared ones only when handed out. Masks are counted on the object that
 * serves as one, so setMask and the destructor must keep that count balanced.
 */
#include "platform/DisplayObject.h"

#include "platform/Sprite.h"
#include "platform/Stage.h"

namespace platform {

namespace {
std::uint64_t instanceCount = 0;
}

void BoundsBuilder::add(const Rectangle& box)
{
    // The first box sets the edges outright; merging it with the initial zeros would stretch the
    // union to the origin.
    if (!any) {
        any = true;
        left = box.x;
        top = box.y;
        right = box.right();
        bottom = box.bottom();
        return;
    }
    left = std::min(left, box.x);
    top = std::min(top, box.y);
    right = std::max(right, box.right());
    bottom = std::max(bottom, box.bottom());
}

DisplayObject::DisplayObject() : name("instance" + std::to_string(++instanceCount)) {}

DisplayObject::~DisplayObject()
{
    // Gives back this object's use of the mask. Without it a mask that outlives the object would
    // go on counting as one and hitTest would keep skipping it.
    if (maskObject)
        --maskObject->maskUsers;
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask)
{
    // The old mask's count drops before the new one's rises, so setting the same mask twice leaves
    // it at one use. It is a count and not a flag because one object may mask several. Null just
    // removes the mask.
    if (maskObject)
        --maskObject->maskUsers;
    maskObject = std::move(mask);
    if (maskObject)
        ++maskObject->maskUsers;
}

std::shared_ptr<Sprite> DisplayObject::parent() const
{
    if (!parentPtr)
        return nullptr;
    // Null as well when the parent is not owned by a shared_ptr or is already being destroyed.
    return std::static_pointer_cast<Sprite>(parentPtr->weak_from_this().lock());
}

const DisplayObject* DisplayObject::root() const
{
    const DisplayObject* node = this;
    while (node->parentPtr)
        node = node->parentPtr;
    return node;
}

std::shared_ptr<Stage> DisplayObject::stage() const
{
    // Only a tree whose topmost node is a Stage counts as connected; a detached branch gives null.
    const auto* top = dynamic_cast<const Stage*>(root());
    if (!top)
        return nullptr;
    return std::const_pointer_cast<Stage>(std::static_pointer_cast<const Stage>(top->weak_from_this().lock()));
}

Matrix DisplayObject::matrixTo(const DisplayObject* space) const
{
    if (space == this)
        return {};
    Matrix m;
    const DisplayObject* node = this;
    while (node && node != space) {
        // The parent's transform goes on the left because it applies last. With a child at x 10 in
        // a parent at x 5 scaled by 2, the child's origin maps to 10 and then to 2 * 10 + 5 = 25.
        m = node->transform() * m;
        node = node->parentPtr;
    }
    // A null `space` always ends here, so the call below goes one level deep and no further.
    if (node == space || !space)
        return m;
    // `space` is no ancestor: go through the root's coordinates.
    return space->matrixTo(nullptr).inverted() * m;
}

Rectangle DisplayObject::getBounds(const DisplayObject* space) const
{
    const Matrix toSpace = matrixTo(space);
    BoundsBuilder bounds;
    collectBounds(toSpace, bounds);
    if (!bounds.any) {
        const Point origin = toSpace.apply({0, 0});
        return {origin.x, origin.y, 0, 0};
    }
    return {bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top};
}

Rectangle DisplayObject::boundsInParent() const { return getBounds(parentPtr ? parentPtr : this); }

void DisplayObject::collectBounds(const Matrix& toSpace, BoundsBuilder& bounds) const
{
    bounds.addLeaf(toSpace, localRect());
}

void DisplayObject::setWidth(double value)
{
    // Measured in the object's own coordinates, where its current scale plays no part, so repeated
    // calls do not compound. An own width of 50 set to 100 gives scaleX 2. An object without width
    // keeps its scale, which avoids dividing by zero.
    const double own = getBounds(this).width;
    if (own > 0)
        scaleX = value / own;
}

void DisplayObject::setHeight(double value)
{
    const double own = getBounds(this).height;
    if (own > 0)
        scaleY = value / own;
}

Point DisplayObject::localToGlobal(Point local) const { return matrixTo(nullptr).apply(local); }

Point DisplayObject::globalToLocal(Point global) const { return matrixTo(nullptr).inverted().apply(global); }

double DisplayObject::mouseX() const
{
    const auto s = stage();
    return s ? globalToLocal({s->mouseX(), s->mouseY()}).x : 0;
}

double DisplayObject::mouseY() const
{
    const auto s = stage();
    return s ? globalToLocal({s->mouseX(), s->mouseY()}).y : 0;
}

bool DisplayObject::readProperty(std::string_view property, double& value) const
{
    // Width and height are measured by walking the branch, while the others are plain fields. An
    // unknown name leaves `value` untouched.
    if (property == "x")
        value = x;
    else if (property == "y")
        value = y;
    else if (property == "alpha")
        value = alpha;
    else if (property == "rotation")
        value = rotation;
    else if (property == "scaleX")
        value = scaleX;
    else if (property == "scaleY")
        value = scaleY;
    else if (property == "width")
        value = width();
    else if (property == "height")
        value = height();
    else
        return false;
    return true;
}

bool DisplayObject::writeProperty(std::string_view property, double value)
{
    // True says that the name was known, not that something changed: a width written to an object
    // that measures 0 wide does nothing here and still returns true. Sizes go through the virtual
    // setters, so an override takes effect for tweens too.
    if (property == "x")
        x = value;
    else if (property == "y")
        y = value;
    else if (property == "alpha")
        alpha = value;
    else if (property == "rotation")
        rotation = value;
    else if (property == "scaleX")
        scaleX = value;
    else if (property == "scaleY")
        scaleY = value;
    else if (property == "width")
        setWidth(value);
    else if (property == "height")
        setHeight(value);
    else
        return false;
    return true;
}

bool DisplayObject::passesClip(const Matrix& toRoot, Point point) const
{
    // The clip rectangle is tested in local coordinates, so it turns and scales with the object.
    // The mask is tested by its bounding box in the root's coordinates, not by its exact shape.
    if (clipRect) {
        const Point local = toRoot.inverted().apply(point);
        if (!clipRect->contains(local.x, local.y))
            return false;
    }
    if (maskObject && !maskObject->getBounds(root()).contains(point.x, point.y))
        return false;
    return true;
}

DisplayObject::Hit DisplayObject::hitTest(const Matrix& toRoot, Point point)
{
    if (!visible || isMask() || !passesClip(toRoot, point))
        return {};
    const Rectangle box = localRect();
    const Point local = toRoot.inverted().apply(point);
    if (!box.contains(local.x, local.y))
        return {};
    if (!isInteractive())
        return {true, nullptr};
    // An interactive object with the mouse disabled reports no hit at all, unlike a picture, which
    // reports a hit without a target.
    if (!mouseEnabled)
        return {};
    return {true, this};
}

EventDispatcher* DisplayObject::propagationParent() const { return parentPtr; }

void DisplayObject::enterDispatch(Event& event)
{
    // The dispatcher calls this for each object on the path, so one event shows a child and its
    // parent different local positions for the same stage point.
    if (auto* mouse = dynamic_cast<MouseEvent*>(&event)) {
        const Point local = globalToLocal({mouse->stageX, mouse->stageY});
        mouse->localX = local.x;
        mouse->localY = local.y;
    }
}

} // namespace platform
