#pragma once

#include "gameplay/save/SavedBoard.h"
#include "platform/scene/Component.h"

namespace volleyn {

/// Keeps the boxes of the table across runs, one board for each mode. It writes every few seconds, and shortly after
/// the last of a run of requests.
class SaveManager : public Component {
public:
    /// Fills the table from the store, or with a preset layout when there is no board.
    void LoadSavedBoxData();

    /// A record whose id is already there is not added again.
    void AddBox(std::shared_ptr<BoxData> data);
    /// Never adds.
    void UpdateBox(const std::shared_ptr<BoxData>& data);
    void Remove(const BoxData& data);
    void ClearAll();

    /// Requests a write.
    void SaveBoxData();
    void saveData() { SaveBoxData(); }
    void RealSaveBoxData();
    /// Holds back the requests, not the periodic write.
    void StopSave() { isStop = true; }
    void ContinuesSave();

    static bool checkForSavedGame();
    static void deleteAllSavedGameData();

private:
    void Awake() override;
    void OnEnable() override { StartRoutine(IPeriodicSave()); }
    void OnDisable() override;

    Routine IPeriodicSave();
    Routine IDelaySave();
    std::vector<std::shared_ptr<BoxData>>::iterator Find(const BoxData& data);

    std::string_view SAVE_NAME;
    SavedBoard savedBoxDict;
    RoutineHandle delaySaveTimer;
    bool isStop = false;
    /// A request has been taken and not yet written.
    bool isWriteDue = false;
};

}  // namespace volleyn
