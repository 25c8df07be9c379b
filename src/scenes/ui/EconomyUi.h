#pragma once

namespace volleyn {

class GameObject;

// Each of these builders furnishes a child of the canvas.

/// The counters of cash and coins, centred on the former. The caller places the object.
void BuildMoneyBar(GameObject& object);
void BuildGetCashPanel(GameObject& object);
void BuildSkinPanel(GameObject& object);
void BuildLanguagePanel(GameObject& object);
void BuildNetErrorPanel(GameObject& object);
void BuildMessageBox(GameObject& object);

}  // namespace volleyn
