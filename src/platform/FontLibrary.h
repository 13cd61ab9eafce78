#pragma once

#include <filesystem>
#include <string>

typedef struct _TTF_Font TTF_Font;

namespace platform {

// The font faces of the asset tree. Font ids resolve to files through the
// alias table "fonts/fonts.json" (id -> file), so no code names a file. The
// bold flag picks the bold face of the same family from the table.
class FontLibrary {
public:
    FontLibrary() = delete;

    static constexpr const char* aliasTable = "fonts/fonts.json";

    // The face for an id at a whole pixel size; the first usable face of the
    // table serves an empty or unknown id and one whose file is missing or
    // no font (reported once). A table that is missing, broken or without a
    // usable face ends the program (Application::fail); the face is then
    // null. Faces stay open for the life of the program.
    static TTF_Font* face(const std::string& fontId, bool bold, int size);
    // Reads the alias table now instead of at the first text.
    static void readTable();
};

} // namespace platform
