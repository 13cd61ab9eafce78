#pragma once

#include <memory>
#include <utility>

namespace platform {

// A token an object holds so that callbacks it hands out can tell whether it
// still exists, without keeping it alive. A copy gets a token of its own.
class Lifetime {
public:
    Lifetime() = default;
    Lifetime(const Lifetime&) : token(std::make_shared<char>()) {}
    Lifetime& operator=(const Lifetime&) { return *this; }

    // Wraps f so that it does nothing once the owner of this token is gone.
    template <class F>
    auto guard(F f) const
    {
        return [alive = std::weak_ptr<char>(token), f = std::move(f)](auto&&... args) mutable {
            if (!alive.expired())
                f(std::forward<decltype(args)>(args)...);
        };
    }

    // Ends the token early: every guarded callback handed out so far goes quiet.
    void end() { token = std::make_shared<char>(); }

private:
    std::shared_ptr<char> token = std::make_shared<char>();
};

} // namespace platform
