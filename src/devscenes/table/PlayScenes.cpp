/*
 * Builds two play scenes with a tray of keys over the table, one for cheats and one for pop-ups.
 * Both start from BuildGameWithSheet and lay a Tray on the sheet it returns. In the cheat scene
 * the buttons go into the fields of a TestUI, whose Start gives them their actions. In the pop-up
 * scene each key carries its own action, which opens a panel of the canvas or goes through the
 * main menu.
 */
#include "devscenes/DevKit.h"
#include "devscenes/DevScenes.h"
#include "devscenes/table/TestUI.h"
#include "gameplay/items/Bom.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/math/Random.h"
#include "scenes/look/Modelling.h"
#include "scenes/table/PlayScene.h"
#include "scenes/ui/Panels.h"
#include "screens/economy/GetCashPanel.h"
#include "screens/menu/MainMenu.h"
#include "screens/minigames/CardStrip.h"
#include "screens/minigames/NewSlotMachine.h"
#include "screens/settings/BindButton.h"

namespace volleyn {
namespace {

using namespace Kit;

constexpr Vec3 kBlastSpot{0, 0, 4.2f};
/// From the middle of the screen: just above the hint, on the part of the table that is mostly empty.
constexpr float kTrayBottom = -345;

/// Builds a play scene, and gives a sheet that lies over its menu bar and under its pop-ups.
GameObject& BuildGameWithSheet(std::string name) {
    BuildPlayScene(GameMode::Normal);
    GameObject& sheet = Sheet(*GameObject::Find("/Canvas"), std::move(name));
    sheet.SetSiblingIndex(1);
    return sheet;
}

GameObject& Tray(GameObject& sheet, IVec2 keys) {
    // Each key takes its own size plus 10, and the plate adds 30 over all: {4, 3} gives 4 *
    // kKeySize + 70 by 3 * kKeySize + 60. Half the height is then added to kTrayBottom, so the
    // bottom edge stays at -345 for any number of rows.
    const Vec2 size = Vec2(keys) * (kKeySize + 10.0f) + 30.0f;
    Image& tray = CounterPlate(sheet, "btnRoot", {{0, kTrayBottom + size.y / 2}, size}, 60);
    tray.raycastTarget = true;
    return tray.Object().Add<Grid>().Object();
}

Bom& CreateBlastSpot() {
    GameObject& spot = GameObject::Create("bomTest");
    spot.SetLocalPosition(kBlastSpot);
    AddPicture(AddUpright(spot, 0.02f), "Ring", Vec2(1.2f), Palette::kRed.face);
    return spot.Add<Bom>();
}

// Works even while the reels roll: it stops them, resets the machine, and spins with a reward ID
// asked of the rules at each press.
void SpinAnew(NewSlotMachine& machine) {
    // Switching it off stops the reels that still roll.
    for (const bool active : {false, true}) machine.Object().SetActive(active);
    machine.ResetGame();
    machine.Spin(Rules().GetStepRewardID());
}

void BuildSlotPanel(GameObject& panel) {
    GameObject& card = Popup(panel, "Slot machine", {900, 980}, Palette::kPurple);
    GameObject& object = card.AddChild("slotMachine", BuildSlotMachine);
    object.Rect().SetAnchoredPosition({0, 70});
    BindButton(PillButton(card, "spinBtn", "Spin", {{0, -340}, {560, 156}}), ButtonSound::Click,
               [&machine = object.Require<NewSlotMachine>()] { SpinAnew(machine); });
    BindButton(CloseButton(card), ButtonSound::Close, [&panel] { panel.SetActive(false); });
}

void ShowCardRoll() {
    // The panel is opened first, since the roll is shown on it.
    MainMenu::sInstance->ShowGetCash();
    MainMenu::sInstance->getCashPanel->ShowRoll(true);
}

}  // namespace

// TestUI's Start dereferences all eleven of its buttons, so each has to be assigned here before
// the scene starts.
void BuildCheatScene() {
    GameObject& sheet = BuildGameWithSheet("TestUI");
    auto& cheats = sheet.Add<TestUI>();
    cheats.switchBtn =
        RoundButton(sheet, "switchBtn", "Icon/Sparkle", Square({-474, -520}, 94, kTop), Palette::kPurple);
    cheats.bomTest = CreateBlastSpot();
    cheats.cube = cheats.bomTest->Object();

    GameObject& tray = Tray(sheet, {4, 3});
    cheats.btnRoot = tray;
    // The empty action is a placeholder that TestUI fills by adding a listener. Go by the labels
    // rather than the names: addCash, for one, removes a tag.
    cheats.okBtn = Key(tray, "okBtn", "Wheel", {}, Palette::kPurple);
    cheats.addexp = Key(tray, "addexp", "Exp", {}, Palette::kPurple);
    cheats.testBtn1 = Key(tray, "testBtn1", "Big box", {}, Palette::kPurple);
    cheats.addCash = Key(tray, "addCash", "Untag", {}, Palette::kPurple);
    cheats.boomTestBtn = Key(tray, "boomTestBtn", "Bomb");
    cheats.shakeBtn = Key(tray, "shakeBtn", "Hammer");
    cheats.tuiziBtn = Key(tray, "tuiziBtn", "Push rod");
    cheats.speedBtn = Key(tray, "speedBtn", "Push bar");
    cheats.blackBtn = Key(tray, "blackBtn", "Black hole");
    cheats.skyDropBtn = Key(tray, "skyDropBtn", "Sky drop");
    // TestUI has no field for this key, so it brings its own action.
    Key(
        tray, "blastBtn", "Blast", [&cheats] { cheats.bomTest->TestBoom(); }, Palette::kRed);
}

void BuildPopupScene() {
    GameObject& sheet = BuildGameWithSheet("Popups");
    GameObject& canvas = *sheet.Parent();
    // The panel has to exist before `opener` looks it up by name below.
    canvas.AddChild("slotPanel", BuildSlotPanel);
    const auto opener = [&canvas](std::string_view name) {
        // The lookup happens once, when the key is made. The action keeps the Ref, so `name` need
        // not outlive the call.
        return [panel = Ref(canvas.FindChild(name))] { panel->SetActive(true); };
    };

    GameObject& tray = Tray(sheet, {3, 2});
    Key(tray, "slotsBtn", "Slots", opener("slotPanel"));
    Key(tray, "giftBtn", "Gift", [] { MainMenu::sInstance->ShowGetCash(); });
    Key(tray, "rollBtn", "Card roll", ShowCardRoll);
    Key(tray, "ratingBtn", "Rating", opener("ratingPanel"));
    Key(tray, "languageBtn", "Language", opener("languagePanel"));
}

}  // namespace volleyn
