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
    std::array<uint32_t, 2> sums = header->sums;
    size_t pending = 0;
    size_t frame = 0;
    for (; frame < frames; ++frame) {
        const Bytes bytes = frameAt(frame);
        const uint32_t number = BigEndian32(bytes, 0);
        const uint32_t sizeAfter = BigEndian32(bytes, 4);
        if (!isOfThisJournal(bytes)) break;
        std::array<uint32_t, 2> next = sums;
        AddChecksum(bytes.first(8), header->isBigEndian, next);
        AddChecksum(bytes.subspan(kWalFrameHeaderSize), header->isBigEndian, next);
        if (next[0] != BigEndian32(bytes, 16) || next[1] != BigEndian32(bytes, 20) || number == 0) break;
        sums = next;
        contents.committed.push_back({number, bytes.subspan(kWalFrameHeaderSize)});
        ++pending;
        if (sizeAfter != 0) {
            pending = 0;
            contents.committedSize = sizeAfter;
        }
    }
    // The frames of a transaction that never committed are no part of the save.
    contents.committed.resize(contents.committed.size() - pending);
    // Frames of this journal past the one that failed: the damage cut off what may be newer.
    for (size_t later = frame + 1; later < frames && !contents.isCutShort; ++later) {
        contents.isCutShort = isOfThisJournal(frameAt(later));
    }
    return contents;
}

}  // namespace quindle
