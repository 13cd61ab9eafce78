#include "pim/JSONLoader.h"

#include "platform/Assets.h"
#include "platform/Error.h"
#include "platform/EventLoop.h"

namespace pim {

void JSONLoader::loadJSON()
{
    platform::EventLoop::instance().delay(1, lifetime.guard([this] { fakeStart(); }));
}

void JSONLoader::fakeStart() { fileLoadFail(); }

void JSONLoader::fileLoadFail()
{
    const auto text = platform::Assets::readText(localOverrideFileName);
    if (!text)
        throw platform::Error("Missing packaged file: " + localOverrideFileName);
    prepareJSON(platform::parseJson(*text, localOverrideFileName));
}

void JSONLoader::prepareJSON(platform::Json value)
{
    json = std::move(value);
    processJSON();
}

} // namespace pim
