#pragma once
// The program's source files as the structure tests read them: each file's
// text, its code without comments, the files it includes and the lines a
// pattern finds. The tests read the real tree and made-up trees the same way.

#include <filesystem>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace merivane::testing {

// The source files of a tree, each by its path relative to the tree's root
// (with "/" between folders) with its text.
using SourceTree = std::map<std::string, std::string>;

// Every file under `root`, whatever its name: an .inl or a file without an
// extension is included as readily as a header.
SourceTree ReadSourceTree(const std::filesystem::path& root);

// A made-up tree as the checks read the program's: written to a temporary
// folder, then read back from it with ReadSourceTree.
SourceTree ReadFromDisk(const SourceTree& tree);

// A source text with its comments blanked out, line breaks and string
// literals kept, so that a comment that speaks of a file or a name is not
// taken for code.
std::string WithoutComments(const std::string& text);

// An #include line's name, as written, and whether it is between quotes
// (or brackets).
struct Include {
    std::string name;
    bool quoted = true;
    bool operator==(const Include&) const = default;
};

// The #include lines of `text`, comments left out.
std::vector<Include> Includes(const std::string& text);

// The files of `tree` that `file` includes, between quotes or brackets,
// found as the compiler finds them: a quoted name beside the including file
// first, then from the tree's root. Names outside the tree (the standard
// library's, Qt's) are left out.
std::vector<std::string> IncludedFiles(const SourceTree& tree, const std::string& file);

// "name:line: code" for each line of `text` (comments left out) that
// `pattern` finds, or that `found` holds for.
std::vector<std::string> Findings(const std::string& name, const std::string& text,
                                  const std::regex& pattern);
std::vector<std::string> Findings(const std::string& name, const std::string& text,
                                  const std::function<bool(const std::string&)>& found);

// The findings, one an indented line, for a failure's message.
std::string Listed(const std::vector<std::string>& findings);

}  // namespace merivane::testing
