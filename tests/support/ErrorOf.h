#pragma once

#include <exception>
#include <functional>
#include <string>

// The message of the error the action raised, or "" when it raised none.
inline std::string errorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const std::exception& error) {
        return error.what();
    }
    return "";
}
