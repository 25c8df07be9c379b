#pragma once

#include "scenes/ui/Kit.h"
#include "scenes/ui/Motion.h"

namespace volleyn {

/// Gives the panel its `adBtn`, whose icon `finishObj` gives way to a spinner, `loadingObj`, while the advert loads.
template <class Panel>
void AddAdvertOffer(Panel& panel, GameObject& card, Word caption, Kit::Place place) {
    panel.adBtn = Kit::AdvertButton(card, "adBtn", caption, place);
    GameObject& face = Kit::FaceOf(*panel.adBtn);
    GameObject& icon = *face.FindChild("icon");
    icon.name = "finishObj";
    panel.finishObj = icon;

    const Kit::Place same{icon.Rect().AnchoredPosition(), icon.Rect().Size()};
    panel.loadingObj = Kit::Icon(face, "loadingObj", "Icon/Spinner", same).Object();
    Motion::Turn(*panel.loadingObj, 1);
}

}  // namespace volleyn
