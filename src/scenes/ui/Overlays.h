#pragma once

// What comes and goes over the table while the game runs.
namespace volleyn {

class GameObject;
class MainMenu;

void AddAimLine(MainMenu& menu);
/// The glows around the screen's edge.
void AddLights(MainMenu& menu);
void AddPlane(MainMenu& menu);
/// A hand that shows the pull on the waiting box.
GameObject& AddFingerTips(GameObject& parent);
/// UIEffectCtrl with its combo words and flashes.
void BuildScreenEffects(GameObject& object);

}  // namespace volleyn
