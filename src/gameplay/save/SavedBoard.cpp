/*
 * Turns a board into an MS-NRBF stream and back. The writing order is the dictionary, its
 * comparer, the array of pairs with their keys, then the records. Ids are computed from a box's
 * index, so a reference can go out before the object that it names. Reading looks members up by
 * name instead, and ignores the stored counts and the comparer.
 */
#include "gameplay/save/SavedBoard.h"

#include <set>

#include <fmt/core.h>

#include "gameplay/save/NrbfReader.h"
#include "gameplay/save/NrbfWriter.h"

namespace volleyn {
namespace {

using namespace Nrbf;

constexpr std::string_view kGenerics = "System.Collections.Generic.";
constexpr std::string_view kStringType =
    "[System.String, mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089]";
constexpr std::string_view kOurLibrary = "Volleyn, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr std::string_view kBoxClass = "BoxData";

// The ids that the format's own serializer gives out. Each pair takes three: its own, which is negative since it is a
// value, its key's and its record's. The library comes between those of the first pair.
constexpr ObjectId kRootId = 1, kComparerId = 2, kPairsId = 3, kLibraryId = 5;

// The first pair has ids -4, 6 and 7, as 5 is the library's. The second has -8, 9 and 10, the
// third -11, 12 and 13.
ObjectId PairId(int index) {
    return index == 0 ? 1 - kLibraryId : -(kLibraryId + 3 * index);
}

ObjectId KeyId(int index) {
    return kLibraryId + 3 * index + 1;
}

ObjectId RecordId(int index) {
    return KeyId(index) + 1;
}

constexpr MemberInfo Primitive(std::string_view name, PrimitiveType type) {
    return {name, BinaryType::Primitive, type};
}

constexpr MemberInfo kPairMembers[] = {{"key", BinaryType::String},
                                       {"value", BinaryType::Class, {}, kBoxClass, kLibraryId}};

// WriteRecords takes both the description and the values from this table, so the two keep the same
// order. The names are part of the stored format: ReadRecord looks them up, and a renamed one
// would make existing boards unreadable.
constexpr std::pair<std::string_view, float BoxData::*> kPose[] = {
    {"posX", &BoxData::posX}, {"posY", &BoxData::posY}, {"posZ", &BoxData::posZ}, {"rotX", &BoxData::rotX},
    {"rotY", &BoxData::rotY}, {"rotZ", &BoxData::rotZ}, {"rotW", &BoxData::rotW}};

// The string type brings its own square brackets, while those around the box type are added here.
std::string OfIdAndBox(std::string_view generic) {
    return fmt::format("{}{}`2[{},[{}, {}]]", kGenerics, generic, kStringType, kBoxClass, kOurLibrary);
}

// An empty dictionary has no member for its pairs.
void WriteDictionary(Writer& out, int count) {
    // These strings have to live until the last BeginObject below, since the member descriptions
    // only hold views of them.
    const std::string comparerClass = fmt::format("{}GenericEqualityComparer`1[{}]", kGenerics, kStringType);
    const std::string pairsClass = OfIdAndBox("KeyValuePair") + "[]";
    const std::string dictionaryClass = OfIdAndBox("Dictionary");
    const MemberInfo members[] = {Primitive("Version", PrimitiveType::Int32),
                                  {"Comparer", BinaryType::SystemClass, {}, comparerClass},
                                  Primitive("HashSize", PrimitiveType::Int32),
                                  {"KeyValuePairs", BinaryType::SystemClass, {}, pairsClass}};
    // The comparison counts as 1 for an empty board, so three of the four members are described.
    // The test before the pairs reference must match it, or the stream would hold a value that was
    // never announced.
    out.BeginObject(kRootId, {dictionaryClass, std::span(members).first(std::size(members) - (count == 0))});
    // The values follow in the order of the members above: Version, Comparer, HashSize, then
    // KeyValuePairs.
    out.Int32(count);
    out.Reference(kComparerId);
    out.Int32(count);
    if (count > 0) out.Reference(kPairsId);
    out.BeginObject(kComparerId, {comparerClass});
}

void WritePairs(Writer& out, const SavedBoard& board) {
    const std::string pairClass = OfIdAndBox("KeyValuePair");
    out.BeginArray(kPairsId, static_cast<int>(board.boxes.size()), pairClass);
    // Has to precede the first pair, whose description already names this library.
    out.Library(kLibraryId, kOurLibrary);
    for (int index = 0; const auto& box : board.boxes) {
        // A pair is a value, so it stands in the array itself, not behind a reference. Only the
        // first one carries the description.
        out.BeginObject(PairId(index), {pairClass, kPairMembers});
        out.String(KeyId(index), box->id);
        // The index moves on in its last use; any use after this one would get the ids of the next
        // box.
        out.Reference(RecordId(index++));
    }
}

void WriteRecords(Writer& out, const SavedBoard& board) {
    std::vector<MemberInfo> members;
    for (const auto& [name, field] : kPose) members.push_back(Primitive(name, PrimitiveType::Single));
    // The order of this list is that in which the loop below writes: seven floats, the id, the
    // level, the size.
    members.push_back({"id", BinaryType::String});
    for (const char* name : {"level", "size"}) members.push_back(Primitive(name, PrimitiveType::Int32));

    for (int index = 0; const auto& box : board.boxes) {
        out.BeginObject(RecordId(index), {kBoxClass, members, kLibraryId});
        for (const auto& [name, field] : kPose) out.Single(*box.*field);
        // The text went out with the pair, so key and id are one string in the stream.
        out.Reference(KeyId(index++));
        out.Int32(box->level);
        out.Int32(box->size);
    }
}

bool IsBoardClass(std::string_view name) {
    // Compares only the type names, so a board from another version of either library is accepted.
    // The comma after the box class keeps out longer names that merely begin with it.
    return name.starts_with(fmt::format("{}Dictionary`2[[System.String,", kGenerics)) &&
           name.find(fmt::format("],[{},", kBoxClass)) != std::string_view::npos;
}

BoxData ReadRecord(const Reader& in, const Value& record) {
    // Checked for each record, as the name of the dictionary does not bind what its pairs refer
    // to.
    if (in.ClassName(record) != kBoxClass) throw FormatError("a value is not a box");
    BoxData box;
    for (const auto& [name, field] : kPose) box.*field = Reader::As<float>(in.Member(record, name));
    box.level = Reader::As<std::int32_t>(in.Member(record, "level"));
    box.size = Reader::As<std::int32_t>(in.Member(record, "size"));
    // The id is still unset here; Deserialize fills it in from the key.
    return box;
}

}  // namespace

Bytes SavedBoard::Serialize() const {
    Writer out(kRootId);
    WriteDictionary(out, static_cast<int>(boxes.size()));
    // An empty board is still a complete stream, and reads back as a board with no boxes.
    if (!boxes.empty()) {
        WritePairs(out, *this);
        WriteRecords(out, *this);
    }
    return std::move(out).Finish();
}

SavedBoard SavedBoard::Deserialize(ByteView bytes) {
    const Reader in(bytes);
    if (!IsBoardClass(in.ClassName(in.Root()))) throw FormatError("the root is not a dictionary of boxes");
    const std::optional<Value> pairs = in.FindMember(in.Root(), "KeyValuePairs");
    if (!pairs) return {};

    SavedBoard board;
    std::set<std::string_view> keys;
    for (const Value& pair : in.Elements(*pairs)) {
        const std::string_view key = in.Text(in.Member(pair, "key"));
        // SaveManager looks a box up by id and stops at the first match, so a second record with
        // that id would be out of reach. The whole board is refused, not just the one pair.
        if (!keys.insert(key).second) throw FormatError("a key is used twice");
        // A record goes by its key: under any other id its box could never take it out again.
        board.boxes.emplace_back(std::make_shared<BoxData>(ReadRecord(in, in.Member(pair, "value"))))->id = key;
    }
    return board;
}

}  // namespace volleyn
