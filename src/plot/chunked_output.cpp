#include "plot/chunked_output.h"

#include <algorithm>
#include <cstring>

namespace merivane {

namespace {

// Room beyond a chunk for the item that fills it.
constexpr std::size_t kItemRoom = 4096;

}  // namespace

ChunkedOutput::ChunkedOutput(const ChunkSink& sink, std::size_t chunkBytes)
    : sink_(sink),
      chunkBytes_(chunkBytes),
      buffer_(std::make_unique_for_overwrite<char[]>(chunkBytes + kItemRoom)),
      capacity_(chunkBytes + kItemRoom) {}

void ChunkedOutput::append(std::string_view text) {
    char* at = room(text.size());
    std::memcpy(at, text.data(), text.size());
    used_ += text.size();
}

void ChunkedOutput::grow(std::size_t n) {
    // Only an item longer than the spare room (a layer name of thousands of
    // characters) gets here.
    const std::size_t capacity = std::max(2 * capacity_, used_ + n);
    auto larger = std::make_unique_for_overwrite<char[]>(capacity);
    std::memcpy(larger.get(), buffer_.get(), used_);
    buffer_ = std::move(larger);
    capacity_ = capacity;
}

void ChunkedOutput::commit() {
    committed_ = used_;
    if (committed_ >= chunkBytes_) {
        flush();
    }
}

void ChunkedOutput::flush() {
    if (!failed_ && committed_ > 0) {
        failed_ = !sink_(std::string_view(buffer_.get(), committed_));
    }
    // What follows the committed text (nothing right after a commit) moves
    // to the front.
    std::memmove(buffer_.get(), buffer_.get() + committed_, used_ - committed_);
    used_ -= committed_;
    committed_ = 0;
}

bool ChunkedOutput::finish() {
    flush();
    return !failed_;
}

}  // namespace merivane
