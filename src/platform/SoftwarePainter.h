#pragma once

#include "platform/BitmapData.h"
#include "platform/Graphics.h"

#include <optional>

namespace platform {

class DisplayObject;

// Draws display branches into a pixel store on the CPU, with straight-alpha
// source-over blending: what pixel stores and text pictures are made with.
class SoftwarePainter {
public:
    explicit SoftwarePainter(BitmapData& target) : target(target) {}

    // Draws the branch with its own transform replaced by `matrix`.
    void paint(const DisplayObject& root, const Matrix& matrix);

    // Blends `source` through `matrix` (bilinear when smoothing, else the
    // nearest pixel), optionally clipped to a rectangle of the target.
    static void drawPixels(BitmapData& target, const BitmapData& source, const Matrix& matrix, double alpha,
                           bool smoothing, const Rectangle* clip);
    // Fills and strokes one rectangle shape through `matrix`.
    static void drawShape(BitmapData& target, const Graphics::Shape& shape, const Matrix& matrix, double alpha,
                          const Rectangle* clip);

    // A branch drawn alone, with its filters, in the coordinates `matrix`
    // maps it to; `origin` is where the picture's top-left falls there. No
    // pixels when the picture would not fit in a store (reported once): the
    // branch is then drawn without its filters.
    struct Picture {
        std::shared_ptr<BitmapData> pixels;
        Point origin;
    };
    static Picture paintFiltered(const DisplayObject& node, const Matrix& matrix);

private:
    void paintNode(const DisplayObject& node, const Matrix& matrix, double alpha, std::optional<Rectangle> clip,
                   bool withFilters);

    BitmapData& target;
    const DisplayObject* paintRoot = nullptr;
    Matrix rootMatrix;
};

} // namespace platform
