/*
 * Reads a source tree into a map from each file's relative, '/'-separated path to its bytes, and
 * searches that text. WithoutComments strips comments but keeps every line break and literal, so
 * Includes, Findings and the statement reader all see the file's own line numbers. IncludedFiles
 * resolves includes against the tree's paths, and Listed formats findings for a failure message.
 */
#include "support/source_tree.h"

#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "support/temporary_folder.h"

namespace merivane::testing {

namespace fs = std::filesystem;

namespace {

std::string ReadWhole(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

}  // namespace

SourceTree ReadSourceTree(const fs::path& root) {
    SourceTree tree;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) {
            // Paths are relative to root with '/' separators on every system, so "a/b.h" names the
            // same file everywhere.
            tree[fs::relative(entry.path(), root).generic_string()] = ReadWhole(entry.path());
        }
    }
    return tree;
}

SourceTree ReadFromDisk(const SourceTree& tree) {
    // The tree is written to disk and read back while the temporary folder exists, so the result
    // is what the written files give.
    const TemporaryFolder folder;
    for (const auto& [file, text] : tree) {
        const fs::path path = folder.path() / file;
        fs::create_directories(path.parent_path());
        std::ofstream out(path, std::ios::binary);
        out << text;
        if (!out.flush()) {
            throw std::runtime_error("cannot write " + path.string());
        }
    }
    return ReadSourceTree(folder.path());
}

std::string WithoutComments(const std::string& text) {
    std::string code;
    code.reserve(text.size());
    enum class State { Code, Line, Block, String, Character } state = State::Code;
    const auto at = [&text](std::size_t k) { return k < text.size() ? text[k] : '\0'; };
    const auto alphanumeric = [](char c) { return std::isalnum(static_cast<unsigned char>(c)); };
    for (std::size_t k = 0; k < text.size(); ++k) {
        const char c = text[k];
        const char next = at(k + 1);
        switch (state) {
            case State::Code:
                // The comment markers are skipped with ++k; a comment's line breaks are kept, so
                // the lines keep their numbers.
                if (c == '/' && next == '/') {
                    state = State::Line;
                    ++k;
                    continue;
                }
                if (c == '/' && next == '*') {
                    state = State::Block;
                    ++k;
                    continue;
                }
                if (c == '"') {
                    state = State::String;
                }
                // A quote within a number is a digit separator (100'000,
                // 0xFF'FF); any other opens a character literal ('"').
                if (c == '\'' && !(k > 0 && alphanumeric(text[k - 1]) && alphanumeric(next) &&
                                   at(k + 2) != '\'')) {
                    state = State::Character;
                }
                code += c;
                break;
            case State::Line:
                if (c == '\n') {
                    state = State::Code;
                    code += c;
                }
                break;
            case State::Block:
                if (c == '*' && next == '/') {
                    state = State::Code;
                    ++k;
                } else if (c == '\n') {
                    code += c;
                }
                break;
            case State::String:
            case State::Character:
                code += c;
                // An escape is copied with the character after it, so an escaped quote does not
                // end the literal.
                if (c == '\\' && next != '\0') {
                    code += next;
                    ++k;
                } else if (c == (state == State::String ? '"' : '\'')) {
                    state = State::Code;
                }
                break;
        }
    }
    return code;
}

std::vector<Include> Includes(const std::string& text) {
    static const std::regex include(R"(^\s*#\s*include\s*(["<])([^">]+)[">])");
    std::vector<Include> found;
    std::istringstream lines(WithoutComments(text));
    std::smatch match;
    for (std::string line; std::getline(lines, line);) {
        // Comments are stripped first, so an include inside one is not reported.
        if (std::regex_search(line, match, include)) {
            found.push_back({match.str(2), match.str(1) == "\""});
        }
    }
    return found;
}

std::vector<std::string> IncludedFiles(const SourceTree& tree, const std::string& file) {
    std::vector<std::string> files;
    const auto text = tree.find(file);
    if (text == tree.end()) {
        return files;
    }
    const fs::path folder = fs::path(file).parent_path();
    for (const auto& [name, quoted] : Includes(text->second)) {
        // A quoted include is looked for beside the including file, then from the root; an angle
        // one only from the root; an include found in neither is left out. In "a/b.cpp", "../c.h"
        // finds "c.h".
        const std::string beside = (folder / name).lexically_normal().generic_string();
        const std::string fromRoot = fs::path(name).lexically_normal().generic_string();
        if (quoted && tree.count(beside) > 0) {
            files.push_back(beside);
        } else if (tree.count(fromRoot) > 0) {
            files.push_back(fromRoot);
        }
    }
    return files;
}

std::vector<std::string> Findings(const std::string& name, const std::string& text,
                                  const std::regex& pattern) {
    return Findings(name, text, [&pattern](const std::string& line) {
        return std::regex_search(line, pattern);
    });
}

std::vector<std::string> Findings(const std::string& name, const std::string& text,
                                  const std::function<bool(const std::string&)>& found) {
    std::vector<std::string> lines;
    std::istringstream code(WithoutComments(text));
    int number = 0;
    // Lines count from 1 and match the file's, giving findings such as "x.cpp:12: code".
    for (std::string line; std::getline(code, line);) {
        ++number;
        if (found(line)) {
            lines.push_back(name + ":" + std::to_string(number) + ": " + line);
        }
    }
    return lines;
}

std::string Listed(const std::vector<std::string>& findings) {
    std::string listed;
    for (const std::string& finding : findings) {
        // Each finding goes on its own indented line after a break, so the list can follow a
        // message; no findings give an empty string.
        listed += "\n  " + finding;
    }
    return listed;
}

}  // namespace merivane::testing
