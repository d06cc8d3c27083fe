/*
 * Splits C++ source into statements for the structure tests. StatementsOf walks the text from
 * CodeOnly with a stack of open braces: a semicolon outside parentheses and initializer lists ends
 * a statement, and a brace that OpensABlock ends its head as one. When FunctionHead finds that the
 * head defines a function, the statements inside its braces carry that function's index until the
 * matching brace closes.
 */
#include "support/source_statements.h"

#include <cctype>
#include <optional>
#include <regex>
#include <set>

#include "support/source_tree.h"

namespace merivane::testing {

namespace {

bool IsWordCharacter(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The code with the contents of string and character literals blanked, so
// that a brace or a semicolon in a text splits nothing, and preprocessor
// lines blanked.
std::string CodeOnly(const std::string& text) {
    // Comments go first, so a quote or '#' inside one opens nothing; line breaks survive both
    // passes, so statement lines match the file's.
    std::string code = WithoutComments(text);
    char quote = 0;
    bool lineStart = true, directive = false;
    for (std::size_t k = 0; k < code.size(); ++k) {
        char& c = code[k];
        if (c == '\n') {
            lineStart = true;
            directive = false;
            continue;
        }
        if (quote != 0) {
            // An escape is blanked with the character after it, so an escaped quote does not close
            // the literal; the quotes themselves are kept.
            if (c == '\\' && k + 1 < code.size() && code[k + 1] != '\n') {
                c = ' ';
                code[++k] = ' ';
            } else if (c == quote) {
                quote = 0;
            } else {
                c = ' ';
            }
            continue;
        }
        // A '#' with only blanks before it on its line starts a directive, which is blanked up to
        // the line break.
        if (lineStart && c == '#') {
            directive = true;
        }
        if (!std::isspace(static_cast<unsigned char>(c))) {
            lineStart = false;
        }
        if (directive) {
            c = ' ';
        } else if (c == '"') {
            quote = c;
        } else if (c == '\'' && !(k > 0 && IsWordCharacter(code[k - 1]))) {
            quote = c;
        }
    }
    return code;
}

// Drops the outer blanks and turns each inner run of blanks into one space: "  int\n  f( x ) "
// gives "int f( x )".
std::string Collapsed(const std::string& piece) {
    std::string out;
    bool blank = false;
    for (char c : piece) {
        if (std::isspace(static_cast<unsigned char>(c))) {
            blank = !out.empty();
        } else {
            if (blank) {
                out += ' ';
            }
            blank = false;
            out += c;
        }
    }
    return out;
}

// The function a head declares or defines ("int f(double x) const"), or
// none: a call, a control statement, a lambda's or a class's head.
std::optional<FunctionBody> FunctionHead(const std::string& head) {
    static const std::set<std::string> kNotFunctions = {
        "if",      "for",           "while", "switch", "catch", "return",   "sizeof",   "decltype",
        "alignof", "static_assert", "new",   "delete", "throw", "noexcept", "operator", "Attempt"};
    const std::size_t open = head.find('(');
    if (open == std::string::npos) {
        return std::nullopt;
    }
    // The name is the word just before the first '(': in "int f (double x)" it is "f".
    std::size_t end = open;
    while (end > 0 && head[end - 1] == ' ') {
        --end;
    }
    std::size_t begin = end;
    while (begin > 0 && IsWordCharacter(head[begin - 1])) {
        --begin;
    }
    const std::string name = head.substr(begin, end - begin);
    const std::string before = head.substr(0, begin);
    // A head with nothing before the name ("f(x)"), or with an operator, bracket, comma, "->" or
    // "return " before it ("y = f(x)"), is a call rather than a declaration.
    if (name.empty() || std::isdigit(static_cast<unsigned char>(name[0])) ||
        kNotFunctions.count(name) > 0 || Collapsed(before).empty() ||
        before.find_first_of("=([{,!?.") != std::string::npos ||
        before.find("->") != std::string::npos || before.find("return ") != std::string::npos) {
        return std::nullopt;
    }
    // The parameters, to the parenthesis that closes the list.
    int depth = 0;
    std::size_t close = open;
    for (; close < head.size(); ++close) {
        depth += head[close] == '(' ? 1 : head[close] == ')' ? -1 : 0;
        if (depth == 0) {
            break;
        }
    }
    if (close >= head.size()) {
        return std::nullopt;
    }
    static const std::regex kTail(
        R"(^\s*((const|override|noexcept|final|mutable|= *default|= *delete|= *0)\s*)*(->.*)?(:.*)?$)");
    // Only qualifiers, a trailing return type and a ':' part such as an initializer list may
    // follow the list: "int f(int x) const override" passes, but "int f(int x) + y" does not.
    if (!std::regex_match(head.substr(close + 1), kTail)) {
        return std::nullopt;
    }
    FunctionBody function{name, {}};
    std::string parameter;
    depth = 0;
    const auto take = [&function](std::string p) {
        // A parameter's name is its last word before any default value: "std::vector<int> v = {}"
        // gives "v", and an empty list adds none.
        p = p.substr(0, p.find('='));
        std::size_t e = p.size();
        while (e > 0 && !IsWordCharacter(p[e - 1])) {
            --e;
        }
        std::size_t b = e;
        while (b > 0 && IsWordCharacter(p[b - 1])) {
            --b;
        }
        if (e > b) {
            function.parameters.push_back(p.substr(b, e - b));
        }
    };
    for (std::size_t k = open + 1; k < close; ++k) {
        const char c = head[k];
        // The other brackets count as well, so the comma in "std::map<int, int> m" splits no
        // parameter.
        depth += (c == '(' || c == '<' || c == '[' || c == '{') ? 1 : 0;
        depth -= (c == ')' || c == '>' || c == ']' || c == '}') ? 1 : 0;
        if (c == ',' && depth == 0) {
            take(parameter);
            parameter.clear();
        } else {
            parameter += c;
        }
    }
    take(parameter);
    return function;
}

// Whether a "{" after `piece` opens a block rather than an initializer list.
bool OpensABlock(const std::string& piece) {
    // A brace opens a block after nothing, after a type or scope keyword, or after a head ending
    // in ')', ']', ':' or a word such as else or const. So "if (x)" and "[&]" open blocks, while
    // "Point p" and "int a[] =" open an initializer list.
    static const std::regex kBlockHead(
        R"(^(namespace|struct|class|union|enum|extern|template)\b.*|(.*[)\]:]|.*\b(else|do|try|const|override|noexcept|mutable|final))$)");
    return piece.empty() || std::regex_match(piece, kBlockHead);
}

}  // namespace

SourceStatements StatementsOf(const std::string& text) {
    const std::string code = CodeOnly(text);
    SourceStatements source;
    struct Brace {
        bool block;
        int function;     // the function whose body it opens, or the enclosing one's
        int parentheses;  // the parentheses open around it
    };
    std::vector<Brace> braces;
    std::string piece;
    int line = 1, pieceLine = 1, parentheses = 0;
    const auto function = [&braces] { return braces.empty() ? -1 : braces.back().function; };
    const auto flush = [&](bool head) {
        const std::string collapsed = Collapsed(piece);
        std::optional<FunctionBody> declared;
        if (!collapsed.empty()) {
            declared = FunctionHead(collapsed);
            source.statements.push_back(
                {collapsed, pieceLine, function(), declared ? declared->name : std::string()});
        }
        piece.clear();
        return head ? declared : std::nullopt;
    };
    for (const char c : code) {
        // While the piece is still blank, its start follows the line, so a statement takes the
        // line of its first character.
        if (Collapsed(piece).empty()) {
            pieceLine = line;
        }
        if (c == '\n') {
            ++line;
            piece += ' ';
            continue;
        }
        const bool inInitializer = !braces.empty() && !braces.back().block;
        if (c == '(') {
            ++parentheses;
        } else if (c == ')') {
            --parentheses;
        } else if (c == ';' && parentheses == 0 && !inInitializer) {
            flush(false);
            continue;
        } else if (c == '{') {
            const std::string head = Collapsed(piece);
            // A brace inside an initializer list is counted as one too, so a lambda written there
            // stays in its statement.
            if (inInitializer || !OpensABlock(head)) {
                braces.push_back({false, function(), parentheses});
                piece += c;
                continue;
            }
            const int enclosing = function();
            // The head is filed under the enclosing function; only a function defined outside any
            // open parenthesis gets an index of its own.
            const std::optional<FunctionBody> defined = flush(true);
            int body = enclosing;
            if (defined && parentheses == 0) {
                source.functions.push_back(*defined);
                body = static_cast<int>(source.functions.size()) - 1;
            }
            braces.push_back({true, body, parentheses});
            // Parentheses are counted afresh inside the block and restored at its end, so a lambda
            // body passed as an argument still splits at its semicolons.
            parentheses = 0;
            continue;
        } else if (c == '}') {
            if (braces.empty()) {
                continue;
            }
            const Brace brace = braces.back();
            if (!brace.block) {
                braces.pop_back();
                piece += c;
                continue;
            }
            // Text before a block's closing brace, as in "enum E { A, B };", ends as a statement.
            flush(false);
            braces.pop_back();
            parentheses = brace.parentheses;
            continue;
        }
        piece += c;
    }
    flush(false);
    return source;
}

}  // namespace merivane::testing
