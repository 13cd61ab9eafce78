#pragma once

#include "platform/Bitmap.h"

#include <string>

namespace platform {

// Shows a packaged picture of the cache by asset id. While it is off every
// stage the cache may let go of its pixels (bitmapData becomes none); it
// keeps the picture's size for its bounds meanwhile, and asks the cache
// again whenever it is added to a stage.
class PictureBitmap : public Bitmap {
public:
    explicit PictureBitmap(std::string id, bool smoothing = false);
    ~PictureBitmap() override;

    const std::string& picture() const { return id; }
    Rectangle localRect() const override;

protected:
    void enterDispatch(Event& event) override;
    void leavingStage() override;

private:
    std::string id;
    int pictureWidth = 0;
    int pictureHeight = 0;
};

} // namespace platform
