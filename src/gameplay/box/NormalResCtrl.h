#pragma once

#include <vector>

#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

class BoomEffect;
class BoxObj;
class Material;
class MeshRenderer;
class Sprite;
class Texture;

/// Holds what the boxes of a play scene are made of, and dresses them. `degree` is a box level.
class NormalResCtrl : public Component {
public:
    static inline Static<Ref<NormalResCtrl>> sInstance;

    void ChangeBox(BoxObj& box, int degree);
    void ShowNumber(const std::vector<Ref<MeshRenderer>>& meshes, int degree) const;
    /// The colour and the skin of a box that is not a colour box.
    void ShowPlainLook(MeshRenderer& model, GameObject& skin, int degree);

    const Asset<Texture>& GetDegreeTexture(int degree) const;
    const Asset<Texture>& GetNormalNumTexture(int degree) const;
    const Asset<Texture>& GetDegreeNumTexture(int degree) const;
    Color GetDegreeColor(int degree) const;
    Color GetTypeColor(int colorType) const;
    /// Brings the shared skin material up to date with the skin in use.
    void UpdateSkinMat();

    /// Templates by size class, of plain boxes and of colour boxes.
    std::vector<Ref<BoxObj>> block3DList;
    std::vector<Ref<BoxObj>> blockColor3DList;
    Ref<BoxObj> item1BoxObj;
    Ref<BoxObj> cashBoxObj;
    Ref<GameObject> bombBoxObj;
    /// Opening layouts: each child is a box, whose level is the digit after "Box" in its name.
    std::vector<Ref<GameObject>> preBoxList;

    /// By colour type.
    std::vector<Asset<Texture>> colorTextureList;
    std::vector<Color> boxColorList;
    /// The numbers of the plain levels and of the colour levels, each in order.
    std::vector<Asset<Texture>> normalNumTextureList;
    std::vector<Asset<Texture>> colorNumTextureList;
    /// From skin 1 on.
    std::vector<Asset<Texture>> skinTextureList;
    Asset<Material> skinMat;
    std::vector<Asset<Texture>> matTextureList;
    std::vector<Asset<Sprite>> levelIconList;

    /// Templates by combo.
    std::vector<Ref<BoomEffect>> boomEffectList;
    Ref<BoomEffect> selfBoomEffect;
    Ref<GameObject> speedEffectObj;

    /// By power band, for the aim marker and for the aim line.
    std::vector<Color> powerColorList;
    std::vector<Color> powerColorList2;

private:
    void Awake() override { sInstance = this; }

    int curSkinMat = -1;
};

/// NormalResCtrl::sInstance.
inline NormalResCtrl& Looks() {
    return *NormalResCtrl::sInstance.Value();
}

}  // namespace volleyn
