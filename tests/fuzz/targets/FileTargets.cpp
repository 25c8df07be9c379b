/*
 * Fuzz targets for keys and for the readers of stored or downloaded files. Most let a reader
 * refuse the input in its promised way, then write what was accepted and expect to read the same
 * again. Readers that need a file find the input under one fixed name in their own folder, where
 * it replaces what the last run left.
 */
#include <algorithm>
#include <map>

#include <fmt/format.h>  // For the ring log: Clang cannot link to the format_to that GCC has put in the library.

#include "core/crypto/Cipher.h"
#include "core/crypto/DiffieHellman.h"
#include "core/logging/RecyclerFile.h"
#include "core/records/IntegerFileRecorder.h"
#include "core/records/RecordFile.h"
#include "framework/content/BundleManifestLoader.h"
#include "fuzz/targets/Target.h"
#include "platform/resources/AssetBundle.h"
#include "platform/storage/Files.h"
#include "sdk/core/QueueFile.h"

namespace volleyn::Fuzz {
namespace {

namespace fs = std::filesystem;

constexpr char kFileName[] = "input";

fs::path PutFile(const fs::path& folder, ByteView bytes) {
    FileStream(folder / kFileName, FileStream::Mode::Replace).Write(0, bytes);
    return folder / kFileName;
}

// Gives the ids in list order. Comparing these notices lost, added or reordered records, but not a
// change in another field.
template <class Item>
std::vector<std::string> IdsOf(const RecordFile<Item>& file) {
    std::vector<std::string> ids;
    for (const Item* record : file.GetAllRecordsList()) ids.push_back(IdOf(*record));
    return ids;
}

template <class Item>
void AddRecord(ByteView input, const auto& id) {
    PutFile(RecordTable::SaveDirectory(), input);
    std::optional<RecordFile<Item>> file;
    // The optional lets the file be built inside the guarded call and outlive it. Only a
    // std::runtime_error from opening counts as a refusal; one thrown later is a finding.
    if (Refuses<std::runtime_error>([&] { file.emplace(kFileName); })) return;
    file->GetRecord(id);
    const std::vector<std::string> ids = IdsOf(*file);
    // The ids are taken before this, and the file is closed before a second one opens the same
    // name.
    file->CloseFile(true);
    Expect(IdsOf(RecordFile<Item>(kFileName)) == ids, "records change when they are saved and read");
}

void AddInteger(ByteView input, int width) {
    constexpr std::int32_t kAdded[] = {7};
    IntegerFileRecorder file(PutFile(RecordTable::SaveDirectory(), input).parent_path(), width);
    file.SetFileName(kFileName);
    std::vector<std::int32_t> values = file.Read();
    // With a width of 4, a file of 5 bytes must read as empty, and nothing is appended to it. An
    // empty file passes this check and must hold just the 7 afterwards.
    if (input.size() % width != 0) return Expect(values.empty(), "a torn file of integers is read");
    file.Append(kAdded);
    values.push_back(kAdded[0]);
    Expect(file.Read() == values, "integers change when one is added");
}

/// Nothing when the bytes are no bundle. Damaged assets are left out.
std::optional<std::map<std::string, Bytes>> Unpack(ByteView bytes) {
    const Asset<AssetBundle> bundle = AssetBundle::LoadFromFile(PutFile(PersistentDataFolder(), bytes));
    if (!bundle) return std::nullopt;
    std::map<std::string, Bytes> assets;
    for (const std::string& name : bundle->AssetNames()) {
        // An asset that does not load is skipped, so the map holds only what can be packed again.
        if (const Asset<TextAsset> asset = bundle->LoadAsset(name)) assets[name] = asset->text;
    }
    return assets;
}

}  // namespace

// The input is taken for the DER form of either key, and for a key's text.
void FeedKeys(Harness&, ByteView input) {
    const std::string key = Cipher::BytesToBase64String(input, true);
    Expect(Cipher::BytesFromBase64String(key, true) == input, "bytes change on their way through Base64");
    // The Base64 form gets the raw bytes as far as the DER parser, while the input itself tests
    // the decoding of text. The results of Refuses are dropped because both success and refusal
    // are fine; any other exception escapes.
    for (const std::string_view text : {std::string_view(key), input}) {
        Refuses<std::invalid_argument>([&] { DiffieHellman::ParsePublicKey(text); });
        Refuses<std::invalid_argument>([&] { DiffieHellman::ParsePrivateKey(text, BigInteger("\x05")); });
    }
    // Nothing is caught here, so parsing and logging must cope with any bytes.
    DiffieHellman::LogDer(DerElement::Parse(input));
}

// Whatever the file has held, two laps of the ring must put it in order again.
void FeedRingLog(Harness&, ByteView input) {
    constexpr int kCapacity = 256;
    const std::string filler(100, '-');
    PutFile(RecyclerFile::SaveDirectory(), input);
    RecyclerFile file(kFileName, kCapacity);
    file.ReadAllItems();

    std::vector<std::string> written;
    // Only the filler is counted, so the real output is a little more than two laps. Empty input
    // needs 2 * 256 = 512 bytes, which takes six items of 100. The number in front makes the items
    // distinct.
    while (written.size() * filler.size() < 2 * (input.size() + kCapacity)) {
        file.Write(written.emplace_back(std::to_string(written.size()) + filler));
    }
    const std::vector<std::string> items = file.ReadAllItems();
    // The ring may have dropped old items, so the comparison runs backwards from the newest. The
    // size check must come before std::equal, which would otherwise read past the first written
    // item.
    Expect(
        !items.empty() && items.size() <= written.size() && std::equal(items.rbegin(), items.rend(), written.rbegin()),
        "the ring does not hold the newest items in their order");
}

void FeedRecords(Harness&, ByteView input) {
    AddRecord<IntIdRecordItem>(input, 7);
    AddRecord<StringIdRecordItem>(input, "seven");
    // Each width starts from the same bytes, since AddInteger writes the input anew before it
    // appends.
    for (const int width : {1, 2, 4}) AddInteger(input, width);
}

void FeedQueue(Harness&, ByteView input) {
    constexpr int kPostedCount = 2;
    const auto backlog = GameSdk::Backlog::Parse(input, kPostedCount);
    std::string survivors;
    for (const GameSdk::QueueLine& line : backlog.lines) {
        Expect(line.number > kPostedCount && line.number <= backlog.highestNumber, "a line's number is out of range");
        survivors += line.Text();
    }
    // Lines up to the posted number are gone from the survivors, so parsing these with the same
    // number must drop nothing more.
    Expect(GameSdk::Backlog::Parse(survivors, kPostedCount).lines == backlog.lines, "a rewritten queue differs");
}

void FeedManifest(Harness&, ByteView input) {
    using namespace BundleManifestLoader;
    constexpr std::string_view kMd5 = "0cc175b9c0f1b6a831c399e269772661";
    const auto files = ParseManifest(kFileName, input, kMd5);
    if (!files) return;
    Expect(ParseManifest(kFileName, FormatManifest(kMd5, *files), kMd5) == files, "a rewritten manifest differs");

    BundleManifestItem item{kFileName, *files};
    // The result is not looked at: filtering names from an accepted manifest must merely not
    // throw.
    FilterFiles({&item, 1}, R"(\.json$)", "^draft");
}

void FeedBundle(Harness&, ByteView input) {
    const auto assets = Unpack(input);
    Bytes packed;
    // The order matters: the assets may be dereferenced only once they are known to exist. Pack
    // may refuse names or contents with std::invalid_argument.
    if (!assets || Refuses<std::invalid_argument>([&] { packed = AssetBundle::Pack(*assets); })) return;
    Expect(Unpack(packed) == assets, "assets change when they are packed again");
}

}  // namespace volleyn::Fuzz
