#pragma once

#include "game/Play.h"
#include "gameplay/rules/LogicCtrl.h"
#include "scenes/GameScenes.h"
#include "support/AppTest.h"

namespace volleyn {

/// A test inside the whole game, which begins on the start screen of a first launch.
class GameTest : public AppTest {
protected:
    GameTest() { options.scenes = GameScenes(); }

    /// Opens a play scene, past the first-run notice, with a box waiting and none on the table.
    void EnterEmptyTable(std::string_view scene = kNormalScene) {
        EnterScene(*this, scene);
        ClearTable();
        TakeSounds();
    }

    [[nodiscard]] bool RunUntilBoxWaits(float seconds = 30) {
        return RunUntil([] { return TheLevel().IsInGame() && TheLevel().IsHasThrowBox(); }, seconds);
    }

    [[nodiscard]] bool RunUntilState(LevelState state, float seconds = 30) {
        return RunUntil([=] { return TheLevel().GetLevelState() == state; }, seconds);
    }

    /// Sends a box of one level into a resting box of the other, and runs until a merge would have made its box.
    void Collide(int moving, int resting, Vec3 at = {0, 0.7f, 3}) {
        PlaceBox(resting, at);
        PlaceBox(moving, at - kForward * 1.5f, kForward * 6.0f);
        RunSeconds(0.3f);
    }
};

/// A test that begins at the empty table of the normal mode.
class TableTest : public GameTest {
protected:
    void SetUp() override {
        GameTest::SetUp();
        EnterEmptyTable();
    }
};

}  // namespace volleyn
