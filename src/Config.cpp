/*
 * Fills the static settings of Config from a JSON file and can put them back to their built-in
 * values. One table ties keys to typed pointers at the static variables, and loading, the snapshot
 * of the defaults and the restore all walk it. The snapshot is copied during static initialisation
 * and matched to the table by position. Loading checks a value's kind before storing it, so a bad
 * entry costs only itself, and then runs the onLoad callback once, even when the JSON was not an
 * object.
 */
#include "Config.h"

#include "platform/Diagnostics.h"
#include "platform/NumberText.h"

#include <variant>

namespace {

using Json = platform::Json;
using Setting = std::variant<bool*, double*, std::int32_t*, std::string*, Config::Strings*>;

// The pointer's type doubles as the setting's kind: it selects the check in assign and the type
// read back in restoreDefaults. The targets are static variables, so the pointers hold for the
// whole run.
struct Entry {
    const char* key;
    Setting setting;
};

// Every setting by its key, in the order of the packaged file.
const std::vector<Entry>& settings()
{
    // Built on first use, so it is ready when currentValues asks for it during static
    // initialisation. A setting without a row here is neither loaded from the file nor restored.
    static const std::vector<Entry> table = {
        {"publicBuild", &Config::publicBuild},
        {"AllowDebugKeys", &Config::AllowDebugKeys},
        {"AchievementOrbitDistance", &Config::AchievementOrbitDistance},
        {"AchievementMouseOverDistance", &Config::AchievementMouseOverDistance},
        {"SnipeOnscreenTime", &Config::SnipeOnscreenTime},
        {"SnipeFadeOutTime", &Config::SnipeFadeOutTime},
        {"SnipeBounceInTime", &Config::SnipeBounceInTime},
        {"AutoHotspotPlacementOffset", &Config::AutoHotspotPlacementOffset},
        {"UIDistanceFromScreenEdge", &Config::UIDistanceFromScreenEdge},
        {"UIStatBottleSpacing", &Config::UIStatBottleSpacing},
        {"BroodlingJars", &Config::BroodlingJars},
        {"AdultJars", &Config::AdultJars},
        {"AdditionalStatBoardItems", &Config::AdditionalStatBoardItems},
        {"CoinLabels", &Config::CoinLabels},
        {"PublicStartingVenue", &Config::PublicStartingVenue},
        {"NonPublicStartingVenue", &Config::NonPublicStartingVenue},
        {"BackdropZoomFactor", &Config::BackdropZoomFactor},
        {"ShowStatBoardOnCreaturePress", &Config::ShowStatBoardOnCreaturePress},
        {"ShowStatBoardHUDPress", &Config::ShowStatBoardHUDPress},
        {"AlwaysShowBasicHUD", &Config::AlwaysShowBasicHUD},
        {"HideInventory", &Config::HideInventory},
        {"ShowHudOnIntro", &Config::ShowHudOnIntro},
        {"VeskSoundEnabled", &Config::VeskSoundEnabled},
        {"KeyboardControlResponses", &Config::KeyboardControlResponses},
        {"SnipeDelay", &Config::SnipeDelay},
        {"DiceOnScreenTime", &Config::DiceOnScreenTime},
        {"CoinDelay", &Config::CoinDelay},
        {"DefaultFontSize", &Config::DefaultFontSize},
        {"SmallScreenFontSize", &Config::SmallScreenFontSize},
        {"SmartScreenSizing", &Config::SmartScreenSizing},
        {"VeskMusicEnabled", &Config::VeskMusicEnabled},
        {"VeskPlayListEnabled", &Config::VeskPlayListEnabled},
        {"AutomaticSceneMusic", &Config::AutomaticSceneMusic},
        {"IntroRemoveTopLeftBoard", &Config::IntroRemoveTopLeftBoard},
        {"CoinReHideDelay", &Config::CoinReHideDelay},
        {"DialogueSlideSpeed", &Config::DialogueSlideSpeed},
        {"ShowMaxedSnipes", &Config::ShowMaxedSnipes},
        {"Show404s", &Config::Show404s},
        {"ShowCoinsOnElder", &Config::ShowCoinsOnElder},
        {"SnipeableAttributes", &Config::SnipeableAttributes},
        {"IntroLifeStage", &Config::IntroLifeStage},
        {"ElderLifeStage", &Config::ElderLifeStage},
    };
    return table;
}

// Stores a value of the setting's kind; answers the kind it wanted otherwise.
const char* assign(const Setting& setting, const Json& value)
{
    // Answers null once the value is stored, or a string literal that processJSON puts into its
    // message. A refused value leaves the setting untouched.
    struct Visitor {
        const Json& value;
        const char* operator()(bool* flag) const
        {
            // No conversion from other kinds: 1 or the text "true" is refused.
            if (!value.is_boolean())
                return "true or false";
            *flag = value.get<bool>();
            return nullptr;
        }
        const char* operator()(double* number) const
        {
            if (!value.is_number())
                return "a number";
            *number = value.get<double>();
            return nullptr;
        }
        const char* operator()(std::int32_t* integer) const
        {
            // Fractional numbers pass this check too; the value is read as a double and toInt32
            // settles which integer is stored.
            if (!value.is_number())
                return "a number";
            *integer = platform::toInt32(value.get<double>());
            return nullptr;
        }
        const char* operator()(std::string* text) const
        {
            if (!value.is_string())
                return "a text";
            *text = value.get<std::string>();
            return nullptr;
        }
        const char* operator()(Config::Strings* list) const
        {
            if (!value.is_array())
                return "a list of texts";
            // Collected aside so that a wrong element halfway leaves the old list whole: for
            // CoinLabels, ["Bravery", 5] is refused at the 5 and the previous labels stay. An
            // empty array is accepted and empties the list.
            Config::Strings texts;
            for (const auto& element : value) {
                if (!element.is_string())
                    return "a list of texts";
                texts.push_back(element.get<std::string>());
            }
            *list = std::move(texts);
            return nullptr;
        }
    };
    return std::visit(Visitor{value}, setting);
}

// The built-in defaults, taken before anything can change a setting.
using Value = std::variant<bool, double, std::int32_t, std::string, Config::Strings>;

std::vector<Value> currentValues()
{
    std::vector<Value> values;
    // Copies the values in table order, so slot i belongs to row i of settings(). The dereferenced
    // pointer has the setting's own type, which selects the matching alternative of Value.
    for (const auto& entry : settings())
        std::visit([&](auto* setting) { values.emplace_back(*setting); }, entry.setting);
    return values;
}

// The inline statics of Config are defined in the header included above, so they hold their
// defaults before this copy is made.
const std::vector<Value> builtInDefaults = currentValues();

} // namespace

// Needs the snapshot, so it must not run during the static initialisation of another source file.
void Config::restoreDefaults()
{
    const auto& table = settings();
    // The shared index is the only link between row and default. std::get throws if the kinds
    // differ, so Value needs an alternative for each type that Setting points to.
    for (std::size_t i = 0; i < table.size(); ++i)
        std::visit([&](auto* setting) { *setting = std::get<std::remove_reference_t<decltype(*setting)>>(builtInDefaults[i]); },
                   table[i].setting);
}

Config::Config(std::function<void()> onLoad) : onLoad(std::move(onLoad))
{
    // Set before loadJSON because processJSON names the file in its messages; the callback is
    // already in its member for the same reason.
    localOverrideFileName = "config/config.json";
    loadJSON();
}

void Config::processJSON()
{
    if (json.is_object()) {
        for (const auto& [key, value] : json.items()) {
            // A key that matches no row is passed over without a message.
            for (const auto& entry : settings()) {
                if (key != entry.key)
                    continue;
                // A value of the wrong kind keeps the setting as it was; the
                // game still starts, and the log names the key.
                if (const char* wanted = assign(entry.setting, value))
                    platform::Diagnostics::report(localOverrideFileName + ": the setting \"" + key + "\" should be " +
                                                  wanted + "; it keeps its value");
            }
        }
    } else {
        platform::Diagnostics::report(localOverrideFileName + ": expected one JSON object; every setting keeps its value");
    }
    // Moved out and then cleared, since a moved-from function has no specified state; a second
    // call therefore finds nothing to run. The local copy also lets the callback destroy this
    // object, as no member is touched after it.
    if (auto done = std::move(onLoad)) {
        onLoad = nullptr;
        done();
    }
}
