#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

/// Unless it says otherwise, a function here throws std::system_error when the disk fails it.
namespace volleyn::FileUtils {

using Path = std::filesystem::path;

inline constexpr std::string_view RegexAny = ".*";
inline constexpr std::string_view RegexNone = "";
inline constexpr std::string_view RegexJpg = "\\.jpg$";
inline constexpr std::string_view RegexPng = "\\.png$";
inline constexpr std::string_view RegexJpgPng = "\\.(jpg|png)$";

std::string GetFileName(const Path& path);
std::string GetFileNameWithoutExtension(const Path& path);
Path GetDirectoryName(const Path& path);
Path CombinePath(const Path& folder, const Path& name);
/// Whether a name, joined to a folder, can only mean something inside that folder.
bool StaysInFolder(std::string_view name);

// False also for what cannot be looked at.
bool IsFile(const Path& path);
bool IsFolder(const Path& path);

/// An empty pattern is no condition. Throws std::invalid_argument for a malformed one.
bool IsMatch(std::string_view path, std::string_view include, std::string_view exclude);
/// The pattern for the ending "png" or ".png".
std::string RegexOfFileType(std::string_view type);

/// Adds to the list the path itself, and unless `dirOnly` its files, as far as they match: none for a maxDepth of 0,
/// those directly in it for a positive one, and those of all its subfolders too for a negative one.
std::vector<Path> FindFiles(const Path& path, bool dirOnly, std::vector<Path> list = {},
                            std::string_view include = RegexAny, std::string_view exclude = RegexNone,
                            int maxDepth = -1);

/// Makes the folder with its parents, and tells whether it is there.
bool MakePath(const Path& folder);
/// A file that is missing is no error, and any other is a warning.
void DeleteFile(const Path& file);
// Both do nothing for a missing source, and take a target that is a folder to mean the same name in it.
void CopyFileChecked(const Path& source, const Path& target, bool overwrite);
/// Replaces the target in one step.
void MoveFileChecked(const Path& source, const Path& target);

/// As 32 lower-case hexadecimal digits.
std::string GetFileMD5(const Path& file);

}  // namespace volleyn::FileUtils
