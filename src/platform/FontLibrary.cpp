#include "platform/FontLibrary.h"

#include "platform/Application.h"
#include "platform/Assets.h"
#include "platform/Diagnostics.h"
#include "platform/Error.h"
#include "platform/Json.h"
#include "platform/SdlLibrary.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace platform {

namespace {

struct Face {
    std::string id;
    std::filesystem::path file;
    std::string family;
    bool bold = false;
};

// The alias table of one asset root, read once.
struct Table {
    std::filesystem::path root;
    std::vector<Face> faces;
    // Ids listed with a file that serves no face; the default serves them.
    std::set<std::string> unusable;
};

// Held on the heap and never freed: the open faces must outlive every text
// that was laid out with them.
struct Registry {
    std::map<std::filesystem::path, Table> tables;
    std::map<std::pair<std::filesystem::path, int>, TTF_Font*> open;
};

Registry& registry()
{
    static auto* r = new Registry;
    return *r;
}

TTF_Font* openFace(const std::filesystem::path& file, int size)
{
    auto& open = registry().open;
    const auto key = std::make_pair(file, size);
    if (auto it = open.find(key); it != open.end())
        return it->second;
    TTF_Font* font = TTF_OpenFont(file.string().c_str(), size);
    open.emplace(key, font);
    return font;
}

// Why a listed file serves no face, or none when it opens; an open face
// fills in its family and style.
std::optional<std::string> probe(Face& face, const std::string& file)
{
    const auto path = Assets::pathOf(file);
    if (!path)
        return "names \"" + file + "\", which leads out of the tree";
    std::error_code error;
    if (!std::filesystem::is_regular_file(*path, error))
        return "is missing: " + path->string();
    face.file = *path;
    TTF_Font* opened = openFace(face.file, 12);
    if (!opened)
        return "is not a font: " + path->string() + " (" + TTF_GetError() + ")";
    const char* family = TTF_FontFaceFamilyName(opened);
    const char* style = TTF_FontFaceStyleName(opened);
    face.family = family ? family : "";
    face.bold = style && std::string(style).find("Bold") != std::string::npos;
    return std::nullopt;
}

void readFaces(Table& table)
{
    const std::string where = std::string(FontLibrary::aliasTable) + " in " + table.root.string();
    const auto text = Assets::readText(FontLibrary::aliasTable);
    if (!text)
        throw Error("No font alias table " + where);
    const Json aliases = parseJson(*text, FontLibrary::aliasTable);
    if (!aliases.is_object())
        throw Error(where + " is not an object of font ids and files");
    std::vector<std::pair<std::string, std::string>> unusable; // id, why
    for (const auto& [id, file] : aliases.items()) {
        if (!file.is_string())
            throw Error(std::string("Font file of '") + id + "' is not a text in " + FontLibrary::aliasTable);
        Face face{id, {}, {}, false};
        if (const auto why = probe(face, file.get<std::string>())) {
            unusable.emplace_back(id, *why);
            table.unusable.insert(id);
        } else {
            table.faces.push_back(std::move(face));
        }
    }
    // One face is enough to show every text; none is a game without words.
    if (table.faces.empty()) {
        std::string reasons;
        for (const auto& [id, why] : unusable)
            reasons += (reasons.empty() ? ": '" : "; '") + id + "' " + why;
        throw Error(where + (unusable.empty() ? " lists no font" : " has no usable font") + reasons);
    }
    for (const auto& [id, why] : unusable)
        Diagnostics::reportOnce("Font '" + id + "' of " + FontLibrary::aliasTable + " " + why +
                                "; the default face serves it");
}

const Table& currentTable()
{
    const std::filesystem::path root = Assets::root();
    auto& tables = registry().tables;
    if (auto it = tables.find(root); it != tables.end())
        return it->second;
    Table table{root, {}, {}};
    try {
        readFaces(table);
    } catch (const Error& error) {
        // Without its fonts the game shows no text at all: it cannot go on.
        // The table is kept without faces, so no later layout reads it again.
        table.faces.clear();
        Application::instance().fail(Diagnostics::describe(error));
    }
    return tables.emplace(root, std::move(table)).first->second;
}

} // namespace

void FontLibrary::readTable()
{
    SdlLibrary::fonts();
    currentTable();
}

TTF_Font* FontLibrary::face(const std::string& fontId, bool bold, int size)
{
    SdlLibrary::fonts();
    const Table& table = currentTable();
    if (table.faces.empty())
        return nullptr;
    const Face* chosen = nullptr;
    for (const Face& f : table.faces)
        if (f.id == fontId)
            chosen = &f;
    if (!chosen) {
        if (!fontId.empty() && !table.unusable.contains(fontId))
            Diagnostics::reportOnce("Unknown font id '" + fontId + "' in " + aliasTable + "; the default face serves");
        chosen = &table.faces.front();
    }
    if (bold && !chosen->bold) {
        for (const Face& f : table.faces)
            if (f.bold && f.family == chosen->family) {
                chosen = &f;
                break;
            }
    }
    return openFace(chosen->file, std::max(1, size));
}

} // namespace platform
