/*
 * Finds a name in a zip's central directory, reached from the record that ends it, and flips the
 * lowest bit of its last letter there and in the file's own header; lengths and offsets stay as
 * they are.
 */
#include "support/damage.h"

#include <fmt/format.h>

#include <stdexcept>

namespace quindle {
namespace {

// Where a zip's records keep what leads to a name: the record that ends the directory, an entry of the directory, and a
// file's own header.
constexpr std::string_view kDirectoryEnd = "PK\5\6";
constexpr size_t kEntriesAt = 10, kDirectoryAt = 16;
constexpr size_t kNameLengthAt = 28, kExtraLengthAt = 30, kCommentLengthAt = 32, kHeaderAt = 42, kEntryNameAt = 46;
constexpr size_t kHeaderNameAt = 30;

// Reads from the highest byte down: the bytes 34 12 (hex) give 0x1234.
size_t ReadLittle(const std::string& bytes, size_t at, size_t size) {
    size_t value = 0;
    for (size_t i = size; i-- > 0;) value = value << 8 | static_cast<unsigned char>(bytes.at(at + i));
    return value;
}

}  // namespace

void FlipNameBit(std::string& zip, std::string_view name) {
    // The last one, since a file's data may hold the same four bytes earlier.
    const size_t end = zip.rfind(kDirectoryEnd);
    if (end == std::string::npos) throw std::invalid_argument("not a zip");
    size_t entry = ReadLittle(zip, end + kDirectoryAt, 4);
    for (size_t i = ReadLittle(zip, end + kEntriesAt, 2); i > 0; --i) {
        const size_t length = ReadLittle(zip, entry + kNameLengthAt, 2);
        if (std::string_view(zip).substr(entry + kEntryNameAt, length) == name) {
            const size_t last = length - 1;
            zip.at(entry + kEntryNameAt + last) ^= 1;
            zip.at(ReadLittle(zip, entry + kHeaderAt, 4) + kHeaderNameAt + last) ^= 1;
            return;
        }
        // The next entry follows this one's 46 fixed bytes, name, extra field and comment.
        entry += kEntryNameAt + length + ReadLittle(zip, entry + kExtraLengthAt, 2) +
                 ReadLittle(zip, entry + kCommentLengthAt, 2);
    }
    throw std::invalid_argument(fmt::format("the zip holds no \"{}\"", name));
}

}  // namespace quindle
