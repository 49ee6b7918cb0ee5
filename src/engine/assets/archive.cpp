/*
 * Reads and writes a zip held wholly in memory, with an extra entry that lists the other names.
 * Opening indexes the entries by name, reads each indexed file through once and then compares the
 * names with the list, so later reads work on a pack that has been checked. Pack builds the same
 * layout, adding the list that the constructor demands.
 */
#include "engine/assets/archive.h"

#include <zip.h>

#include <ranges>

#include "engine/core/content_error.h"

namespace quindle {

struct Archive::Zip {
    // Discarding closes the zip without writing anything back.
    std::unique_ptr<zip_t, decltype(&zip_discard)> handle{nullptr, &zip_discard};
};

Archive::Archive(std::string bytes) : _bytes(std::move(bytes)), _zip(std::make_unique<Zip>()) {
    Require(!_bytes.empty(), "the pack is empty");
    // The zip reads straight from _bytes, which it neither copies nor frees. _bytes must therefore
    // stay unchanged while the zip is open, and it is declared before _zip so that it is destroyed
    // after it.
    zip_source_t* source = zip_source_buffer_create(_bytes.data(), _bytes.size(), 0, nullptr);
    _zip->handle.reset(zip_open_from_source(source, ZIP_RDONLY, nullptr));
    if (!_zip->handle) {
        // An opened zip owns its source; after a failure it still belongs to the caller.
        zip_source_free(source);
        throw ContentError("the pack is cut short or damaged");
    }
    for (zip_int64_t i = 0; i < zip_get_num_entries(_zip->handle.get(), 0); ++i) {
        if (const char* name = zip_get_name(_zip->handle.get(), i, ZIP_FL_ENC_RAW)) _indices[name] = i;
    }
    // The chunks are thrown away: reading to the end is what makes the library compare the
    // checksum.
    for (const auto& [name, index] : _indices) ReadEach(name, [](std::string_view) {});
    RequireListedFiles();
}

Archive::~Archive() = default;

std::string Archive::Read(std::string_view name) const {
    std::string bytes;
    ReadEach(name, [&bytes](std::string_view chunk) { bytes += chunk; });
    return bytes;
}

void Archive::ReadEach(std::string_view name, const std::function<void(std::string_view)>& take) const {
    const auto index = _indices.find(name);
    if (index == _indices.end()) throw ContentError("no asset \"{}\"", name);

    const std::unique_ptr<zip_file_t, decltype(&zip_fclose)> file(zip_fopen_index(_zip->handle.get(), index->second, 0),
                                                                  &zip_fclose);
    char chunk[1 << 16];
    // Stays -1 when the file cannot be opened, so that this is reported as damage too, while an
    // empty file ends with 0.
    zip_int64_t count = -1;
    while (file && (count = zip_fread(file.get(), chunk, sizeof chunk)) > 0) take({chunk, static_cast<size_t>(count)});
    // The checksum is compared once the end is read.
    if (count < 0) throw ContentError("\"{}\" is damaged", name);
}

void Archive::RequireListedFiles() const {
    if (!Has(kNamesFile)) throw ContentError("the pack lacks \"{}\"", kNamesFile);
    const std::string listed = Read(kNamesFile);
    // Starts at 1 for the list itself, which is indexed but not listed. Files a and b give
    // \"a\\nb\", a count of 3 and three indices.
    size_t count = 1;
    for (const auto line : std::views::split(listed, '\n')) {
        const std::string_view name(line.begin(), line.end());
        if (!Has(name)) throw ContentError("the pack lacks \"{}\"", name);
        ++count;
    }
    // The names are listed once each, so with every one present only an unlisted file can make up a difference.
    if (count != _indices.size()) throw ContentError("the pack holds a file that it does not list");
}

std::vector<std::string> Archive::List(std::string_view prefix) const {
    std::vector<std::string> names;
    for (const auto& [name, index] : _indices) {
        if (name.starts_with(prefix)) names.push_back(name);
    }
    return names;
}

std::string Archive::Pack(const FileSet& files) {
    const std::unique_ptr<zip_source_t, decltype(&zip_source_free)> buffer(
        zip_source_buffer_create(nullptr, 0, 0, nullptr), &zip_source_free);
    // Closing the zip gives up one reference to the buffer. This second one keeps it alive to be
    // read back below.
    zip_source_keep(buffer.get());
    zip_t* zip = zip_open_from_source(buffer.get(), ZIP_TRUNCATE, nullptr);
    std::string names;
    for (const auto& [name, bytes] : files) {
        // A line break would split one name into two in the list, and the list's own name is
        // taken.
        Require(name != kNamesFile && !name.empty() && name.find('\n') == std::string::npos,
                "a file's name cannot be listed");
        names += names.empty() ? name : '\n' + name;
    }
    // The zip takes pointers to these bytes and reads them in zip_close, so this copy must live
    // until then.
    FileSet listed = files;
    listed.emplace(kNamesFile, std::move(names));
    for (const auto& [name, bytes] : listed) {
        const zip_int64_t index =
            zip_file_add(zip, name.c_str(), zip_source_buffer(zip, bytes.data(), bytes.size(), 0), 0);
        Require(index >= 0, "a file could not be packed");
        // Stored: the content is small, and reading it is then a copy.
        zip_set_file_compression(zip, index, ZIP_CM_STORE, 0);
    }
    Require(zip_close(zip) == 0, "the pack could not be written");

    zip_stat_t stat;
    zip_source_stat(buffer.get(), &stat);
    std::string packed(stat.size, '\0');
    zip_source_open(buffer.get());
    zip_source_read(buffer.get(), packed.data(), packed.size());
    zip_source_close(buffer.get());
    return packed;
}

}  // namespace quindle
