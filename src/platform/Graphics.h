#pragma once

#include "platform/Geometry.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <vector>

namespace platform {

// The vector rectangles of a sprite, drawn below its children.
class Graphics {
public:
    struct Shape {
        Rectangle rect;
        bool filled = false;
        std::uint32_t fillColor = 0; // RGB
        double fillAlpha = 1;
        bool stroked = false;
        // 0 draws a hairline: one pixel, whatever the scale.
        double lineWidth = 0;
        std::uint32_t lineColor = 0;
        double lineAlpha = 1;
        double cornerWidth = 0;
        double cornerHeight = 0;

        // The rectangle widened by half the line on every side.
        Rectangle outer() const;
        // The four bands of a line with a width, in the shape's coordinates.
        std::array<Rectangle, 4> lineBands() const;
        // The four one-pixel lines of a hairline around the shape's box in
        // target pixels.
        static std::array<Rectangle, 4> hairlines(const Rectangle& mappedBox);
    };

    void clear();
    void beginFill(std::uint32_t rgb, double alpha = 1);
    // No line for the shapes drawn after it.
    void lineStyle();
    // A line centred on the border of the shapes drawn after it.
    void lineStyle(double width, std::uint32_t rgb = 0, double alpha = 1);
    void drawRect(double x, double y, double width, double height);
    void drawRoundRect(double x, double y, double width, double height, double ellipseWidth,
                       double ellipseHeight);

    const std::vector<Shape>& shapes() const { return drawn; }
    bool empty() const { return drawn.empty(); }
    // Bumped on every change, so cached pictures of the shapes know when to redraw.
    std::uint64_t version() const { return changes; }

private:
    std::vector<Shape> drawn;
    bool filling = false;
    std::uint32_t fillColor = 0;
    double fillAlpha = 1;
    bool lining = false;
    double lineWidth = 0;
    std::uint32_t lineColor = 0;
    double lineAlpha = 1;
    std::uint64_t changes = 0;
};

} // namespace platform
