#pragma once

#include "pim/SaveFile.h"
#include "platform/Geometry.h"

#include <functional>

// The player's device settings, kept in "tavSettings.txt": seven lines
// (sound volume, music volume, the window's x, y, width and height, and "1"
// or "0" for full screen). The bounds are stored as read; a volume is kept
// inside 0 to 1, and one that is no number reads as its default.
class LocalSaveData : public pim::SaveFile {
public:
    LocalSaveData();
    ~LocalSaveData() override;

    // Calls back, before returning, with whether a seven-line file was read.
    static void loadData(std::function<void(bool)> onComplete);
    static void saveData();
    void processData(bool found);

    static inline double soundVol = 0.75;
    static inline double musicVol = 0.75;
    static inline platform::Rectangle bounds;
    static inline bool fullScreen = true;
    static inline LocalSaveData* selfRef = nullptr;

    std::function<void(bool)> onComplete;
};
