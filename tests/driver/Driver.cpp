/*
 * Splits a line into a command's name and arguments, runs the command and answers in JSON.
 * Problems with the input are thrown as exceptions, and Execute turns them into an answer with the
 * error's text.
 */
#include "driver/Driver.h"

#include <charconv>

namespace volleyn {
namespace {

template <class Number>
Number Parse(const std::string& word) {
    Number number{};
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), number);
    // The whole word must be used up. For "12x" the end points at the x, and for "12" at the
    // string's closing zero.
    if (error != std::errc{} || *end) throw std::invalid_argument(fmt::format("\"{}\" is not a number", word));
    return number;
}

}  // namespace

std::string Arguments::Word() {
    // Has to come first: with nothing left, the search below finds no position to cut at.
    if (AtEnd()) throw std::invalid_argument("an argument is missing");
    rest.remove_prefix(rest.find_first_not_of(' '));
    const std::string_view word = rest.substr(0, rest.find(' '));
    rest.remove_prefix(word.size());
    return std::string(word);
}

int Arguments::Int() {
    return Parse<int>(Word());
}

float Arguments::Float() {
    return Parse<float>(Word());
}

std::string Arguments::Rest() {
    // Drops just the separating space, so further leading spaces stay part of the text.
    if (rest.starts_with(' ')) rest.remove_prefix(1);
    return std::string(std::exchange(rest, {}));
}

Driver::Driver(Harness& harness) : harness(harness) {
    AddContentCommands(*this);
    AddEngineCommands(*this);
    AddSdkCommands(*this);
    AddGameCommands(*this);
    AddInterfaceCommands(*this);
}

Answer Driver::Execute(std::string_view line) {
    try {
        Arguments arguments(line);
        // Inside the try block, so an empty line is answered with an error too.
        const std::string name = arguments.Word();
        const auto command = commands.find(name);
        if (command == commands.end()) throw std::invalid_argument(fmt::format("unknown command \"{}\"", name));
        Answer answer{{"ok", true}};
        command->second(arguments, answer);
        return answer;
    } catch (const std::exception& error) {
        return {{"ok", false}, {"error", error.what()}};
    }
}

}  // namespace volleyn
