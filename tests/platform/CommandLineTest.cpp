/*
 * Runs ParseAndRun on sample command lines and compares the exit code, the text on stderr and the
 * messages passed to the callback. Wrong arguments show up on stderr alone, while an error thrown
 * by the run reaches both.
 */
#include <CLI/CLI.hpp>
#include <gmock/gmock.h>

#include "platform/app/CommandLine.h"
#include "platform/base/Console.h"

namespace volleyn {
namespace {

using testing::ElementsAreArray;
using testing::Eq;
using testing::HasSubstr;
using testing::IsEmpty;

struct Start {
    std::vector<std::string> arguments;
    std::function<void()> run;
    int exitCode;
    testing::Matcher<std::string> stderrText;
    std::vector<std::string> told;
};

TEST(CommandLine, OnlyAFailureOfTheRunIsToldBesideStderr) {
    const auto fine = [] {};
    const auto failing = [] { throw FatalError("cannot find the assets"); };
    const Start starts[] = {
        {{}, fine, 0, IsEmpty(), {}},
        {{"--bogus"}, fine, 2, HasSubstr("--bogus"), {}},
        {{"--help"}, failing, 0, IsEmpty(), {}},
        {{}, failing, 1, Eq("game: cannot find the assets\n"), {"cannot find the assets"}},
    };
    for (const auto& [arguments, run, exitCode, stderrText, told] : starts) {
        CLI::App parser("A game.", "game");
        std::vector<std::string> heard;
        std::vector<char*> argv{const_cast<char*>("game")};
        for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));

        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int exit = ParseAndRun(parser, int(argv.size()), argv.data(), run,
                                     [&](const std::string& message) { heard.push_back(message); });
        // The text is not needed, but the capture must end here, since GoogleTest allows only one
        // at a time and the next round starts another.
        testing::internal::GetCapturedStdout();
        EXPECT_THAT(testing::internal::GetCapturedStderr(), stderrText);
        EXPECT_EQ(exit, exitCode);
        EXPECT_THAT(heard, ElementsAreArray(told));
    }
}

}  // namespace
}  // namespace volleyn
