#pragma once
// Text written item by item and handed to a sink in chunks: what is written
// stays in a buffer until it is committed (a whole item) or discarded (an
// item that could not be finished); committed text goes to the sink once it
// fills a chunk. The buffer is written into directly, so a value costs no
// temporary text, and it is reused chunk after chunk, so a file of any size
// takes the memory of one chunk and one item.

#include <cstddef>
#include <memory>
#include <string_view>

#include "ui/file_content.h"

namespace merivane {

class ChunkedOutput {
public:
    ChunkedOutput(const ChunkSink& sink, std::size_t chunkBytes);

    // Room for at least n more bytes, written from the pointer returned and
    // ended by wrote().
    char* room(std::size_t n) {
        if (used_ + n > capacity_) {
            grow(n);
        }
        return buffer_.get() + used_;
    }
    void wrote(const char* end) { used_ = static_cast<std::size_t>(end - buffer_.get()); }

    void append(std::string_view text);

    // Keeps what was written since the last commit; hands the committed text
    // to the sink once it fills a chunk.
    void commit();
    // Drops what was written since the last commit.
    void discard() { used_ = committed_; }
    // Hands the committed rest to the sink. False when the sink refused a
    // chunk, now or before: from then on nothing more is handed to it.
    bool finish();
    bool failed() const { return failed_; }

private:
    void grow(std::size_t n);
    void flush();

    const ChunkSink& sink_;
    std::size_t chunkBytes_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t used_ = 0;
    std::size_t committed_ = 0;
    bool failed_ = false;
};

}  // namespace merivane
