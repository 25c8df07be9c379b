/*
 * Shows a driver client what is on the screen and lets it click there or open pop-ups. The ui
 * command lists buttons and texts with their paths and rectangles, computed by PathOf() and
 * RectOf().
 */
#include "driver/Driver.h"
#include "platform/ui/Canvas.h"
#include "screens/economy/GetCashPanel.h"
#include "screens/economy/NetErrorPanel.h"
#include "screens/menu/MainMenu.h"
#include "support/Screenful.h"

namespace volleyn {
namespace {

std::string PathOf(const Component& component) {
    // Leaves out the first character of the path; substr throws if the path is empty.
    return component.Object().Path().substr(1);
}

/// The protocol counts pixels from the top left.
Answer RectOf(const Component& component) {
    const Rect area = Canvas::ScreenRect(component.Object());
    // The top edge is the larger y here: on a screen 1920 high, a max.y of 1800 gives 120. The
    // order is left, top, width, height.
    return {area.min.x, static_cast<float>(Screen::Size().y) - area.max.y, area.Width(), area.Height()};
}

void ListShown(Arguments&, Answer& answer) {
    answer["buttons"] = Answer::array();
    for (const Button* button : ShownButtons()) {
        answer["buttons"].push_back(
            {{"path", PathOf(*button)}, {"interactable", button->IsInteractable()}, {"rect", RectOf(*button)}});
    }
    answer["texts"] = Answer::array();
    for (const Text* text : ShownTexts()) {
        answer["texts"].push_back({{"path", PathOf(*text)}, {"text", text->GetText()}, {"rect", RectOf(*text)}});
    }
}

/// The pop-ups that nothing in the game opens.
void Open(Arguments& arguments, Answer&) {
    const std::string name = arguments.Word();
    if (name == "language") {
        Harness::Find("languagePanel").SetActive(true);
    } else if (name == "noNetwork") {
        NetErrorPanel::ShowPanel();
    } else if (name == "gift" || name == "roll") {
        // Both names share one panel, reached through the main menu, which must exist. The panel
        // is shown first and then told which of its two forms to take.
        MainMenu::sInstance->ShowGetCash();
        MainMenu::sInstance->getCashPanel->ShowRoll(name == "roll");
    } else {
        throw std::invalid_argument("no such pop-up: " + name);
    }
}

}  // namespace

void AddInterfaceCommands(Driver& driver) {
    driver.Add("click", [&](Arguments& in, Answer&) { driver.harness.Click(in.Rest()); });
    driver.Add("ui", ListShown);
    driver.Add("open", Open);
}

}  // namespace volleyn
