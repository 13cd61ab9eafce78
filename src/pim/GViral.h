/*
 * Gives callers a posting interface whose service calls do nothing, plus one shared slot for a
 * postponed call.
 */
#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {
class BitmapData;
}

namespace pim {

// Social posting. No service is connected; only the waiting-call slot works.
class GViral {
public:
    GViral() = delete;

    static void init() {}
    static void facebookAuthenticate() {}
    static void inviteFBFriend(const std::string&) {}
    static void postTweet(const std::string&) {}
    static void postToFacebookWall(const std::string&) {}
    static void postFacebookImage(const std::string&, const std::shared_ptr<platform::BitmapData>&) {}

    static void executePending();
    static void removePending();

    // One slot only: a new call overwrites the waiting one. executePending passes on just
    // pendingArgument; pendingBitmap is dropped with the rest.
    static inline std::function<void(const std::string&)> pendingFunction;
    static inline std::string pendingArgument;
    static inline std::shared_ptr<platform::BitmapData> pendingBitmap;
};

} // namespace pim
