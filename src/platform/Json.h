#pragma once

#include <nlohmann/json.hpp>

#include <string>

namespace platform {

// Object keys keep the order of the file: catalogue order is file order.
using Json = nlohmann::ordered_json;

// Parses JSON text; raises an Error naming `source` when it does not parse.
Json parseJson(const std::string& text, const std::string& source);

// Writes compact JSON the way the game's files expect it: no blanks, numbers
// in the ECMAScript text form, and null for numbers that are not finite.
std::string jsonToText(const Json& value);

} // namespace platform
