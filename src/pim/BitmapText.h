#pragma once

#include "pim/WSprite.h"
#include "platform/Bitmap.h"
#include "platform/Filter.h"
#include "platform/TextField.h"
#include "platform/TextFormat.h"

#include <optional>
#include <string>
#include <vector>

namespace pim {

// Text laid out from markup and drawn once into a picture, drawn again only
// when the text changes. The origin is the left end, the centre or the right
// end of the text's top edge, after the format's alignment.
class BitmapText : public WSprite {
public:
    // The game's two font ids; the alias table of the asset tree maps them to files.
    static inline const std::string regularFont = "fonts/clarendonltstd_0.ttf";
    static inline const std::string boldFont = "fonts/clarendonltstdbold_0.ttf";

    BitmapText(const std::string& text, const platform::TextFormat& format,
               std::vector<platform::Filter> filters = {}, std::optional<double> wrapWidth = std::nullopt);

    bool wordWrap = false;
    platform::TextFormat textFormat;
    std::shared_ptr<platform::TextField> textField;
    double numberText = 0;
    std::shared_ptr<platform::Bitmap> bitmap;

    std::string get_text() const;
    // Sets plain text (tags show as they are); the same text draws nothing.
    std::string set_text(const std::string& text);
    double get_number() const { return numberText; }
    double set_number(double number);

    void drawBitmap();
    void moveBitmap();

protected:
    // Lays markup out and draws it.
    void showMarkup(const std::string& markup);

private:
    std::vector<platform::Filter> textFilters;
};

} // namespace pim
