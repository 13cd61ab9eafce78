/*
 * Lays text out in a text field that is never shown itself and displays a bitmap drawn from it.
 * Both showMarkup and set_text change the field and then call drawBitmap, which replaces the
 * picture and has moveBitmap align it.
 */
#include "pim/BitmapText.h"

#include "pim/Utils.h"
#include "platform/BitmapData.h"

namespace pim {

BitmapText::BitmapText(const std::string& text, const platform::TextFormat& format,
                       std::vector<platform::Filter> filters, std::optional<double> wrapWidth)
    : textFormat(format), textField(std::make_shared<platform::TextField>()), textFilters(std::move(filters))
{
    // Format, wrapping and auto-size are set before the text, so the first layout already uses
    // them.
    textField->defaultTextFormat = format;
    // A missing, zero or negative width leaves the text unwrapped.
    if (wrapWidth && *wrapWidth > 0) {
        wordWrap = true;
        textField->setWordWrap(true);
        textField->setWidth(*wrapWidth);
    }
    textField->mouseEnabled = false;
    textField->setAutoSize(format.align == platform::TextAlign::right    ? platform::AutoSize::right
                           : format.align == platform::TextAlign::center ? platform::AutoSize::center
                                                                         : platform::AutoSize::left);
    showMarkup(text);
}

void BitmapText::showMarkup(const std::string& markup)
{
    textField->setHtmlText(markup);
    drawBitmap();
}

std::string BitmapText::get_text() const { return textField->text(); }

std::string BitmapText::set_text(const std::string& text)
{
    if (text == textField->text())
        return text;
    textField->setText(text);
    drawBitmap();
    return text;
}

double BitmapText::set_number(double number)
{
    // Kept apart from the text: a later set_text does not change what get_number returns.
    numberText = number;
    set_text(Utils::addCommasToNumber(number));
    return number;
}

void BitmapText::drawBitmap()
{
    if (bitmap)
        removeChild(bitmap.get());
    bitmap.reset();
    // A throwaway parent gives the field a space to be measured in, wherever its alignment has put
    // it.
    auto container = std::make_shared<platform::Sprite>();
    container->addChild(textField);
    const platform::Rectangle bounds = container->getBounds(container.get());
    auto store = std::make_shared<platform::BitmapData>(static_cast<int>(bounds.width + 2),
                                                        static_cast<int>(bounds.height), true, 0);
    // Shifts the text's corner to the bitmap's origin. Bounds with x -50 and width 100.6 give a
    // bitmap 102 wide, drawn 50 to the right.
    store->draw(*container, {1, 0, 0, 1, -bounds.x, -bounds.y});
    bitmap = addChild(std::make_shared<platform::Bitmap>(store, true));
    // Drawn with the picture rather than into it, so a shadow or an outline
    // reaching past the text's box is not cut, and the box stays the text's.
    bitmap->filters = textFilters;
    moveBitmap();
}

void BitmapText::moveBitmap()
{
    // For a bitmap 102 wide, x is -102 when right-aligned, -51 when centred and 0 otherwise.
    const double w = bitmap->bitmapData->width();
    if (textFormat.align == platform::TextAlign::right)
        bitmap->x = -w;
    else if (textFormat.align == platform::TextAlign::center)
        bitmap->x = -w / 2;
    else
        bitmap->x = 0;
}

} // namespace pim
