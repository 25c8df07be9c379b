#pragma once

#include "platform/base/Static.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

class LevelCtrl;
class SaveManager;

inline constexpr std::string_view kNormalScene = "MyScene";
inline constexpr std::string_view kSpaceScene = "SpaceScene";

/// The way into a play scene: it starts the level, and ends and restarts the game.
class GameCtrl : public Component {
public:
    static inline Static<Ref<GameCtrl>> sInstance;

    /// A new game of the mode that is being played.
    void ResetGame();
    /// The player has passed the highest level: forgets the game and offers a new one.
    void RestartGame();
    void TryOverGame();
    void ReviveGame();

    // The hammer: raised, striking, put away.
    void ShowChuiziObj();
    void ShowChuiziObj2();
    void HideChuizi();

    LevelCtrl* GetCurLevelObj() const { return curLevelObj.Get(); }
    void SetLevelObj(Ref<LevelCtrl> newObj) { curLevelObj = newObj; }
    LevelCtrl& CreateNextLevelObj() const;

    Ref<LevelCtrl> cloneLevelObj;
    Ref<SaveManager> saveManager;
    /// Has an Animator with the states "H_Chuizi1" and "H_Chuizi2".
    Ref<GameObject> chuiziObj;
    /// Empty until the scene starts.
    Ref<LevelCtrl> curLevelObj;

private:
    void Awake() override;
    void Start() override;

    void LoadSaveData();
    void ForgetGame();
};

/// The live level of the play scene.
inline LevelCtrl& TheLevel() {
    return *GameCtrl::sInstance->curLevelObj;
}

}  // namespace volleyn
