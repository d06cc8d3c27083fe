#pragma once
// The lines of a text whose lines end with CR LF, as the program's files and
// reports write them: "a\r\nb" gives "a" and "b", a final CR LF an empty last
// line.

#include <string>
#include <vector>

namespace merivane::testing {

inline std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find("\r\n", start)) != std::string::npos; start = end + 2) {
        lines.push_back(text.substr(start, end - start));
    }
    lines.push_back(text.substr(start));
    return lines;
}

}  // namespace merivane::testing
