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

// An error the program cannot go on after: a part of the asset tree it needs
// is missing, or a data file of it is broken. The loop reports it and ends
// the program.
class FatalError : public Error {
public:
    using Error::Error;
    // The same error, keeping its place.
    explicit FatalError(const Error& error) : Error(error.what()) { where = error.where; }
};

// A stored file that is there but whose bytes could not be read (a refused
// open, an I/O error, no free descriptor): what it holds is unknown, not absent.
class UnreadFile : public Error {
public:
    using Error::Error;
};

} // namespace platform
