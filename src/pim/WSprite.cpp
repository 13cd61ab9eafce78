/*
 * Places a sprite by the edges and centre of its measured box, and adds press, hover and shake
 * behaviour. Hovering is a cycle: the over listeners call grow(), which arms the out listeners;
 * those call shrink(), which arms the over listeners again. A shake runs as a step on the event
 * loop and moves the sprite around a stored home position. A listener or step handle of 0 means
 * that none is registered, and kill() takes the listeners, the shake step and the children away.
 */
#include "pim/WSprite.h"

#include "pim/Assert.h"
#include "pim/Rndm.h"
#include "platform/NumberText.h"
#include "platform/TextField.h"

#include <cmath>

namespace pim {

using platform::Point;

WSprite::WSprite() : screenShakeOriginalLoc(Point{0, 0}) {}

WSprite::~WSprite()
{
    // The step captures `this`, so it must not stay registered after the sprite is gone.
    if (shakeFrame)
        platform::EventLoop::instance().offFrame(shakeFrame);
}

double WSprite::get_top() const { return measured().y; }

double WSprite::set_top(double value)
{
    // Moves by the difference, because the origin need not be at the top of the box: with `y` at
    // 100 and the top at 90, a new top of 50 sets `y` to 60.
    y += value - get_top();
    return value;
}

double WSprite::get_bottom() const { return measured().bottom(); }

double WSprite::set_bottom(double value)
{
    // Shifts the sprite and does not stretch it; the same holds for the other edges.
    y += value - get_bottom();
    return value;
}

double WSprite::get_left() const { return measured().x; }

double WSprite::set_left(double value)
{
    x += value - get_left();
    return value;
}

double WSprite::get_right() const { return measured().right(); }

double WSprite::set_right(double value)
{
    x += value - get_right();
    return value;
}

Point WSprite::get_centerLocation() const
{
    const auto b = measured();
    return {b.x + b.width / 2, b.y + b.height / 2};
}

Point WSprite::set_centerLocation(Point value)
{
    // Measured once, before either coordinate changes, so both shifts start from the same box.
    const Point centre = get_centerLocation();
    x += value.x - centre.x;
    y += value.y - centre.y;
    return value;
}

double WSprite::get_centerX() const { return get_centerLocation().x; }

double WSprite::set_centerX(double value)
{
    x += value - get_centerX();
    return value;
}

double WSprite::get_centerY() const { return get_centerLocation().y; }

double WSprite::set_centerY(double value)
{
    y += value - get_centerY();
    return value;
}

Point WSprite::get_location() const { return {x, y}; }

Point WSprite::set_location(Point value)
{
    x = value.x;
    y = value.y;
    return value;
}

double WSprite::get_scale() const
{
    // One number can stand for both axes only when they are exactly equal. Reading "scale" by name
    // and the first grow() depend on this too.
    if (scaleX != scaleY)
        Assert::noRun("Scales do not match; cannot return value");
    return scaleX;
}

double WSprite::set_scale(double value)
{
    scaleX = value;
    scaleY = value;
    return value;
}

bool WSprite::readProperty(std::string_view name, double& value) const
{
    // These names are tried before those of Sprite, which answers for the rest. writeProperty()
    // takes the same names, so a new one belongs in both.
    if (name == "top")
        value = get_top();
    else if (name == "bottom")
        value = get_bottom();
    else if (name == "left")
        value = get_left();
    else if (name == "right")
        value = get_right();
    else if (name == "centerX")
        value = get_centerX();
    else if (name == "centerY")
        value = get_centerY();
    else if (name == "scale")
        value = get_scale();
    else
        return Sprite::readProperty(name, value);
    return true;
}

bool WSprite::writeProperty(std::string_view name, double value)
{
    if (name == "top")
        set_top(value);
    else if (name == "bottom")
        set_bottom(value);
    else if (name == "left")
        set_left(value);
    else if (name == "right")
        set_right(value);
    else if (name == "centerX")
        set_centerX(value);
    else if (name == "centerY")
        set_centerY(value);
    else if (name == "scale")
        set_scale(value);
    else
        return Sprite::writeProperty(name, value);
    return true;
}

void WSprite::mouseListen(std::function<void()> callback)
{
    // A second call swaps the callback and keeps the one listener, so a press runs a single
    // callback.
    onMouse = std::move(callback);
    if (pressListener)
        return;
    pressListener = addEventListener(platform::EventType::mouseDown, [this](platform::Event&) {
        // An empty callback passed to mouseListen() takes the listener away at the next press.
        if (!onMouse) {
            unMouseListen();
            return;
        }
        auto call = onMouse; // the callback may replace or drop itself
        call();
    });
}

void WSprite::unMouseListen()
{
    if (pressListener)
        removeEventListener(pressListener);
    pressListener = 0;
    onMouse = nullptr;
}

void WSprite::onStage(std::function<void()> callback)
{
    onStageCallback = std::move(callback);
    if (stageListener)
        return;
    stageListener = addEventListener(platform::EventType::addedToStage, [this](platform::Event&) {
        // Works once: the listener goes before the callback runs, so the callback may call
        // onStage() again and get a new one.
        removeEventListener(stageListener);
        stageListener = 0;
        auto call = std::move(onStageCallback);
        // A moved-from function has no defined content, so it is emptied explicitly.
        onStageCallback = nullptr;
        if (call)
            call();
    });
}

void WSprite::armOver()
{
    // Dropping the old pair first keeps repeated arming from leaving listeners whose handles are
    // lost.
    disarmOver();
    pointerOverListener = addEventListener(platform::EventType::pointerEnter, [this](platform::Event&) { grow(); });
    touchOverListener = addEventListener(platform::EventType::touchEnter, [this](platform::Event&) { grow(); });
}

void WSprite::disarmOver()
{
    removeEventListener(pointerOverListener);
    removeEventListener(touchOverListener);
    pointerOverListener = touchOverListener = 0;
}

void WSprite::disarmOut()
{
    removeEventListener(pointerOutListener);
    removeEventListener(touchOutListener);
    pointerOutListener = touchOutListener = 0;
}

void WSprite::bubbleOnMouseOver(double factor, bool overwrite)
{
    // NaN means that no resting scale is held; the next grow() reads it from the sprite.
    originalScale = std::numeric_limits<double>::quiet_NaN();
    scaleAmount = factor;
    overrideTween = overwrite;
    armOver();
}

void WSprite::finishHoverTweens()
{
    // Taken out of the member first, so a callback run by finish() cannot change the list while it
    // is walked.
    auto running = std::move(hoverTweens);
    hoverTweens.clear();
    // The list holds tweens weakly, and one that has already gone is skipped.
    for (auto& weak : running)
        if (auto tween = weak.lock())
            tween->finish();
}

void WSprite::grow()
{
    disarmOver();
    disarmOut();
    pointerOutListener = addEventListener(platform::EventType::pointerLeave, [this](platform::Event&) { shrink(); });
    touchOutListener = addEventListener(platform::EventType::touchLeave, [this](platform::Event&) { shrink(); });
    // Must come before the scale is read, or a tween still running could supply a halfway value as
    // the resting scale.
    finishHoverTweens();
    // A scale still held from an earlier hover is kept, so growth does not add up: from 1 with
    // factor 1.1 the target stays 1.1 and does not become 1.21.
    if (std::isnan(originalScale))
        originalScale = get_scale();
    // Needs the sprite to be owned by a shared_ptr; shrink() has the same need.
    auto self = std::static_pointer_cast<WSprite>(shared_from_this());
    platform::TweenOptions options;
    options.overwrite = overrideTween;
    hoverTweens.push_back(platform::Tweens::to(self, 0.2, {{"scale", originalScale * scaleAmount}}, options));
}

void WSprite::shrink()
{
    disarmOver();
    disarmOut();
    finishHoverTweens();
    // Tested after the tweens are finished, because the end of an earlier shrink clears the value.
    // Going on would tween the scale to NaN.
    if (std::isnan(originalScale))
        return;
    auto self = std::static_pointer_cast<WSprite>(shared_from_this());
    platform::TweenOptions options;
    options.overwrite = overrideTween;
    std::weak_ptr<WSprite> weak = self;
    // Forgetting the scale at the end lets the next hover pick up a scale set in the meantime. The
    // weak pointer keeps this callback from holding the sprite alive.
    options.onComplete = [weak] {
        if (auto sprite = weak.lock())
            sprite->originalScale = std::numeric_limits<double>::quiet_NaN();
    };
    hoverTweens.push_back(platform::Tweens::to(self, 0.2, {{"scale", originalScale}}, options));
    // Armed at once and not when the tween ends, so a pointer that returns during the shrink makes
    // the sprite grow again.
    armOver();
}

void WSprite::cancelBubble()
{
    if (!std::isnan(originalScale))
        shrink();
    // Follows shrink(), which arms this listener again.
    removeEventListener(pointerOverListener);
    pointerOverListener = 0;
}

void WSprite::shake(double intensity, double frames)
{
    // A length of 0 means no shake is running. Only then is the home position taken, so a second
    // shake never mistakes a displaced position for home.
    if (shakeLength == 0) {
        screenShakeOriginalLoc = get_location();
        shakeLength = frames;
        shakeIntensity = intensity;
        auto& loop = platform::EventLoop::instance();
        // The destructor drops the step too; the owner check covers a sprite
        // that goes while the loop runs a frame.
        if (auto weak = weak_from_this(); !weak.expired())
            shakeFrame = loop.onFrame(std::weak_ptr<const void>(weak), [this] { shakeStep(); });
        else
            shakeFrame = loop.onFrame([this] { shakeStep(); });
        return;
    }
    // A shake during a shake adds to it: shake(4, 10) followed at once by shake(2, 5) runs 15
    // frames starting from intensity 6.
    shakeLength += frames;
    shakeIntensity += intensity;
}

void WSprite::shakeStep()
{
    shakeLength -= 1;
    // Fades by 2 percent a frame: 10 becomes 9.8, then 9.604.
    shakeIntensity *= 0.98;
    const Point home = screenShakeOriginalLoc.value_or(Point{x, y});
    // The last frame only restores the position, so a shake of n frames shows n - 1 offsets and a
    // shake of 1 shows none.
    if (shakeLength <= 0) {
        shakeLength = 0;
        shakeIntensity = 0;
        set_location(home);
        screenShakeOriginalLoc.reset();
        platform::EventLoop::instance().offFrame(shakeFrame);
        shakeFrame = 0;
        return;
    }
    // Offsets start from home and not from the current place, so the sprite does not wander. A
    // position set by other code during a shake is overwritten here, and lost when the shake ends.
    x = home.x + Rndm::float_(-shakeIntensity, shakeIntensity);
    y = home.y + Rndm::float_(-shakeIntensity, shakeIntensity);
}

void WSprite::kill()
{
    disarmOver();
    disarmOut();
    if (stageListener)
        removeEventListener(stageListener);
    stageListener = 0;
    onStageCallback = nullptr;
    if (shakeFrame)
        platform::EventLoop::instance().offFrame(shakeFrame);
    shakeFrame = 0;
    removeChildren();
    unMouseListen();
    // The outline is added as a child of this sprite, so removeChildren() may already have
    // detached it; hence the check for a parent.
    if (boundingBoxData) {
        if (auto holder = boundingBoxData->parent())
            holder->removeChild(boundingBoxData.get());
    }
}

void WSprite::removeAndKill()
{
    const auto keep = weak_from_this().lock(); // the parent may hold the last reference
    if (auto holder = parent())
        holder->removeChild(this);
    kill();
}

void WSprite::drawBoundingBox()
{
    // Acts as a switch: a call while the outline exists removes it and draws nothing.
    if (boundingBoxData) {
        if (auto holder = boundingBoxData->parent())
            holder->removeChild(boundingBoxData.get());
        boundingBoxData.reset();
        return;
    }
    // Bounds and size are read before the outline is added, so that it does not measure itself.
    const platform::Rectangle own = getBounds(this);
    const double w = width(), h = height();
    auto outline = std::make_shared<platform::Sprite>();
    outline->graphics().lineStyle(1, 0xFF0000);
    // Set in by 1 on each side, which keeps the line within the measured box.
    outline->graphics().drawRect(own.x + 1, own.y + 1, w - 2, h - 2);

    auto label = std::make_shared<platform::TextField>();
    label->defaultTextFormat.size = 8;
    label->defaultTextFormat.color = 0xFFFFFF;
    label->setBackground(true, 0xFF0000);
    // Lets the text decide the box size first; that size is read back below for the cut.
    label->setAutoSize(platform::AutoSize::left);
    // Keeps the label from becoming a mouse target in front of the sprite.
    label->mouseEnabled = false;
    label->setText("x" + platform::numberToText(get_left()) + " y" + platform::numberToText(get_top()) + " w" +
                   platform::numberToText(w) + " h" + platform::numberToText(h));
    // Cut to the outline where the label is larger.
    label->setAutoSize(platform::AutoSize::none);
    // The inner limit guards sprites narrower than 2: a width of 1 gives 0, not -1. With a width
    // of 50, a label of 80 is cut to 48.
    label->setWidth(std::min(label->boxWidth(), std::max(0.0, w - 2)));
    label->setHeight(std::min(label->boxHeight(), std::max(0.0, h - 2)));
    label->x = own.x + 2;
    label->y = own.y + 2;
    outline->addChild(label);
    boundingBoxData = outline;
    addChild(outline);
}

} // namespace pim
