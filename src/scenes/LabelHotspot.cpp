#include "scenes/LabelHotspot.h"

#include "pim/BitmapText.h"

LabelHotspot::LabelHotspot(const std::string& label, OnPress press, const std::string& type, const std::string&,
                           double, double)
    : CachedSprite("img/hotspots/" + type + ".png", true), arg(label), onPress(std::move(press))
{
}

void LabelHotspot::clicked()
{
    if (onPress)
        onPress(arg);
}

void LabelHotspot::update() {}
void LabelHotspot::resize() {}
void LabelHotspot::removeAndKill() { CachedSprite::removeAndKill(); }
