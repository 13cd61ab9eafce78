#pragma once

#include "platform/Event.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// Keeps listeners by event kind and runs them in the order they were added.
// A listener lives inside the object it listens on, so it never keeps that
// object alive; one that must reach another object captures it weakly.
class EventDispatcher : public std::enable_shared_from_this<EventDispatcher> {
public:
    using Listener = std::function<void(Event&)>;
    using ListenerId = std::uint64_t;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher() = default;

    ListenerId addEventListener(const std::string& type, Listener listener);
    void removeEventListener(ListenerId id);
    void removeAllEventListeners();

    // Sends the event to this object and, when it bubbles, to each object
    // further up. The path is fixed when the dispatch starts; a listener
    // removed before its turn does not run. An error a listener raises ends
    // the whole dispatch; the caller's handler boundary reports it.
    void dispatchEvent(Event& event);

protected:
    // The next object up a bubbling path.
    virtual EventDispatcher* propagationParent() const { return nullptr; }
    // Called on each object of the path before its listeners run.
    virtual void enterDispatch(Event&) {}

private:
    struct Entry {
        ListenerId id;
        std::string type;
        Listener listener;
        bool removed = false;
    };

    void runListeners(Event& event);

    std::vector<std::shared_ptr<Entry>> entries;
    static inline ListenerId nextId = 1;
};

} // namespace platform
