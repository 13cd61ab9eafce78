#pragma once

#include "pim/SaveFile.h"
#include "platform/Geometry.h"

#include <functional>

// The player's device settings, kept in "tavSettings.txt": seven lines.
class LocalSaveData : public pim::SaveFile {
public:
    LocalSaveData();
    ~LocalSaveData() override;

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
