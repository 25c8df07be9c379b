/*
 * Checks text helpers, file operations, child processes and stored settings against literal
 * results. The file tests work in a temporary folder, and the process tests run real commands. Two
 * process fixtures differ in one option, which decides whether an answer is the bare output or a
 * log with the command and its errors. The settings tests look both at the values returned and at
 * the raw text in the store, because a change in memory is not always saved at once.
 */
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "core/util/FileUtils.h"
#include "core/util/GameData.h"
#include "core/util/ProcessStarter.h"
#include "core/util/StringUtils.h"
#include "platform/storage/Files.h"
#include "support/AppTest.h"
#include "support/Fixtures.h"
#include "support/Throws.h"

namespace volleyn {
namespace {

using namespace testing;
using namespace StringUtils;
using namespace FileUtils;
using ProcessStarter::StartProcess;

TEST(Texts, AreFilledInAndJoined) {
    // A name without an entry stays in the text, braces included.
    EXPECT_EQ(ReplaceByDict("{name} and {name}, {other}", {{"name", "Bo"}}), "Bo and Bo, {other}");
    EXPECT_EQ(Combine(true, ":", ",", {{"a", "1"}, {"b", "2"}}), R"("a":"1","b":"2")");
    EXPECT_EQ(Combine(false, "=", "&", {{"a", "1"}, {"b", ""}}), "a=1&b=");
    EXPECT_EQ(ToJson("a", "b") + ToJson("n", -5), R"({"a":"b"}{"n":-5})");
    EXPECT_TRUE(EqualIgnoreCase("\u00C4pfel.", "\u00E4PFEL."));
    // The dot is compared as a character, not as a pattern that would match b.
    EXPECT_FALSE(EqualIgnoreCase("ab", "a."));
}

TEST(Texts, NumbersAreGroupedAndParsedWhole) {
    // Decimals appear only if something is left after rounding to two places, so 999.999 becomes
    // 1,000 and a tiny negative loses its sign. 1.005f is stored slightly below 1.005 yet must
    // round up, so printing the stored value with two places would not do.
    for (const auto& [value, text] : {std::pair{1234.5f, "1,234.50"},
                                      {1234.0f, "1,234"},
                                      {1.005f, "1.01"},
                                      {999.999f, "1,000"},
                                      {-123456.0f, "-123,456"},
                                      {-0.001f, "0"}}) {
        EXPECT_EQ(FormatMoney(value), text);
    }
    // Tokens are cut, not rounded: the .9 is dropped.
    EXPECT_EQ(FormatToken(1234567.9f), "1,234,567");
    EXPECT_EQ(Parse<int>(" +12\n"), 12);
    // The whole text must be one number within range. The last case is one more than an int can
    // hold.
    for (const char* text : {"", "1.5", "12x", "+-1", "2147483648"}) EXPECT_EQ(Parse<int>(text), std::nullopt) << text;
}

TEST(Texts, EmailAddresses) {
    for (const char* text : {" a.b-c@mail.example.org ", "x@ab.io"}) EXPECT_TRUE(IsEmail(text)) << text;
    // Part of a domain before its dot needs more than one character, so b.org fails where ab.io
    // passes.
    for (const char* text : {"", "a@b.org", ".a@ab.org", "a@ab", "a b@ab.org"}) EXPECT_FALSE(IsEmail(text)) << text;
    EXPECT_FALSE(IsEmail(std::string(5000, 'a'))) << "which would stall a backtracking matcher";
}

struct Folder : Test {
    Folder() {
        // Each file contains its own name, so its content later tells where it came from.
        for (const char* name : {"a.png", "b.txt", "sub/c.png"}) WriteFileAtomically(root / name, name);
    }

    TempFolder sandbox;
    // Must stay below the sandbox, since members are initialised in order and this one reads its
    // path.
    const Path root = sandbox.Path();
};

TEST_F(Folder, IsSearchedToTheGivenDepth) {
    const std::string png = RegexOfFileType("png");
    EXPECT_THAT(FindFiles(root, false, {}, png), ElementsAre(root / "a.png", root / "sub/c.png"));
    // Results are added behind the entries of the given list, and the fifth argument leaves out
    // paths that match it.
    EXPECT_THAT(FindFiles(root, false, {"kept"}, "", png, 1), ElementsAre("kept", root, root / "b.txt"));
    EXPECT_THAT(FindFiles(root, false, {}, "", "", 0), ElementsAre(root));
    EXPECT_THAT(FindFiles(root, true), ElementsAre(root));
    EXPECT_THAT(FindFiles(root / "a.png", true), IsEmpty());
    EXPECT_THAT(FindFiles(root / "missing", false), IsEmpty());
}

TEST_F(Folder, CopiesAndMovesAreGuarded) {
    // None of these four calls may touch b.txt: overwriting is off, the source is missing twice,
    // and the last target is the folder that already holds the file, so it would be moved onto
    // itself.
    CopyFileChecked(root / "a.png", root / "b.txt", false);
    CopyFileChecked(root / "missing", root / "b.txt", true);
    MoveFileChecked(root / "missing", root / "b.txt");
    MoveFileChecked(root / "b.txt", root / "sub/..");
    EXPECT_EQ(ReadFile(root / "b.txt"), "b.txt");

    // A target that is a folder receives the file under its own name, which the move below relies
    // on.
    CopyFileChecked(root / "a.png", root / "sub", true);
    MoveFileChecked(root / "sub/a.png", root / "b.txt");
    EXPECT_EQ(ReadFile(root / "b.txt"), "a.png");
    EXPECT_FALSE(IsFile(root / "sub/a.png"));
    EXPECT_TRUE(MakePath(root / "x/y") && MakePath(""));
    EXPECT_FALSE(MakePath(root / "a.png/y"));
}

TEST_F(Folder, AFilesMd5SpansItsBlocks) {
    // A million bytes are exactly 15625 blocks of 64, so the padding of the digest needs a block
    // of its own.
    WriteFileAtomically(root / "million", std::string(1'000'000, 'a'));
    EXPECT_EQ(GetFileMD5(root / "million"), "7707d6ae4e027c70eea2a935c2296f21");
    EXPECT_THROW(GetFileMD5(root / "missing"), std::system_error);
}

struct Processes : AppTest {
    // With this option left as AppTest has it, an answer also contains the command line and the
    // error output, as BatchProcesses shows.
    Processes() { options.virtualStart.reset(); }
};

TEST_F(Processes, AValueStaysOneArgument) {
    // The value is filled in after the arguments are split, so its blank, quote and $( stay within
    // one argument. printf repeats its format for each argument, which makes the boundaries
    // visible, even for an empty one.
    EXPECT_EQ(StartProcess("printf", R"([%s] "two words" ${v} \"q\" "")", false, 0, {{"v", R"(a "b; $(id))"}}),
              R"([two words][a "b; $(id)]["q"][])");
    EXPECT_EQ(ErrorOf([] { StartProcess("ls -l", ""); }), "Command should be an application name without arguments.");
    // Under an emulator, posix_spawn cannot tell that the program is missing.
    if (kIsEmulated) return;
    EXPECT_THROW(StartProcess("/no/such/program", ""), std::system_error);
}

TEST_F(Processes, MuchOutputOnBothPipesDoesNotHang) {
    // Each stream carries over half a megabyte, more than a pipe usually holds. Reading one to its
    // end before the other would leave both processes waiting for each other.
    EXPECT_THAT(StartProcess("sh", R"(-c "seq 100000 >&2; seq 100000")"), EndsWith("\n100000"));
}

TEST_F(Processes, ATerminalGetsTheCommandAsPlainWords) {
    const Path terminal = PersistentDataFolder() / "x-terminal-emulator";
    // Stands in for a terminal: it drops its first argument and runs the rest as a command. It
    // must be executable, and its folder must come first in PATH to be found before a real one.
    WriteFileAtomically(terminal, "#!/bin/sh\nshift\nexec \"$@\"\n");
    permissions(terminal, std::filesystem::perms::owner_all);
    setenv("PATH", fmt::format("{}:{}", PersistentDataFolder().string(), std::getenv("PATH")).c_str(), 1);

    const Path file = PersistentDataFolder() / "a; b";
    // Blank and semicolon would split the command in a shell, so the file exists only if its path
    // stayed one word.
    EXPECT_EQ(StartProcess("touch", "${file}", true, 1, {{"file", file}}), "");
    EXPECT_TRUE(IsFile(file));
    EXPECT_EQ(ErrorOf([] { StartProcess("echo", "it's", true); }),
              "Single quote is not supported in full command: echo it's");
}

using BatchProcesses = AppTest;

TEST_F(BatchProcesses, AnswerWithTheirLogAndErrors) {
    EXPECT_EQ(StartProcess("sh", R"(-c "echo out; echo bad >&2")"), "sh -c \"echo out; echo bad >&2\"\nout\nbad");
}

using StoredSettings = AppTest;

TEST_F(StoredSettings, NumbersKeepTheirStoredForms) {
    GameData& data = GameData::Instance();
    // The number is beyond 32 bits and is stored as decimal text.
    data.SetLong("long", -5'000'000'000);
    data.SetString("text", "many");
    EXPECT_EQ(Store().GetString("long"), "-5000000000");
    EXPECT_EQ(data.GetLong("long"), -5'000'000'000);
    EXPECT_EQ(data.GetLong("text", 7), 7);
    EXPECT_TRUE(data.GetBool("missing", true));
    // A missing number counts as 0. AddInt and MaxInt both return the value that is then stored.
    EXPECT_EQ(data.AddInt("int", 10), 10);
    EXPECT_EQ(data.MaxInt("int", 3), 10);
    EXPECT_EQ(data.MaxInt("int", 11), 11);
}

TEST_F(StoredSettings, ArraysAreSavedWhenTheyChangeAndObjectsWhenAsked) {
    Store().SetString("list", R"({ "value" : [1, 2] })");
    Store().SetString("garbled", "{{");
    GameData& data = GameData::Instance();
    // Index 1 already holds 2, so nothing is saved and the stored text keeps its spaces. The
    // change to 5 below writes it anew without them.
    data.SetIntInArray("list", 1, 2);
    // Saving a key that was never loaded or set must not create it.
    data.SaveJson("unread");
    EXPECT_THAT(Store().GetString("list"), HasSubstr(" "));
    data.SetIntInArray("list", 1, 5);
    EXPECT_EQ(Store().GetString("list"), R"({"value":[1,5]})");
    EXPECT_EQ(data.GetIntInArray("list", 9), 0);

    // Text that cannot be parsed is replaced by a new array.
    data.SetStringInArray("garbled", 0, "fresh");
    // The array and its first object are made on demand. Writing through the returned reference
    // changes memory only, so SaveJson has to follow; the unsaved object below is lost in the
    // restart.
    data.GetSubJsonInArray(nullptr, "saved", 0)["n"] = 1;
    data.SaveJson("saved");
    data.GetJson("unsaved")["n"] = 1;
    Restart();
    EXPECT_EQ(GameData::Instance().GetStringInArray("garbled", 0), "fresh");
    EXPECT_EQ(Store().GetString("saved"), R"({"value":[{"n":1}]})");
    EXPECT_FALSE(Store().HasKey("unsaved") || Store().HasKey("unread"));
}

}  // namespace
}  // namespace volleyn
