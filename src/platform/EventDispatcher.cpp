/*
 * Stores listeners and delivers events along a path collected before the first listener runs. Two
 * copies make changes during a dispatch harmless to the iteration: the path holds strong
 * references to its objects, and each object runs from a snapshot of its matching entries. Removal
 * therefore has to mark an entry as well as erase it.
 */
#include "platform/EventDispatcher.h"

namespace platform {

EventDispatcher::ListenerId EventDispatcher::addEventListener(const std::string& type, Listener listener)
{
    // Ids are drawn from one counter for all dispatchers, so an id passed to the wrong object
    // matches nothing there.
    const ListenerId id = nextId++;
    entries.push_back(std::make_shared<Entry>(Entry{id, type, std::move(listener)}));
    return id;
}

void EventDispatcher::removeEventListener(ListenerId id)
{
    std::erase_if(entries, [id](const std::shared_ptr<Entry>& e) {
        if (e->id != id)
            return false;
        // A snapshot being run may still hold this entry; the mark is what makes it skip the
        // listener.
        e->removed = true;
        return true;
    });
}

void EventDispatcher::removeAllEventListeners()
{
    for (auto& e : entries)
        e->removed = true;
    entries.clear();
}

void EventDispatcher::dispatchEvent(Event& event)
{
    // Strong references for the whole dispatch: a listener may detach or
    // drop any object of the path, this one included.
    std::vector<std::shared_ptr<EventDispatcher>> path;
    std::shared_ptr<EventDispatcher> self = weak_from_this().lock();
    event.target = self;
    // An object not owned by a shared_ptr, or already being destroyed, runs just its own
    // listeners, with no target set and no bubbling.
    if (!self) {
        runListeners(event);
        event.target.reset();
        return;
    }
    path.push_back(self);
    if (event.bubbles) {
        for (EventDispatcher* up = propagationParent(); up; up = up->propagationParent()) {
            auto strong = up->weak_from_this().lock();
            if (!strong)
                break;
            path.push_back(std::move(strong));
        }
    }
    for (auto& node : path) {
        event.currentTarget = node;
        node->enterDispatch(event);
        node->runListeners(event);
        // Checked after the object's listeners have run, so stopPropagation lets the rest of them
        // finish. stopImmediatePropagation sets this flag too and ends the path here as well.
        if (event.isPropagationStopped())
            break;
    }
    // An event kept after its dispatch must not keep the objects alive.
    event.currentTarget.reset();
    event.target.reset();
}

void EventDispatcher::runListeners(Event& event)
{
    // A listener may add others and so reallocate `entries`. Those added now wait for the next
    // dispatch.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& e : entries)
        if (e->type == event.type)
            snapshot.push_back(e);
    for (const auto& e : snapshot) {
        if (e->removed)
            continue;
        e->listener(event);
        if (event.isImmediatePropagationStopped())
            break;
    }
}

} // namespace platform
