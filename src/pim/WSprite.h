#pragma once

#include "platform/EventLoop.h"
#include "platform/Sprite.h"
#include "platform/Tween.h"

#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <vector>

namespace pim {

// The base of nearly every visual object: a sprite with edge and centre
// geometry that tweens reach by name, a press callback, hover growth, a
// decaying shake, an on-stage callback and a teardown protocol.
class WSprite : public platform::Sprite {
public:
    WSprite();
    ~WSprite() override;

    double shakeLength = 0;
    double shakeIntensity = 0;
    // Where a shake returns; none after a shake has ended.
    std::optional<platform::Point> screenShakeOriginalLoc;
    double scaleAmount = 0;
    bool overrideTween = false;
    // Not-a-number while no resting scale is remembered.
    double originalScale = std::numeric_limits<double>::quiet_NaN();
    std::function<void()> onStageCallback;
    std::function<void()> onMouse;
    std::shared_ptr<platform::Sprite> boundingBoxData;

    // Edges and centre of the bounds (in the parent's coordinates, or the
    // sprite's own without a parent). Each setter returns what it was given.
    double get_top() const;
    double set_top(double value);
    double get_bottom() const;
    double set_bottom(double value);
    double get_left() const;
    double set_left(double value);
    double get_right() const;
    double set_right(double value);
    platform::Point get_centerLocation() const;
    platform::Point set_centerLocation(platform::Point value);
    double get_centerX() const;
    double set_centerX(double value);
    double get_centerY() const;
    double set_centerY(double value);
    virtual platform::Point get_location() const;
    virtual platform::Point set_location(platform::Point value);
    // Raises when the two scales differ.
    double get_scale() const;
    double set_scale(double value);

    bool readProperty(std::string_view name, double& value) const override;
    bool writeProperty(std::string_view name, double value) override;

    // Calls back on every press on the sprite or any of its children.
    void mouseListen(std::function<void()> callback);
    void unMouseListen();
    // Calls back once, at the next time the sprite reaches the stage.
    void onStage(std::function<void()> callback);
    void bubbleOnMouseOver(double factor = 1.2, bool overwrite = true);
    void cancelBubble();
    void shake(double intensity, double frames = 60);

    // Strips the sprite: listeners, waits, the shake and every child; it
    // stays attached. Tweens on it are not stopped.
    void kill();
    // Detaches the sprite, then strips it. Classes owning parts extend it.
    virtual void removeAndKill();
    // Shows or hides the debug outline with its measurements.
    void drawBoundingBox();

private:
    platform::Rectangle measured() const { return boundsInParent(); }
    void armOver();
    void disarmOver();
    void disarmOut();
    void grow();
    void shrink();
    void finishHoverTweens();
    void shakeStep();

    using ListenerId = platform::EventDispatcher::ListenerId;
    ListenerId pressListener = 0;
    ListenerId stageListener = 0;
    ListenerId pointerOverListener = 0;
    ListenerId touchOverListener = 0;
    ListenerId pointerOutListener = 0;
    ListenerId touchOutListener = 0;
    platform::EventLoop::FrameId shakeFrame = 0;
    std::vector<std::weak_ptr<platform::Tween>> hoverTweens;
};

} // namespace pim
