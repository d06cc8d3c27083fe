#pragma once
// A file's content made a piece at a time: its writer hands the bytes to a
// sink in chunks as it goes, so that a large file (a DXF export of tens of
// megabytes) is never held whole in memory.

#include <functional>
#include <string_view>

namespace merivane {

// Takes the next chunk of a file; false when it could not be written.
using ChunkSink = std::function<bool(std::string_view chunk)>;

// Writes a file's content to sink, chunk by chunk, in order; false when the
// content could not be made or the sink refused a chunk.
using FileContent = std::function<bool(const ChunkSink& sink)>;

}  // namespace merivane
