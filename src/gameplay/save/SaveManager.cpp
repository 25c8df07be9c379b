/*
 * Mirrors the boxes of the table in savedBoxDict and writes that whole board to the store. Awake
 * has to pick the key for the mode before anything loads or saves. Requests go through a delay
 * that starts over each time, while a second routine writes at a fixed period. Both end in
 * RealSaveBoxData, as does OnDisable when a request is still waiting.
 */
#include "gameplay/save/SaveManager.h"

#include <algorithm>
#include <cmath>

#include "gameplay/box/NormalResCtrl.h"
#include "gameplay/level/GameCtrl.h"
#include "gameplay/level/LevelCtrl.h"
#include "gameplay/rules/LogicCtrl.h"
#include "gameplay/rules/ToolUnit.h"
#include "gameplay/save/PlayerPrefsSerialize.h"

namespace volleyn {
namespace {

constexpr float kFirstWriteDelay = 1;
constexpr float kWritePeriod = 5;
constexpr float delayTime = 1;

// A squared length is not finite either when its parts are too large to compute with.
bool IsUnusable(const std::shared_ptr<BoxData>& data) {
    // Levels count from 1: with a list of ten, 0 and 11 are refused and 10 is kept.
    const bool isKnownLevel = data->level >= 1 && data->level <= std::ssize(Rules().degreeDataList);
    return !isKnownLevel || !std::isfinite(dot(data->Position(), data->Position())) ||
           !std::isfinite(dot(data->Rotation(), data->Rotation()));
}

// Reads the one character after the tag: 7 gives level 7, but 12 gives 1. A missing tag, nothing
// after it, a zero or a letter gives 1 as well.
int PresetLevel(std::string_view name) {
    const std::size_t tag = name.find(BoxObj::BOX_TAG);
    const std::string_view rest = tag == std::string_view::npos ? "" : name.substr(tag + BoxObj::BOX_TAG.size());
    return !rest.empty() && rest[0] >= '1' && rest[0] <= '9' ? rest[0] - '0' : 1;
}

void LayOutPreset() {
    if (Looks().preBoxList.empty()) return;
    for (const GameObject* place : ToolUnit::GetRandomInList(Looks().preBoxList)->Children()) {
        TheLevel().LoadSaveBox(place->LocalPosition(), place->LocalEuler(), PresetLevel(place->name));
    }
}

}  // namespace

void SaveManager::Awake() {
    SAVE_NAME = LevelCtrl::IsSpaceModel() ? "space_save_all_box_data" : "save_all_box_data";
}

void SaveManager::LoadSavedBoxData() {
    std::optional<SavedBoard> stored = PlayerPrefsSerialize<SavedBoard>::Load(SAVE_NAME);
    // A stored board without boxes is still a board and leaves the table empty. The preset is for
    // a missing or unreadable one.
    if (!stored) return LayOutPreset();
    savedBoxDict = std::move(*stored);
    // Done before the boxes are handed out, so that a dropped record is also gone from the next
    // write.
    std::erase_if(savedBoxDict.boxes, IsUnusable);
    for (const auto& data : savedBoxDict.boxes) TheLevel().LoadSaveBox(data);
}

std::vector<std::shared_ptr<BoxData>>::iterator SaveManager::Find(const BoxData& data) {
    return std::ranges::find(savedBoxDict.boxes, data.id, &BoxData::id);
}

void SaveManager::AddBox(std::shared_ptr<BoxData> data) {
    if (Find(*data) == savedBoxDict.boxes.end()) savedBoxDict.boxes.push_back(std::move(data));
    SaveBoxData();
}

void SaveManager::UpdateBox(const std::shared_ptr<BoxData>& data) {
    // Requests no write, unlike AddBox and Remove; the new record goes out with whichever write
    // comes next.
    if (const auto entry = Find(*data); entry != savedBoxDict.boxes.end()) *entry = data;
}

void SaveManager::Remove(const BoxData& data) {
    if (const auto entry = Find(data); entry != savedBoxDict.boxes.end()) savedBoxDict.boxes.erase(entry);
    SaveBoxData();
}

void SaveManager::ClearAll() {
    savedBoxDict = {};
    SaveBoxData();
    Store().DeleteKey(SAVE_NAME);
    // A new game must find no board, so the end of the scene writes none.
    isWriteDue = false;
}

void SaveManager::SaveBoxData() {
    // A request made while stopped is dropped, not queued, which is why ContinuesSave makes one of
    // its own. A delay that was already running still ends in a write.
    if (isStop) return;
    isWriteDue = true;
    // Requests at 0, 0.5 and 0.9 seconds thus give one write, at 1.9.
    StopRoutine(delaySaveTimer);
    delaySaveTimer = StartRoutine(IDelaySave());
}

void SaveManager::ContinuesSave() {
    isStop = false;
    SaveBoxData();
}

void SaveManager::RealSaveBoxData() {
    PlayerPrefsSerialize<SavedBoard>::Save(SAVE_NAME, savedBoxDict);
    isWriteDue = false;
}

// The last changes would otherwise be lost with the scene, though the score that they brought is kept.
void SaveManager::OnDisable() {
    if (isWriteDue) RealSaveBoxData();
}

// Writes at 1, 6, 11 seconds and so on, changed or not. LoadSavedBoxData has to run before the
// first of these, or the stored board is replaced by whatever savedBoxDict holds then.
Routine SaveManager::IPeriodicSave() {
    co_await Seconds{kFirstWriteDelay};
    while (true) {
        RealSaveBoxData();
        co_await Seconds{kWritePeriod};
    }
}

Routine SaveManager::IDelaySave() {
    co_await Seconds{delayTime};
    RealSaveBoxData();
}

bool SaveManager::checkForSavedGame() {
    // Goes by the coin total, not by a board: -1 stands for a key that is absent.
    return Store().GetInt("currentCoinTotal", -1) != -1;
}

void SaveManager::deleteAllSavedGameData() {
    // Empties the whole store, not just the boards. The board in memory stays, so a live manager
    // will write it again.
    Store().DeleteAll();
}

}  // namespace volleyn
