#include "ui/FloatText.h"

#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"

std::shared_ptr<FloatText> FloatText::create(platform::Sprite& parent, const std::string&, platform::Point restPoint,
                                             bool headDown)
{
    std::shared_ptr<FloatText> bubble(new FloatText());
    bubble->headDown = headDown;
    parent.addChild(bubble);
    bubble->x = restPoint.x;
    bubble->y = restPoint.y;
    return bubble;
}

void FloatText::removeAndKill()
{
    if (oldRef.get() == this)
        oldRef.reset();
    done = true;
    WSprite::removeAndKill();
}
