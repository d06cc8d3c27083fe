#pragma once
// The form of nearly every line of a world outline, the shipped one's every
// line: an id, ";", the latitude, ";", the longitude, each in degrees to
// four decimals, and the line's end ("Italy1;37.3490;15.0867" CR LF). Such
// a line is read in place, in one pass, where the field reader, the split at
// ";" and the number reader would go over it three times: an outline at the
// read bound holds millions of lines.

#include <cstddef>
#include <optional>
#include <string_view>

namespace merivane {

// A plain line as read: its id as the bytes hold it, its numbers as Val
// reads them, and where the next line starts.
struct PlainOutlineLine {
    std::string_view id;
    double latitude = 0;   // degrees, north positive
    double longitude = 0;  // degrees, east positive
    std::size_t next = 0;
};

// No plain line is shorter (bytes, with its line end): ";0.0000;0.0000" LF.
inline constexpr std::size_t kShortestPlainLine = 15;

// The plain line that starts at `at` in `bytes`: an id that starts with no
// blank, tab or double quote and holds no ";", comma, CR or LF; ";"; a
// number of an optional "-", one to three digits, "." and four digits;
// ";"; another such number; then CR LF, CR, LF or the end of the bytes.
// Nothing when the line there has any other form: the field reader reads
// that one, and what it reads from a plain line is what this gives.
std::optional<PlainOutlineLine> ReadPlainOutlineLine(std::string_view bytes, std::size_t at);

}  // namespace merivane
