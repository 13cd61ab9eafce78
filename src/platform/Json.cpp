/*
 * Reads and writes JSON on top of nlohmann's library. Reading turns each parse failure into an
 * Error that names the source; writing walks the value itself so that it controls how
 * floating-point numbers look, and leaves escaping and the other scalars to the library.
 */
#include "platform/Json.h"

#include "platform/Error.h"
#include "platform/NumberText.h"

namespace platform {

namespace {

// Deeper nesting than any of the game's files could only be garbage, and
// writing it back would exhaust the stack.
constexpr int deepestNesting = 256;

} // namespace

Json parseJson(const std::string& text, const std::string& source)
{
    try {
        return Json::parse(text, [](int depth, Json::parse_event_t, Json&) {
            // Throws instead of returning false, which would make the parser drop the value
            // silently and carry on.
            if (depth > deepestNesting)
                throw Error("nested deeper than " + std::to_string(deepestNesting) + " levels");
            return true;
        });
    } catch (const Error& error) {
        throw Error(source + " is not valid JSON: " + error.what());
    } catch (const Json::exception& error) {
        throw Error(source + " is not valid JSON: " + error.what());
    }
}

namespace {

// Appends to one string and calls itself for each member or element, so stack use grows with the
// nesting of the value.
void write(const Json& value, std::string& out)
{
    switch (value.type()) {
    case Json::value_t::object: {
        out += '{';
        bool first = true;
        for (const auto& [key, member] : value.items()) {
            if (!first)
                out += ',';
            first = false;
            // Dumping the key as a JSON string adds quotes and escapes. The replace handler
            // substitutes invalid UTF-8, where the default would throw.
            out += Json(key).dump(-1, ' ', false, Json::error_handler_t::replace);
            out += ':';
            write(member, out);
        }
        out += '}';
        break;
    }
    case Json::value_t::array: {
        out += '[';
        for (std::size_t i = 0; i < value.size(); ++i) {
            if (i)
                out += ',';
            write(value[i], out);
        }
        out += ']';
        break;
    }
    case Json::value_t::number_float: {
        const double number = value.get<double>();
        // A float of 1.0 comes out as 1, where the library's own dump would write 1.0.
        out += std::isfinite(number) ? numberToText(number) : "null";
        break;
    }
    default:
        out += value.dump(-1, ' ', false, Json::error_handler_t::replace);
    }
}

} // namespace

std::string jsonToText(const Json& value)
{
    std::string out;
    write(value, out);
    return out;
}

} // namespace platform
