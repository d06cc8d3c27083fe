#pragma once
// The one failure type of the program: what the original run-time would have
// raised (division by zero, invalid argument, overflow, a bad number text).
// Routines with an error handler contain it statement by statement; see
// statement_guard.h.

#include <stdexcept>
#include <string>

namespace merivane {

enum class RunTimeErrorKind {
    DivisionByZero,   // x / 0 with x != 0
    Overflow,         // 0 / 0, a result or a number text beyond double range
    InvalidArgument,  // square root of a negative, and the like
    TypeMismatch,     // a text that must be a number and is not
    FileError,        // a file that cannot be opened, read or written
    Other,
};

class RunTimeError : public std::runtime_error {
public:
    RunTimeError(RunTimeErrorKind kind, const std::string& what)
        : std::runtime_error(what), kind_(kind) {}
    RunTimeErrorKind kind() const { return kind_; }

private:
    RunTimeErrorKind kind_;
};

}  // namespace merivane
