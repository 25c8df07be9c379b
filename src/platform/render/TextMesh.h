#pragma once

#include <string>
#include <string_view>

#include "platform/render/MeshRenderer.h"

namespace volleyn {

/// One line of text in the scene, centred on its object's xy plane. Its font size is one of the object's units.
class TextMesh : public MeshRenderer {
public:
    TextMesh() { material = Material::Create("Unlit"); }

    const std::string& GetText() const { return text; }
    void SetText(std::string_view value);

private:
    std::string text;
};

}  // namespace volleyn
