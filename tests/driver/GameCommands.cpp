/*
 * Lets a driver client set up the table, play on it and read the game's state as JSON. State()
 * gathers scene, panels, scores and boxes through the Describe() overloads; the state command
 * answers with it once, while the Journal component writes the same to a file each frame.
 */
#include <fstream>

#include "driver/Driver.h"
#include "game/Play.h"
#include "game/Player.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/scene/Scenes.h"
#include "platform/scene/Singleton.h"

namespace volleyn {
namespace {

// In the order of their enumerations.
constexpr const char* kBoxStates[] = {"create", "normal", "merger", "rotation", "finishRotation", "move"};
// Indexed by the enumerator's value, so a new state needs its name here at the same position.
constexpr const char* kLevelStates[] = {"InGame", "GameOver", "GameWin", "GameAni"};

Answer Describe(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Answer Describe(const BoxObj* box) {
    // Becomes a JSON null, which is how waiting reports that no box is ready to be thrown.
    if (!box) return nullptr;
    return {{"level", box->GetCurLevel()},
            {"state", kBoxStates[static_cast<int>(box->GetCurState())]},
            {"pos", Describe(box->Object().Position())},
            {"vel", Describe(box->rigidbody ? box->rigidbody->velocity : Vec3{})}};
}

void State(Answer& answer) {
    answer["scene"] = ActiveSceneName();
    answer["panels"] = OpenPanels();
    // Outside the game's scene there are no rules or boxes to ask, so the answer ends with the
    // scene and panels.
    if (!GameCtrl::sInstance) return;

    answer["levelState"] = kLevelStates[static_cast<int>(TheLevel().GetLevelState())];
    answer["gameLevel"] = Rules().gameLevel;
    answer["userLevel"] = Rules().userLevel;
    answer["exp"] = Rules().curExp;
    answer["score"] = Rules().curScore;
    answer["gold"] = Rules().GetGameGold();
    answer["waiting"] = Describe(TheLevel().GetThrowObj());
    answer["boxes"] = Answer::array();
    for (const BoxObj* box : Boxes()) answer["boxes"].push_back(Describe(box));
}

/// Adds the state to a file as a line, every frame and before the store's commit: so the file knows all that a killed
/// game may have stored.
class Journal : public Component {
public:
    std::ofstream file;

private:
    void LateUpdate() override {
        Answer state;
        State(state);
        // std::endl also flushes, so the line has left the process before the frame goes on to the
        // commit.
        file << state.dump() << std::endl;
    }
};

void Place(Arguments& arguments, Answer&) {
    const int level = arguments.Int();
    const Vec3 position = arguments.Vector();
    // The velocity is optional: place 2 0 1 0 drops a box of level 2 at rest, and three more
    // numbers set it moving.
    PlaceBox(level, position, arguments.AtEnd() ? Vec3{} : arguments.Vector());
}

}  // namespace

void AddGameCommands(Driver& driver) {
    driver.Add("launch", [&](Arguments& in, Answer&) { Shoot(driver.harness, Vec2{in.Float(), in.Float()}); });
    driver.Add("clear", [](Arguments&, Answer&) { ClearTable(); });
    driver.Add("place", Place);
    driver.Add("state", [](Arguments&, Answer& answer) { State(answer); });
    driver.Add("journal", [](Arguments& in, Answer&) { CreateKept<Journal>("journal").file.open(in.Rest()); });
    // The player is made once, when the commands are added, so the seed must be set by then. Being
    // mutable, it carries its state from one play command to the next.
    driver.Add("play", [player = Player(driver.harness, *driver.harness.options.seed)](Arguments& in, Answer&) mutable {
        std::ignore = player.PlayUntil([] { return false; }, in.Float());
    });
}

}  // namespace volleyn
