#pragma once

#include "platform/EventDispatcher.h"
#include "platform/Filter.h"
#include "platform/Geometry.h"

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

class Sprite;
class Stage;

// A node of the display list. Plain properties are fields: nothing is
// cached from them, so a change shows on the next measure or frame.
class DisplayObject : public EventDispatcher {
public:
    DisplayObject();
    ~DisplayObject() override;

    double x = 0;
    double y = 0;
    double scaleX = 1;
    double scaleY = 1;
    // Degrees about the origin, kept as written.
    double rotation = 0;
    // Kept as written, even below 0 or above 1; drawing clamps it.
    double alpha = 1;
    bool visible = true;
    bool mouseEnabled = true;
    std::string name;
    // Drawn with the object, never counted in its bounds.
    std::vector<Filter> filters;
    // Clips drawing and hit tests to this rectangle of the object's own
    // coordinates; bounds are not changed.
    std::optional<Rectangle> clipRect;

    // An object whose bounds clip drawing and hit tests of this one, and
    // which is itself not drawn.
    void setMask(std::shared_ptr<DisplayObject> mask);
    const std::shared_ptr<DisplayObject>& mask() const { return maskObject; }
    bool isMask() const { return maskUsers > 0; }

    std::shared_ptr<Sprite> parent() const;
    Sprite* parentSprite() const { return parentPtr; }
    // The stage this object is connected to, if any.
    std::shared_ptr<Stage> stage() const;
    // The topmost ancestor (this object when it has no parent).
    const DisplayObject* root() const;

    // The transform from this object's coordinates to its parent's.
    Matrix transform() const { return Matrix::compose(x, y, scaleX, scaleY, rotation); }
    // From this object's coordinates to those of `space` (any object of any
    // tree; the root's coordinates when it is null).
    Matrix matrixTo(const DisplayObject* space) const;

    // Everything the branch draws, in the coordinates of `space`: the union
    // of each non-empty leaf's box, measured afresh on every call. Invisible
    // children count; filters, masks and clips do not. A branch that draws
    // nothing measures 0 x 0 at its origin.
    Rectangle getBounds(const DisplayObject* space) const;
    // The bounds as the parent sees them (own coordinates without a parent).
    Rectangle boundsInParent() const;
    double width() const { return boundsInParent().width; }
    double height() const { return boundsInParent().height; }
    // Scales the object so that its size in the parent becomes the value.
    virtual void setWidth(double value);
    virtual void setHeight(double value);

    Point localToGlobal(Point local) const;
    Point globalToLocal(Point global) const;
    // The stage's pointer position in this object's coordinates.
    double mouseX() const;
    double mouseY() const;

    // Numeric properties by name, for tweens. Derived classes add their own
    // names and fall back to these. False when the name is unknown.
    virtual bool readProperty(std::string_view name, double& value) const;
    virtual bool writeProperty(std::string_view name, double value);

    // What a hit test found under a point.
    struct Hit {
        bool hit = false;
        // The innermost object that takes pointer events; null when the hit
        // object takes none itself (a picture, a shape), so an enabled
        // ancestor takes it.
        DisplayObject* target = nullptr;
    };
    // `toRoot` maps this object's coordinates to those of the point.
    virtual Hit hitTest(const Matrix& toRoot, Point point);

    // Adds the boxes of every leaf of the branch, mapped by `toSpace`.
    virtual void collectBounds(const Matrix& toSpace, struct BoundsBuilder& bounds) const;
    // The box a leaf draws in its own coordinates.
    virtual Rectangle localRect() const { return {}; }
    // Objects that take pointer events themselves (sprites, text fields).
    virtual bool isInteractive() const { return false; }

    // Whether a point of the root's coordinates passes this object's clip
    // rectangle and mask.
    bool passesClip(const Matrix& toRoot, Point point) const;

protected:
    EventDispatcher* propagationParent() const override;
    void enterDispatch(Event& event) override;
    // Told just before the object leaves the stage with its branch.
    virtual void leavingStage() {}

private:
    friend class Sprite;
    Sprite* parentPtr = nullptr;
    std::shared_ptr<DisplayObject> maskObject;
    int maskUsers = 0;
};

// The union of leaf boxes; empty leaves add nothing.
struct BoundsBuilder {
    bool any = false;
    double left = 0, top = 0, right = 0, bottom = 0;

    void add(const Rectangle& box);
    void addLeaf(const Matrix& toSpace, const Rectangle& local)
    {
        if (local.width != 0 || local.height != 0)
            add(toSpace.mapRect(local));
    }
};

} // namespace platform
