#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/math/Math.h"

namespace volleyn {

/// A straight piece of a glyph's contour.
struct Edge {
    Vec2 from{};
    Vec2 to{};
};

/// One font file. All its lengths are in ems.
class Font {
public:
    struct Glyph {
        std::uint32_t id = 0;
        /// The byte of the text at which the glyph's cluster starts. A letter and its marks are one cluster.
        std::size_t source = 0;
        Vec2 offset{};
        float advance = 0;
    };

    /// The first of the game's fonts that has this character, or null. Each is opened when it is first asked.
    static Font* For(char32_t character);
    static Font& Main();

    static constexpr std::string_view kExtensions[] = {".ttf", ".otf", ".ttc"};
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& file) { return std::make_shared<Font>(file); }

    explicit Font(const std::filesystem::path& file);
    ~Font();

    /// The glyphs for the bytes from `begin` to `end` of a UTF-8 text.
    std::vector<Glyph> Shape(std::string_view text, std::size_t begin, std::size_t end) const;
    /// Closed contours about the glyph's origin, filled by the non-zero rule.
    std::vector<Edge> Contours(std::uint32_t glyph) const;

private:
    struct Handles;

    bool Has(char32_t character) const;

    std::unique_ptr<Handles> handles;
};

}  // namespace volleyn
