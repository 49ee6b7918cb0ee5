// A save's journal in WAL mode, read by the layout that SQLite publishes and never through SQLite: which frames the
// newest whole transaction leaves, and whether damage cut off frames that may be newer. Every bound is checked, so it
// serves the salvage of a damaged save and the look at what stands beside a save before SQLite opens it. Private to
// the storage folder.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace quindle {

// One page that a frame of the journal holds.
struct WalFrame {
    uint32_t page = 0;
    std::span<const uint8_t> bytes;
};

struct WalContents {
    // The page size that a sound header gives; none when the journal has no sound header.
    std::optional<uint32_t> pageSize;
    // The frames of every whole transaction, in the journal's order: a later frame of a page replaces an earlier.
    std::vector<WalFrame> committed;
    // The save's size in pages after the last whole transaction; none when the journal holds none.
    std::optional<uint32_t> committedSize;
    // Frames of this journal follow one that does not read: damage cut off what may be newer. So does a header that
    // does not read in front of frames.
    bool isCutShort = false;
};

constexpr size_t kWalHeaderSize = 32;
constexpr size_t kWalFrameHeaderSize = 24;

WalContents ReadWal(std::span<const uint8_t> wal);

}  // namespace quindle
