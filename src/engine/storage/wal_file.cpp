#include "engine/storage/wal_file.h"

#include <array>
#include <bit>

namespace quindle {
namespace {

using Bytes = std::span<const uint8_t>;

uint32_t BigEndian32(Bytes bytes, size_t at) {
    return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

// The journal's checksum over `bytes` (a multiple of 8), on from `sums`.
void AddChecksum(Bytes bytes, bool isBigEndian, std::array<uint32_t, 2>& sums) {
    const auto word = [&](size_t at) {
        uint32_t value = 0;
        for (size_t i = 0; i < 4; ++i) value = value << 8 | bytes[at + (isBigEndian ? i : 3 - i)];
        return value;
    };
    for (size_t at = 0; at + 8 <= bytes.size(); at += 8) {
        sums[0] += word(at) + sums[1];
        sums[1] += word(at + 4) + sums[0];
    }
}

struct Header {
    uint32_t pageSize = 0;
    bool isBigEndian = false;
    std::array<uint32_t, 2> salt{};
    std::array<uint32_t, 2> sums{};
};

constexpr uint32_t kMagic = 0x377f0682;
constexpr uint32_t kVersion = 3007000;

std::optional<Header> ReadHeader(Bytes wal) {
    if (wal.size() < kWalHeaderSize) return std::nullopt;
    const uint32_t magic = BigEndian32(wal, 0);
    if ((magic & ~1u) != kMagic || BigEndian32(wal, 4) != kVersion) return std::nullopt;
    Header header{.pageSize = BigEndian32(wal, 8), .isBigEndian = (magic & 1) != 0};
    header.salt = {BigEndian32(wal, 16), BigEndian32(wal, 20)};
    AddChecksum(wal.first(24), header.isBigEndian, header.sums);
    if (header.sums[0] != BigEndian32(wal, 24) || header.sums[1] != BigEndian32(wal, 28)) return std::nullopt;
    const uint32_t size = header.pageSize;
    if (size < 512 || size > 65536 || !std::has_single_bit(size)) return std::nullopt;
    return header;
}

}  // namespace

WalContents ReadWal(Bytes wal) {
    WalContents contents;
    const std::optional<Header> header = ReadHeader(wal);
    if (!header) {
        contents.isCutShort = wal.size() > kWalHeaderSize;
        return contents;
    }
    contents.pageSize = header->pageSize;
    const size_t frameSize = kWalFrameHeaderSize + header->pageSize;
    const size_t frames = (wal.size() - kWalHeaderSize) / frameSize;
    const auto frameAt = [&](size_t frame) { return wal.subspan(kWalHeaderSize + frame * frameSize, frameSize); };
    const auto isOfThisJournal = [&](Bytes frame) {
        return BigEndian32(frame, 8) == header->salt[0] && BigEndian32(frame, 12) == header->salt[1];
    };
    using Sums = std::array<uint32_t, 2>;
    const auto storedSums = [](Bytes frame) { return Sums{BigEndian32(frame, 16), BigEndian32(frame, 20)}; };
    const auto chained = [&](Bytes frame, Sums sums) {
        AddChecksum(frame.first(8), header->isBigEndian, sums);
        AddChecksum(frame.subspan(kWalFrameHeaderSize), header->isBigEndian, sums);
        return sums;
    };
    // Whether the frame reads as one of this journal on from `sums`, which it then carries on: its salt, its page and
    // its checksum.
    const auto reads = [&](Bytes frame, Sums& sums) {
        if (!isOfThisJournal(frame) || BigEndian32(frame, 0) == 0) return false;
        const Sums next = chained(frame, sums);
        if (next != storedSums(frame)) return false;
        sums = next;
        return true;
    };
    Sums sums = header->sums;
    size_t pending = 0;
    for (size_t frame = 0; frame < frames; ++frame) {
        const Bytes bytes = frameAt(frame);
        if (!reads(bytes, sums)) {
            // SQLite's reading ends here. Damage to one frame need not end the salvage's: when the next frame reads on
            // from the checksum that this one should have, the chain holds past it. On from the sums through its
            // bytes, the frame itself was whole and only its own checksum or salt damaged; on from the sums it
            // stores, only it is lost.
            for (size_t later = frame + 1; later < frames && !contents.isCutShort; ++later) {
                contents.isCutShort = isOfThisJournal(frameAt(later));
            }
            if (frame + 1 == frames) break;
            const Bytes next = frameAt(frame + 1);
            Sums throughIt = chained(bytes, sums);
            Sums asStored = storedSums(bytes);
            if (BigEndian32(bytes, 0) != 0 && reads(next, throughIt)) {
                sums = chained(bytes, sums);
            } else if (reads(next, asStored)) {
                sums = storedSums(bytes);
                continue;
            } else {
                break;
            }
        }
        contents.committed.push_back({BigEndian32(bytes, 0), bytes.subspan(kWalFrameHeaderSize)});
        ++pending;
        if (const uint32_t sizeAfter = BigEndian32(bytes, 4); sizeAfter != 0) {
            pending = 0;
            contents.committedSize = sizeAfter;
        }
    }
    // The frames of a transaction that never committed are no part of the save.
    contents.committed.resize(contents.committed.size() - pending);
    return contents;
}

}  // namespace quindle
