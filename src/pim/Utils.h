#pragma once

#include "pim/GenericProperties.h"
#include "platform/Bitmap.h"
#include "platform/BitmapData.h"
#include "platform/EventDispatcher.h"
#include "platform/Geometry.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace pim {

class Utils {
public:
    Utils() = delete;

    static double toRad(double degrees);
    static double toDeg(double radians);
    // Brings an angle into -180..180, both ends included.
    static double oneEighty(double degrees);
    static platform::Point rotate(const platform::Point& point, double radians);

    template <class T, class V>
    static bool inSet(const V& value, const std::vector<T>& array)
    {
        return std::find(array.begin(), array.end(), value) != array.end();
    }

    template <class T, class V>
    static std::vector<T> removeFromSet(const V& value, const std::vector<T>& array)
    {
        std::vector<T> kept;
        std::copy_if(array.begin(), array.end(), std::back_inserter(kept), [&](const T& e) { return !(e == value); });
        return kept;
    }

    // Sorts records (pointers to property bags) in place by the value each
    // holds under `sortBy`. Raises when two keys do not compare.
    template <class Record>
    static void sortArray(std::vector<Record>& array, const std::string& sortBy, bool ascending = true)
    {
        std::stable_sort(array.begin(), array.end(), [&](const Record& a, const Record& b) {
            const int order = compareKeys(a->fetch(sortBy), b->fetch(sortBy));
            return ascending ? order < 0 : order > 0;
        });
    }

    static std::string implode(const std::string& glue, const std::vector<std::string>& array);

    // A new smoothed picture of a packaged image, showing the asset cache's
    // shared pixels; without pixels (0 x 0) when the id names no image.
    static std::shared_ptr<platform::Bitmap> bitmap(const std::string& assetId);
    // A new smoothed picture of the source cut down to the pixels that,
    // drawn over the key colour, differ from it in the key's bits.
    static std::shared_ptr<platform::Bitmap> trimTransparency(const platform::BitmapData& source,
                                                              std::uint32_t keyColor = 0x00FF00);
    // Listens on the object. The listener lives inside the object, so the
    // registration keeps neither the object nor the callback's owner alive
    // (the callback captures its owner weakly).
    static void weakEvent(platform::EventDispatcher& object, const std::string& kind,
                          platform::EventDispatcher::Listener callback);
    static std::string addCommasToNumber(double number);

    // -1, 0 or 1 for two property values; raises "Couldn't sort because WHAAAA"
    // when they do not compare (a text that is no number against a number).
    static int compareKeys(const platform::Json& a, const platform::Json& b);
};

} // namespace pim
