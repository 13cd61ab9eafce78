#include "platform/Graphics.h"

namespace platform {

Rectangle Graphics::Shape::outer() const
{
    const double half = stroked ? lineWidth / 2 : 0;
    return {rect.x - half, rect.y - half, rect.width + 2 * half, rect.height + 2 * half};
}

void Graphics::clear()
{
    drawn.clear();
    filling = false;
    lining = false;
    ++changes;
}

void Graphics::beginFill(std::uint32_t rgb, double alpha)
{
    filling = true;
    fillColor = rgb & 0xFFFFFF;
    fillAlpha = alpha;
}

void Graphics::endFill() { filling = false; }

void Graphics::lineStyle() { lining = false; }

void Graphics::lineStyle(double width, std::uint32_t rgb, double alpha)
{
    lining = true;
    lineWidth = width > 0 ? width : 0;
    lineColor = rgb & 0xFFFFFF;
    lineAlpha = alpha;
}

void Graphics::drawRect(double x, double y, double width, double height)
{
    drawRoundRect(x, y, width, height, 0, 0);
}

void Graphics::drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                             double ellipseHeight)
{
    if (width < 0) {
        x += width;
        width = -width;
    }
    if (height < 0) {
        y += height;
        height = -height;
    }
    Shape shape;
    shape.rect = {x, y, width, height};
    shape.filled = filling;
    shape.fillColor = fillColor;
    shape.fillAlpha = fillAlpha;
    shape.stroked = lining;
    shape.lineWidth = lineWidth;
    shape.lineColor = lineColor;
    shape.lineAlpha = lineAlpha;
    shape.cornerWidth = ellipseWidth;
    shape.cornerHeight = ellipseHeight;
    drawn.push_back(shape);
    ++changes;
}

} // namespace platform
