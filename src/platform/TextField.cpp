/*
 * Turns runs of formatted text into rows of positioned glyph pieces and a cached bitmap. The
 * setters for text, box and background end in changed(), which drops rows and picture, bumps the
 * version and, when the box sizes itself, lays out again at once. Otherwise layout() waits until a
 * getter or picture() needs the rows. Rows, measures and picture are mutable caches, so const
 * methods may rebuild them.
 */
#include "platform/TextField.h"

#include "platform/Characters.h"
#include "platform/FontLibrary.h"
#include "platform/SoftwarePainter.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double gutter = 2;

// A missing font, an empty text or a failed measure counts as width 0, so such a piece takes no
// room in its row.
double measure(TTF_Font* font, const std::string& text)
{
    if (!font || text.empty())
        return 0;
    int w = 0, h = 0;
    if (TTF_SizeUTF8(font, text.c_str(), &w, &h) != 0)
        return 0;
    return w;
}

TTF_Font* fontOf(const TextFormat& format)
{
    // Faces come in whole pixel sizes: 11.6 and 12.4 both ask for 12, and 12.5 asks for 13.
    return FontLibrary::face(format.font, format.bold, static_cast<int>(std::lround(format.size)));
}

// A word or a stretch of blanks of one run.
struct Atom {
    std::string text;
    // Index into the field's runs, valid only while that vector stays unchanged, which holds for
    // one layout pass.
    std::size_t run;
    bool blank;
    // Measured on its own, so without kerning towards the atoms beside it.
    double width;
};

// The width of a row as it fills, the same as setting it would give: the
// pieces before the last are summed once, and a word costs one measure of
// the piece it joins, not a measure of the whole row again.
class RowFill {
public:
    // Tells how wide the row would be with the atom, without adding it. After "ab " in the same
    // face and colour, the word "cd" is measured as "ab cd"; in another face or colour its own
    // width is added to the sum.
    double widthWith(const Atom& atom, TTF_Font* font, std::uint32_t color) const
    {
        if (joins(font, color))
            return closed + measure(font, text + atom.text);
        return closed + lastWidth() + atom.width;
    }

    void add(const Atom& atom, TTF_Font* font, std::uint32_t color)
    {
        if (joins(font, color)) {
            text += atom.text;
            return;
        }
        // The piece that ends here is measured before its text and font are replaced below.
        closed += lastWidth();
        started = true;
        pieceFont = font;
        pieceColor = color;
        text = atom.text;
    }

private:
    bool joins(TTF_Font* font, std::uint32_t color) const
    {
        return started && font == pieceFont && color == pieceColor;
    }
    double lastWidth() const { return started ? measure(pieceFont, text) : 0; }

    // Summed width of the finished pieces; the piece still growing is not in it.
    double closed = 0;
    bool started = false;
    TTF_Font* pieceFont = nullptr;
    std::uint32_t pieceColor = 0;
    std::string text;
};

} // namespace

TextField::TextField()
{
    addEventListener(EventType::mouseWheel, [this](Event& event) {
        if (mouseWheelEnabled)
            setScrollV(scrollV() - static_cast<MouseEvent&>(event).delta);
    });
}

void TextField::setAutoSize(AutoSize mode)
{
    sizing = mode;
    changed();
}

void TextField::setWordWrap(bool wrap)
{
    wrapping = wrap;
    changed();
}

void TextField::setBackground(bool on, std::uint32_t rgb)
{
    hasBackground = on;
    // Keeps the low 24 bits, as picture() sets the alpha byte itself.
    backgroundRgb = rgb & 0xFFFFFF;
    changed();
}

void TextField::setText(const std::string& text) { setRuns(HtmlText::plain(text, defaultTextFormat)); }

void TextField::setHtmlText(const std::string& markup) { setRuns(HtmlText::parse(markup, defaultTextFormat)); }

// In place: a long log must not be copied for every line added to it.
void TextField::appendText(const std::string& text)
{
    auto more = HtmlText::plain(text, defaultTextFormat);
    runs.insert(runs.end(), std::make_move_iterator(more.begin()), std::make_move_iterator(more.end()));
    changed();
}

// Erases whole runs from the front, up to and including the last surplus break. With 5 breaks and
// a count of 3, everything through the second break goes. Text after the final break is not
// counted, so 3 breaks can still mean 4 lines.
void TextField::keepLastLines(std::size_t count)
{
    const auto breaks = static_cast<std::size_t>(
        std::count_if(runs.begin(), runs.end(), [](const TextRun& run) { return run.lineBreak; }));
    if (breaks <= count)
        return;
    std::size_t dropped = breaks - count;
    auto end = runs.begin();
    while (dropped > 0)
        if ((end++)->lineBreak)
            --dropped;
    runs.erase(runs.begin(), end);
    changed();
}

std::string TextField::text() const
{
    std::string out;
    for (const auto& run : runs)
        out += run.lineBreak ? "\n" : run.text;
    return out;
}

void TextField::setRuns(std::vector<TextRun> newRuns)
{
    runs = std::move(newRuns);
    changed();
}

// The flags are cleared before fitBox(), which may lay out at once and would otherwise get the old
// rows. A picture handed out earlier stays as it was, since the next one is a new bitmap.
void TextField::changed()
{
    laidOut = false;
    drawn.reset();
    ++changes;
    fitBox();
}

void TextField::setWidth(double value)
{
    boxW = std::max(0.0, value);
    changed();
}

void TextField::setHeight(double value)
{
    boxH = std::max(0.0, value);
    changed();
}

void TextField::fitBox()
{
    if (sizing == AutoSize::none)
        return;
    layout();
    const double oldW = boxW;
    if (!wrapping)
        boxW = measuredWidth + 2 * gutter;
    boxH = measuredHeight + 2 * gutter;
    // x lies outside the field's own scale, so the growth is scaled first. A box going from 100 to
    // 140 at scaleX 2 grows by 80: x moves left by 80 to hold the right edge, by 40 to hold the
    // centre.
    const double grown = (boxW - oldW) * scaleX;
    if (sizing == AutoSize::right)
        x -= grown;
    else if (sizing == AutoSize::center)
        x -= grown / 2;
    if (boxW != oldW)
        laidOut = false; // alignment offsets follow the new width
}

void TextField::layout() const
{
    if (laidOut)
        return;
    // Set before the work is done, because maxScrollV() at the end calls layout() again and must
    // return from it at once.
    laidOut = true;
    lines.clear();
    const double available = boxW - 2 * gutter;

    // A row set as it is drawn: neighbouring atoms of one face and colour
    // make one piece, measured whole, so the line's width holds the kerning
    // between them and the ink of the last glyph.
    auto setRow = [&](const std::vector<Atom>& row, const TextFormat& breakFormat) {
        Line out;
        for (const Atom& atom : row) {
            const TextRun& run = runs[atom.run];
            TTF_Font* font = fontOf(run.format);
            if (!out.pieces.empty() && out.pieces.back().font == font && out.pieces.back().color == run.format.color)
                out.pieces.back().text += atom.text;
            else
                out.pieces.push_back({atom.text, font, run.format.color, 0, 0, font ? 1.0 * TTF_FontAscent(font) : 0});
        }
        // Pieces of different sizes share one baseline: the row takes the largest ascent and the
        // largest descent. SDL_ttf gives the descent as a negative number, hence the sign change.
        double ascent = 0, descent = 0;
        for (Piece& piece : out.pieces) {
            // Counted from the row's left edge; the alignment pass at the end of layout() adds the
            // offset.
            piece.x = out.width;
            piece.width = measure(piece.font, piece.text);
            out.width += piece.width;
            if (piece.font) {
                ascent = std::max(ascent, 1.0 * TTF_FontAscent(piece.font));
                descent = std::max(descent, -1.0 * TTF_FontDescent(piece.font));
            }
        }
        // A row without text still needs a height, and takes it from the font of the break that
        // ends it.
        if (out.pieces.empty()) {
            if (TTF_Font* font = fontOf(breakFormat)) {
                ascent = TTF_FontAscent(font);
                descent = -TTF_FontDescent(font);
            }
        }
        out.ascent = ascent;
        out.height = ascent + descent;
        return out;
    };

    // Split each source line into atoms, then fill display lines greedily.
    std::vector<Atom> atoms;
    auto flushLine = [&](const TextFormat& breakFormat) {
        // Starting with one row makes an empty source line show as an empty display line.
        std::vector<std::vector<Atom>> rows(1);
        RowFill fill;
        for (const Atom& atom : atoms) {
            const TextFormat& format = runs[atom.run].format;
            TTF_Font* font = fontOf(format);
            // Rows break only before a word, so blanks may run past the edge and are trimmed
            // later. A row that fits exactly is kept, as the test is strictly greater.
            if (wrapping && !atom.blank && !rows.back().empty() &&
                fill.widthWith(atom, font, format.color) > available) {
                rows.emplace_back();
                fill = {};
            }
            if (wrapping && atom.blank && rows.back().empty() && rows.size() > 1)
                continue; // a wrapped line starts with its word
            if (wrapping && !atom.blank && atom.width > available && rows.back().empty()) {
                // A word wider than the line breaks between characters.
                std::string part;
                for (std::size_t i = 0; i < atom.text.size();) {
                    const std::size_t n = utf8Length(atom.text, i);
                    const std::string next = part + atom.text.substr(i, n);
                    // The first character is accepted whatever its width, so each row gets at
                    // least one and the loop moves on. With 96 available and characters 40 wide,
                    // "ab" (80) stays, "abc" (120) breaks, and "c" opens the next row.
                    if (!part.empty() && measure(font, next) > available) {
                        rows.back().push_back({part, atom.run, false, measure(font, part)});
                        rows.emplace_back();
                        part = atom.text.substr(i, n);
                    } else {
                        part = next;
                    }
                    i += n;
                }
                // The rest of the word leaves its row open, and goes into the fill so that the
                // words after it can share that row.
                rows.back().push_back({part, atom.run, false, measure(font, part)});
                fill.add(rows.back().back(), font, format.color);
                continue;
            }
            rows.back().push_back(atom);
            if (wrapping)
                fill.add(atom, font, format.color);
        }
        for (auto& row : rows) {
            // Trailing blanks of a wrapped line take no room.
            if (wrapping)
                while (!row.empty() && row.back().blank)
                    row.pop_back();
            lines.push_back(setRow(row, breakFormat));
        }
        atoms.clear();
    };

    for (std::size_t r = 0; r < runs.size(); ++r) {
        const TextRun& run = runs[r];
        if (run.lineBreak) {
            flushLine(run.format);
            continue;
        }
        TTF_Font* font = fontOf(run.format);
        const std::string& t = run.text;
        for (std::size_t i = 0; i < t.size();) {
            // Cuts the run into alternating words and blanks: "ab  cd" gives "ab", "  " and "cd".
            // An atom never crosses runs, so it has one font and one colour.
            const bool blank = t[i] == ' ' || t[i] == '\t';
            std::size_t j = i;
            while (j < t.size() && (t[j] == ' ' || t[j] == '\t') == blank)
                j += utf8Length(t, j);
            const std::string piece = t.substr(i, j - i);
            atoms.push_back({piece, r, blank, measure(font, piece)});
            i = j;
        }
    }
    // The last source line has no break to flush it. A text that ends in a break therefore gets
    // one more, empty line; with no runs there are no lines.
    if (!runs.empty())
        flushLine(runs.back().format);

    measuredWidth = 0;
    measuredHeight = 0;
    for (Line& line : lines) {
        measuredWidth = std::max(measuredWidth, line.width);
        measuredHeight += line.height;
    }
    // The whole field follows the alignment of its first run; formats of later runs do not change
    // it.
    const auto align = runs.empty() ? defaultTextFormat.align : runs.front().format.align;
    for (Line& line : lines) {
        // For a box 100 wide and a line of 60, the offset is 2 at the left, 2 + (96 - 60) / 2 = 20
        // centred, and 100 - 2 - 60 = 38 at the right.
        double offset = gutter;
        if (align == TextAlign::center)
            offset = gutter + (available - line.width) / 2;
        else if (align == TextAlign::right)
            offset = boxW - gutter - line.width;
        for (Piece& piece : line.pieces)
            piece.x += offset;
    }
    firstLine = std::min(firstLine, maxScrollV());
}

double TextField::textWidth() const
{
    layout();
    return measuredWidth;
}

double TextField::textHeight() const
{
    layout();
    return measuredHeight;
}

int TextField::numLines() const
{
    layout();
    return static_cast<int>(lines.size());
}

int TextField::scrollV() const
{
    // Layout may pull firstLine back when the text got shorter, so it has to run before the value
    // is read.
    layout();
    return firstLine;
}

int TextField::maxScrollV() const
{
    layout();
    double room = boxH - 2 * gutter;
    int fitting = 0;
    for (auto it = lines.rbegin(); it != lines.rend() && it->height <= room; ++it) {
        room -= it->height;
        ++fitting;
    }
    return std::max(1, static_cast<int>(lines.size()) - fitting + 1);
}

void TextField::setScrollV(int line)
{
    const int clamped = std::clamp(line, 1, maxScrollV());
    if (clamped == firstLine)
        return;
    // Scrolling moves no text, so the rows are kept and only the picture is dropped.
    firstLine = clamped;
    drawn.reset();
    ++changes;
}

std::shared_ptr<const BitmapData> TextField::picture() const
{
    if (drawn)
        return drawn;
    layout();
    const int w = static_cast<int>(std::ceil(boxW)), h = static_cast<int>(std::ceil(boxH));
    // Without a background the bitmap starts fully transparent; with one, the alpha byte is set to
    // opaque.
    drawn = std::make_shared<BitmapData>(w, h, true, hasBackground ? (0xFF000000 | backgroundRgb) : 0);
    double top = gutter;
    // firstLine counts from 1. A line that only partly fits at the bottom is still drawn, though
    // maxScrollV() does not count it as fitting.
    for (std::size_t i = static_cast<std::size_t>(firstLine - 1); i < lines.size() && top < boxH; ++i) {
        const Line& line = lines[i];
        for (const Piece& piece : line.pieces) {
            if (!piece.font || piece.text.empty())
                continue;
            const SDL_Color color{static_cast<Uint8>(piece.color >> 16), static_cast<Uint8>(piece.color >> 8),
                                  static_cast<Uint8>(piece.color), 255};
            SDL_Surface* glyphs = TTF_RenderUTF8_Blended(piece.font, piece.text.c_str(), color);
            if (!glyphs)
                continue;
            const auto run = BitmapData::fromSurface(glyphs);
            SDL_FreeSurface(glyphs);
            if (!run)
                continue;
            const double gx = std::round(piece.x);
            // Puts the piece on the shared baseline: with a line ascent of 20 and a piece ascent
            // of 12, it starts 8 below the row's top.
            const double gy = std::round(top + line.ascent - piece.ascent);
            SoftwarePainter::drawPixels(*drawn, *run, Matrix{1, 0, 0, 1, gx, gy}, 1, false, nullptr);
        }
        top += line.height;
    }
    return drawn;
}

void TextField::paintInto(BitmapData& target, const Matrix& matrix, double alpha, const Rectangle* clip) const
{
    // Painting again with another matrix or alpha reuses the cached glyphs.
    const auto pixels = picture();
    SoftwarePainter::drawPixels(target, *pixels, matrix, alpha, true, clip);
}

} // namespace platform
