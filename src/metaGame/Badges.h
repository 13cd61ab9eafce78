#pragma once

#include "pim/JSONLoader.h"
#include "platform/Json.h"

#include <functional>

// The medal catalogue "config/badges.json": one entry ("title",
// "description") per medal id, in the order of the file, read once at
// start-up and kept for the whole run.
class Badges : public pim::JSONLoader {
public:
    explicit Badges(std::function<void()> onLoad);

    void processJSON() override;
    void kill();

    static inline platform::Json allItems = platform::Json::object();
    std::function<void()> onLoad;
};
