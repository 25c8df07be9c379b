#include <algorithm>

#include "core/logging/Log.h"
#include "gameplay/level/LevelCtrl.h"

namespace volleyn {
namespace {

/// A box that was saved in mid-air comes back below the lid, or so little inside that the lid pushes it down.
constexpr float kHighestRestore = 3;
constexpr float kReleaseDelay = 0.1f;

}  // namespace

void LevelCtrl::LoadSaveBox(const std::shared_ptr<BoxData>& data) {
    Log::printc("data level", data->level);
    data->posY = std::min(data->posY, kHighestRestore);
    RestoreBox(data->level, data->Position(), normalize(data->Rotation())).SetSaveData(data);
}

BoxObj& LevelCtrl::LoadSaveBox(Vec3 position, Vec3 angles, int level) {
    BoxObj& box = RestoreBox(level, position, FromEuler(angles));
    box.AddSaveData();
    return box;
}

BoxObj& LevelCtrl::RestoreBox(int level, Vec3 position, Quat rotation) {
    BoxObj& box = MakeBox(level);
    box.Object().SetLocalPosition(position);
    box.Object().SetLocalRotation(rotation);
    box.SetState(BoxState::create);
    AddNewBox(box);
    return box;
}

void LevelCtrl::LoadSaveBoxData() {
    SetTimer("ActiveSaveBox", kReleaseDelay, [this] { ActiveSaveBox(); });
}

void LevelCtrl::ActiveSaveBox() {
    ForEachBox([](BoxObj& box) {
        if (box.GetCurState() == BoxState::create) box.Release();
    });
    // The gauge was last drawn for the first waiting box, before the board came back.
    CheckGameFail();
}

}  // namespace volleyn
