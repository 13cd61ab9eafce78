/*
 * Reads a text file in a task posted to the event loop, which then calls one of two callbacks.
 */
#include "platform/TextLoader.h"

#include "platform/Assets.h"

namespace platform {

EventLoop::TimerId TextLoader::load(const std::string& relativePath, OnText onText, OnError onError)
{
    // The task owns its path and callbacks, so the caller's arguments need not outlive load().
    return EventLoop::instance().post([relativePath, onText = std::move(onText), onError = std::move(onError)] {
        const auto path = Assets::fileIn(Assets::applicationFolder(), relativePath);
        if (!path)
            onError(relativePath + " leads out of " + Assets::applicationFolder().string());
        else if (auto text = readFile(*path))
            onText(*text);
        else
            onError("Could not read " + path->string());
    });
}

} // namespace platform
