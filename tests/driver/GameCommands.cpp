#include "driver/Driver.h"
#include "game/Play.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/scene/Scenes.h"

namespace volleyn {
namespace {

// In the order of their enumerations.
constexpr const char* kBoxStates[] = {"create", "normal", "merger", "rotation", "finishRotation", "move"};
constexpr const char* kLevelStates[] = {"InGame", "GameOver", "GameWin", "GameAni"};

Answer Describe(Vec3 vector) {
    return {vector.x, vector.y, vector.z};
}

Answer Describe(const BoxObj* box) {
    if (!box) return nullptr;
    return {{"level", box->GetCurLevel()},
            {"state", kBoxStates[static_cast<int>(box->GetCurState())]},
            {"pos", Describe(box->Object().Position())},
            {"vel", Describe(box->rigidbody ? box->rigidbody->velocity : Vec3{})}};
}

void State(Arguments&, Answer& answer) {
    answer["scene"] = ActiveSceneName();
    answer["panels"] = OpenPanels();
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

void Place(Arguments& arguments, Answer&) {
    const int level = arguments.Int();
    const Vec3 position = arguments.Vector();
    PlaceBox(level, position, arguments.AtEnd() ? Vec3{} : arguments.Vector());
}

}  // namespace

void AddGameCommands(Driver& driver) {
    driver.Add("launch", [&](Arguments& in, Answer&) { Shoot(driver.harness, Vec2{in.Float(), in.Float()}); });
    driver.Add("clear", [](Arguments&, Answer&) { ClearTable(); });
    driver.Add("place", Place);
    driver.Add("state", State);
}

}  // namespace volleyn
