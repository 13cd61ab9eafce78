#pragma once

#include "platform/BitmapData.h"

// The preloader's artwork, packaged with the game as "img/Logodrawing.png"
// and drawn to the size asked for (transparent when the picture is missing).
class Logodrawing : public platform::BitmapData {
public:
    Logodrawing(int width = 1306, int height = 768);
};
