#pragma once
// The floor of reading a file: its bytes read whole by the standard library
// into memory nothing wrote before (nothing of the program's), and split into
// what the format holds, as views into the bytes kept in a list made for the
// read and sized once, as a reader that keeps a record a piece sizes its
// table. What a reader adds is its checks and turning the pieces into its own
// values (numbers, texts in UTF-8, the controls they fill).
//   - a dial document: the elements of its one quoted field, cut at each "<";
//   - the defaults: the fields of the file, quoted or ended by a comma or a
//     line end;
//   - the world outline: the lines, each cut at its first two ";".

#include <algorithm>
#include <array>
#include <cstddef>
#include <fstream>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace merivane::bench {

class FileFloor {
public:
    enum class Format { Document, Defaults, Outline };

    // The number of pieces the file holds is counted before the floor is
    // timed.
    FileFloor(std::string path, Format format) : path_(std::move(path)), format_(format) {
        pieceCount_ = read();
    }

    // Reads and splits the file; the number of pieces.
    std::size_t read() {
        // The bytes go when the read ends, as a reader's file does once it
        // is taken apart; the pieces are only counted.
        std::ifstream in(path_, std::ios::binary | std::ios::ate);
        const auto size = static_cast<std::size_t>(in.tellg());
        in.seekg(0);
        const auto file = std::make_unique_for_overwrite<char[]>(size);
        in.read(file.get(), static_cast<std::streamsize>(size));
        const std::string_view bytes(file.get(), static_cast<std::size_t>(in.gcount()));
        pieces_ = {};
        pieces_.reserve(pieceCount_);
        switch (format_) {
            case Format::Document:
                splitAt(bytes, '<');
                break;
            case Format::Defaults:
                splitFields(bytes);
                break;
            case Format::Outline:
                splitLines(bytes);
                break;
        }
        return pieces_.size();
    }

private:
    using Piece = std::array<std::string_view, 3>;

    void splitAt(std::string_view bytes, char mark) {
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t next = std::min(bytes.find(mark, at + 1), bytes.size());
            pieces_.push_back({bytes.substr(at, next - at)});
            at = next;
        }
    }

    void splitFields(std::string_view bytes) {
        for (std::size_t at = 0; at < bytes.size();) {
            std::size_t end = 0;
            if (bytes[at] == '"') {
                end = std::min(bytes.find('"', at + 1), bytes.size());
                pieces_.push_back({bytes.substr(at + 1, end - at - 1)});
                end = std::min(bytes.find_first_of(",\n", end), bytes.size());
            } else {
                end = std::min(bytes.find_first_of(",\n", at), bytes.size());
                pieces_.push_back({bytes.substr(at, end - at)});
            }
            at = end + 1;
        }
    }

    void splitLines(std::string_view bytes) {
        for (std::size_t at = 0; at < bytes.size();) {
            const std::size_t end = std::min(bytes.find('\n', at), bytes.size());
            std::string_view line = bytes.substr(at, end - at);
            if (!line.empty() && line.back() == '\r') {
                line.remove_suffix(1);
            }
            const std::size_t first = line.find(';');
            const std::size_t second = line.find(';', first + 1);
            pieces_.push_back({line.substr(0, first), line.substr(first + 1, second - first - 1),
                               line.substr(second + 1)});
            at = end + 1;
        }
    }

    std::string path_;
    Format format_;
    std::size_t pieceCount_ = 0;
    std::vector<Piece> pieces_;
};

}  // namespace merivane::bench
