#pragma once

#include "platform/Json.h"
#include "platform/Lifetime.h"

#include <string>

namespace pim {

// The base of the configuration readers: one packaged JSON file, parsed a
// moment (1 ms) after the load is asked for, then handed to processJSON.
class JSONLoader {
public:
    virtual ~JSONLoader() = default;

    std::string localOverrideFileName;
    platform::Json json;

    void loadJSON();
    void fakeStart();
    // Reads the packaged copy; raises a fatal error when it is missing, not
    // valid JSON or refused by processJSON.
    void fileLoadFail();
    void prepareJSON(platform::Json value);
    virtual void processJSON() {}

protected:
    platform::Lifetime lifetime;
};

} // namespace pim
