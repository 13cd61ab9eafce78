#pragma once

#include "platform/BitmapData.h"
#include "platform/DisplayObject.h"
#include "platform/HtmlText.h"
#include "platform/TextFormat.h"

#include <memory>
#include <string>
#include <vector>

typedef struct _TTF_Font TTF_Font;

namespace platform {

enum class AutoSize { none, left, center, right };

// A box of laid-out text with anti-aliased glyphs of the embedded faces.
// Lines sit 2 units inside each side of the box. Text is laid out only
// when something measures or draws it, or at once when the box sizes itself.
class TextField : public DisplayObject {
public:
    TextField();

    // The format of text set from now on.
    TextFormat defaultTextFormat;
    // The wheel scrolls the lines.
    bool mouseWheelEnabled = true;

    // A filled box behind the text.
    void setBackground(bool on, std::uint32_t rgb = 0xFFFFFF);

    // The box sizes itself to the text, keeping the left edge, the centre or
    // the right edge; with wrapping only the height follows.
    void setAutoSize(AutoSize mode);
    // Lines wrap at the box's width (less the gutters).
    void setWordWrap(bool wrap);
    bool wordWrap() const { return wrapping; }

    // Plain text: every character shows as it is; a line end breaks a line.
    void setText(const std::string& text);
    // The shown characters without markup, "\n" for each line break.
    std::string text() const;
    void appendText(const std::string& text);
    // Drops the oldest lines, so that at most `count` line breaks remain.
    void keepLastLines(std::size_t count);
    void setHtmlText(const std::string& markup);

    // The size of the box; scale is not touched.
    void setWidth(double value) override;
    void setHeight(double value) override;
    double boxWidth() const { return boxW; }
    double boxHeight() const { return boxH; }

    double textWidth() const;
    double textHeight() const;
    int numLines() const;
    // The first line shown, from 1; never past maxScrollV, even after the
    // text got shorter or the box taller.
    int scrollV() const;
    void setScrollV(int line);
    int maxScrollV() const;

    Rectangle localRect() const override { return {0, 0, boxW, boxH}; }
    bool isInteractive() const override { return true; }

    // The glyphs (and background) of the box in its own coordinates,
    // drawn again only after a change.
    std::shared_ptr<const BitmapData> picture() const;
    void paintInto(BitmapData& target, const Matrix& matrix, double alpha, const Rectangle* clip) const;
    // Bumped on every change that alters the picture.
    std::uint64_t version() const { return changes; }

private:
    struct Piece {
        std::string text;
        TTF_Font* font = nullptr;
        std::uint32_t color = 0;
        double x = 0;
        double width = 0;
        double ascent = 0;
    };
    struct Line {
        std::vector<Piece> pieces;
        double width = 0;
        double ascent = 0;
        double height = 0;
    };

    void setRuns(std::vector<TextRun> runs);
    void changed();
    void layout() const;
    void fitBox();

    std::vector<TextRun> runs;
    AutoSize sizing = AutoSize::none;
    bool wrapping = false;
    bool hasBackground = false;
    std::uint32_t backgroundRgb = 0xFFFFFF;
    double boxW = 100;
    double boxH = 100;
    mutable int firstLine = 1; // held within the lines at each layout

    mutable bool laidOut = false;
    mutable std::vector<Line> lines;
    mutable double measuredWidth = 0;
    mutable double measuredHeight = 0;
    mutable std::shared_ptr<BitmapData> drawn;
    std::uint64_t changes = 0;
};

} // namespace platform
