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

std::vector<Face> readFaces(const std::filesystem::path& root)
{
    std::vector<Face> faces;
    const auto text = Assets::readText(FontLibrary::aliasTable);
    if (!text)
        throw Error(std::string("No font alias table ") + FontLibrary::aliasTable + " in " + root.string());
    const Json aliases = parseJson(*text, FontLibrary::aliasTable);
    for (const auto& [id, file] : aliases.items()) {
        if (!file.is_string())
            throw Error(std::string("Font file of '") + id + "' is not a text in " + FontLibrary::aliasTable);
        const auto path = Assets::pathOf(file.get<std::string>());
        if (!path)
            continue;
        Face face{id, *path, {}, false};
        if (TTF_Font* probe = openFace(face.file, 12)) {
            const char* family = TTF_FontFaceFamilyName(probe);
            const char* style = TTF_FontFaceStyleName(probe);
            face.family = family ? family : "";
            face.bold = style && std::string(style).find("Bold") != std::string::npos;
        } else {
            Diagnostics::reportOnce("Font '" + id + "' of " + FontLibrary::aliasTable + " does not open: " + face.file.string());
        }
        faces.push_back(std::move(face));
    }
    return faces;
}

const Table& currentTable()
{
    const std::filesystem::path root = Assets::root();
    auto& tables = registry().tables;
    if (auto it = tables.find(root); it != tables.end())
        return it->second;
    Table table{root, {}};
    try {
        table.faces = readFaces(root);
    } catch (const Error& error) {
        // Without its fonts the game shows no text at all: it cannot go on.
        // The table is kept without faces, so no later layout reads it again.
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
        if (!fontId.empty())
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
