/*
 * Opens the screens in each of six languages and fails when a text does not fit its box. The tests
 * differ in what they open and how large the numbers are; one shared check then makes the hidden
 * texts active, lets the scene run and measures. The second test puts its large numbers in place
 * first, then enters the scene and opens the panels.
 */
#include "game/GameTest.h"
#include "gameplay/rules/LogicCtrl.h"
#include "screens/economy/LocalFortello.h"
#include "screens/economy/MessageBox.h"
#include "screens/localisation/LanguageCtrl.h"
#include "screens/localisation/LanguageText.h"
#include "screens/menu/MainMenu.h"
#include "support/Screenful.h"

namespace volleyn {
namespace {

using testing::IsEmpty;

MainMenu& Menu() {
    return *MainMenu::sInstance.Value();
}

/// Every screen in one language. A missing glyph is a fault, which fails any test.
class PanelTexts : public GameTest, public testing::WithParamInterface<const char*> {
protected:
    // The constructor runs before SetUp, so the language is already chosen when the fixture starts
    // anything.
    PanelTexts() { host->device.language = GetParam(); }

    /// Switches on all that the scene holds, so that no text escapes by waiting for its turn.
    static void ShowEverything() {
        Find("Canvas").ForEachInTree([](GameObject& object) {
            if (object.GetInChildren<Text>()) object.SetActive(true);
        });
    }

    void ExpectAllToFit() {
        RunSeconds(0.4f);
        ShowEverything();
        RunSeconds(0.4f);
        EXPECT_THAT(OverflowingTexts(), IsEmpty());
        Find("Canvas").ForEachInTree([](GameObject& object) {
            if (const auto* localised = object.Get<LanguageText>()) {
                // An empty text cannot overflow, so a missing translation has to be caught by
                // itself.
                EXPECT_NE(localised->content, "") << object.Path();
                EXPECT_FALSE(object.Require<Text>().Overflows()) << object.Path();
            }
        });
    }
};

TEST_P(PanelTexts, FitOnTheStartScreen) {
    ExpectAllToFit();
}

TEST_P(PanelTexts, FitInEveryPanelEvenWithLargeNumbers) {
    Rules().AddGameGold(999'999);
    Rules().SaveCurScore(99'999'999);
    Rules().userLevel = 100;
    LocalFortello::Instance->AddCash(9999.99f);
    LocalFortello::Instance->AddCoin(999'999);
    EnterScene(*this, kNormalScene);
    Menu().OnOpenSkinPanel();
    Menu().ShowGetCash();
    Menu().ShowFailedPanel(99'999'999);
    Menu().ShowFreeMovePanel();
    Menu().ShowLevelUpPanel();
    MessageBox::ShowMessage(LanguageCtrl::GetWordByKey(Word::CheckConnection));
    ExpectAllToFit();
    // Without enough texts on screen the check above would pass with little to measure.
    EXPECT_GT(ShownTexts().size(), 70u);
}

INSTANTIATE_TEST_SUITE_P(In, PanelTexts, testing::Values("en", "de", "fr", "es", "pt", "th"),
                         [](const auto& info) { return info.param; });

}  // namespace
}  // namespace volleyn
