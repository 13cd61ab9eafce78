#pragma once

#include <stdexcept>
#include <string>

namespace platform {

// The error every broken invariant raises. `where` is filled in on the way out
// by code that knows the data being read (a script file and line, a JSON key),
// so the report can point at it while the message itself stays as raised.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;

    std::string where;
};

} // namespace platform
