/*
 * Draws a stat as a jar with its rounded value on it and animates a change. Drawing compares the
 * current stat with the remembered value; a difference gives a floating text and two tween chains,
 * the jar growing and shrinking back, the starburst flaring and fading. Both chains go on through
 * completion callbacks, so teardown removes the tweens before the base class removes the sprite.
 */
#include "ui/StatBottle.h"

#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"
#include "platform/Characters.h"
#include "platform/NumberText.h"
#include "platform/Tween.h"
#include "ui/FloatText.h"
#include "ui/HUD.h"
#include "ui/StatBoard.h"

#include <cmath>
#include <cstdint>

namespace {

// A value that is no finite number (a script may divide 0 by 0) counts as 0.
int roundedStat(const std::string& name) { return platform::toInt32(std::floor(HUD::stat(name) + 0.5)); }

} // namespace

StatBottle::StatBottle(const std::string& stat, HotspotCallback callback)
    : property(stat), hotspotCallback(std::move(callback))
{
    starburst = addChild(std::make_shared<pim::CachedSprite>("img/ui/jars/burst effect.png", true));
    bottleGraphic = addChild(
        std::make_shared<pim::CachedSprite>("img/ui/jars/" + platform::lowerCase(stat) + " jar small.png", true));
    // Set before the first draw, which would otherwise compare the stat with 0.
    oldValue = roundedStat(stat);
    drawLabel(true);
    releaseListener = addEventListener(platform::EventType::mouseUp, [this](platform::Event&) { onPress(); });
}

void StatBottle::drawLabel(bool first)
{
    const int value = roundedStat(property);
    // The difference of two ints can leave the int range: 2000000000 less -2000000000 is
    // 4000000000.
    const std::int64_t change = std::int64_t{value} - oldValue;
    const std::string changeText = (change > 0 ? "+" : "") + std::to_string(change);

    if (label)
        label->removeAndKill();
    platform::TextFormat format = StatBoard::labelFormat();
    format.size = 25;
    format.align = platform::TextAlign::center;
    label = addChild(std::make_shared<pim::BitmapText>(std::to_string(value) + "%", format, StatBoard::labelFilters()));
    label->set_centerLocation(bottleGraphic->get_centerLocation());
    label->mouseEnabled = false;
    label->mouseChildren = false;

    if (first || change == 0) {
        starburst->alpha = 0;
        return;
    }
    // While the last text still floats, the new one starts 20 higher: with the jar's top at 100,
    // at 60 instead of 80.
    const double rise = floatText && !floatText->done ? 40 : 20;
    floatText = FloatText::create(*this, property + " " + changeText + "%",
                                  {bottleGraphic->get_centerX(), bottleGraphic->get_top() - rise});

    // Tweens left from an earlier change would compete with the new ones for the same scale and
    // alpha.
    platform::Tweens::removeTweens(this);
    platform::Tweens::removeTweens(starburst.get());
    // Needs a shared_ptr that already owns the jar, so the constructor's draw has to return above.
    auto self = std::static_pointer_cast<StatBottle>(shared_from_this());
    platform::TweenOptions grow;
    grow.ease = platform::Ease::quadOut;
    grow.onComplete = [this] { throbBack(); };
    platform::Tweens::to(self, 1, {{"scale", 1.2}}, grow);
    platform::TweenOptions burst;
    burst.ease = platform::Ease::quadOut;
    // The burst's tween holds the burst, not the jar.
    burst.onComplete = [weak = std::weak_ptr<StatBottle>(self)] {
        if (const auto jar = weak.lock())
            jar->starburstBack();
    };
    platform::Tweens::to(starburst, 0.5, {{"scale", 1.4}, {"alpha", 1}, {"rotation", 0}}, burst);
    oldValue = value;
}

void StatBottle::throbBack()
{
    platform::TweenOptions back;
    back.ease = platform::Ease::quadOut;
    platform::Tweens::to(std::static_pointer_cast<StatBottle>(shared_from_this()), 1, {{"scale", 1}}, back);
}

void StatBottle::starburstBack()
{
    platform::TweenOptions back;
    back.ease = platform::Ease::quadOut;
    platform::Tweens::to(starburst, 2, {{"scale", 1}, {"alpha", 0}, {"rotation", 0}}, back);
}

void StatBottle::onPress()
{
    // The call goes through a copy, because a callback that removes this jar clears the member
    // while the function is still running.
    if (auto call = hotspotCallback)
        call("ToolTip" + property);
}

void StatBottle::removeAndKill()
{
    hotspotCallback = nullptr;
    platform::Tweens::removeTweens(starburst.get());
    platform::Tweens::removeTweens(this);
    removeEventListener(releaseListener);
    releaseListener = 0;
    WSprite::removeAndKill();
}
