/*
 * Builds the two notices, for a lost connection and for a general message. AddNotice makes what
 * they share, which is the pop-up in a child called mainObj and the button that closes it, and
 * each builder then adds its picture and text to the returned card.
 */
#include "scenes/ui/EconomyUi.h"
#include "scenes/ui/Kit.h"
#include "screens/economy/MessageBox.h"
#include "screens/economy/NetErrorPanel.h"

namespace volleyn {
namespace {

using namespace Kit;

/// Returns the card.
GameObject& AddNotice(Notice& notice, std::string name, Word title, Vec2 size, Tone ribbon) {
    notice.Object().Rect().Stretch();
    // The component stays on the outer object and the pop-up gets a child, so the pop-up can be
    // hidden without switching off the notice.
    notice.mainObj = notice.Object().AddChild(std::move(name));
    GameObject& card = Popup(*notice.mainObj, title, size, ribbon);
    // Anchored to the card's bottom, the button keeps its distance from that edge on cards of
    // different heights.
    notice.closeBtn = PillButton(card, "closeBtn", Word::GotIt, {{0, 130}, {480, 140}, kBottom});
    return card;
}

}  // namespace

void BuildNetErrorPanel(GameObject& object) {
    auto& notice = object.Add<NetErrorPanel>();
    GameObject& card = AddNotice(notice, "netErrorPopup", Word::NoConnection, {860, 800}, Palette::kRed);
    Icon(card, "picture", "Icon/Offline", Square({0, -250}, 250, kTop));
    Paragraph(card, "contentText", Word::CheckConnection, {{0, -480}, {720, 170}, kTop}, 46);
}

void BuildMessageBox(GameObject& object) {
    auto& notice = object.Add<MessageBox>();
    GameObject& card = AddNotice(notice, "messagePopup", Word::Notice, {860, 860}, Palette::kBlue);
    Icon(card, "picture", "Icon/Bell", Square({0, -240}, 230, kTop));
    // The text starts empty and is handed to the notice, unlike the fixed text of the connection
    // notice.
    notice.contentText = Paragraph(card, "contentText", "", {{0, -500}, {720, 260}, kTop}, 46);
}

}  // namespace volleyn
