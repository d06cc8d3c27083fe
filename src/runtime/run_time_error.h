#pragma once
// The one failure type of the program's computations: a division by zero, an
// invalid argument, an overflow, a bad number text, a file that cannot be read
// or written.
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
    explicit RunTimeError(RunTimeErrorKind kind) : RunTimeError(kind, DefaultText(kind)) {}
    RunTimeErrorKind kind() const { return kind_; }

private:
    static std::string DefaultText(RunTimeErrorKind kind) {
        switch (kind) {
            case RunTimeErrorKind::DivisionByZero:
                return "Division by zero";
            case RunTimeErrorKind::Overflow:
                return "Overflow";
            case RunTimeErrorKind::InvalidArgument:
                return "Invalid procedure call or argument";
            case RunTimeErrorKind::TypeMismatch:
                return "Type mismatch";
            case RunTimeErrorKind::FileError:
                return "File error";
            case RunTimeErrorKind::Other:
                break;
        }
        return "Run-time error";
    }

    RunTimeErrorKind kind_;
};

}  // namespace merivane
