#pragma once

#include <vector>

#include "platform/scene/Component.h"
#include "screens/localisation/LanguageCtrl.h"

namespace volleyn {

class Button;
class GameObjContainer;

/// The language chooser. It lists the current language first.
class LanguagePanel : public Component {
public:
    /// The entries of an item's container. A name is shown either alone or above its second line.
    enum ItemPart { kMark, kOnlyLine, kFirstLine, kSecondLine };

    void UpdateUI();
    void OnSelItem(int index);
    void OnClosePanel();

    Ref<Button> closeBtn;
    /// Has a child with a Button and a GameObjContainer for each language, at first in the order of GameLanguage.
    Ref<GameObject> gridTrans;
    int startLanguageKey = static_cast<int>(Word::FirstLanguageName);

private:
    void Awake() override;
    void OnEnable() override { UpdateUI(); }

    void UpdateItem(const GameObjContainer& item, GameLanguage language) const;

    std::vector<Ref<GameObjContainer>> itemObjList;
};

}  // namespace volleyn
