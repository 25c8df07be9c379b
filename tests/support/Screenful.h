#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

// What a player sees of the interface. A path is a name, or names joined by "/" with each below the one before at any
// depth: "failedPanel/adBtn".
namespace volleyn {

/// Every object at this path, active or not, in the order of the hierarchy.
std::vector<GameObject*> ObjectsAt(std::string_view path);

/// Active, and for an interface element also neither faded out nor wholly off the screen or outside its mask.
/// Something else may still cover it.
bool IsOnScreen(GameObject& object);

std::vector<Button*> ShownButtons();
/// Without those that are empty.
std::vector<Text*> ShownTexts();
/// The path and the text of each shown text that does not fit its rectangle.
std::vector<std::string> OverflowingTexts();

/// The screen point in the middle of an interface element.
Vec2 MiddleOf(GameObject& object);
/// Why a click in its middle would not work this button, or the only one that it holds; empty when it would.
std::string WhyNotClickable(GameObject& object);

}  // namespace volleyn
