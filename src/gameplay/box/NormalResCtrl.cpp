/*
 * Picks the textures and colours for a box level and puts them on the meshes. Colour boxes take
 * just a number, from a list of their own, while plain ones also get a colour texture and the
 * skin. Lookups go through two helpers that answer an index out of range with an entry of the
 * list.
 */
#include "gameplay/box/NormalResCtrl.h"

#include <algorithm>

#include "gameplay/box/BoxObj.h"
#include "gameplay/rules/GameServices.h"
#include "gameplay/rules/LogicCtrl.h"
#include "platform/render/MeshRenderer.h"

namespace volleyn {
namespace {

/// The first entry stands in for a type that the list lacks.
template <class T>
const T& ByColorType(const std::vector<T>& list, int colorType) {
    // Types count from 1, so type 3 reads index 2.
    return list.at(colorType >= 1 && colorType <= std::ssize(list) ? colorType - 1 : 0);
}

const Asset<Texture>& Nearest(const std::vector<Asset<Texture>>& list, int index) {
    return list.at(std::clamp(index, 0, static_cast<int>(list.size()) - 1));
}

}  // namespace

void NormalResCtrl::ChangeBox(BoxObj& box, int degree) {
    ShowNumber(box.numMeshList, degree);
    if (!LogicCtrl::IsColorBox(degree)) ShowPlainLook(box.modelObj->Require<MeshRenderer>(), *box.skinObj, degree);
    // The trail takes its colour from the box's own level, not from degree, so SetLevel has to
    // come first.
    box.UpdateTrail();
}

void NormalResCtrl::ShowNumber(const std::vector<Ref<MeshRenderer>>& meshes, int degree) const {
    const auto& number = LogicCtrl::IsColorBox(degree) ? GetDegreeNumTexture(degree) : GetNormalNumTexture(degree);
    for (const auto& mesh : meshes) mesh->OwnMaterial().SetMainTexture(number);
}

void NormalResCtrl::ShowPlainLook(MeshRenderer& model, GameObject& skin, int degree) {
    model.OwnMaterial().SetMainTexture(GetDegreeTexture(degree));
    skin.SetActive(Services().GetUsedSkinID() > 0);
    UpdateSkinMat();
}

const Asset<Texture>& NormalResCtrl::GetDegreeTexture(int degree) const {
    return ByColorType(colorTextureList, Rules().GetColorType(degree));
}

const Asset<Texture>& NormalResCtrl::GetNormalNumTexture(int degree) const {
    // Takes off the colour levels passed so far, as they have their own list. With a period of 5,
    // level 7 would read index 7 - 1 - 1 = 5.
    return Nearest(normalNumTextureList, degree - degree / kColorBoxPeriod - 1);
}

const Asset<Texture>& NormalResCtrl::GetDegreeNumTexture(int degree) const {
    return Nearest(colorNumTextureList, degree / kColorBoxPeriod - 1);
}

Color NormalResCtrl::GetDegreeColor(int degree) const {
    return GetTypeColor(Rules().GetColorType(degree));
}

Color NormalResCtrl::GetTypeColor(int colorType) const {
    return ByColorType(boxColorList, colorType);
}

void NormalResCtrl::UpdateSkinMat() {
    const int id = Services().GetUsedSkinID();
    // Skin 1 reads index 0. The initial -1 matches no skin, so the first one in use is always
    // loaded.
    if (id > 0 && id != curSkinMat) skinMat->SetMainTexture(Nearest(skinTextureList, id - 1));
    curSkinMat = id;
}

}  // namespace volleyn
