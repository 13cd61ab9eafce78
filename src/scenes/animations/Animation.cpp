/*
 * Runs each pass as three tweens on one picture: a fade in, a delayed fade out and a glide whose
 * completion starts the next pass. Each start resets position and alpha and removes the earlier
 * tweens, so restarting midway does not stack passes.
 */
#include "scenes/animations/Animation.h"

#include "platform/Tween.h"

Animation::Animation(const std::string& assetId, platform::Point start, platform::Point end, double seconds)
    : CachedSprite(assetId), startLoc(start), endLoc(end), duration(seconds)
{
    mouseEnabled = false;
    mouseChildren = false;
}

void Animation::startAnimation()
{
    x = startLoc.x;
    y = startLoc.y;
    alpha = 0;
    killAnimation();

    const auto self = std::static_pointer_cast<platform::DisplayObject>(shared_from_this());
    platform::TweenOptions alongside;
    // The three tweens share a target and must not displace one another.
    alongside.overwrite = false;
    platform::Tweens::to(self, duration / 10, {{"alpha", 1}}, alongside);

    platform::TweenOptions fadeOut = alongside;
    // With a duration of 10, the fade out runs from 9 to 10 and ends together with the glide.
    fadeOut.delay = 0.9 * duration;
    platform::Tweens::to(self, duration / 10, {{"alpha", 0}}, fadeOut);

    platform::TweenOptions glide = alongside;
    std::weak_ptr<Animation> weak = std::static_pointer_cast<Animation>(shared_from_this());
    glide.onComplete = [weak] {
        if (auto animation = weak.lock())
            animation->startAnimation();
    };
    platform::Tweens::to(self, duration, {{"x", endLoc.x}, {"y", endLoc.y}}, glide);
}

void Animation::killAnimation() { platform::Tweens::removeTweens(this); }
