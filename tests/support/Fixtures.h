#pragma once

#include <filesystem>
#include <string>

#include "platform/resources/Resources.h"
#include "platform/storage/Files.h"

namespace volleyn {

/// The build folder, where the programs stand.
inline std::filesystem::path ProgramFolder() {
    return Resources::Folder().parent_path();
}

/// A file of tests/fixtures.
inline std::filesystem::path FixturePath(const std::filesystem::path& name) {
    return ProgramFolder() / "fixtures" / name;
}

inline std::string ReadFixture(const std::filesystem::path& name) {
    return ReadFile(FixturePath(name)).value();
}

}  // namespace volleyn
