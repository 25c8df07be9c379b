#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/storage/Files.h"

namespace volleyn {

/// The build folder, where the programs stand.
inline std::filesystem::path ProgramFolder() {
    return Resources::Folder().parent_path();
}

inline constexpr bool kIsEmulated = std::initializer_list<const char*>{VOLLEYN_EMULATOR_WORDS}.size() > 0;

/// The command that runs one of our programs; in a build for another processor, under its emulator.
inline std::vector<std::string> CommandFor(std::string_view program, const std::vector<std::string>& arguments) {
    std::vector<std::string> command{VOLLEYN_EMULATOR_WORDS};
    command.push_back(ProgramFolder() / program);
    command.insert(command.end(), arguments.begin(), arguments.end());
    return command;
}

/// A file of tests/fixtures.
inline std::filesystem::path FixturePath(const std::filesystem::path& name) {
    return ProgramFolder() / "fixtures" / name;
}

inline std::string ReadFixture(const std::filesystem::path& name) {
    return ReadFile(FixturePath(name)).value();
}

}  // namespace volleyn
