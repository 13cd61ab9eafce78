/*
 * Loads a packaged JSON file in a chain from loadJSON through fakeStart and fileLoadFail to
 * prepareJSON, which stores the value before processJSON reads it.
 */
#include "pim/JSONLoader.h"

#include "platform/Assets.h"
#include "platform/Error.h"
#include "platform/EventLoop.h"

namespace pim {

void JSONLoader::loadJSON()
{
    // The guard ties the delayed call to this loader's lifetime.
    platform::EventLoop::instance().delay(1, lifetime.guard([this] { fakeStart(); }));
}

void JSONLoader::fakeStart() { fileLoadFail(); }

void JSONLoader::fileLoadFail()
{
    const auto text = platform::Assets::readText(localOverrideFileName);
    if (!text)
        throw platform::FatalError("Missing packaged file: " + localOverrideFileName);
    // The load chain waits for this file: without it the game cannot go on.
    try {
        prepareJSON(platform::parseJson(*text, localOverrideFileName));
    } catch (const platform::FatalError&) {
        // An error that is already fatal passes unchanged; others are made fatal below.
        throw;
    } catch (const platform::Error& error) {
        throw platform::FatalError(error);
    }
}

void JSONLoader::prepareJSON(platform::Json value)
{
    json = std::move(value);
    processJSON();
}

} // namespace pim
