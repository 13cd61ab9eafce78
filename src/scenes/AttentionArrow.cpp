#include "scenes/AttentionArrow.h"

AttentionArrow::AttentionArrow() {}

void AttentionArrow::nextSpot(const std::string&) {}
void AttentionArrow::update() {}
void AttentionArrow::removeAndKill() { WSprite::removeAndKill(); }
