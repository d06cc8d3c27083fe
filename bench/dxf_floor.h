#pragma once
// The floor of a DXF export: the coordinate values of the file (the values of
// the group codes 10 to 59: points, radii, angles), each formatted to 15
// significant digits on a line of its own, handed to the same sink in chunks
// of the same size as the writer's. What the export adds is the rest of the
// file (group codes, entity names, layers, colours) and its own work per
// item: walking the lists, cutting lines to the sheet, rounding each value.

#include <charconv>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace merivane::bench {

// The coordinate values of an export, in file order.
inline std::vector<double> CoordinateValues(std::string_view dxf) {
    std::vector<std::string_view> lines;
    for (std::size_t at = 0; at < dxf.size();) {
        const std::size_t eol = dxf.find("\r\n", at);
        lines.push_back(dxf.substr(at, eol - at));
        at = eol + 2;
    }
    std::vector<double> values;
    for (std::size_t i = 0; i + 1 < lines.size(); i += 2) {
        int code = -1;
        const std::string_view c = lines[i].substr(1);
        std::from_chars(c.data(), c.data() + c.size(), code);
        if (code >= 10 && code <= 59) {
            double value = 0;
            std::from_chars(lines[i + 1].data(), lines[i + 1].data() + lines[i + 1].size(), value);
            values.push_back(value);
        }
    }
    return values;
}

// Formats values into chunks of chunkBytes, each handed to sink.
template <typename Sink>
void FormatValues(const std::vector<double>& values, std::size_t chunkBytes, Sink&& sink) {
    std::string chunk(chunkBytes + 64, '\0');
    std::size_t used = 0;
    for (double value : values) {
        char* at = chunk.data() + used;
        at = std::to_chars(at, at + 32, value, std::chars_format::general, 15).ptr;
        *at++ = '\r';
        *at++ = '\n';
        used = static_cast<std::size_t>(at - chunk.data());
        if (used >= chunkBytes) {
            sink(std::string_view(chunk.data(), used));
            used = 0;
        }
    }
    sink(std::string_view(chunk.data(), used));
}

}  // namespace merivane::bench
