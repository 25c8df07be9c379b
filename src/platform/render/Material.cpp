/*
 * Keeps a material's properties and keywords in sorted lists, which the setters maintain and
 * BatchesWith relies on. The typed getters share Find and supply their own fallback when it yields
 * null.
 */
#include "platform/render/Material.h"

#include <algorithm>

#include "platform/render/Shader.h"

namespace volleyn {

Asset<Material> Material::Create(std::string_view shaderName, Asset<Texture> mainTexture, Color color) {
    auto material = std::make_shared<Material>(Shader::Load(shaderName));
    // Set even when null, so materials made here all hold the same two properties to begin with.
    material->SetMainTexture(std::move(mainTexture));
    material->SetMainColor(color);
    return material;
}

void Material::Set(std::string_view property, Value value) {
    const auto place = std::ranges::lower_bound(properties, property, std::less<>(), &Property::name);
    if (place != properties.end() && place->name == property) {
        // The new value may be of another type than the old one.
        place->value = std::move(value);
    } else {
        properties.insert(place, {std::string(property), std::move(value)});
    }
}

template <class T>
const T* Material::Find(std::string_view property) const {
    const auto found = std::ranges::find(properties, property, &Property::name);
    // A value of another type also gives null, so GetFloat on a colour answers the default.
    return found == properties.end() ? nullptr : std::get_if<T>(&found->value);
}

const Asset<Texture>& Material::GetTexture(std::string_view property) const {
    // The getter returns a reference, so the empty answer needs to outlive the call.
    static const Asset<Texture> none;
    const auto* texture = Find<Asset<Texture>>(property);
    return texture ? *texture : none;
}

Color Material::GetColor(std::string_view property) const {
    const Color* color = Find<Color>(property);
    return color ? *color : kWhite;
}

float Material::GetFloat(std::string_view property) const {
    const float* number = Find<float>(property);
    return number ? *number : shader->Default(property).value_or(0);
}

void Material::SetKeyword(std::string_view keyword, bool enabled) {
    // Prevents duplicates and guarantees that, when disabling, the place found below is the
    // keyword itself.
    if (enabled == HasKeyword(keyword)) return;
    const auto place = std::ranges::lower_bound(keywords, keyword, std::less<>());
    enabled ? keywords.emplace(place, keyword) : keywords.erase(place);
}

bool Material::HasKeyword(std::string_view keyword) const {
    return std::ranges::find(keywords, keyword) != keywords.end();
}

bool Material::BatchesWith(const Material& other) const {
    const auto alike = [](const Property& a, const Property& b) {
        // Tints may differ because they travel with each instance or vertex, but both materials
        // must have the property. The queue is not compared here; DrawQueue does so through the
        // layer.
        return a.name == b.name && (a.value == b.value || a.name == "_Color" || a.name == "_TintColor");
    };
    return this == &other || (shader == other.shader && keywords == other.keywords &&
                              std::ranges::equal(properties, other.properties, alike));
}

}  // namespace volleyn
