#include "scenes/GlowHighlight.h"

GlowHighlight::GlowHighlight(const std::string& label, OnPress press, const std::string&)
    : arg(label), onPress(std::move(press))
{
}

void GlowHighlight::clicked()
{
    if (onPress)
        onPress(arg);
}

void GlowHighlight::glowUpdate() {}
void GlowHighlight::removeAndKill() { WSprite::removeAndKill(); }
