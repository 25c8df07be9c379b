/*
 * Pins down the bytes of the ring file and the order in which its items are read back, then the
 * log built on it. Items end with a space, a tab and a line break; after wrapping around, an end
 * block marks the newest one if there is room for it. Most capacities are small, so that a few
 * writes are enough to wrap.
 */
#include "core/logging/Log.h"
#include "platform/storage/Files.h"
#include "support/AppTest.h"
#include "support/Throws.h"

namespace volleyn {
namespace {

using namespace testing;

struct RingLog : AppTest {
    static std::string Content() { return ReadFile(RecyclerFile::SaveDirectory() / "ring").value(); }
    /// 100 bytes with its item end.
    static std::string Item(char letter) { return std::string(97, letter); }
    static std::string Stored(char letter) { return Item(letter) + " \t\n"; }

    const std::string marker = std::string(24, '#') + " LOG END " + std::string(24, '#');
    const std::string endBlock = std::string(8, '\n') + marker + std::string(8, '\n');
};

TEST_F(RingLog, GrowsUntilItsCapacityAndAppendsAfterARestart) {
    RecyclerFile::GetFile("ring", 1000)->Write("level", 3, 0.5);
    Restart();
    RecyclerFile::GetFile("ring", 1000)->Write("two \t\nin one");
    EXPECT_EQ(Content(), "level 3 0.5 \t\ntwo \t\nin one \t\n");
    // Reading splits at each item end, so a text that contains one comes back as two items.
    EXPECT_THAT(RecyclerFile::GetFile("ring")->ReadAllItems(), ElementsAre("level 3 0.5", "two", "in one"));
}

TEST_F(RingLog, WrapsOverTheOldestItemsAndMarksTheNewest) {
    const auto file = RecyclerFile::GetFile("ring", 350);
    for (const char letter : {'a', 'b', 'c', 'd', 'e'}) file->Write(Item(letter));
    // Item d starts at byte 300, still below 350, so the file grows to 400 bytes and e goes to the
    // front, over a. The end block takes 73 bytes of b; the other 27 are blanked, so that no
    // partial item is read.
    EXPECT_EQ(Content(), Stored('e') + endBlock + std::string(24, ' ') + " \t\n" + Stored('c') + Stored('d'));
    EXPECT_THAT(file->ReadAllItems(), ElementsAre(Item('c'), Item('d'), Item('e')));

    file->Write("f");
    // The new item starts after the block's first eight line breaks and overwrites the marker.
    // With its own end block it reaches byte 185, still within the old place of b, so c survives.
    EXPECT_THAT(Content(), StartsWith(Stored('e') + std::string(8, '\n') + "f \t\n" + endBlock));
    EXPECT_THAT(file->ReadAllItems(), ElementsAre(Item('c'), Item('d'), Item('e'), "f"));
}

TEST_F(RingLog, BlanksATailTooShortForTheEndBlock) {
    const auto file = RecyclerFile::GetFile("ring", 100);
    file->Write(Item('a'));
    file->Write(std::string(24, 'b'));
    // The 27 bytes of the new item leave 73, exactly the length of the end block, and that still
    // counts as too short.
    EXPECT_EQ(Content(), std::string(24, 'b') + " \t\n" + std::string(70, ' ') + " \t\n");
}

TEST_F(RingLog, KeepsItsOrderThroughManyLapsAndReopenings) {
    // Larger than the search buffer, with items that are larger than the small one.
    const auto file = RecyclerFile::GetFile("ring", 70000);
    for (int number = 0; number < 400; ++number) {
        file->Write(number, std::string(100 + number * 37 % 1500, 'x'));
        if (number % 7 != 0) continue;
        const auto items = file->ReadAllItems();
        // The numbers must be consecutive and end with the one just written, so with n items the
        // oldest is number - n + 1.
        int expected = number - static_cast<int>(items.size());
        for (const std::string& item : items) ASSERT_EQ(std::stoi(item), ++expected);
    }
    // An item may start just below the capacity and run past it. The longest takes about 1600
    // bytes, which keeps the file under this limit.
    EXPECT_LT(Content().size(), 72000u);
    EXPECT_GT(file->ReadAllItems().size(), 60u);
}

TEST_F(RingLog, AFileThatCannotBeOpenedCostsAWarning) {
    // A plain file where the folder should be makes opening fail.
    WriteFileAtomically(RecyclerFile::SaveDirectory(), "not a folder");
    RecyclerFile::GetFile("ring")->Write("lost");
    EXPECT_THAT(TakeLog(), SizeIs(1));
    EXPECT_THAT(RecyclerFile::GetFile("ring")->ReadAllItems(), IsEmpty());
}

TEST_F(RingLog, ALogWritesABannerAndTaggedLines) {
    const auto log = Log::GetLog("ring");
    log->SetTag("net");
    // The first argument decides whether the line starts with the time; the banner comes from
    // opening the log.
    log->FileLog(true, "W", "status", 404);
    log->FileLog(false, "I", "done");
    EXPECT_THAT(log->ReadAllItems(), ElementsAre(MatchesRegex(R"(\[2026-03-1. ..:..:00\] Log Open\.)"),
                                                 MatchesRegex(R"(\[..:..:00\] W\|net\| status 404)"), "I|net| done"));

    log->ConsoleLog(LogLevel::Info, "", "plain", 1);
    // This colour wins over the one passed with the call.
    log->SetColor("red");
    log->ConsoleLog(LogLevel::Error, "<color=blue>", "own");
    EXPECT_THAT(TakeLog(), ElementsAre("plain 1", "<color=red>own</color>"));

    Log::DeleteLog("ring");
    EXPECT_FALSE(exists(Log::SaveDirectory() / "ring"));
    // The name is free again after DeleteLog, but once a RecyclerFile has it, GetLog refuses it.
    RecyclerFile::GetFile("ring");
    EXPECT_EQ(ErrorOf([] { Log::GetLog("ring"); }), "ring is used as RecyclerFile");
}

TEST_F(RingLog, TheFacadeLeavesNoTrace) {
    Log::E("error", Vec3(1));
    Log::printc("print", 1);
    EXPECT_FALSE(exists(Log::SaveDirectory()));
    EXPECT_THAT(TakeLog(), IsEmpty());
}

}  // namespace
}  // namespace volleyn
