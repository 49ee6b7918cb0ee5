// A set of named files, stored as a zip.
#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace quindle {

using FileSet = std::map<std::string, std::string, std::less<>>;

class Archive {
public:
    // Throws ContentError when the bytes are not a whole zip, when a file in it fails its checksum, or when its files
    // are not those it lists: a pack that opens but whose files or names are damaged would otherwise fail only when a
    // file is first needed, or lack one that its user cannot do without.
    explicit Archive(std::string bytes);
    ~Archive();

    // Adds the list of the files' names.
    static std::string Pack(const FileSet& files);

    bool Has(std::string_view name) const { return _indices.contains(name); }
    // Throws ContentError when the file is missing or fails its checksum.
    std::string Read(std::string_view name) const;
    std::vector<std::string> List(std::string_view prefix) const;

private:
    struct Zip;

    // The file that lists the names of all the others, one a line. A checksum covers a file's bytes but not its name,
    // so a damaged name is found as a listed file that is missing.
    static constexpr std::string_view kNamesFile = "@names";

    void RequireListedFiles() const;

    // Hands the file's bytes over in pieces; throws ContentError when it is missing or fails its checksum.
    void ReadEach(std::string_view name, const std::function<void(std::string_view)>& take) const;

    std::string _bytes;
    std::unique_ptr<Zip> _zip;
    std::map<std::string, size_t, std::less<>> _indices;
};

}  // namespace quindle
