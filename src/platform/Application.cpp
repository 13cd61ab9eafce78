#include "platform/Application.h"

#include "platform/Diagnostics.h"
#include "platform/EventLoop.h"

namespace platform {

Application& Application::instance()
{
    // Held by a shared pointer so that events can name it as their target.
    // Never destroyed: objects held by statics stop listening from their
    // destructors at exit.
    static const auto* const app = [] {
        auto* made = new std::shared_ptr<Application>(new Application);
        EventLoop::instance().addResetHook([raw = made->get()] { raw->reset(); });
        return made;
    }();
    return **app;
}

void Application::reset()
{
    removeAllEventListeners();
    exitWanted = false;
    failed.reset();
}

void Application::fail(const std::string& reason)
{
    Diagnostics::report(reason);
    if (!failed)
        failed = reason;
    exitWanted = true;
}

bool Application::keyDown(int keyCode, int charCode)
{
    KeyEvent event(EventType::keyDown, keyCode, charCode);
    dispatchEvent(event);
    return !event.isPropagationStopped();
}

void Application::activate()
{
    Event event(EventType::activate);
    dispatchEvent(event);
}

void Application::deactivate()
{
    Event event(EventType::deactivate);
    dispatchEvent(event);
}

void Application::closeRequested()
{
    EventLoop::dispatch([this] {
        Event event(EventType::exiting);
        dispatchEvent(event);
    });
    exit();
}

} // namespace platform
