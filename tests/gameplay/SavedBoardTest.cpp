/*
 * Checks SavedBoard against boards that another serializer wrote: they must be read, and written
 * again byte for byte. The other tests damage the same fixtures, by exchanging text, cutting the
 * end off or overwriting bytes, and expect Nrbf::FormatError as the only way for a read to fail.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/crypto/Cipher.h"
#include "core/util/StringUtils.h"
#include "gameplay/save/NrbfWriter.h"
#include "gameplay/save/SavedBoard.h"
#include "platform/math/Random.h"
#include "support/Fixtures.h"

namespace volleyn {
namespace {

using namespace testing;

// The fixtures come from an independent serializer.
Bytes Fixture(const char* name = "board-three-boxes.b64") {
    return Cipher::BytesFromBase64String(StringUtils::Trim(ReadFixture(name)));
}

// The expectation catches a fixture that no longer holds the text. Without it a test could go on
// with bytes that were never changed.
Bytes Replaced(Bytes bytes, std::string_view from, std::string_view to) {
    EXPECT_THAT(bytes, HasSubstr(std::string(from)));
    return StringUtils::Replace(bytes, from, to);
}

// The number is padded to twelve digits, so box 2 has a key that ends in 000000000002.
auto IsBox(int number, int level, Vec3 at) {
    return Pointee(BoxData{at.x, at.y, at.z, 0, 0, 0, 1, fmt::format("00000000-0000-4000-8000-{:012}", number), level});
}

TEST(SavedBoard, ReadsAnotherSerializersBoardsWhateverLibrariesTheyName) {
    // Both exchanges keep the length of the text, so the lengths stored in front of the strings
    // stay right.
    const Bytes renamed = Replaced(Replaced(Fixture(), "Volleyn", "Another"), "Version=4.0", "Version=2.0");
    for (const Bytes& bytes : {Fixture(), renamed}) {
        EXPECT_THAT(
            SavedBoard::Deserialize(bytes).boxes,
            ElementsAre(IsBox(1, 1, {-2, 0.5f, 6}), IsBox(2, 3, {0.25f, 0.5f, 4.5f}), IsBox(3, 11, {2, 4.5f, 2})));
    }
    EXPECT_THAT(SavedBoard::Deserialize(Fixture("board-empty.b64")).boxes, IsEmpty());
}

TEST(SavedBoard, WritesTheVeryBytesOfThatSerializer) {
    for (const Bytes& bytes : {Fixture(), Fixture("board-empty.b64")}) {
        EXPECT_EQ(SavedBoard::Deserialize(bytes).Serialize(), bytes);
    }
}

TEST(SavedBoard, RefusesWhatIsNotABoard) {
    using namespace std::string_view_literals;
    // Literals with zero bytes need the sv suffix, or they would end at the first zero. A leading
    // \7 is the length of the name after it, which is why Process, also of seven letters, spoils
    // the name alone.
    const std::pair<std::string_view, std::string_view> changes[] = {
        {"Dictionary", "SortedList"},
        {"\7BoxData", "\7Process"},
        {"posX", "posQ"},
        {"000000000002", "000000000001"},                          // A key twice.
        {"\x09\x0d\0\0\0"sv, "\x09\x63\0\0\0"sv},                  // A reference to nothing.
        {"\x09\x0d\0\0\0"sv, "\x09\x01\0\0\0"sv},                  // A record that is the dictionary itself.
        {"\x03\0\0\0\x03\xd1"sv, "\xff\xff\xff\x7f\x03\xd1"sv},    // Two thousand million pairs.
        {"\x04\0\0\0\7Version"sv, "\xff\xff\xff\xff\7Version"sv},  // Fewer than no members.
        {"\7Version", "\xff\xff\xff\xff\x0fVersion"},              // An endless string.
    };
    for (const auto& [from, to] : changes) {
        EXPECT_THROW(SavedBoard::Deserialize(Replaced(Fixture(), from, to)), Nrbf::FormatError) << PrintToString(to);
    }

    // Begins 99,999 arrays and ends none, so a reader that went one call deeper for each could run
    // out of stack.
    Nrbf::Writer nest(1);
    for (int id = 1; id < 100'000; ++id) nest.BeginArray(id, 1, "A");
    EXPECT_THROW(SavedBoard::Deserialize(std::move(nest).Finish()), Nrbf::FormatError);
}

TEST(SavedBoard, SurvivesEveryTruncationAndRandomDamage) {
    const Bytes whole = Fixture();
    for (std::size_t length = 0; length < whole.size(); ++length) {
        EXPECT_THROW(SavedBoard::Deserialize(whole.substr(0, length)), Nrbf::FormatError) << length;
    }

    Random random;
    for (int round = 0; round < 20'000; ++round) {
        Bytes damaged = whole;
        for (int hits = random.Int(1, 4); hits > 0; --hits) {
            // Odd rounds draw from 256 values and even ones from 16, so that small numbers such as
            // record tags and lengths come up more often.
            damaged[random.Below(static_cast<int>(whole.size()))] =
                static_cast<char>(random.Below(round % 2 ? 256 : 16));
        }
        // Damage may leave a readable board, for instance with another position, so both outcomes
        // pass. Any other exception fails the test.
        try {
            EXPECT_THAT(SavedBoard::Deserialize(damaged).boxes, SizeIs(Le(3u)));
        } catch (const Nrbf::FormatError&) {
        }
    }
}

}  // namespace

}  // namespace volleyn
