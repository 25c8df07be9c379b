#pragma once

// Each builder makes a pop-up of a child of the canvas.
namespace volleyn {

class GameObject;

// NoticePanels.cpp
void BuildHelpPanel(GameObject& object);
void BuildUnlockPanel(GameObject& object);
void BuildRulesPanel(GameObject& object);

// OptionPanels.cpp
void BuildSettingPanel(GameObject& object);
void BuildRatingPanel(GameObject& object);

// ResultPanels.cpp
void BuildLevelUpPanel(GameObject& object);
void BuildFailedPanel(GameObject& object);
void BuildGameWinPanel(GameObject& object);

// RewardPanels.cpp
void BuildFreeStepPanel(GameObject& object);
/// Not a pop-up, but a piece that can take the wheel's place on one.
void BuildSlotMachine(GameObject& object);

}  // namespace volleyn
