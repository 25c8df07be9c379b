#pragma once

#include <functional>
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "support/Harness.h"

namespace volleyn {

using Answer = nlohmann::ordered_json;

/// The words that follow a command's name. Reading one that is missing or malformed throws.
class Arguments {
public:
    explicit Arguments(std::string_view line) : rest(line) {}

    std::string Word();
    int Int();
    float Float();
    Vec3 Vector() { return {Float(), Float(), Float()}; }
    /// All that is left of the line, which may be nothing.
    std::string Rest();
    bool AtEnd() const { return rest.find_first_not_of(' ') == rest.npos; }

private:
    std::string_view rest;
};

/// Answers the commands of the test driver's protocol, which docs/driver.md describes.
class Driver {
public:
    /// Adds to the answer, or throws.
    using Command = std::function<void(Arguments& arguments, Answer& answer)>;

    explicit Driver(Harness& harness);

    void Add(const std::string& name, Command command) { commands[name] = std::move(command); }
    Answer Execute(std::string_view line);

    Harness& harness;

private:
    std::map<std::string, Command> commands;
};

// Each in a file of its own, and called by the Driver's constructor.
void AddContentCommands(Driver& driver);
void AddEngineCommands(Driver& driver);
void AddSdkCommands(Driver& driver);
void AddGameCommands(Driver& driver);
void AddInterfaceCommands(Driver& driver);

}  // namespace volleyn
