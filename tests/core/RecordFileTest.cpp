/*
 * Drives files of fixed-size records through saving, reloading, damage and misuse, comparing the
 * exact bytes on disk. GetFile returns the open file of a name, or reads it from disk. GetRecord
 * finds or creates a record in memory, SaveRecord writes it, and CloseFile(true) saves what is
 * held before closing. A test that wants to see what was really stored must therefore close the
 * file or restart the app before it calls GetFile again.
 */
#include "core/records/ByteUtil.h"
#include "core/records/IntegerFileRecorder.h"
#include "core/records/RecordFile.h"
#include "platform/storage/Files.h"
#include "support/AppTest.h"
#include "support/Throws.h"

namespace volleyn {
namespace {

using namespace testing;
using namespace std::string_literals;

// The parameters let a test declare a version, item size or head size that disagrees with the
// fields. By default an item is 4 bytes of id, 4 of float and 4 of text, and the head is the 36
// labelled bytes plus 4 spare ones.
template <int kVersion = 0, std::size_t kItemSize = 12, std::size_t kHeadSize = 40>
struct Score : IntIdRecordItem {
    int GetVersion() const override { return kVersion; }
    std::size_t GetHeadSize() const override { return kHeadSize; }
    std::size_t GetItemSize() const override { return kItemSize; }

    // Items carry no field names, so this must read the same fields in the same order and widths
    // as ToData writes them, with the base class taking the id first.
    void FromData(ByteView buffer, std::size_t& index) override {
        IntIdRecordItem::FromData(buffer, index);
        seconds = ByteUtil::GetFloat(buffer, index);
        who = ByteUtil::GetString(buffer, index, 4);
    }

    void ToData(Bytes& buffer, std::size_t& index) const override {
        IntIdRecordItem::ToData(buffer, index);
        ByteUtil::PutFloat(buffer, index, seconds);
        ByteUtil::PutString(buffer, index, who, 4, false);
    }

    float seconds = 0;
    std::string who;
};

using Ids = RecordFile<IntIdRecordItem>;
using Names = RecordFile<StringIdRecordItem>;
using Scores = RecordFile<Score<>>;

struct Records : AppTest {
    static Bytes Content(const char* name = "file") { return ReadFile(RecordTable::SaveDirectory() / name).value(); }
    // Restarting drops the file held in memory, so that the next GetFile reads these bytes.
    void RestartWith(ByteView content) {
        Restart();
        WriteFileAtomically(RecordTable::SaveDirectory() / "file", content);
    }

    // Three labels of 8 bytes, each followed by a little-endian int, make 36 bytes, which is the
    // 0x24 stored as head size. The s suffix is needed because a plain literal would end at its
    // first zero byte.
    const Bytes idsHeader = "version:\0\0\0\0head_sz:\x24\0\0\0item_sz:\x04\0\0\0"s;
};

TEST_F(Records, AreAppendedOnceAndThenRewrittenInPlace) {
    const auto file = Scores::GetFile("file");
    Score<>& first = file->GetRecord(0x0102);
    Score<>& second = file->GetRecord(-1);
    // A record has no place in the file until it is first saved; -1 stands for that.
    EXPECT_EQ(first.position, -1);
    file->SaveRecord(first);
    file->SaveRecord(second);
    first.seconds = 1.5f;
    first.who = "Bo";
    // The first record already has its position, so this save overwrites bytes 40 to 51 and leaves
    // the second record where it is. The reference is still good although another record was
    // created after it.
    file->SaveRecord(first);
    // The id 0x0102 is stored low byte first, 1.5f is 0x3FC00000, and the two-letter name is
    // filled up with zeros to 4 bytes.
    EXPECT_EQ(Content(),
              "version:\0\0\0\0head_sz:\x28\0\0\0item_sz:\x0C\0\0\0\0\0\0\0"
              "\x02\x01\0\0\0\0\xC0\x3F"
              "Bo\0\0"
              "\xFF\xFF\xFF\xFF\0\0\0\0\0\0\0\0"s);
}

TEST_F(Records, ComeBackAcrossTheChunksOfALargeFile) {
    constexpr int kCount = 12000;
    // Repeated GetFile calls must return the same open file, or the records made here would be
    // gone before CloseFile saves them. Halves are exact in a float, so the values can be compared
    // exactly after reloading.
    for (int id = 0; id < kCount; ++id) Scores::GetFile("file")->GetRecord(id).seconds = static_cast<float>(id) / 2;
    Scores::GetFile("file")->CloseFile(true);

    const auto records = Scores::GetFile("file")->GetAllRecordsList();
    ASSERT_THAT(records, SizeIs(kCount));
    for (int id = 0; id < kCount; ++id) {
        ASSERT_EQ(records[id]->seconds * 2, id);
        ASSERT_EQ(records[id]->position, 40 + 12 * id);
    }
    EXPECT_THAT(TakeLog(), IsEmpty());
}

TEST_F(Records, TextIdsHoldSixteenBytes) {
    const auto file = Names::GetFile("file");
    // The limit counts UTF-8 bytes. The first id fills its 16 bytes and leaves no room for a
    // terminator, while the accented letter takes two bytes, giving 5 bytes and 11 zeros.
    for (const char* id : {"0123456789abcdef", "caf\u00E9"}) file->SaveRecord(file->GetRecord(id));
    EXPECT_EQ(ErrorOf([&] { file->SaveRecord(file->GetRecord("0123456789abcdefg")); }),
              "id=0123456789abcdefg longer than 16");
    // Closing without saving leaves out the record with the overlong id, which was refused above.
    file->CloseFile(false);
    EXPECT_EQ(Content(),
              "version:\0\0\0\0head_sz:\x24\0\0\0item_sz:\x10\0\0\0"
              "0123456789abcdef"
              "caf\u00E9\0\0\0\0\0\0\0\0\0\0\0"s);
    EXPECT_EQ(Names::GetFile("file")->GetRecord("0123456789abcdef").position, 36);
    EXPECT_EQ(Names::GetFile("file")->GetRecord("caf\u00E9").position, 52);
}

TEST_F(Records, ANewRecordReplacesAnIncompleteOne) {
    // After the 36-byte header come two whole ids and two stray bytes, 46 in total. Reading stops
    // at 44, where the next new record goes, covering the stray bytes.
    RestartWith(idsHeader + "\1\0\0\0\2\0\0\0\3\0"s);
    const auto file = Ids::GetFile("file");
    EXPECT_THAT(file->GetAllRecordsList(), SizeIs(2));
    EXPECT_THAT(TakeLog(), ElementsAre("RecordFile(fileName=file type=IntIdRecordItem intId=True) is incorrect! "
                                       "total=46 curIndex=44"));
    file->SaveRecord(file->GetRecord(9));
    EXPECT_EQ(Content(), idsHeader + "\1\0\0\0\2\0\0\0\x09\0\0\0"s);
}

TEST_F(Records, AFileCutWithinItsHeaderStartsAgain) {
    // No cut header is repaired: a fresh one is written and the first record follows it at byte
    // 36.
    for (const std::size_t length : {0, 5, 11, 35}) {
        RestartWith(idsHeader.substr(0, length));
        Ids::GetFile("file")->SaveRecord(Ids::GetFile("file")->GetRecord(1));
        EXPECT_EQ(Content(), idsHeader + "\1\0\0\0"s) << length;
    }
}

// Only the version is read from the header, and the rest of a record that is cut short is written over.
TEST_F(Records, SurviveFilesCutOrGarbledAtEveryByte) {
    const auto file = Scores::GetFile("file");
    for (const int id : {1, 2, 3}) file->GetRecord(id).who = "abc";
    file->CloseFile(true);
    const Bytes whole = Content();
    // Adds record 9 to the given content, then closes and opens the file again so that the
    // returned ids come from disk and not from memory. The last close lets the next call start
    // from its own content.
    const auto addTo = [](ByteView content) {
        WriteFileAtomically(RecordTable::SaveDirectory() / "damaged", content);
        const auto damaged = Scores::GetFile("damaged");
        damaged->SaveRecord(damaged->GetRecord(9));
        damaged->CloseFile(false);
        std::vector<int> ids;
        for (const Score<>* record : Scores::GetFile("damaged")->GetAllRecordsList()) ids.push_back(record->intId);
        Scores::GetFile("damaged")->CloseFile(false);
        return std::pair(ids, Content("damaged").size());
    };

    for (std::size_t at = 0; at < whole.size(); ++at) {
        // Whole records before the cut survive. A cut at 63 keeps (63 - 40) / 12 = 1 record, and
        // id 9 lands at 52, for a size of 64. Cuts within the head are handled apart because the
        // unsigned subtraction would wrap.
        const std::size_t kept = at < 40 ? 0 : (at - 40) / 12;
        std::vector<int> ids{1, 2, 3};
        ids.resize(kept);
        ids.push_back(9);
        EXPECT_EQ(addTo(whole.substr(0, at)), std::pair(ids, 40 + 12 * (kept + 1))) << at;

        Bytes garbled = whole;
        garbled[at] = static_cast<char>(~garbled[at]);
        // Flipping a byte changes a value but not the length, and a changed id stays distinct from
        // the others, so three records and the new one remain.
        const std::string error = ErrorOf([&] { EXPECT_THAT(addTo(garbled).first, SizeIs(4)) << at; });
        // Byte 11 is the high byte of the stored version, so flipping it makes the version
        // negative, older than the current 0. Flips in bytes 8 to 10 make it larger, which is
        // accepted.
        EXPECT_EQ(error, at == 11 ? "Update version is not implemented. Could clear app datas." : "") << at;
    }
}

TEST_F(Records, AnOlderVersionAndARepeatedIdAreRefused) {
    // The header now holds version 2. A type of version 1 may open this newer file, but version 3
    // would have to convert it and refuses.
    RecordFile<Score<2>>::GetFile("file");
    EXPECT_NO_THROW(RecordFile<Score<1>>::GetFile("file"));
    EXPECT_EQ(ErrorOf([] { RecordFile<Score<3>>::GetFile("file"); }),
              "Update version is not implemented. Could clear app datas.");
    RestartWith(idsHeader + "\7\0\0\0\7\0\0\0"s);
    EXPECT_THAT(ErrorOf([] { Ids::GetFile("file"); }), EndsWith(" contains duplicate items: id=7"));
}

TEST_F(Records, MisuseIsNamed) {
    const auto file = Scores::GetFile("file");
    Score<> stranger;
    EXPECT_THAT(ErrorOf([&] { file->SaveRecord(stranger); }), StartsWith("This item is not created by RecordFile("));
    EXPECT_THAT(ErrorOf([&] { file->GetRecord("text"); }), EndsWith(" use intId."));
    EXPECT_THAT(ErrorOf([] { Names::GetFile("names")->GetRecord(1); }), EndsWith(" use stringId."));
    EXPECT_EQ(ErrorOf([&] { file->BackupFile("file"); }), "Same file name: file");
    file->GetRecord(1).who = "Zo\u00EB!";
    // The limit of 4 counts encoded bytes, and this name has 4 characters in 5 bytes.
    EXPECT_EQ(ErrorOf([&] { file->SaveRecord(file->GetRecord(1)); }),
              "string is too long, str=Zo\u00EB! str.Length=4 convertBytes.Length=5 maxBytes=4");

    // The type declares 8 bytes but writes 12, which shows only when a record is saved. A head too
    // small for the 36 labelled bytes is refused on opening.
    const auto narrow = RecordFile<Score<0, 8>>::GetFile("narrow");
    EXPECT_THAT(ErrorOf([&] { narrow->SaveRecord(narrow->GetRecord(1)); }), HasSubstr("ItemSize=8 index=12"));
    EXPECT_THAT(ErrorOf([] { RecordFile<Score<0, 12, 35>>::GetFile("x"); }),
                EndsWith("headSize=35 is smaller than 36"));
}

TEST_F(Records, AreBackedUpSavedOnClearAndDeleted) {
    const auto file = Ids::GetFile("file");
    file->SaveRecord(file->GetRecord(1), false);
    file->BackupFile("backup");
    EXPECT_EQ(Content("backup"), idsHeader + "\1\0\0\0"s);

    file->GetRecord(2);
    // Record 2 was never saved by hand. With this flag set, clearing the dispatcher makes OnClear
    // write it and close the file, so the old handle then refuses use and a reopened file has both
    // records.
    file->forceSaveAllRecordsOnClear = true;
    EventDispatcher<>::AddOnClear(nullptr, {file.get(), &Ids::OnClear});
    EventDispatcher<>::Clear();
    EXPECT_EQ(ErrorOf([&] { file->GetRecord(1); }), "This file is closed: file");
    EXPECT_THAT(Ids::GetFile("file")->GetAllRecordsList(), SizeIs(2));

    Ids::DeleteFile("file");
    EXPECT_THAT(Ids::GetFile("file")->GetAllRecordsList(), IsEmpty());
}

TEST_F(Records, IntegerFilesKeepTheLowBytes) {
    const std::vector<std::int32_t> values{7, 0x1234, -1};
    const std::tuple<int, Bytes, std::vector<std::int32_t>> cases[] = {
        {1, "\x34\xFF\x07", {0x34, 255, 7}},
        {2, "\x34\x12\xFF\xFF\x07\0"s, {0x1234, 65535, 7}},
        {4, "\x34\x12\0\0\xFF\xFF\xFF\xFF\x07\0\0\0"s, {0x1234, -1, 7}},
    };
    for (const auto& [width, bytes, read] : cases) {
        IntegerFileRecorder recorder(RecordTable::SaveDirectory(), width);
        recorder.SetFileName("file");
        // The bounds are a begin and an exclusive end, so the file gets 0x1234, -1 and then 7.
        // Widths 1 and 2 keep the low bytes and read them back unsigned, turning -1 into 255 or
        // 65535, while width 4 returns it whole.
        recorder.Append(values, 1, 3);
        recorder.Append(values, 0, 1);
        EXPECT_EQ(Content(), bytes);
        EXPECT_EQ(recorder.Read(), read);
        recorder.ClearRecord();
    }

    // Three bytes do not divide into items of two, so nothing is read and one message is logged.
    RestartWith("odd");
    IntegerFileRecorder recorder(RecordTable::SaveDirectory(), 2);
    recorder.SetFileName("file");
    EXPECT_THAT(recorder.Read(), IsEmpty());
    EXPECT_THAT(TakeLog(), SizeIs(1));
    EXPECT_EQ(ErrorOf([] { IntegerFileRecorder("", 3); }), "bytesPerItem=3 should be 1 or 2, 4.");
}

}  // namespace
}  // namespace volleyn
