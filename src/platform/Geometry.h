/*
 * Value types for 2D layout in doubles. Position, scale and rotation become a Matrix, matrices
 * chain by multiplication, and points or boxes are mapped through the result. Rectangles are
 * half-open: the left and top edges belong to them, the right and bottom edges do not. Comparisons
 * are exact, without a tolerance for rounding.
 */
#pragma once

#include <algorithm>
#include <cmath>

namespace platform {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rectangle {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rectangle&) const = default;

    double left() const { return x; }
    double top() const { return y; }
    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // Written as a negation so that a NaN size counts as empty, as zero and negative sizes do.
    bool isEmpty() const { return !(width > 0 && height > 0); }
    bool contains(double px, double py) const { return px >= x && px < x + width && py >= y && py < y + height; }

    Rectangle intersection(const Rectangle& other) const
    {
        const double l = std::max(x, other.x), t = std::max(y, other.y);
        const double r = std::min(right(), other.right()), b = std::min(bottom(), other.bottom());
        // Boxes that merely touch give the all-zero rectangle: {0, 0, 10, 10} and {10, 0, 5, 5}
        // have l = r = 10.
        if (r <= l || b <= t)
            return {};
        return {l, t, r - l, b - t};
    }
};

// An affine transform: x' = a·x + c·y + tx, y' = b·x + d·y + ty.
struct Matrix {
    double a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    bool operator==(const Matrix&) const = default;

    // Translation, then rotation in degrees, then scale: the transform of a display object.
    static Matrix compose(double x, double y, double scaleX, double scaleY, double rotationDegrees)
    {
        double cs = 1, sn = 0;
        if (rotationDegrees != 0) {
            // Quarter turns exactly, so a rotated box keeps whole-number bounds.
            const double quarters = rotationDegrees / 90;
            if (quarters == std::floor(quarters)) {
                // The remainder of a negative turn can be negative, so 4 is added before the
                // second one: -90 degrees has quarters -1 and q = 3, hence cs 0 and sn -1.
                const int q = ((static_cast<long long>(quarters) % 4) + 4) % 4;
                cs = q == 0 ? 1 : q == 2 ? -1 : 0;
                sn = q == 1 ? 1 : q == 3 ? -1 : 0;
            } else {
                const double r = rotationDegrees * 3.14159265358979323846 / 180;
                cs = std::cos(r);
                sn = std::sin(r);
            }
        }
        return {cs * scaleX, sn * scaleX, -sn * scaleY, cs * scaleY, x, y};
    }

    // This transform applied after `inner`.
    Matrix operator*(const Matrix& inner) const
    {
        return {a * inner.a + c * inner.b,       b * inner.a + d * inner.b,       a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,       a * inner.tx + c * inner.ty + tx, b * inner.tx + d * inner.ty + ty};
    }

    Point apply(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    Matrix inverted() const
    {
        const double det = a * d - b * c;
        // A zero scale leaves nothing to divide by; the result then sends every point to (-tx,
        // -ty).
        if (det == 0)
            return {0, 0, 0, 0, -tx, -ty};
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }

    // A turn of 90 degrees works through b and c and answers false; a half turn answers true.
    bool isAxisAligned() const { return b == 0 && c == 0; }

    // The axis-aligned box around a rectangle mapped by this transform.
    Rectangle mapRect(const Rectangle& r) const
    {
        // Rotation can make any corner the outermost, so all four are mapped. A 10 by 4 box at the
        // origin turned by 90 degrees becomes {-4, 0, 4, 10}.
        const Point p[4] = {apply({r.x, r.y}), apply({r.right(), r.y}), apply({r.x, r.bottom()}),
                            apply({r.right(), r.bottom()})};
        double l = p[0].x, t = p[0].y, rr = p[0].x, bb = p[0].y;
        for (const Point& q : p) {
            l = std::min(l, q.x);
            t = std::min(t, q.y);
            rr = std::max(rr, q.x);
            bb = std::max(bb, q.y);
        }
        return {l, t, rr - l, bb - t};
    }
};

} // namespace platform
