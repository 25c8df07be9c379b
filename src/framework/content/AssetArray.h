#pragma once

#include <optional>
#include <variant>
#include <vector>

#include "platform/base/Ref.h"
#include "platform/resources/Resources.h"

namespace volleyn {

class Sprite;
class Texture;

/// A list of assets of any kinds.
class AssetArray {
public:
    using Object = std::variant<std::monostate, Asset<TextAsset>, Asset<Texture>, Asset<Sprite>, Ref<GameObject>>;

    int Count() const { return static_cast<int>(m_Objects.size()); }
    Object& operator[](int index) { return m_Objects.at(index); }

    /// The list with null in place of every element that is not a Handle.
    template <class Handle>
    std::vector<Handle> As() const {
        std::vector<Handle> view;
        for (const Object& object : m_Objects) {
            const Handle* match = std::get_if<Handle>(&object);
            view.push_back(match ? *match : nullptr);
        }
        return view;
    }

    // Each of these views is made at its first use, and does not follow later changes.
    const std::vector<Asset<Texture>>& Textures() { return Kept(textures); }
    const std::vector<Asset<Texture>>& Texture2ds() { return Textures(); }
    const std::vector<Asset<Sprite>>& Sprites() { return Kept(sprites); }
    const std::vector<Ref<GameObject>>& GameObjects() { return Kept(gameObjects); }
    const std::vector<Object>& Objects() { return objects ? *objects : objects.emplace(m_Objects); }

    std::vector<Object> m_Objects;

private:
    template <class Handle>
    using View = std::optional<std::vector<Handle>>;

    template <class Handle>
    const std::vector<Handle>& Kept(View<Handle>& view) {
        return view ? *view : view.emplace(As<Handle>());
    }

    View<Asset<Texture>> textures;
    View<Asset<Sprite>> sprites;
    View<Ref<GameObject>> gameObjects;
    View<Object> objects;
};

}  // namespace volleyn
