#pragma once

#include <concepts>
#include <functional>
#include <string_view>
#include <typeinfo>

#include "framework/layers/LayerMain.h"
#include "framework/resources/ResourceManager.h"
#include "platform/scene/GameObject.h"

namespace volleyn {

class Dialog;

using OnDialogClick = std::function<void(Dialog&, GameObject& button)>;

enum class MaskType { Top, Bottom, Left, Right };

/// A translucent layer that is destroyed when it closes. Without a listener, any of its buttons dismisses it.
class Dialog : public LayerMain {
public:
    static constexpr Color DEFAULT_MASK_COLOR = Rgb(0x000000, 0.6f);

    /// Pushes a copy of the template. Null while a layer of its name is known; throws when it has no T.
    template <std::derived_from<Dialog> T = Dialog>
    static T* Show(const GameObject* prefab, OnDialogClick onClick = {}, bool animate = true) {
        if (!prefab) throw std::invalid_argument("prefab is null.");
        if (!prefab->Get<T>()) ThrowNoComponent(typeid(T), *prefab);
        const GameObject* copy = AddToStack(*prefab, animate);
        T* dialog = copy ? copy->Get<T>() : nullptr;
        if (dialog) dialog->listener = std::move(onClick);
        return dialog;
    }

    template <std::derived_from<Dialog> T = Dialog>
    static T* Show(std::string_view path, OnDialogClick onClick = {}, bool animate = true) {
        return Show<T>(&ResourceManager::LoadPrefab(path), std::move(onClick), animate);
    }

    /// Pops the top layer, provided that this dialog can take clicks.
    virtual void Dismiss() { Dismiss(true); }
    void Dismiss(bool animateEnable);

    /// Darkens the dialog on one side of a rectangle that is grown by the margin. The mask goes under the descendant
    /// "mask" if there is one. The colour is "#AARRGGBB", or empty for the default.
    RectTransform& AddMask(const RectTransform& refRt, Vec2 margin, MaskType maskType, std::string_view color = {});
    void AddMaskAround(const RectTransform& refRt, Vec2 margin, std::string_view color = {});

    void OnClick(GameObject& button) override;
    bool IsOpaque() const override { return false; }
    bool IsDialog() const override { return true; }
    void OnBackPressed() override {}

    /// Keeps the back key from the dialog.
    bool m_BanEscape = true;
    OnDialogClick listener;

protected:
    void Awake() override;

private:
    static GameObject* AddToStack(const GameObject& prefab, bool animate);
    [[noreturn]] static void ThrowNoComponent(const std::type_info& type, const GameObject& prefab);
};

}  // namespace volleyn
