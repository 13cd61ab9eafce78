/*
 * Shows a short-lived speech bubble by setting up two tweens at creation: one brings it to rest,
 * and a delayed one fades it and then removes it. A static reference holds the current bubble, and
 * creating the next one cancels that bubble's tweens and hurries it out. Teardown clears the
 * reference only while it still points at the bubble being removed, so an outgoing bubble does not
 * drop its successor.
 */
#include "ui/FloatText.h"

#include "Config.h"
#include "Main.h"
#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "platform/Tween.h"

namespace {

// The previous bubble leaves upward at once, whatever it was doing.
void sendAway(const std::shared_ptr<FloatText>& old)
{
    platform::Tweens::removeTweens(old.get());
    platform::TweenOptions leave;
    leave.ease = platform::Ease::quadOut;
    std::weak_ptr<FloatText> weak = old;
    leave.onComplete = [weak] {
        if (auto bubble = weak.lock())
            bubble->removeAndKill();
    };
    platform::Tweens::to(old, 0.25, {{"alpha", 0}, {"y", old->y - 20}}, leave);
}

} // namespace

std::shared_ptr<FloatText> FloatText::create(platform::Sprite& parent, const std::string& text,
                                             platform::Point restPoint, bool headDown)
{
    if (oldRef) {
        sendAway(oldRef);
        oldRef.reset();
    }
    std::shared_ptr<FloatText> bubble(new FloatText());
    bubble->headDown = headDown;
    parent.addChild(bubble);

    platform::TextFormat format;
    format.font = pim::BitmapText::boldFont;
    format.size = Main::isSmallScreen ? 0.68 * Config::SmallScreenFontSize : Config::DefaultFontSize;
    format.color = 0xFFFFFF;
    format.align = platform::TextAlign::center;
    platform::DropShadowFilter shadow{5, 53, 0x000000, 0.3, 0, 0, 2};
    bubble->backdrop = bubble->addChild(std::make_shared<pim::CachedSprite>("img/ui/monster speech bubble.png", true));
    bubble->clip = bubble->addChild(std::make_shared<pim::BitmapText>(text, format, std::vector<platform::Filter>{shadow}));
    bubble->clip->y = -30;

    // For a rest height of 200 the bubble enters from 220 and leaves towards 180; head down, it
    // enters from 180 and leaves towards 220.
    const double offset = headDown ? -20 : 20;
    bubble->x = restPoint.x;
    bubble->y = restPoint.y + offset;
    platform::TweenOptions enter;
    enter.ease = platform::Ease::quadOut;
    platform::Tweens::to(bubble, 0.5, {{"y", restPoint.y}}, enter);

    platform::TweenOptions leave;
    leave.ease = platform::Ease::quadOut;
    leave.delay = bubble->fadeDelay;
    // Both tweens act on the same bubble, so this one must not replace the entrance that has just
    // been started.
    leave.overwrite = false;
    FloatText* self = bubble.get();
    leave.onComplete = [self] { self->removeAndKill(); };
    // With a fadeDelay of 4 the fade starts after 4 s and lasts 1 s, so an undisturbed bubble is
    // gone after 5 s.
    platform::Tweens::to(bubble, bubble->fadeDelay / 4, {{"alpha", 0}, {"y", restPoint.y - offset}}, leave);

    // Presses pass through the bubble to whatever lies under it.
    bubble->mouseEnabled = false;
    bubble->mouseChildren = false;
    oldRef = bubble;
    return bubble;
}

void FloatText::removeAndKill()
{
    const auto keep = weak_from_this().lock(); // oldRef may hold the last reference
    if (oldRef.get() == this)
        oldRef.reset();
    platform::Tweens::removeTweens(this); // torn down early, no fade of it runs on
    done = true;
    WSprite::removeAndKill();
}
