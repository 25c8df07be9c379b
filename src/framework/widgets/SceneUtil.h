#pragma once

#include <any>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

class Button;
class Camera;
class Canvas;
class Material;
class Sprite;
class Text;
class Texture;

/// The framework's toolbox for scene objects and interface elements.
namespace SceneUtil {

/// An object, or a component that stands for its object.
class Target {
public:
    Target(GameObject& object) : object(object) {}
    Target(const Component& component) : object(component.Object()) {}

    GameObject& operator*() const { return object; }
    GameObject* operator->() const { return &object; }

private:
    GameObject& object;
};

// Lookups. Each looks at the root and then depth first below it, active or not, and gives null when it finds nothing.

GameObject* FindChild(GameObject& root, std::string_view name);
/// As FindChild, but the empty name is the root's.
GameObject* FindChildTransform(Target root, std::string_view name);
RectTransform* FindChildRectTransform(Target root, std::string_view name);

template <class T>
T* FindChildComponent(Target root, std::string_view name) {
    const GameObject* child = FindChildTransform(root, name);
    return child ? child->Get<T>() : nullptr;
}

template <class T>
T* GetComponentInViewTree(const GameObject* root) {
    return root ? root->GetInChildren<T>() : nullptr;
}

/// Without a root: the active objects of the whole scene.
std::vector<GameObject*> FindGameObjectsWithTag(GameObject* root, std::string_view tag);
/// The nearest canvas above the object.
Canvas* FindRootCanvas(Target target);

inline std::string GetPathInScene(Target target) {
    return target->Path();
}

inline bool IsPrefab(Target target) {
    return target->IsTemplate();
}

template <class T>
bool IsComponentEnabled(Target target) {
    const T* component = target->Get<T>();
    return component && component->IsEnabled();
}

Vec2 ScreenToLocal(Target target, Vec2 screenPoint);
/// The match goes from 0, the widths agree, to 1, the heights agree.
float CaculateCanvasScaleFactor(Vec2 designSize, Vec2 screenSize, float matchWidthOrHeight = 0.5f);

// Setters that throw when the target lacks the component that they are about.

/// Shown in place of the image's own sprite.
void SetImage(Target target, Asset<Sprite> sprite);
void SetImageMaterial(Target target, Asset<Material> material);
void SetRawImage(Target target, Asset<Texture> texture);
void SetRawImageMaterial(Target target, Asset<Material> material);
void SetText(Target target, std::string_view text);
/// Replaces every "${argName}" in the present text.
void SetText(Target target, std::string_view argName, std::string_view arg);
/// The colour of the text.
void SetColor(Target target, Color color);
void SetTagData(Target target, int data);
int GetTagData(Target target);
void SetTagObject(Target target, std::any object);
const std::any& GetTagObject(Target target);

// Setters that do nothing where there is nothing to set.

void SetChildText(Target root, std::string_view childName, std::string_view text);
void SetTitle(Target target, std::string_view text);
/// Also switches the button's SpriteGroup.
void SetButtonEnabled(GameObject* object, bool enabled);
void SwitchSpriteState(Target target);

template <class T>
void SetComponentEnabled(Target target, bool enabled) {
    if (T* component = target->Get<T>()) component->SetEnabled(enabled);
}

// Rectangles and trees.

void SetUIPosition(Target target, Vec2 anchoredPosition);
// Each gives the text's preferred extent to the rectangle, or else to the text's own.
void ApplyTextWidth(Text& text, RectTransform* rect = nullptr);
void ApplyTextHeight(Text& text, RectTransform* rect = nullptr);
void ResetTransformOnAttachToCanvas(Target target, bool fillParent);
void SetLayerInViewTree(Target root, int layer);
void RemovePostfixCloneOfName(Target target);
/// A hook that every layer calls as it wakes. Our builders make no such objects.
inline void RemoveEditorOnlyObjects(Target /*root*/) {}
// Both destroy at once.
void DestroyChildren(Target target);
void DestroyChildrenByTag(Target target, std::string_view tag);

// Buttons. A click plays the click sound, and the callback follows the animation that the object's tag chooses.

using OnClickDelegate = std::function<void(GameObject&)>;

/// Gives the object's button, which it adds if need be; null for no object.
Button* AttachNguiButton(GameObject* object, OnClickDelegate callback, bool removeOldListeners = false);
/// The scene's active objects that have one of the three button tags.
void AttachNguiButtonsByTag(const OnClickDelegate& callback, bool removeOldListeners = false);
void AttachNguiButtonsByTag(std::string_view tag, const OnClickDelegate& callback, bool removeOldListeners = false);
/// The objects of the tree whose tag contains "Button".
void AttachNguiButtonsInViewTree(Target root, const OnClickDelegate& callback, bool removeOldListeners = false);

// Looks.

/// Gives the materials of a tree that came out of a bundle the application's own shaders of the same names.
void AttachShaderToBundleObject(Target root);
/// Recolours the renderers and particle systems of a tree.
void ChangeColor(Target root, Color color);
/// Makes a unit quad as wide as an orthographic camera's view, in the shape of its texture, and hangs it from the top.
void SetFullScreenBackground(Target background, const Camera& camera);

// Switching scenes behind a mask.

inline constexpr Color sDefaultMaskColor = kWhite;

/// Logs how long a switch took.
inline Static<bool> DBG_SCENE_SWITCH_TIME;
/// For the next switch only. With an alpha of 0 there is no mask.
inline Static<Color> sceneMaskColor{[] { return sDefaultMaskColor; }};
// What GotoScene hands to the scene that it enters.
inline Static<std::string> sceneName;
inline Static<std::string> fromSceneName;
inline Static<int> sceneArg;
inline Static<std::any> sceneData;

/// The new scene takes over as soon as the mask has covered the old one.
void GotoScene(std::string name, std::string fromName = {}, int arg = 0, std::any data = {});
/// For the entered scene to call: it lifts the mask.
void HandleSceneEntered();

}  // namespace SceneUtil
}  // namespace volleyn
