/*
 * Counts merges that follow each other closely as one combo, and pushes nearby boxes away from
 * merges and bombs. A merge raises the count, notes its time and sets a timer; once the timer
 * finds that comboTime seconds have passed since the last merge, it reports the combo and resets
 * the count. The combo also picks the sound and the effect, and the force and radius of a merge's
 * push.
 */
#include <algorithm>

#include "gameplay/box/BoomEffect.h"
#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/box/UIEffectCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/level/MoveConfig.h"
#include "gameplay/rules/GameServices.h"

namespace volleyn {
namespace {

constexpr float comboTime = 1;
constexpr float kComboGrace = 0.1f;
constexpr float kBlastLift = 0.5f;
/// A box this close to a blast has no direction to be pushed in.
constexpr float kDeadCenter = 0.05f;

constexpr std::array<std::string_view, 5> kComboSounds{"fuse", "", "chain3", "chain4", "chain5"};

/// The last entry serves every longer combo.
template <class List>
const auto& ForCombo(const List& list, int combo) {
    // In a list of five, combo 7 gets index 4, and combo 0 is treated as 1. The list must not be
    // empty, since clamp needs an upper bound of at least 1.
    return list.at(std::clamp(combo, 1, static_cast<int>(list.size())) - 1);
}

void PlaySound(int count) {
    if (const std::string_view sound = ForCombo(kComboSounds, count); !sound.empty()) Services().PlaySound(sound);
}

void PlayBoomEffect(int combo, Vec3 position, int size, int colorType) {
    ForCombo(Looks().boomEffectList, combo)->Spawn(position + kUp * kBlastLift, size, colorType);
}

}  // namespace

int LevelCtrl::PlayMergeNewBoxEffect(const BoxObj& newBallObj, int size, int colorType) {
    ++comboCount;
    lastMergeTime = Time().SinceStart();
    PlaySound(comboCount);
    SetTimer("OverComboTime", comboTime + kComboGrace, [this] { OverComboTime(); });
    PlayBoomEffect(comboCount, newBallObj.Object().LocalPosition(), size, colorType);
    // Counted while both merging boxes are still on the table, so a merge can end the game.
    CheckGameFail();
    return comboCount;
}

void LevelCtrl::OverComboTime() {
    // After merges at 0 s and 0.5 s, a timer that fires at 1.1 s sees only 0.6 s gone and leaves
    // the combo open.
    if (Time().SinceStart() - lastMergeTime < comboTime) return;
    if (UIEffectCtrl::sInstance) UIEffectCtrl::sInstance->PlayComboEffect(comboCount);
    comboCount = 0;
}

void LevelCtrl::AddBoomForce(Vec3 boomPos, int combo, const BoxObj* createObj) {
    PushBoxes(boomPos, ForCombo(Tuning().boomForce, combo), ForCombo(Tuning().boomRadiu, combo), createObj);
}

void LevelCtrl::AddItemBoomForce(Vec3 boomPos) {
    PushBoxes(boomPos, Tuning().bombItemForce, Tuning().boomItemRadiu, nullptr);
}

void LevelCtrl::PushBoxes(Vec3 center, float force, float radius, const BoxObj* except) {
    if (!Tuning().isOpenBoom) return;
    ForEachBody([&](const BoxObj& box, Rigidbody& body) {
        const Vec3 away = Flat(box.Object().LocalPosition() - center);
        const float distance = length(away);
        // Without the radius test a box farther out would be pushed too, since squaring hides the
        // minus sign of nearness.
        if (&box == except || distance < kDeadCenter || distance >= radius) return;
        const float nearness = 1 - distance / radius;
        // The push fades with the square: at half the radius nearness is 0.5, and a quarter of the
        // force is left.
        body.AddForce(away / distance * force * nearness * nearness, ForceMode::Impulse);
    });
}

}  // namespace volleyn
