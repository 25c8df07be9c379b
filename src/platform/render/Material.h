#pragma once

#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "platform/math/Math.h"
#include "platform/resources/Resources.h"

namespace volleyn {

class Shader;
class Texture;

/// The values of the properties "_SrcBlend" and "_DstBlend".
enum class BlendFactor { Zero = 0, One = 1, SrcAlpha = 5, OneMinusSrcAlpha = 10 };

/// Lower queues are drawn first. From kTransparent on, what is far is drawn before what is near.
namespace RenderQueue {
inline constexpr int kFromShader = -1;
inline constexpr int kOpaque = 2000;
inline constexpr int kCutout = 2450;
inline constexpr int kTransparent = 3000;
}  // namespace RenderQueue

/// A shader with values for its properties. The renderer itself reads "_SrcBlend", "_DstBlend", "_ZWrite", "_ZTest"
/// and "_Cull", and multiplies every surface by "_Color" and "_TintColor"; every shader obeys the keywords
/// "_ALPHATEST_ON", "_ALPHABLEND_ON" and "_ALPHAPREMULTIPLY_ON".
class Material {
public:
    explicit Material(Asset<Shader> shader) : shader(std::move(shader)) {}
    /// Throws when there is no shader of that name.
    static Asset<Material> Create(std::string_view shaderName, Asset<Texture> mainTexture = {}, Color color = kWhite);

    void SetTexture(std::string_view property, Asset<Texture> texture) { Set(property, std::move(texture)); }
    void SetColor(std::string_view property, Color color) { Set(property, color); }
    void SetFloat(std::string_view property, float value) { Set(property, value); }
    void SetInt(std::string_view property, int value) { Set(property, static_cast<float>(value)); }

    // What was never set is null, white, or the shader's default and else zero.
    const Asset<Texture>& GetTexture(std::string_view property) const;
    Color GetColor(std::string_view property) const;
    float GetFloat(std::string_view property) const;
    int GetInt(std::string_view property) const { return static_cast<int>(GetFloat(property)); }

    const Asset<Texture>& MainTexture() const { return GetTexture("_MainTex"); }
    void SetMainTexture(Asset<Texture> texture) { SetTexture("_MainTex", std::move(texture)); }
    Color MainColor() const { return GetColor("_Color"); }
    void SetMainColor(Color color) { SetColor("_Color", color); }

    void SetKeyword(std::string_view keyword, bool enabled);
    bool HasKeyword(std::string_view keyword) const;
    const std::vector<std::string>& Keywords() const { return keywords; }

    int Queue() const { return renderQueue == RenderQueue::kFromShader ? GetInt("_Queue") : renderQueue; }
    Color Tint() const { return MainColor() * GetColor("_TintColor"); }
    /// True when the two differ in nothing but their tints, so that one draw call can serve both.
    bool BatchesWith(const Material& other) const;

    std::string name;
    Asset<Shader> shader;
    int renderQueue = RenderQueue::kFromShader;

private:
    using Value = std::variant<float, Color, Asset<Texture>>;
    struct Property {
        std::string name;
        Value value;
    };

    void Set(std::string_view property, Value value);
    template <class T>
    const T* Find(std::string_view property) const;

    // Both in order of name.
    std::vector<Property> properties;
    std::vector<std::string> keywords;
};

}  // namespace volleyn
