#pragma once

#include <memory>
#include <string>

namespace platform {

class EventDispatcher;

// The kinds of event the platform itself sends.
namespace EventType {
inline const std::string mouseDown = "mouseDown";
inline const std::string mouseUp = "mouseUp";
// A full click: press and release over the same object.
inline const std::string click = "click";
// Enter and leave of an object's whole branch; they do not bubble.
inline const std::string pointerEnter = "pointerEnter";
inline const std::string pointerLeave = "pointerLeave";
inline const std::string touchEnter = "touchEnter";
inline const std::string touchLeave = "touchLeave";
inline const std::string mouseWheel = "mouseWheel";
inline const std::string keyDown = "keyDown";
inline const std::string addedToStage = "addedToStage";
inline const std::string resize = "resize";
inline const std::string activate = "activate";
inline const std::string deactivate = "deactivate";
// The player or the system asked the program to close.
inline const std::string exiting = "exiting";
} // namespace EventType

class Event {
public:
    explicit Event(std::string type, bool bubbles = false) : type(std::move(type)), bubbles(bubbles) {}
    virtual ~Event() = default;

    const std::string type;
    const bool bubbles;
    // Where the event was sent, and the object whose listeners run now;
    // both are set only while the event is being dispatched.
    std::shared_ptr<EventDispatcher> target;
    std::shared_ptr<EventDispatcher> currentTarget;

    // Ends the dispatch after the listeners of the current object.
    void stopPropagation() { propagationStopped = true; }
    // Ends the dispatch at once, skipping the current object's later listeners.
    void stopImmediatePropagation() { propagationStopped = immediateStopped = true; }
    void preventDefault() { defaultPrevented = true; }

    bool isPropagationStopped() const { return propagationStopped; }
    bool isImmediatePropagationStopped() const { return immediateStopped; }
    bool isDefaultPrevented() const { return defaultPrevented; }

private:
    bool propagationStopped = false;
    bool immediateStopped = false;
    bool defaultPrevented = false;
};

class MouseEvent : public Event {
public:
    MouseEvent(std::string type, bool bubbles, double stageX, double stageY)
        : Event(std::move(type), bubbles), stageX(stageX), stageY(stageY)
    {
    }

    double stageX;
    double stageY;
    // The pointer in the current target's own coordinates.
    double localX = 0;
    double localY = 0;
    // Wheel steps, positive away from the user.
    int delta = 0;
};

class KeyEvent : public Event {
public:
    KeyEvent(std::string type, int keyCode, int charCode)
        : Event(std::move(type)), keyCode(keyCode), charCode(charCode)
    {
    }

    int keyCode;
    // The character the key typed, 0 for none.
    int charCode;
};

// Key codes the game reads.
namespace KeyCode {
inline constexpr int escape = 27;
inline constexpr int f11 = 122;
// The device Back key.
inline constexpr int back = 0x01000016;
} // namespace KeyCode

} // namespace platform
