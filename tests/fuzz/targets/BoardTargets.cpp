#include <cmath>

#include "core/records/ByteUtil.h"
#include "fuzz/targets/Target.h"
#include "game/Play.h"
#include "gameplay/save/Nrbf.h"
#include "gameplay/save/PlayerPrefsSerialize.h"
#include "gameplay/save/SavedBoard.h"

namespace volleyn::Fuzz {
namespace {

constexpr std::size_t kRecordSize = 7 * sizeof(float) + 1;
constexpr std::size_t kMostRecords = 40;
/// Long enough for the boxes to come alive and merge.
constexpr float kPlayTime = 0.4f;

SavedBoard BoardOfRecords(ByteView records) {
    SavedBoard board;
    for (std::size_t at = 0; at + kRecordSize <= records.size() && board.boxes.size() < kMostRecords;) {
        BoxData box{.id = std::to_string(at), .level = static_cast<int>(ByteUtil::GetUnsigned(records, at, 1))};
        for (float* field : {&box.posX, &box.posY, &box.posZ, &box.rotX, &box.rotY, &box.rotZ, &box.rotW}) {
            *field = ByteUtil::GetFloat(records, at);
        }
        board.boxes.push_back(std::make_shared<BoxData>(box));
    }
    return board;
}

}  // namespace

// Boards are compared by their bytes, since a record may hold a NaN.
void FeedBoard(Harness&, ByteView input) {
    SavedBoard board;
    if (Refuses<Nrbf::FormatError>([&] { board = SavedBoard::Deserialize(input); })) return;
    const Bytes written = board.Serialize();
    Expect(SavedBoard::Deserialize(written).Serialize() == written, "a board changes when it is written and read");
}

// What lies behind the format: a well-formed board of any records, each a byte for its level and seven floats.
void FeedTable(Harness& harness, ByteView input) {
    PlayerPrefsSerialize<SavedBoard>::Save("save_all_box_data", BoardOfRecords(input));
    harness.Open(kNormalScene);
    harness.RunSeconds(kPlayTime);
    for (const BoxObj* box : Boxes()) {
        Expect(std::isfinite(length(box->Object().Position())), "a box is nowhere");
        Expect(std::isfinite(length(box->Object().Rotation())), "a box faces no way");
    }
}

}  // namespace volleyn::Fuzz
