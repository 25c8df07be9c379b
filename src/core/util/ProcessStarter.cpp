/*
 * Turns a command text into a list of words and runs it, directly or in a terminal window.
 * StartProcess splits first and substitutes second on both paths. A direct run passes its output
 * through Report, which logs it and chooses what the caller gets; a terminal run returns nothing
 * to report.
 */
#include "core/util/ProcessStarter.h"

#include <stdexcept>

#include "core/logging/Log.h"
#include "platform/base/Clock.h"
#include "platform/host/Process.h"

namespace volleyn::ProcessStarter {
namespace {

using Words = std::vector<std::string>;

std::string Substitute(std::string_view text, const StringUtils::Pairs& pairs) {
    std::string result(text);
    // The pairs are applied in turn, so a value that contains the "${key}" of a later pair is
    // itself filled in.
    for (const auto& [key, value] : pairs) result = StringUtils::Replace(result, "${" + key + "}", value);
    return result;
}

/// A backslash before a double quote makes it a plain character.
Words SplitWords(std::string_view line) {
    Words words;
    bool inWord = false;
    bool quoted = false;
    for (std::size_t i = 0; i < line.size(); ++i) {
        // Stores the new state and yields the old one, which shows where a word begins. A quote
        // mark opens a word too, so "" gives an empty word.
        const bool wasInWord = std::exchange(inWord, quoted || line[i] != ' ');
        if (!inWord) continue;
        if (!wasInWord) words.emplace_back();
        if (line[i] == '"') {
            quoted = !quoted;
        } else {
            // For an escaped quote the index moves on to the quote itself, which is added without
            // switching the quoted state.
            words.back() += line.substr(i).starts_with("\\\"") ? line[++i] : line[i];
        }
    }
    return words;
}

Words SubstitutedWords(std::string_view line, const StringUtils::Pairs& pairs) {
    Words words = SplitWords(line);
    for (std::string& word : words) word = Substitute(word, pairs);
    return words;
}

// The shell reads a fixed script, and gets the command's words as its parameters.
void RunInTerminal(Words words, int shellExitType) {
    const char* script = shellExitType > 0   ? R"("$@")"
                         : shellExitType < 0 ? R"("$@"; echo Press enter to exit:; read n)"
                                             : R"("$@"; exec "${SHELL:-sh}")";
    // The last "sh" becomes the script's $0. The command's words then start at $1, and "$@" passes
    // them on unsplit.
    words.insert(words.begin(), {"x-terminal-emulator", "-e", "sh", "-c", script, "sh"});
    RunProcess(std::move(words));
}

std::string Report(const ProcessOutput& output, std::string_view fullCommand) {
    const std::string out(StringUtils::Trim(output.out));
    const std::string error(StringUtils::Trim(output.error));
    const std::string logText = sLogCommands ? fmt::format("{}\n{}\n", fullCommand, out) : out;
    if (!logText.empty()) Log::I(logText);
    if (!error.empty()) Log::W(error);
    return IsBatchMode() ? logText + error : out;
}

}  // namespace

bool IsBatchMode() {
    return Time().IsVirtual();
}

std::string StartProcess(std::string_view command, std::string_view arguments, bool openShell, int shellExitType,
                         const StringUtils::Pairs& pairs) {
    const std::string line = fmt::format("{} {}", command, arguments);
    const std::string fullCommand = Substitute(line, pairs);
    if (openShell) {
        // Tested after substitution, so a single quote inside a value is refused too.
        if (fullCommand.find('\'') != fullCommand.npos) {
            throw std::invalid_argument("Single quote is not supported in full command: " + fullCommand);
        }
        RunInTerminal(SubstitutedWords(line, pairs), shellExitType);
        return {};
    }
    Words words = SubstitutedWords(arguments, pairs);
    // The command is not split: it is one word, whatever it holds, and a space that a value brings
    // in is refused below.
    words.insert(words.begin(), Substitute(command, pairs));
    if (words[0].find(' ') != words[0].npos) {
        throw std::invalid_argument("Command should be an application name without arguments.");
    }
    return Report(RunProcess(std::move(words)), fullCommand);
}

}  // namespace volleyn::ProcessStarter
