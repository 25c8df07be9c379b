/*
 * Builds three pop-ups that mostly inform: the welcome with its terms, the unlocking of space mode
 * and the rules about money. Each builder makes a card with Popup, fills it from top to bottom,
 * and adds the panel's component to the object it was given, not to the card. The component is
 * then handed the buttons that it answers to.
 */
#include "platform/ui/FontSizeGroup.h"
#include "scenes/ui/Kit.h"
#include "scenes/ui/Panels.h"
#include "screens/app/HelpPanel.h"
#include "screens/app/UnlockPanel.h"
#include "screens/panels/RulesPanel.h"

namespace volleyn {
namespace {

using namespace Kit;

void AddRule(GameObject& card, float y, std::string_view icon, Word rule) {
    // Rows are 180 high and the callers place them 208 apart, which leaves 28 between them.
    GameObject& row = Plate(card, "rule", {{0, y}, {800, 180}}, Palette::kWell, 40).Object();
    // The icon ends at -306 + 62 = -244 and the text begins at 80 - 290 = -210, so they stay 34
    // apart.
    Icon(row, "icon", icon, Square({-306, 0}, 124));
    Paragraph(row, "text", rule, {{80, 0}, {580, 164}}, 42).style.alignment = Alignment::MiddleLeft;
}

}  // namespace

void BuildHelpPanel(GameObject& object) {
    GameObject& card = Popup(object, Word::Welcome, {900, 1200});
    Icon(card, "picture", "HowTo", {{0, 360}, {700, 240}});
    Paragraph(card, "howTo", Word::HowToPlay, {{0, 110}, {760, 230}}, 44);

    auto& panel = object.Add<HelpPanel>();
    GameObject& terms = Plate(card, "terms", {{0, -140}, {790, 190}}, Palette::kWell, 40).Object();
    Label(terms, "text", Word::Agreement, {{0, 44}, {740, 56}}, 36, Palette::kSoftInk);
    panel.link1Btn = TextButton(terms, "link1Btn", Word::TermsOfUse, {{-190, -30}, {350, 96}}, 40, Palette::kBlue.edge);
    panel.link2Btn =
        TextButton(terms, "link2Btn", Word::PrivacyPolicy, {{190, -30}, {350, 96}}, 40, Palette::kBlue.edge);
    // Both link buttons must exist by now, as their labels are taken from them.
    terms.Add<FontSizeGroup>().texts = {LabelOf(*panel.link1Btn), LabelOf(*panel.link2Btn)};

    // The button ends at -360 - 78 = -438 and the exit link begins at -506 + 50 = -456, so there
    // are 18 between the two touch targets.
    panel.okBtn = PillButton(card, "okBtn", Word::LetsGo, {{0, -360}, {560, 156}});
    panel.exitBtn = TextButton(card, "exitBtn", Word::Exit, {{0, -506}, {360, 100}});
}

void BuildUnlockPanel(GameObject& object) {
    GameObject& card = Popup(object, Word::Unlocked, {880, 1100}, Palette::kPurple);
    Icon(card, "picture", "Space", {{0, 210}, {720, 420}});
    Label(card, "name", Word::SpaceMode, {{0, -70}, {740, 100}}, 72, Palette::kPurple.edge);
    Paragraph(card, "text", Word::AboutSpace, {{0, -205}, {740, 170}}, 42);
    object.Add<UnlockPanel>().okBtn = PillButton(card, "okBtn", Word::LiftOff, {{0, -402}, {560, 156}});
}

void BuildRulesPanel(GameObject& object) {
    GameObject& card = Popup(object, Word::Rules, {926, 810});
    // It hides the cash pop-up, which opens it.
    card.Rect().SetAnchoredPosition({0, 74});
    AddRule(card, 184, "Icon/Cash", Word::NotRealMoney);
    AddRule(card, -24, "Icon/NoPayout", Word::NothingPaidOut);
    AddRule(card, -232, "Icon/Phone", Word::KeptOnDevice);
    object.Add<RulesPanel>().closeBtn = CloseButton(card);
}

}  // namespace volleyn
