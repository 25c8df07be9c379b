/*
 * Tests dialogs lying over the screens of a layer stack: which layers take clicks, what they are
 * told, and how masks and the general dialog look. Each test starts with screen A in place. Layers
 * write their events to a journal, and Settle() lets the transitions finish and returns what was
 * written, so the order of events is tested along with the events.
 */
#include "framework/LayerTest.h"
#include "framework/layers/GeneralDialog.h"
#include "framework/resources/FrameworkTemplates.h"
#include "platform/ui/Canvas.h"

namespace volleyn {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

class Dialogs : public LayerTest {
protected:
    void SetUp() override {
        LayerTest::SetUp();
        Begin();
        // Forgets what starting the first screen wrote, so the tests see only their own events.
        journal.clear();
    }
};

TEST_F(Dialogs, ADialogLeavesTheLayerBelowClickableAndItsButtonDismissesIt) {
    const Ref<Dialog> dialog = Dialog::Show(&DialogTemplate("D"));
    EXPECT_THAT(Settle(), ElementsAre("D.Show", "A.TranslucentHide", "D.Entered"));
    Click("A/ok");
    // The back key does nothing to the dialog: the journal holds just the click on A.
    Back();
    EXPECT_THAT(Settle(), ElementsAre("A.Click"));

    Click("D/ok");
    EXPECT_THAT(Settle(), ElementsAre("D.Click", "A.TranslucentShow", "D.Exiting", "D.Hide"));
    // The Ref turns false once the dialog's object is gone, so it can be tested where a plain
    // pointer would dangle.
    EXPECT_FALSE(dialog);
}

TEST_F(Dialogs, ShowRefusesWhatItCannotShow) {
    GameObject& prefab = DialogTemplate("D");
    EXPECT_THROW(Dialog::Show(static_cast<GameObject*>(nullptr)), std::invalid_argument);
    EXPECT_THAT([&] { Dialog::Show<GeneralDialog>(&prefab); },
                testing::ThrowsMessage<std::invalid_argument>("No Component GeneralDialog found in D"));
    EXPECT_NE(Dialog::Show(&prefab), nullptr);
    // The prefab's layer is on the stack already, so the second call returns null and logs instead
    // of throwing.
    EXPECT_EQ(Dialog::Show(&prefab), nullptr);
    EXPECT_THAT(TakeLog(), Contains("This Layer D is already added!"));
    Settle();
    EXPECT_EQ(Stack(), "A, D, ");
}

TEST_F(Dialogs, OnlyTheTopTwoTakeClicksAndAllGoAtOnce) {
    // The heights differ so that each dialog's button stays clear of the dialogs above it. A
    // button that takes no click is then refused for its layer's depth, not for being covered.
    for (const auto& [name, height] : {std::pair{"D", 200}, {"E", 400}, {"F", 600}}) {
        Dialog::Show(&DialogTemplate(name, static_cast<float>(height)), [](Dialog&, GameObject&) {});
    }
    Settle();
    for (const char* button : {"A/ok", "D/ok", "E/ok", "F/ok"}) Click(button);
    EXPECT_THAT(Settle(), ElementsAre("E.Click", "F.Click"));

    main->DismissDialogs();
    // The stack is empty of dialogs at once, without waiting for the exits. A second call finds
    // nothing to dismiss and leaves the screen alone.
    EXPECT_EQ(Stack(), "A, ");
    main->DismissDialogs();
    EXPECT_TRUE(main->IsCurrentLayer("A"));
}

TEST_F(Dialogs, AScreenCoversADialogUntilItLeaves) {
    const Dialog* dialog = Dialog::Show(&DialogTemplate("D"));
    main->PushLayer("B");
    Settle();
    // Click() throws for a button that can't be clicked, here because screen B lies over it.
    EXPECT_THROW(Click("D/ok"), std::exception);
    main->PopLayer();
    Settle();
    EXPECT_EQ(dialog->sortingOrder, 100);
    EXPECT_EQ(WhyNotClickable(Find("D/ok")), "");
}

TEST_F(Dialogs, MasksDarkenAllButTheHole) {
    Dialog* dialog = Dialog::Show(&DialogTemplate("D"));
    GameObject& spot = Find("A").AddChild("spot");
    // The odd pivot makes sure that the mask's place doesn't depend on a centred one.
    dialog->Object().AddChild("mask").Rect().Stretch().SetPivot({0.25f, 0.75f});
    dialog->AddMaskAround(spot.Rect().SetSizeDelta({200, 100}).SetAnchoredPosition({200.4f, -500}), {10, 20});
    Settle();

    const Bitmap picture = Screenshot();
    // The spot is 200 by 100 around (200.4, -500). The margins of 10 and 20 make that 220 by 140,
    // and the centre is rounded to 200, which gives 90 to 310 and -570 to -430.
    const Rect hole{Canvas::WorldToScreen({90, -570}), Canvas::WorldToScreen({310, -430})};
    int wrong = 0;
    for (int y = 0; y < picture.Size().y; ++y) {
        for (int x = 0; x < picture.Size().x; ++x) {
            // Compares at the pixel's centre, hence the half. Red must be 1 in the hole and 0.4
            // elsewhere; counting the misses gives one failure instead of one per pixel.
            wrong += std::abs(picture.Pixel({x, y}).r - (hole.Contains(Vec2(x, y) + 0.5f) ? 1 : 0.4f)) > 0.01f;
        }
    }
    EXPECT_EQ(wrong, 0);
}

TEST_F(Dialogs, TheGeneralDialogShowsItsTextAndTheButtonsThatHaveSprites) {
    auto* dialog = Dialog::Show<GeneralDialog>(kGeneralDialog, [this](Dialog& source, GameObject& button) {
        journal.push_back(button.name);
        source.Dismiss();
    });
    // The text holds a backslash and an n, not a line break; the dialog turns them into one.
    dialog->SetContentText("Start again?\\nThe table will be cleared.");
    Settle();
    EXPECT_EQ(TextOf("content"), "Start again?\nThe table will be cleared.");
    EXPECT_THAT(OverflowingTexts(), IsEmpty());
    EXPECT_EQ(WhyNotClickable(Find("button_negative")), "");

    // With neither sprite the whole row of buttons is hidden. The positive one is kept here to be
    // put back, after which its button stands alone in the middle.
    const auto positive = std::exchange(dialog->m_ButtonPositiveBg, nullptr);
    dialog->m_ButtonNegativeBg = nullptr;
    dialog->ApplyResource();
    EXPECT_FALSE(IsShown("buttons"));

    dialog->m_ButtonPositiveBg = positive;
    dialog->ApplyResource();
    RunFrames();
    EXPECT_FALSE(IsShown("button_negative"));
    EXPECT_EQ(Find("button_positive").Position().x, 0);
    Click("button_positive");
    EXPECT_THAT(Settle(), ElementsAre("button_positive", "A.TranslucentShow"));
}

}  // namespace
}  // namespace volleyn
