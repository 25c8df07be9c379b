#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace volleyn {

/// The whole file, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces the file in one step, through a temporary file beside it, so that a kill leaves either the old bytes or
/// the new. Creates the folders on the way. Throws std::system_error.
void WriteFileAtomically(const std::filesystem::path& path, std::string_view bytes);

/// Where the running Application keeps what must last.
const std::filesystem::path& PersistentDataFolder();
/// Where it keeps what can be made or fetched again.
std::filesystem::path TemporaryCacheFolder();

}  // namespace volleyn
