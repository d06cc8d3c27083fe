#pragma once
// A list of plain records kept in blocks of fixed size. Appending never moves
// what is stored: a growing vector copies all it holds each time it runs out
// of room and so touches about twice the memory, and touching new memory
// (its first page faults) is what a large drawing costs most. clear() keeps
// the blocks, so the next drawing of the same size takes no new memory.

#include <cstddef>
#include <memory>
#include <utility>
#include <vector>

namespace merivane {

template <typename T>
class BlockList {
public:
    // Records a block: 1024 lines take 48 KiB.
    static constexpr std::size_t kBlockBits = 10;
    static constexpr std::size_t kBlockSize = std::size_t{1} << kBlockBits;

    BlockList() = default;
    BlockList(const BlockList& other) { append(other); }
    BlockList& operator=(const BlockList& other) {
        if (this != &other) {
            clear();
            append(other);
        }
        return *this;
    }
    BlockList(BlockList&& other) noexcept
        : blocks_(std::move(other.blocks_)), size_(std::exchange(other.size_, 0)) {}
    BlockList& operator=(BlockList&& other) noexcept {
        blocks_ = std::move(other.blocks_);
        size_ = std::exchange(other.size_, 0);
        return *this;
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    const T& operator[](std::size_t i) const {
        return blocks_[i >> kBlockBits][i & (kBlockSize - 1)];
    }

    void push_back(const T& item) {
        if (size_ == blocks_.size() * kBlockSize) {
            // Left uninitialised: each record is written whole when stored.
            blocks_.push_back(std::make_unique_for_overwrite<T[]>(kBlockSize));
        }
        blocks_[size_ >> kBlockBits][size_ & (kBlockSize - 1)] = item;
        ++size_;
    }

    // Empty, keeping the blocks.
    void clear() { size_ = 0; }

private:
    void append(const BlockList& other) {
        for (std::size_t i = 0; i < other.size(); ++i) {
            push_back(other[i]);
        }
    }

    std::vector<std::unique_ptr<T[]>> blocks_;
    std::size_t size_ = 0;
};

}  // namespace merivane
