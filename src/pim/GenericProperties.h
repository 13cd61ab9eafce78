#pragma once

#include "platform/Json.h"

#include <string>

namespace pim {

// A string-keyed bag of values of any kind.
class GenericProperties {
public:
    virtual ~GenericProperties() = default;

    void set(const std::string& key, platform::Json value);
    // A key never set is stored as null first, so it is present afterwards.
    platform::Json& fetch(const std::string& key);

    platform::Json properties = platform::Json::object();
};

} // namespace pim
