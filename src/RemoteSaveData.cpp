#include "RemoteSaveData.h"

#include "Config.h"
#include "creature/Creature.h"
#include "inventory/Item.h"
#include "pim/Assert.h"
#include "pim/GCenter.h"
#include "pim/SteamWorks.h"
#include "platform/Diagnostics.h"
#include "platform/Error.h"
#include "platform/NumberText.h"

#include <algorithm>
#include <array>
#include <optional>
#include <type_traits>
#include <utility>
#include <variant>

using platform::Json;

namespace {

const std::string fileName = "tavCloudSave.txt";

using Texts = std::vector<std::string>;
using FieldRef = std::variant<std::string*, Texts*, Json*, std::int32_t*>;

struct Field {
    const char* key;
    FieldRef value;
};

// The persisted fields. A field added here is written and read back with no
// further change.
const std::array<Field, 8> fields{{
    {"message", &RemoteSaveData::message},
    {"achievements", &RemoteSaveData::achievements},
    {"scene", &RemoteSaveData::scene},
    {"monsterStats", &RemoteSaveData::monsterStats},
    {"adventureBoardList", &RemoteSaveData::adventureBoardList},
    {"numberOfGamesPlayed", &RemoteSaveData::numberOfGamesPlayed},
    {"numberOfGamesFinished", &RemoteSaveData::numberOfGamesFinished},
    {"currentPlayList", &RemoteSaveData::currentPlayList},
}};

RemoteSaveData& instance()
{
    pim::Assert::isTrue(RemoteSaveData::selfRef != nullptr, fileName + ": the progress record is not created yet");
    return *RemoteSaveData::selfRef;
}

std::string toText(const FieldRef& field)
{
    return std::visit(
        [](const auto* value) {
            if constexpr (std::is_same_v<decltype(value), const Json*>)
                return platform::jsonToText(*value);
            else
                return platform::jsonToText(Json(*value));
        },
        field);
}

// A value of another kind than its field's. The game never writes one to a
// text or a counter, so those keep their value and the load goes on; a list
// or the creature that cannot be read fails the load.
struct Mismatch {
    const char* wanted = nullptr;
    bool failsTheLoad = false;
};

Mismatch assign(const FieldRef& field, Json& value)
{
    struct Visitor {
        Json& value;
        Mismatch operator()(std::string* text) const
        {
            if (!value.is_string())
                return {"a text", false};
            *text = value.get<std::string>();
            return {};
        }
        Mismatch operator()(std::int32_t* counter) const
        {
            if (!value.is_number())
                return {"a number", false};
            *counter = platform::toInt32(value.get<double>());
            return {};
        }
        Mismatch operator()(Texts* list) const
        {
            if (!value.is_array() || !std::all_of(value.begin(), value.end(), [](const Json& e) { return e.is_string(); }))
                return {"a list of texts", true};
            *list = value.get<Texts>();
            return {};
        }
        Mismatch operator()(Json* object) const
        {
            if (!value.is_object())
                return {"an object", true};
            *object = std::move(value);
            return {};
        }
    };
    return std::visit(Visitor{value}, field);
}

struct Outcome {
    // Why the load failed, if it did.
    std::optional<std::string> failure;
    // Whether a field kept its value because the file held another kind.
    bool dropped = false;
};

// Assigns the fields that the text names, in file order, and stops at the
// first that cannot be read.
Outcome readRecord(const std::string& text)
{
    Json record;
    try {
        record = platform::parseJson(text, fileName);
    } catch (const platform::Error& error) {
        return {error.what()};
    }
    if (!record.is_object())
        return {fileName + ": expected one JSON object"};
    Outcome outcome;
    for (auto& [key, value] : record.items()) {
        const auto field = std::find_if(fields.begin(), fields.end(), [&](const Field& f) { return key == f.key; });
        if (field == fields.end())
            continue;
        const Mismatch mismatch = assign(field->value, value);
        if (!mismatch.wanted)
            continue;
        const std::string problem = fileName + ": the field \"" + key + "\" should be " + mismatch.wanted;
        if (mismatch.failsTheLoad)
            return {problem};
        platform::Diagnostics::report(problem + "; it keeps its value");
        outcome.dropped = true;
    }
    return outcome;
}

// The next write would lose what the file held: its bytes go aside first,
// under a name no earlier copy uses.
void keepTheBytes(RemoteSaveData& record, const std::string& why, const std::string& then)
{
    if (const auto copy = record.keepCopy())
        platform::Diagnostics::report(why + "; its bytes are kept in " + copy->string() + then);
    else
        platform::Diagnostics::report(why + "; its bytes could not be kept, so it is not replaced");
}

} // namespace

RemoteSaveData::RemoteSaveData() : SaveFile(fileName)
{
    message = "Hello!";
    achievements.clear();
    scene = Config::PublicStartingVenue;
    monsterStats = Json::object();
    adventureBoardList.clear();
    numberOfGamesPlayed = 0;
    numberOfGamesFinished = 0;
    currentPlayList.clear();
    selfRef = this;
}

RemoteSaveData::~RemoteSaveData()
{
    if (selfRef == this)
        selfRef = nullptr;
}

void RemoteSaveData::loadData(std::function<void(bool)> onComplete)
{
    auto& record = instance();
    record.onComplete = std::move(onComplete);
    record.load([&record](bool found) { record.processData(found); });
}

void RemoteSaveData::saveData()
{
    auto& record = instance();
    generateJson();
    record.save(jsonString);
}

void RemoteSaveData::generateJson()
{
    std::string text = "{";
    for (const auto& [key, value] : fields) {
        if (text.size() > 1)
            text += ',';
        text += '"' + std::string(key) + "\":" + toText(value);
    }
    jsonString = text + '}';
}

void RemoteSaveData::gainAchievement(const std::string& id) { achievements.push_back(id); }

void RemoteSaveData::resetAchievements() { achievements.clear(); }

void RemoteSaveData::clearMonsterData()
{
    monsterStats = Json::object();
    scene = Config::PublicStartingVenue;
    adventureBoardList.clear();
}

void RemoteSaveData::countOne(std::int32_t& counter) { counter = platform::toInt32(counter + 1.0); }

void RemoteSaveData::storeMonsterData(Creature& creature)
{
    if (creature.fetch("LifeStage") == 0)
        return;
    // The stats come sorted and each once: taken over in that order without
    // a look-up, the copy costs one step per stat, however many a file held.
    monsterStats["properties"] = Json::object_t(creature.properties.begin(), creature.properties.end());
    if (creature.itemsGiven) {
        Json items = Json::array();
        for (const auto& item : creature.ownedItems)
            items.push_back(item->strictName);
        monsterStats["items"] = std::move(items);
    }
    if (const auto* parts = creature.artParts())
        monsterStats["creatureArt"] = *parts;
}

void RemoteSaveData::processData(bool found)
{
    bool result = false;
    if (found) {
        const auto outcome = readRecord(*data);
        if (outcome.failure) {
            keepTheBytes(*this, *outcome.failure, " and the file is rewritten from the values held");
            saveData();
        } else {
            result = true;
            if (outcome.dropped)
                keepTheBytes(*this, fileName + ": a field was dropped", "");
        }
    }
    for (const auto& id : achievements) {
        pim::SteamWorks::setAchievement(id);
        pim::GCenter::sendAchievement(id);
    }
    if (auto done = std::exchange(onComplete, nullptr))
        done(result);
}
