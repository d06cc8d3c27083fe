#pragma once
// Reading a report back from its text: the words of a line, the word after
// a label, the lines that hold or start with a text, the cell of a print
// zone (the reports set their tables in zones of 14 columns), and a value
// cut to the decimals a report prints.

#include <cmath>
#include <limits>
#include <sstream>
#include <string>
#include <vector>

namespace merivane::testing {

// The blank-separated words of a line.
inline std::vector<std::string> Words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    for (std::string word; in >> word;) {
        words.push_back(word);
    }
    return words;
}

// The word that follows `label` in a line, "" where there is none.
inline std::string WordAfter(const std::string& line, const std::string& label) {
    const std::size_t at = line.find(label);
    if (at == std::string::npos) {
        return "";
    }
    std::istringstream rest(line.substr(at + label.size()));
    std::string word;
    rest >> word;
    return word;
}

// The first line of `lines` that holds `label`, "" where none does.
inline std::string LineWith(const std::vector<std::string>& lines, const std::string& label) {
    for (const std::string& line : lines) {
        if (line.find(label) != std::string::npos) {
            return line;
        }
    }
    return "";
}

// The lines of `lines` that start with `start`, in order.
inline std::vector<std::string> LinesStarting(const std::vector<std::string>& lines,
                                              const std::string& start) {
    std::vector<std::string> found;
    for (const std::string& line : lines) {
        if (line.starts_with(start)) {
            found.push_back(line);
        }
    }
    return found;
}

// The last line of `lines` that starts with `start`, "" where none does: a
// report window keeps the earlier reports above the last.
inline std::string LastLineStarting(const std::vector<std::string>& lines,
                                    const std::string& start) {
    const std::vector<std::string> found = LinesStarting(lines, start);
    return found.empty() ? "" : found.back();
}

// The text of a table row's cell in print zone `zone` (14 columns each, 0
// first), its blanks cut.
inline std::string ZoneCell(const std::string& row, std::size_t zone) {
    const std::size_t start = zone * 14;
    if (start >= row.size()) {
        return "";
    }
    const std::string cell = row.substr(start, 14);
    const std::size_t first = cell.find_first_not_of(' ');
    return first == std::string::npos ? ""
                                      : cell.substr(first, cell.find_last_not_of(' ') - first + 1);
}

// The print zone a heading names: the zone its word begins in.
inline std::size_t ZoneOfHeading(const std::string& heading, const std::string& word) {
    std::istringstream in(heading);
    std::size_t position = 0;
    for (std::string found; in >> found;) {
        position = heading.find(found, position);
        if (found == word) {
            return position / 14;
        }
        position += found.size();
    }
    return std::numeric_limits<std::size_t>::max();
}

// A value cut to `decimals` decimals downwards, as the tables print a cut
// number.
inline double CutDown(double value, int decimals) {
    const double scale = std::pow(10.0, decimals);
    return std::floor(value * scale) / scale;
}

}  // namespace merivane::testing
