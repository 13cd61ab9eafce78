/*
 * Records rectangles together with the fill and line settings in force when each was drawn, for a
 * renderer to paint later. Changing a style therefore affects later shapes only and leaves the
 * change counter alone; drawing and clearing raise it. The Shape helpers turn a recorded line into
 * plain rectangles that can be filled.
 */
#include "platform/Graphics.h"

#include <algorithm>

namespace platform {

Rectangle Graphics::Shape::outer() const
{
    const double half = stroked ? lineWidth / 2 : 0;
    return {rect.x - half, rect.y - half, rect.width + 2 * half, rect.height + 2 * half};
}

std::array<Rectangle, 4> Graphics::Shape::lineBands() const
{
    const Rectangle o = outer();
    const double t = lineWidth;
    return {Rectangle{o.x, o.y, o.width, t}, Rectangle{o.x, o.bottom() - t, o.width, t},
            Rectangle{o.x, o.y + t, t, o.height - 2 * t}, Rectangle{o.right() - t, o.y + t, t, o.height - 2 * t}};
}

std::array<Rectangle, 4> Graphics::Shape::hairlines(const Rectangle& box)
{
    const double l = std::floor(box.x), t = std::floor(box.y);
    // Rounds outwards and keeps at least one pixel: x from 2.3 to 7.6 covers pixels 2 to 7, so l =
    // 2 and r = 8.
    const double r = std::max(l + 1, std::ceil(box.right())), b = std::max(t + 1, std::ceil(box.bottom()));
    return {Rectangle{l, t, r - l, 1}, Rectangle{l, b - 1, r - l, 1}, Rectangle{l, t + 1, 1, b - t - 2},
            Rectangle{r - 1, t + 1, 1, b - t - 2}};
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
    // Stored sizes are not negative: x 10 with width -4 becomes x 6 with width 4.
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
