#pragma once
// A source file read as statements, for the structure tests that follow a
// value from one statement to the next: each statement whole, however many
// lines it spans, with the function whose body holds it.

#include <string>
#include <vector>

namespace merivane::testing {

// A function defined in the file: its name (the last part of a qualified
// one) and the names of its parameters.
struct FunctionBody {
    std::string name;
    std::vector<std::string> parameters;
};

// A statement: its code without comments, string literals emptied and
// blanks run together; the line it starts on; the function whose body holds
// it (an index of SourceStatements::functions, or -1); and the function it
// declares, or whose head it is, if any.
struct Statement {
    std::string code;
    int line = 0;
    int function = -1;
    std::string declares;
};

struct SourceStatements {
    std::vector<Statement> statements;
    std::vector<FunctionBody> functions;
};

// The statements of `text`, split at ";" and at the braces of blocks (a
// function's, a lambda's, an "if"'s, a class's), not at those of an
// initializer list.
SourceStatements StatementsOf(const std::string& text);

}  // namespace merivane::testing
