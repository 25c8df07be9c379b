/*
 * Fills one item for each language and passes a tap on to LanguageCtrl. Awake has to collect the
 * items before UpdateUI can run, which happens on each enabling and after each change.
 */
#include "screens/localisation/LanguagePanel.h"

#include "platform/ui/Text.h"
#include "screens/menu/GameObjContainer.h"
#include "screens/settings/BindButton.h"

namespace volleyn {
namespace {

constexpr Color kOtherLanguageColor{0, 0.38f, 0.65f, 1};

}  // namespace

void LanguagePanel::UpdateUI() {
    for (int index = 0; index < kLanguageCount; ++index) UpdateItem(*itemObjList[index], GameLanguage{index});
}

void LanguagePanel::OnSelItem(int index) {
    if (GameLanguage{index} == LanguageCtrl::GetCurLanguage()) return;
    LanguageCtrl::sInstance->ChangeLanguage(GameLanguage{index});
    UpdateUI();
}

void LanguagePanel::OnClosePanel() {
    Object().SetActive(false);
}

void LanguagePanel::Awake() {
    BindButton(closeBtn, ButtonSound::Close, [this] { OnClosePanel(); });
    // The index is tied to the item here, while the children are still in the order of
    // GameLanguage. UpdateItem reorders the children later, but not itemObjList.
    for (int index = 0; index < kLanguageCount; ++index) {
        GameObject& item = gridTrans->Child(index);
        BindButton(item.Require<Button>(), ButtonSound::None, [this, index] { OnSelItem(index); });
        itemObjList.push_back(item.Require<GameObjContainer>());
    }
}

void LanguagePanel::UpdateItem(const GameObjContainer& item, GameLanguage language) const {
    const bool isCurrent = language == LanguageCtrl::GetCurLanguage();
    item.GetGameObj(kMark)->SetActive(isCurrent);
    if (isCurrent) item.Object().SetAsFirstSibling();

    const auto show = [&](ItemPart part, std::string_view line) {
        auto& text = item.GetGameObj(part)->Require<Text>();
        text.color = isCurrent ? kWhite : kOtherLanguageColor;
        text.SetText(line);
    };
    // With the default start of 207, French, which is 2, has its name at 211 and its second line
    // at 212.
    const int key = startLanguageKey + 2 * static_cast<int>(language);
    const std::string name = LanguageCtrl::GetWordByKey(Word{key});
    const std::string secondLine = LanguageCtrl::GetWordByKey(Word{key + 1});
    // All three parts are written each time, the unused ones with an empty text, so that nothing
    // stays from the other layout.
    show(kOnlyLine, secondLine.empty() ? name : "");
    show(kFirstLine, secondLine.empty() ? "" : name);
    show(kSecondLine, secondLine);
}

}  // namespace volleyn
