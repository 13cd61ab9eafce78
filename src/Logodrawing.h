#pragma once

#include "platform/BitmapData.h"

#include <string>

// The preloader's artwork, packaged with the game as `picture`
// and drawn to the size asked for (transparent when the picture is missing).
class Logodrawing : public platform::BitmapData {
public:
    Logodrawing(int width = 1306, int height = 768);

    static inline const std::string picture = "img/Logodrawing.png";
};
