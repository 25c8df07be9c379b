#pragma once

#include <filesystem>

namespace volleyn {

/// The player's data folder, held against other running copies for as long as this object lives.
class DataFolder {
public:
    /// Creates the folder when it is missing. Throws FatalError when it cannot be written or is held.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    ~DataFolder();

    /// "volleyn" under the user's XDG data folder.
    static std::filesystem::path Default();

    const std::filesystem::path& Path() const { return path; }

private:
    std::filesystem::path path;
    int lockFile;
};

}  // namespace volleyn
