/*
 * Keeps a sprite's child list and the children's parentPtr links in step, and answers bounds and
 * hit questions by walking the branch. The list holds the owning references while parentPtr is a
 * plain pointer, so whatever drops a child also has to clear its link. Additions go through insert
 * and removals through detach, which also tell the branch when it joins or leaves the stage. List
 * order is depth: later children lie above earlier ones, and the sprite's own shapes lie below
 * them all.
 */
#include "platform/Sprite.h"

#include "platform/Error.h"
#include "platform/Stage.h"

#include <algorithm>

namespace platform {

namespace {

// Lists the node before its descendants, as owning references, so the list stays usable while
// listeners rearrange or drop parts of the branch.
void collectBranch(const std::shared_ptr<DisplayObject>& node, std::vector<std::shared_ptr<DisplayObject>>& out)
{
    out.push_back(node);
    if (const auto* sprite = dynamic_cast<const Sprite*>(node.get()))
        for (const auto& child : sprite->children())
            collectBranch(child, out);
}

} // namespace

Sprite::~Sprite()
{
    // A child held elsewhere outlives this sprite, and its plain parent pointer would dangle.
    for (auto& child : children_)
        child->parentPtr = nullptr;
}

void Sprite::insert(const std::shared_ptr<DisplayObject>& child, std::size_t index)
{
    if (!child)
        throw Error("Cannot add a missing display object to " + name);
    // contains() is also true for the object itself, so this one test refuses both self-insertion
    // and a cycle, which would make the recursive walks endless.
    if (const auto* asSprite = dynamic_cast<const Sprite*>(child.get()); asSprite && asSprite->contains(this))
        throw Error("Cannot add " + child->name + " to itself or to one of its children");
    const std::shared_ptr<DisplayObject> keep = child; // the old parent may hold the last reference
    if (Sprite* old = child->parentPtr) {
        const int at = old->getChildIndex(child.get());
        old->detach(static_cast<std::size_t>(at));
    }
    // Clamped only now because detaching from this same sprite shortens the list. With [A, B, C],
    // addChild(A) asks for index 3; after the detach two children remain, so A goes in at 2,
    // giving [B, C, A].
    index = std::min(index, children_.size());
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), keep);
    keep->parentPtr = this;
    if (stage()) {
        // Pre-order over the branch as it stands now; added objects hear it once.
        std::vector<std::shared_ptr<DisplayObject>> branch;
        collectBranch(keep, branch);
        for (const auto& node : branch) {
            Event added(EventType::addedToStage);
            node->dispatchEvent(added);
        }
    }
}

void Sprite::tellLeaving(DisplayObject& node)
{
    node.leavingStage();
    if (auto* sprite = dynamic_cast<Sprite*>(&node))
        for (const auto& child : sprite->children_)
            tellLeaving(*child);
}

void Sprite::detach(std::size_t index)
{
    // Told while the parent links are still whole, since stage() and the nodes' own handlers may
    // need them.
    if (stage())
        tellLeaving(*children_[index]);
    children_[index]->parentPtr = nullptr;
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(index));
}

bool Sprite::removeChild(const DisplayObject* child)
{
    const int at = getChildIndex(child);
    if (at < 0)
        return false;
    // Holds the child past the erase, so that if this was the last reference it is destroyed only
    // after the list is consistent again.
    const std::shared_ptr<DisplayObject> keep = children_[static_cast<std::size_t>(at)];
    detach(static_cast<std::size_t>(at));
    return true;
}

std::shared_ptr<DisplayObject> Sprite::removeChildAt(std::size_t index)
{
    if (index >= children_.size())
        throw Error("No child at index " + std::to_string(index) + " of " + name);
    std::shared_ptr<DisplayObject> child = children_[index];
    detach(index);
    return child;
}

void Sprite::removeChildren()
{
    while (!children_.empty())
        removeChildAt(0);
}

const std::shared_ptr<DisplayObject>& Sprite::getChildAt(std::size_t index) const
{
    if (index >= children_.size())
        throw Error("No child at index " + std::to_string(index) + " of " + name);
    return children_[index];
}

int Sprite::getChildIndex(const DisplayObject* child) const
{
    for (std::size_t i = 0; i < children_.size(); ++i)
        if (children_[i].get() == child)
            return static_cast<int>(i);
    return -1;
}

void Sprite::setChildIndex(const DisplayObject* child, std::size_t index)
{
    const int at = getChildIndex(child);
    if (at < 0)
        throw Error((child ? child->name : std::string("A missing object")) + " is not a child of " + name);
    if (index >= children_.size())
        throw Error("No child at index " + std::to_string(index) + " of " + name);
    // The index counts in the list after the removal: moving A to 2 in [A, B, C] leaves [B, C],
    // then inserts at the end. No stage events are sent, as the child never leaves.
    std::shared_ptr<DisplayObject> keep = children_[static_cast<std::size_t>(at)];
    children_.erase(children_.begin() + at);
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), std::move(keep));
}

bool Sprite::contains(const DisplayObject* object) const
{
    for (const DisplayObject* node = object; node; node = node->parentPtr)
        if (node == this)
            return true;
    return false;
}

void Sprite::collectBounds(const Matrix& toSpace, BoundsBuilder& bounds) const
{
    for (const auto& shape : shapes.shapes())
        bounds.addLeaf(toSpace, shape.outer());
    for (const auto& child : children_)
        child->collectBounds(toSpace * child->transform(), bounds);
}

DisplayObject::Hit Sprite::hitTest(const Matrix& toRoot, Point point)
{
    if (!visible || isMask() || (!mouseEnabled && !mouseChildren) || !passesClip(toRoot, point))
        return {};
    DisplayObject* self = mouseEnabled ? this : nullptr;
    // Back to front, so the topmost child under the point wins.
    for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
        const Hit hit = (*it)->hitTest(toRoot * (*it)->transform(), point);
        if (!hit.hit)
            continue;
        // With mouseChildren off, or when the child was hit but nothing in it accepts input, the
        // hit becomes this sprite's. If this sprite is not mouseEnabled either, self is null and
        // the hit passes up for an ancestor to claim.
        if (!mouseChildren || !hit.target)
            return {true, self};
        return hit;
    }
    if (!shapes.empty()) {
        const Point local = toRoot.inverted().apply(point);
        for (const auto& shape : shapes.shapes())
            if (shape.outer().contains(local.x, local.y))
                return {true, self};
    }
    return {};
}

} // namespace platform
