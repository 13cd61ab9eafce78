/*
 * Draws the rectangle once, at construction; fill and line style come first so that both apply to
 * it.
 */
#include "pim/GreyBox.h"

namespace pim {

GreyBox::GreyBox(double width, double height, std::uint32_t fillColor, double lineWidth, std::uint32_t lineColor)
{
    auto box = std::make_shared<WSprite>();
    box->graphics().beginFill(fillColor, 1);
    box->graphics().lineStyle(lineWidth, lineColor);
    box->graphics().drawRect(0, 0, width, height);
    addChild(box);
}

} // namespace pim
