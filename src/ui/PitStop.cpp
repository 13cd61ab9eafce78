#include "ui/PitStop.h"

#include "pim/BitmapText.h"
#include "pim/CachedSprite.h"

PitStop::PitStop(PressCallback onPress) : onPress(std::move(onPress)) {}

const std::vector<std::string>& PitStop::stats()
{
    static const std::vector<std::string> rows = {"Bravery", "Cleverness", "Ferocity", "Honesty", "Kindness", "Respect"};
    return rows;
}

void PitStop::okayPressed() {}
void PitStop::removeAndKill() { WSprite::removeAndKill(); }
