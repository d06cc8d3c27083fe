/*
 * Finds declarations at namespace scope or among public members whose types name one of a given
 * set of types. TypesDerivedFrom builds that set from a SourceTree by reading class heads with a
 * regex and adding every type derived directly or indirectly from a root. HandOuts strips
 * comments, splits the code into tokens with line numbers, and keeps a stack of brace scopes. It
 * collects each declaration up to its ';' or '{' and marks the lines where a listed type appears
 * unqualified and outside parentheses. Marked lines are returned as "name:number: text".
 */
#include "support/hand_outs.h"

#include <cctype>
#include <map>
#include <regex>
#include <sstream>

namespace merivane::testing {

namespace {

// The base classes a class head names, template arguments left out:
// "public Base<A, B>, private Other" gives Base and Other.
std::vector<std::string> BasesNamed(std::string bases) {
    // Removes innermost <...> groups again and again until nothing changes, so "Base<A<B>>"
    // becomes "Base".
    static const std::regex templateArguments(R"(<[^<>]*>)");
    static const std::regex lastName(R"((\w+)\s*$)");
    for (std::string shorter;
         (shorter = std::regex_replace(bases, templateArguments, "")) != bases;) {
        bases = shorter;
    }
    std::vector<std::string> names;
    std::istringstream pieces(bases);
    std::smatch match;
    // The last word of each comma-separated piece is the base's name, so "public virtual Base"
    // gives Base.
    for (std::string piece; std::getline(pieces, piece, ',');) {
        if (std::regex_search(piece, match, lastName)) {
            names.push_back(match.str(1));
        }
    }
    return names;
}

// A token and the 1-based line of the stripped code on which it starts.
struct Token {
    std::string text;
    int line;
};

bool InName(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The tokens of `code`, comments already out: each name or number, "::" and
// "->", and every other character on its own. Literals and preprocessor
// lines are left out.
std::vector<Token> Tokens(const std::string& code) {
    std::vector<Token> tokens;
    int line = 1;
    bool lineStart = true;
    std::size_t k = 0;
    // Gives '\0' past the end, so lookahead never reads outside code.
    const auto at = [&code](std::size_t i) { return i < code.size() ? code[i] : '\0'; };
    while (k < code.size()) {
        const char c = code[k];
        if (std::isspace(static_cast<unsigned char>(c))) {
            // lineStart stays true across blanks, so an indented '#' still begins a preprocessor
            // line.
            lineStart = lineStart || c == '\n';
            line += c == '\n' ? 1 : 0;
            ++k;
        } else if (lineStart && c == '#') {
            // A backslash before the newline continues the directive; line is still counted so
            // later tokens keep their numbers.
            for (; k < code.size() && code[k] != '\n'; ++k) {
                if (code[k] == '\\' && at(k + 1) == '\n') {
                    ++line;
                    ++k;
                }
            }
        } else if (c == '"' || c == '\'') {
            lineStart = false;
            // Jumps to the matching quote, and a backslash skips the character after it; the ++k
            // below steps past the closing quote.
            for (++k; k < code.size() && code[k] != c; k += code[k] == '\\' ? 2 : 1) {
            }
            ++k;
        } else {
            lineStart = false;
            std::size_t end = k + 1;
            if (InName(c)) {
                // A number's digit separator (100'000) stays within it.
                const bool number = std::isdigit(static_cast<unsigned char>(c));
                // A number also takes '.' and '\'', so 3.14 and 100'000 are one token each.
                while (InName(at(end)) || (number && (at(end) == '.' || at(end) == '\''))) {
                    ++end;
                }
            } else if ((c == ':' && at(k + 1) == ':') || (c == '-' && at(k + 1) == '>')) {
                end = k + 2;
            }
            tokens.push_back({code.substr(k, end - k), line});
            k = end;
        }
    }
    return tokens;
}

// What a brace opens: a scope whose declarations are read (a namespace, or a
// class's public or hidden members), or one that is skipped whole (a
// function's body, an initializer, an enumeration).
enum class Scope { Namespace, PublicMembers, HiddenMembers, Skipped };

// Where a declaration starts once a "template <...>" before it is left out.
std::size_t AfterTemplateHead(const std::vector<Token>& declaration) {
    // Counts nested '<' and '>' to find the '>' that closes the template head. The whole size is
    // returned when it never closes.
    if (declaration.empty() || declaration[0].text != "template") {
        return 0;
    }
    int depth = 0;
    for (std::size_t k = 1; k < declaration.size(); ++k) {
        if (declaration[k].text == "<") {
            ++depth;
        } else if (declaration[k].text == ">" && --depth == 0) {
            return k + 1;
        }
    }
    return declaration.size();
}

std::string FirstWord(const std::vector<Token>& declaration, std::size_t at) {
    return at < declaration.size() ? declaration[at].text : "";
}

// A namespace, extern block or inline namespace is read as namespace scope. A class starts hidden
// until a public label, and a struct or union starts public. Any other brace (a function body, an
// enum, an initializer) is skipped whole.
Scope Opened(const std::vector<Token>& head) {
    const std::size_t start = AfterTemplateHead(head);
    const std::string first = FirstWord(head, start);
    if (first == "namespace" || first == "extern" ||
        (first == "inline" && FirstWord(head, start + 1) == "namespace")) {
        return Scope::Namespace;
    }
    if (first == "class") {
        return Scope::HiddenMembers;
    }
    if (first == "struct" || first == "union") {
        return Scope::PublicMembers;
    }
    return Scope::Skipped;
}

// The lines where `declaration`, read in `scope`, hands out one of `types`.
void AddHandOuts(const std::vector<Token>& declaration, Scope scope,
                 const std::set<std::string>& types, std::set<int>& lines) {
    // Only declarations that others can reach count.
    if (scope != Scope::Namespace && scope != Scope::PublicMembers) {
        return;
    }
    const std::size_t start = AfterTemplateHead(declaration);
    const std::string first = FirstWord(declaration, start);
    // "class X;" is a forward declaration: exactly two tokens after any template head.
    const bool forward = (first == "class" || first == "struct" || first == "union") &&
                         declaration.size() - start == 2;
    if (forward || first == "friend" || first == "enum" || first == "static_assert" ||
        (first == "using" && FirstWord(declaration, start + 1) == "namespace")) {
        return;
    }
    int parentheses = 0;
    for (std::size_t k = start; k < declaration.size(); ++k) {
        const std::string& text = declaration[k].text;
        parentheses += text == "(" ? 1 : text == ")" ? -1 : 0;
        // A type followed by "::" is a qualifier, as in Type::Inner, and does not count.
        const bool qualifies = FirstWord(declaration, k + 1) == "::";
        // Parameter types sit inside parentheses and are not counted. In "Foo make(Bar b);" with
        // both types listed, only Foo marks the line.
        if (parentheses == 0 && types.count(text) > 0 && !qualifies) {
            lines.insert(declaration[k].line);
        }
    }
}

}  // namespace

std::set<std::string> TypesDerivedFrom(const SourceTree& tree, const std::set<std::string>& roots) {
    // Matches the name of a class or struct, an optional final, and the base list up to '{'. The
    // bases may not start with another ':'.
    static const std::regex head(R"(\b(?:class|struct)\s+(\w+)(?:\s+final)?\s*:([^:;{][^;{]*)\{)");
    std::multimap<std::string, std::string> basesOf;
    for (const auto& [file, text] : tree) {
        const std::string code = WithoutComments(text);
        for (auto it = std::sregex_iterator(code.begin(), code.end(), head);
             it != std::sregex_iterator(); ++it) {
            for (const std::string& base : BasesNamed((*it)[2])) {
                basesOf.emplace((*it)[1], base);
            }
        }
    }
    std::set<std::string> types = roots;
    // Repeats until a full pass adds nothing, because the multimap is walked in name order. A
    // chain C : B : A with root A can need more than one pass.
    for (bool grown = true; grown;) {
        grown = false;
        for (const auto& [type, base] : basesOf) {
            // The insert runs only when base is already in types. Placing || grown last keeps an
            // earlier success from skipping the insert.
            grown = (types.count(base) > 0 && types.insert(type).second) || grown;
        }
    }
    return types;
}

std::vector<std::string> HandOuts(const std::string& name, const std::string& text,
                                  const std::set<std::string>& types) {
    const std::string code = WithoutComments(text);
    // The file itself is the outermost namespace scope.
    std::vector<Scope> scopes = {Scope::Namespace};
    std::vector<Token> declaration;
    int parentheses = 0;
    std::set<int> lines;
    const std::vector<Token> tokens = Tokens(code);
    for (std::size_t k = 0; k < tokens.size(); ++k) {
        const std::string& token = tokens[k].text;
        // Inside a skipped scope only braces matter, counted so that nested blocks close in step.
        if (scopes.back() == Scope::Skipped) {
            if (token == "{") {
                scopes.push_back(Scope::Skipped);
            } else if (token == "}") {
                scopes.pop_back();
            }
            continue;
        }
        if (parentheses == 0) {
            // A label counts only at the start of a declaration, so "public" in a base list stays
            // part of that declaration. At namespace scope a label changes nothing.
            const bool label = token == "public" || token == "private" || token == "protected";
            if (declaration.empty() && label && k + 1 < tokens.size() &&
                tokens[k + 1].text == ":") {
                if (scopes.back() != Scope::Namespace) {
                    scopes.back() = token == "public" ? Scope::PublicMembers : Scope::HiddenMembers;
                }
                ++k;
                continue;
            }
            if (token == ";" || token == "{") {
                // A '{' that opens a skipped scope still ends a declaration head: in "Foo make()
                // {", Foo is checked before the body is skipped.
                const Scope opened = token == "{" ? Opened(declaration) : Scope::Skipped;
                if (opened == Scope::Skipped) {
                    AddHandOuts(declaration, scopes.back(), types, lines);
                }
                if (token == "{") {
                    scopes.push_back(opened);
                }
                declaration.clear();
                continue;
            }
            if (token == "}") {
                // A stray '}' never pops the file's own scope.
                if (scopes.size() > 1) {
                    scopes.pop_back();
                }
                declaration.clear();
                continue;
            }
        }
        // Tokens between parentheses, including ';' or braces, stay in the current declaration;
        // the count never goes below zero.
        parentheses += token == "(" ? 1 : token == ")" && parentheses > 0 ? -1 : 0;
        declaration.push_back(tokens[k]);
    }
    std::vector<std::string> found;
    std::istringstream codeLines(code);
    int number = 0;
    // Every marked line is reported once with its text from the stripped code.
    for (std::string line; std::getline(codeLines, line);) {
        if (lines.count(++number) > 0) {
            found.push_back(name + ":" + std::to_string(number) + ": " + line);
        }
    }
    return found;
}

}  // namespace merivane::testing
