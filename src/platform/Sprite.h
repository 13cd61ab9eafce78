#pragma once

#include "platform/DisplayObject.h"
#include "platform/Graphics.h"

#include <memory>
#include <vector>

namespace platform {

// A container: it owns its children, draws its vector rectangles below
// them and takes pointer events.
class Sprite : public DisplayObject {
public:
    Sprite() = default;
    ~Sprite() override;

    // When false, hits on children go to this sprite instead.
    bool mouseChildren = true;

    Graphics& graphics() { return shapes; }
    const Graphics& graphics() const { return shapes; }

    // Adds on top (moving the child to the top when it is already here),
    // detaching it from any other parent first; x and y stay as they are.
    template <class T>
    std::shared_ptr<T> addChild(std::shared_ptr<T> child)
    {
        insert(child, children_.size());
        return child;
    }
    template <class T>
    std::shared_ptr<T> addChildAt(std::shared_ptr<T> child, std::size_t index)
    {
        insert(child, index);
        return child;
    }
    // Detaches the child; false when it is not a child of this sprite.
    bool removeChild(const DisplayObject* child);
    bool removeChild(const std::shared_ptr<DisplayObject>& child) { return removeChild(child.get()); }
    std::shared_ptr<DisplayObject> removeChildAt(std::size_t index);
    void removeChildren();

    std::size_t numChildren() const { return children_.size(); }
    const std::shared_ptr<DisplayObject>& getChildAt(std::size_t index) const;
    // -1 when the object is no child of this sprite.
    int getChildIndex(const DisplayObject* child) const;
    void setChildIndex(const DisplayObject* child, std::size_t index);
    // True for this sprite itself and every object below it.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    Hit hitTest(const Matrix& toRoot, Point point) override;
    void collectBounds(const Matrix& toSpace, BoundsBuilder& bounds) const override;
    bool isInteractive() const override { return true; }

private:
    void insert(const std::shared_ptr<DisplayObject>& child, std::size_t index);
    void detach(std::size_t index);
    static void tellLeaving(DisplayObject& node);

    std::vector<std::shared_ptr<DisplayObject>> children_;
    Graphics shapes;
};

} // namespace platform
