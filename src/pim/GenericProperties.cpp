/*
 * Keeps values in one JSON object, where setting a key again replaces its value.
 */
#include "pim/GenericProperties.h"

namespace pim {

void GenericProperties::set(const std::string& key, platform::Json value) { properties[key] = std::move(value); }

platform::Json& GenericProperties::fetch(const std::string& key) { return properties[key]; }

} // namespace pim
