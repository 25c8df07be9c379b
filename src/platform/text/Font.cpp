/*
 * Reads font files through two libraries: FreeType answers which characters exist and gives the
 * outlines, HarfBuzz chooses and places the glyphs. The glyph ids that Shape returns are what
 * Contours takes, so both libraries must have the same face open. Both work in font units here,
 * and each result is divided by the units per em on its way out. Flattener receives FreeType's
 * outline piece by piece and cuts the curves into straight edges.
 */
#include "platform/text/Font.h"

#include <array>
#include <cmath>

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <glm/geometric.hpp>
#include <hb.h>

#include "platform/base/Console.h"
#include "platform/resources/Resources.h"

namespace volleyn {
namespace {

// For tries these in order, so a character that several fonts have comes from the earliest. The
// first is also Main.
constexpr std::string_view kFontFiles[] = {"Quicksand-Bold.ttf", "Loma-Bold.otf", "wqy-microhei.ttc"};
/// In ems: thickens the strokes of a font that has no bold face.
constexpr float kAddedWeight = 0.025f;

// The release function is part of the type, so an Owned handle stores nothing beside its pointer.
template <auto Release>
struct Releaser {
    void operator()(auto* handle) const { Release(handle); }
};

template <class T, auto Release>
using Owned = std::unique_ptr<T, Releaser<Release>>;

// The reference is good only for as long as Resources keeps the font.
Font& Open(std::string_view file) {
    return *Resources::Generated<Font>(file,
                                       [&] { return std::make_shared<Font>(Resources::Folder() / "Font" / file); });
}

/// Turns FreeType's curves into edges.
class Flattener {
public:
    explicit Flattener(float unitsPerEm) : unitsPerEm(unitsPerEm) {}

    std::vector<Edge> Run(FT_Outline& outline) && {
        using Point = const FT_Vector*;
        // The remaining fields, shift and delta, are zero, so points arrive in plain font units.
        // FreeType closes each contour itself, which the winding count in DistanceField.cpp relies
        // on.
        static constexpr FT_Outline_Funcs kSteps{
            [](Point to, void* self) { return Of(self).Move(to); },
            [](Point to, void* self) { return Of(self).Curve(to); },
            [](Point control, Point to, void* self) { return Of(self).Curve(control, to); },
            [](Point first, Point second, Point to, void* self) { return Of(self).Curve(first, second, to); },
        };
        FT_Outline_Decompose(&outline, &kSteps, this);
        return std::move(edges);
    }

private:
    /// How far an edge may stray from its curve.
    static constexpr float kTolerance = 0.0005f;

    static Flattener& Of(void* self) { return *static_cast<Flattener*>(self); }

    Vec2 InEms(const FT_Vector* point) const { return Vec2(point->x, point->y) / unitsPerEm; }

    int Move(const FT_Vector* to) {
        pen = InEms(to);
        // Any other result would stop the decomposition.
        return FT_Err_Ok;
    }

    // Serves lines, conics and cubics alike: the pen is the first point, followed by one, two or
    // three more. Each edge starts where the last one ended, so the contour has no gaps.
    int Curve(auto... controls) {
        const std::array points{pen, InEms(controls)...};
        const int steps = StepsFor(points);
        for (int step = 1; step <= steps; ++step) {
            const Vec2 next = Bezier(points, static_cast<float>(step) / static_cast<float>(steps));
            edges.push_back({std::exchange(pen, next), next});
        }
        return FT_Err_Ok;
    }

    // Wang's formula.
    template <std::size_t N>
    static int StepsFor(const std::array<Vec2, N>& points) {
        float bend = 0;
        for (std::size_t i = 2; i < N; ++i) {
            bend = std::max(bend, glm::length(points[i] - 2.0f * points[i - 1] + points[i - 2]));
        }
        // A line has N = 2, which makes the root zero and gives one step. The conic (0, 0), (0.5,
        // 0.5), (1, 0) has a bend of 1, so the root of 2 / 0.004 is 22.4 and it gets 23 steps.
        return 1 + static_cast<int>(std::sqrt((N - 1) * (N - 2) * bend / (8 * kTolerance)));
    }

    template <std::size_t N>
    static Vec2 Bezier(std::array<Vec2, N> points, float t) {
        // De Casteljau's scheme: each round blends neighbours and leaves one point fewer. It
        // overwrites the points, hence the copy.
        for (std::size_t count = N - 1; count > 0; --count) {
            for (std::size_t i = 0; i < count; ++i) points[i] = mix(points[i], points[i + 1], t);
        }
        return points[0];
    }

    float unitsPerEm;
    Vec2 pen{};
    std::vector<Edge> edges;
};

}  // namespace

struct Font::Handles {
    Owned<FT_LibraryRec_, FT_Done_FreeType> library;
    // FT_Done_FreeType frees the face along with the library, so it must not be released
    // separately.
    FT_Face face = nullptr;  // The library's.
    Owned<hb_font_t, hb_font_destroy> shaper;
};

Font* Font::For(char32_t character) {
    for (const std::string_view file : kFontFiles) {
        if (Font& font = Open(file); font.Has(character)) return &font;
    }
    return nullptr;
}

Font& Font::Main() {
    return Open(kFontFiles[0]);
}

Font::Font(const std::filesystem::path& file) : handles(std::make_unique<Handles>()) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    // Owned before anything can throw, so a file that cannot be read does not leak the library.
    handles->library.reset(library);
    if (FT_New_Face(library, file.c_str(), 0, &handles->face))
        throw FatalError("cannot read the font " + file.string());

    const Owned<hb_blob_t, hb_blob_destroy> blob(hb_blob_create_from_file(file.c_str()));
    const Owned<hb_face_t, hb_face_destroy> face(hb_face_create(blob.get(), 0));
    // HarfBuzz counts references: the font keeps the face and the face keeps the blob after the
    // locals let go.
    handles->shaper.reset(hb_font_create(face.get()));
}

// Defined here because Handles is incomplete in the header.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return FT_Get_Char_Index(handles->face, character) != 0;
}

std::vector<Font::Glyph> Font::Shape(std::string_view text, std::size_t begin, std::size_t end) const {
    // Without ligatures every letter has a glyph of its own.
    static constexpr hb_feature_t kNoLigatures{HB_TAG('l', 'i', 'g', 'a'), 0, HB_FEATURE_GLOBAL_START,
                                               HB_FEATURE_GLOBAL_END};
    const Owned<hb_buffer_t, hb_buffer_destroy> buffer(hb_buffer_create());
    // HarfBuzz gets the whole text, so clusters count bytes from its start and not from `begin`.
    hb_buffer_add_utf8(buffer.get(), text.data(), static_cast<int>(text.size()), static_cast<unsigned>(begin),
                       static_cast<int>(end - begin));
    hb_buffer_set_direction(buffer.get(), HB_DIRECTION_LTR);
    hb_buffer_set_language(buffer.get(), hb_language_from_string("en", -1));  // Not the process's locale.
    // Fills in only what is still unset, here the script, so direction and language have to be set
    // before.
    hb_buffer_guess_segment_properties(buffer.get());
    hb_shape(handles->shaper.get(), buffer.get(), &kNoLigatures, 1);

    const hb_glyph_info_t* infos = hb_buffer_get_glyph_infos(buffer.get(), nullptr);
    const hb_glyph_position_t* places = hb_buffer_get_glyph_positions(buffer.get(), nullptr);
    const float unitsPerEm = handles->face->units_per_EM;
    std::vector<Glyph> glyphs(hb_buffer_get_length(buffer.get()));
    for (std::size_t i = 0; i < glyphs.size(); ++i) {
        // After shaping, codepoint holds a glyph id and no longer a character.
        glyphs[i] = {infos[i].codepoint, infos[i].cluster, Vec2(places[i].x_offset, places[i].y_offset) / unitsPerEm,
                     static_cast<float>(places[i].x_advance) / unitsPerEm};
    }
    return glyphs;
}

std::vector<Edge> Font::Contours(std::uint32_t glyph) const {
    const FT_Face face = handles->face;
    if (FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE)) return {};
    if (!(face->style_flags & FT_STYLE_FLAG_BOLD)) {
        const auto weight = static_cast<FT_Pos>(kAddedWeight * face->units_per_EM);
        FT_Outline_Embolden(&face->glyph->outline, weight);
        // Emboldening grows the outline to the right and up, and this centres it again: at 2048
        // units per em the weight is 51 and the shift -25. Advances come from Shape and stay as
        // they were.
        FT_Outline_Translate(&face->glyph->outline, -weight / 2, -weight / 2);
    }
    return Flattener(face->units_per_EM).Run(face->glyph->outline);
}

}  // namespace volleyn
