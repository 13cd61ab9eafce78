/*
 * Independent helpers for angles, texts, pictures, events and sorting; none keeps state between
 * calls. The part with the most rules is the key comparison behind sortArray(), which compares two
 * texts as text and everything else as numbers.
 */
#include "pim/Utils.h"

#include "pim/Assert.h"
#include "pim/TextLines.h"
#include "platform/NumberText.h"
#include "platform/PictureBitmap.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace pim {

double Utils::toRad(double degrees) { return degrees * std::numbers::pi / 180; }

double Utils::toDeg(double radians) { return radians * 180 / std::numbers::pi; }

double Utils::oneEighty(double degrees)
{
    // Strict comparisons leave both ends alone: 190 becomes -170, while 180 and -180 stay as they
    // are.
    while (degrees > 180)
        degrees -= 360;
    while (degrees < -180)
        degrees += 360;
    return degrees;
}

platform::Point Utils::rotate(const platform::Point& p, double a)
{
    // Turns about the origin: (1, 0) by a quarter turn gives (0, 1).
    return {p.x * std::cos(a) - p.y * std::sin(a), p.y * std::cos(a) + p.x * std::sin(a)};
}

std::string Utils::implode(const std::string& glue, const std::vector<std::string>& array)
{
    std::string out;
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (i)
            out += glue;
        out += array[i];
    }
    return out;
}

std::shared_ptr<platform::Bitmap> Utils::bitmap(const std::string& assetId)
{
    return std::make_shared<platform::PictureBitmap>(assetId, true);
}

std::shared_ptr<platform::Bitmap> Utils::trimTransparency(const platform::BitmapData& source, std::uint32_t keyColor)
{
    // Alpha is cut off, so the canvas starts fully transparent and the search below compares
    // colour bits only.
    const std::uint32_t key = keyColor & 0xFFFFFF;
    // Untouched canvas pixels keep the key colour at zero alpha.
    platform::BitmapData canvas(source.width(), source.height(), true, key);
    canvas.drawPixels(source, {}, 1, false);
    // Finds the box around pixels that do not match the key. The key is also the mask, so with
    // 0x00FF00 only green is compared: an opaque red pixel has none and counts as content.
    platform::Rectangle content = canvas.getColorBoundsRect(key, key, false);
    // When no pixel differs, the whole picture is kept instead of an empty one.
    if (content.isEmpty())
        content = canvas.rect();
    auto trimmed = std::make_shared<platform::BitmapData>(static_cast<int>(content.width),
                                                          static_cast<int>(content.height), true, 0);
    // Copied from the source, not the canvas, so the key colour never gets into the result.
    trimmed->copyPixels(source, content, {0, 0});
    return std::make_shared<platform::Bitmap>(trimmed, true);
}

void Utils::weakEvent(platform::EventDispatcher& object, const std::string& kind,
                      platform::EventDispatcher::Listener callback)
{
    object.addEventListener(kind, std::move(callback));
}

std::string Utils::addCommasToNumber(double number)
{
    // The sign is taken off first so that it does not count as a digit when grouping.
    const bool negative = number < 0;
    std::string out(negative ? 1 : 0, '-');
    if (negative)
        number = -number;
    const std::string text = platform::numberToText(number);
    const auto point = text.find('.');
    const std::string whole = text.substr(0, point);
    if (whole.size() > 3) {
        // The digits left of the first full group: "1234567" has 1 and gives "1,234,567"; "123456"
        // has 0, and the test on `i` keeps a comma from leading.
        const std::size_t r = whole.size() % 3;
        out += whole.substr(0, r);
        for (std::size_t i = r; i < whole.size(); i += 3) {
            if (i > 0)
                out += ",";
            out += whole.substr(i, 3);
        }
    } else {
        out += whole;
    }
    // The fraction is added ungrouped: 1234.5 gives "1,234.5".
    if (point != std::string::npos)
        out += text.substr(point);
    return out;
}

namespace {

// A property value as a number, the way a loose comparison reads it.
double asNumber(const platform::Json& value)
{
    // Null and blank text both count as 0, so they compare equal to each other and to the number
    // 0.
    if (value.is_null())
        return 0;
    if (value.is_boolean())
        return value.get<bool>() ? 1 : 0;
    if (value.is_number())
        return value.get<double>();
    if (value.is_string()) {
        const std::string trimmed(TextLines::trim(value.get_ref<const std::string&>()));
        if (trimmed.empty())
            return 0;
        char* end = nullptr;
        const double number = std::strtod(trimmed.c_str(), &end);
        // The whole text must be a number: " 12 " gives 12, but "12px" gives NaN.
        return end == trimmed.c_str() + trimmed.size() ? number : std::numeric_limits<double>::quiet_NaN();
    }
    return std::numeric_limits<double>::quiet_NaN();
}

} // namespace

int Utils::compareKeys(const platform::Json& a, const platform::Json& b)
{
    // Two texts compare byte by byte, so "10" sorts before "9"; the number 10 against "9" goes by
    // value and sorts after it.
    if (a.is_string() && b.is_string()) {
        const int order = a.get_ref<const std::string&>().compare(b.get_ref<const std::string&>());
        return (order > 0) - (order < 0);
    }
    const double x = asNumber(a);
    const double y = asNumber(b);
    if (x == y)
        return 0;
    if (x > y)
        return 1;
    if (x < y)
        return -1;
    // Reached only when a side is NaN, since all three comparisons are then false.
    Assert::noRun("Couldn't sort because WHAAAA");
}

} // namespace pim
