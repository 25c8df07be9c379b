/*
 * Builds the settings and rating pop-ups. A settings row holds two complete pictures of its
 * switch, one for on and one for off, and ToggleButton receives both along with a touch area over
 * the whole row. The rating pop-up has a row of stars, each of which carries its own grade, and an
 * OK button that starts disabled. SettingPanel is handed its buttons, while RatingPanel has its
 * clicks connected here.
 */
#include "scenes/ui/Kit.h"
#include "scenes/ui/Panels.h"
#include "screens/panels/RatingPanel.h"
#include "screens/panels/StarChanging.h"
#include "screens/settings/SettingPanel.h"
#include "screens/settings/ToggleButton.h"

namespace volleyn {
namespace {

using namespace Kit;

/// One state of a switch: its track, with the knob at one end and a mark at the other.
GameObject& SwitchState(GameObject& parent, std::string name, Tone tone, std::string_view mark, float knobX) {
    GameObject& track = Plate(parent, std::move(name), {{270, 0}, {180, 92}}, tone.edge).Object();
    Plate(track, "inside", {{0, -2}, {170, 78}}, tone.face);
    // The mark goes opposite the knob and a little nearer the middle: a knob at 44 puts it at
    // -39.6.
    Icon(track, "mark", mark, Square({-knobX * 0.9f, -2}, 44));
    Plate(track, "shadow", Square({knobX, -4}, 74), tone.edge);
    Plate(track, "knob", Square({knobX, 1}, 72), kWhite);
    return track;
}

/// A row, all of which is the switch's button.
ToggleButton& ToggleRow(GameObject& card, std::string name, float y, std::string_view icon, Word word) {
    const Place place{{0, y}, {780, 150}};
    GameObject& row = Plate(card, std::move(name), place, Palette::kWell, 44).Object();
    Icon(row, "icon", icon, Square({-305, 0}, 84), Palette::kSoftInk);
    Label(row, "label", word, {{-40, 0}, {390, 90}}, 56).style.alignment = Alignment::MiddleLeft;

    auto& toggle = row.Add<ToggleButton>();
    // Both states stand in the same place, so one has to be hidden while the other is shown.
    toggle.selObj = SwitchState(row, "selObj", Palette::kGreen, "Icon/Check", 44);
    toggle.unSelObj = SwitchState(row, "unSelObj", Palette::kGrey, "Icon/Close", -44);
    // This comes last and has the row's full size, so it lies over the pictures and takes a tap
    // anywhere on the row.
    toggle.clickBtn = TouchArea(row, "clickBtn", {{}, place.size});
    return toggle;
}

StarChanging& StarRow(GameObject& card, Button& okBtn) {
    auto& row = Plate(card, "StarChanging", {{0, 6}, {800, 190}}, Palette::kWell, 44).Object().Add<StarChanging>();
    row.OKBtn = okBtn;
    // No star is lit yet, so there is no grade to confirm.
    okBtn.interactable = false;
    for (int i = 0; i < StarChanging::kStarCount; ++i) {
        // Taking 2 from the index centres a row of five: x runs through -300, -150, 0, 150 and
        // 300. Stars of 146 then stand 4 apart.
        const Place place = Square({150 * (i - 2), 0}, 146);
        // The dim star stays visible and takes the touch. The lit one is its child and covers it
        // exactly once switched on.
        Image& socket = Icon(row.Object(), fmt::format("star{}", i + 1), "Icon/Star", place, Rgb(0x402000, 0.18f));
        socket.raycastTarget = true;
        // Grades count from 1 and Stars from 0, so the middle star is Stars[2] with grade 3.
        socket.Object().Add<StarClickHandler>().Grade = i + 1;
        row.Stars[i] = Icon(socket.Object(), "lit", "Icon/Star", {{}, place.size}).Object();
        row.Stars[i]->SetActive(false);
    }
    return row;
}

}  // namespace

void BuildSettingPanel(GameObject& object) {
    GameObject& card = Popup(object, Word::Settings, {900, 1000});
    auto& panel = object.Add<SettingPanel>();
    // Rows of 150 placed 174 apart leave 24 between them.
    panel.soundToggle = ToggleRow(card, "soundToggle", 290, "Icon/Sound", Word::Sound);
    panel.viToggle = ToggleRow(card, "viToggle", 116, "Icon/Vibrate", Word::Vibration);
    panel.privacyBtn = PillButton(card, "privacyBtn", Word::PrivacyPolicy, {{0, -66}, {660, 120}}, Palette::kBlue);
    panel.termsBtn = PillButton(card, "termsBtn", Word::TermsOfUse, {{0, -210}, {660, 120}}, Palette::kBlue);
    panel.closeBtn = CloseButton(card);

    // It names no address: there is none that a player could write to.
    panel.contactBtn = TouchArea(card, "contactBtn", {{0, -360}, {660, 100}});
    Label(panel.contactBtn->Object(), "label", Word::Contact, {{}, {660, 56}}, 40);
}

void BuildRatingPanel(GameObject& object) {
    GameObject& card = Popup(object, Word::RateUs, {900, 700}, Palette::kOrange);
    Paragraph(card, "text", Word::AboutRating, {{0, 178}, {760, 130}}, 46);

    auto& panel = object.Add<RatingPanel>();
    Button& ok = PillButton(card, "OKBtn", Word::Rate, {{0, -204}, {520, 150}});
    ok.onClick.AddListener([&panel] { panel.OnOKClick(); });
    Button& close = CloseButton(card);
    // This replaces the name that CloseButton gave the object.
    close.Object().name = "CloseBtn";
    close.onClick.AddListener([&panel] { panel.OnCloseClick(); });
    // The row takes the OK button, so that button has to be made first.
    panel.starChanging = StarRow(card, ok);
}

}  // namespace volleyn
