#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "core/util/Bytes.h"

/// What the game and the packer agree on. A bundle's file is a lead-in, whose length follows from the bundle's name,
/// and then a zip archive.
namespace volleyn::BundleFormat {

/// The platform that this build's content is made for, as folders are named after it.
inline constexpr std::string_view kTargetName = "Android";
inline constexpr std::string_view mBundleFileType = ".bundleaz";
/// How every platform's file type begins.
inline constexpr std::string_view kBaseType = ".bundle";

std::string_view WithoutType(std::string_view name);
/// The name with this platform's type, unless it has one.
std::string FileName(std::string_view name);

/// The same whatever the name's type, its case and the tags, such as "[tmp]", before it.
std::size_t LeadIn(std::string_view name);
/// The bundle file that holds the folder's files, each under its path from the folder.
Bytes Pack(std::string_view name, const std::filesystem::path& folder);

}  // namespace volleyn::BundleFormat
