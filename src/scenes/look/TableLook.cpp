/*
 * Gives a scene its backdrop and light, and builds the table from generated geometry. The theme
 * picks a Finish with the colours and textures, while the shapes come from kTop and the Table
 * constants. Rails, halo, underside and neon follow the one closed path of Outline, so a change to
 * the top or to its corners moves them together. DressSurroundings works on an object that already
 * has a camera, and DressDesk can be called apart from it.
 */
#include "scenes/look/TableLook.h"

#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/Texture.h"
#include "scenes/look/Backdrop.h"
#include "scenes/look/Bursts.h"
#include "scenes/look/Modelling.h"
#include "scenes/table/Table.h"

namespace volleyn {
namespace {

/// Inside the rails, in x and z. It runs on behind the launch spot, to leave room for the aim marker.
constexpr Rect kTop{{-Table::kHalfWidth, Table::kNear - 0.6f}, {Table::kHalfWidth, Table::kFar}};
constexpr float kFarCornerRadius = 0.22f;
constexpr float kNearCornerRadius = 0.8f;
constexpr float kRailWidth = 0.36f;
constexpr float kRailHeight = 0.4f;
constexpr float kThickness = 0.5f;
/// Keeps what is painted on the top from flickering through it.
constexpr float kPaintLift = 0.008f;

constexpr float kNearClip = 5;

// What differs between the themes, apart from the rails and the extra lights. The lane is
// multiplied into the cloth's colour, so white would leave it unchanged, and the alpha of the halo
// is its strength next to the table.
struct Finish {
    std::string_view backdrop;
    std::string_view cloth;
    /// The width of one repeat of the cloth.
    float repeat;
    Color middle;
    Color border;
    Color lane;
    Color shadow;
    Color markings;
    Color halo;
};

constexpr Finish kMeadow{.backdrop = "Table/Sky",
                         .cloth = "Table/Weave",
                         .repeat = 0.44f,
                         .middle = Rgb(0xFFF6E0),
                         .border = Rgb(0xF6DDB4),
                         .lane = Rgb(0xFAF0E2),
                         .shadow = Rgb(0xB8989C),
                         .markings = Rgb(0xD9A066),
                         .halo = Rgb(0x0B2A66, 0.42f)};
constexpr Finish kSpace{.backdrop = "Table/Space",
                        .cloth = "Table/Grid",
                        .repeat = 1.1f,
                        .middle = Rgb(0x8894B8),
                        .border = Rgb(0xFFF0FF),
                        .lane = Rgb(0xFFC8F0),
                        .shadow = Rgb(0x606078),
                        .markings = Rgb(0xFF7BE0),
                        .halo = Rgb(0x3FA8FF, 0.5f)};

const Finish& FinishOf(Theme theme) {
    return theme == Theme::Space ? kSpace : kMeadow;
}

/// The inner edge of the rails, anticlockwise.
std::vector<Vec2> Outline() {
    constexpr int kSteps = 6;
    const auto corner = [](Vec2 side, float radius, float start) {
        // The centre lies one radius in from both sides, so the arc touches them. Successive arcs
        // start 90 degrees on, and the straight sides arise between the end of one and the start
        // of the next.
        return Shapes::Arc(kTop.Center() + side * (kTop.Size() / 2.0f - radius), radius, start, start + 90, kSteps);
    };
    std::vector<Vec2> outline;
    for (const auto& arc : {corner({1, -1}, kNearCornerRadius, -90), corner({1, 1}, kFarCornerRadius, 0),
                            corner({-1, 1}, kFarCornerRadius, 90), corner({-1, -1}, kNearCornerRadius, 180)}) {
        outline.insert(outline.end(), arc.begin(), arc.end());
    }
    // Repeats the first point, so that whatever is swept along the path closes into a ring.
    outline.push_back(outline.front());
    return outline;
}

/// The light is painted on: brightest in the middle, with the launch lane set apart.
Geometry Cloth(const Finish& finish) {
    constexpr float kCut = 0.35f;  // Draws the near corners in under the rail.
    // The cloth runs 0.05 in under the rails, so that no gap shows along their inner edge.
    const float near = kTop.min.y - 0.05f, side = kTop.max.x + 0.05f;
    // Two rows 0.01 apart at the launch line give the lane a sharp edge, as colours blend from row
    // to row. The others are there to let the light fall off smoothly.
    const float rows[] = {near, near + kCut, Table::kLaunchLine, Table::kLaunchLine + 0.01f, -0.5f, 2,
                          4.5f, 6.4f,        kTop.max.y + 0.05f};
    const float columns[] = {-1, -0.65f, 0, 0.65f, 1};
    Geometry cloth;
    for (const float z : rows) {
        for (const float column : columns) {
            const Vec2 at{column * (z == near ? side - kCut : side), z};
            const Vec2 out = (at - kTop.Center()) / kTop.Size() * 2.0f;
            // Zero in the middle of the top and about 0.7 halfway along a side, so the border
            // colour gains ground towards the edges.
            const Color light = Lerp(finish.middle, finish.border, glm::dot(out, out) * 0.7f);
            cloth.vertices.push_back(
                {{at.x, 0, z}, kUp, at / finish.repeat, z > Table::kLaunchLine ? light : light * finish.lane});
        }
    }
    cloth.JoinGrid(std::size(columns), std::size(rows));
    return cloth;
}

/// A flat band along a path, its colour running from one edge to the other.
Geometry Band(const std::vector<Vec2>& path, Vec2 inner, Vec2 outer, Color innerColor, Color outerColor) {
    Geometry band = Shapes::Sweep({outer, inner}, path);
    // The outer edge comes first in the profile, so uv.y is 0 there and 1 at the inner edge.
    for (auto& vertex : band.vertices) vertex.color = mix(outerColor, innerColor, vertex.uv.y);
    return band;
}

Geometry Markings(const Finish& finish) {
    constexpr int kDashesEachSide = 5;
    const Geometry dash = Polygon(Shapes::RoundedOutline({0.18f, 0.045f}, 0.044f, 3)).Painted(finish.markings);
    Geometry markings;
    for (int i = -kDashesEachSide; i <= kDashesEachSide; ++i) {
        // Eleven dashes from -2.9 to 2.9, each 0.36 long with gaps of 0.22. The lift applies to
        // the rings below as well.
        markings += dash.Moved({0.58f * static_cast<float>(i), kPaintLift, Table::kLaunchLine});
    }
    const Color faint = WithAlpha(finish.markings, 0.16f);
    for (const auto& [radius, width] : {std::pair{1.65f, 0.1f}, {1.42f, 0.035f}}) {
        markings +=
            Band(Shapes::Arc({0, 2.3f}, radius, 0, 360, 56), {0, kPaintLift}, {width, kPaintLift}, faint, faint);
    }
    return markings;
}

/// The table's shadow on the backdrop, or its glow.
Geometry Halo(Color color) {
    const Color half = WithAlpha(color, color.a * 0.35f);
    const Vec2 start{0, -kThickness}, middle{kRailWidth + 0.22f, -kThickness}, end{kRailWidth + 0.65f, -kThickness};
    // The two bands have the same colour where they meet, so no seam shows. In the meadow the
    // alpha falls from 0.42 at the inner edge to about 0.15 at 0.58 out, and to 0 at 1.01.
    return Band(Outline(), start, middle, color, half) + Band(Outline(), middle, end, half, WithAlpha(color, 0));
}

Geometry Rails() {
    constexpr float kRadius = kRailWidth / 2;
    constexpr float kGrainLength = 7;
    // The profile goes round in one direction: out along the bottom, up the outside, over the half
    // circle of the crest and down the inner face. It ends just below the cloth, which hides the
    // edge.
    std::vector<Vec2> profile{{0, -kThickness}, {kRailWidth - 0.08f, -kThickness}, {kRailWidth, 0.08f - kThickness}};
    for (const Vec2 point : Shapes::Arc({kRadius, kRailHeight - kRadius}, kRadius, 0, 180, 6)) profile.push_back(point);
    profile.push_back({0, -0.02f});
    Geometry rails = Shapes::Sweep(profile, Outline());
    // The grain must meet itself where the path closes, so its repeats are rounded to a whole
    // number. A path of 27 would take 3.86 repeats and gets 4, slightly compressed.
    const float length = rails.vertices.back().uv.x, repeats = std::round(length / kGrainLength);
    for (auto& vertex : rails.vertices) vertex.uv.x *= repeats / length;
    // Half a turn about z makes the plate face down. It also swaps left and right, which the
    // outline allows as it is symmetrical in x.
    Geometry underside = Polygon(Outline()).Turned({0, 0, 180}).Moved(-kUp * kThickness);
    for (auto& vertex : underside.vertices) vertex.uv = Vec2(vertex.position.z / kGrainLength, vertex.position.x / 2);
    return rails + underside;
}

Geometry NeonTube() {
    const Vec2 center{kRailWidth / 2, kRailHeight};
    const Color glow = WithAlpha(kNeon, 0.6f), none = WithAlpha(kNeon, 0), core = mix(kNeon, kWhite, 0.7f);
    // Slightly above the crest of the rail, so the strips do not flicker against it. The glow is
    // 0.6 wide on a rail of 0.36 and so reaches past both of its edges.
    const auto across = [&](float offset) { return center + Vec2(offset, 0.01f); };
    return Band(Outline(), across(-0.3f), across(-0.04f), none, glow) +
           Band(Outline(), across(0.04f), across(0.3f), glow, none) +
           Band(Outline(), across(-0.04f), across(0.04f), core, core);
}

Asset<Texture> FullSize(std::string_view path) {
    auto texture = Resources::Load<Texture>(path);
    texture->DropMipmaps();
    return texture;
}

Asset<Texture> Repeating(std::string_view path) {
    auto texture = FullSize(path);
    // Coordinates on the cloth and the rails run well past 1, so the picture has to repeat.
    texture->wrap = Texture::Wrap::Repeat;
    return texture;
}

/// Its mesh's own colours, blended, before any effect.
Asset<Material> Paint() {
    auto paint = Material::Create("Unlit");
    paint->renderQueue = RenderQueue::kCutout;
    paint->SetInt("_Cull", 1);
    return paint;
}

void AddStarlight(GameObject& camera) {
    ParticleSystem& stars = AddTwinkle(camera, 1.2f);
    // Just in front of the backdrop, which would otherwise hide the stars.
    stars.Object().SetLocalPosition(kForward * (Backdrop::kDistance - 2));
    stars.shape = ParticleStyle::Shape::Box;
    stars.extent = {15, 24, 0};
    // Spreads them over a flat area instead of around a body. At 22 a second and 1.2 to 2.4 s of
    // life, about 40 show at once.
    stars.rate = 22;
    stars.lifetime = {1.2f, 2.4f};
}

}  // namespace

void DressSurroundings(GameObject& camera, Theme theme) {
    camera.Require<Camera>().nearClip = kNearClip;
    Light& light = camera.Add<Light>();
    // Covers the top and the rails around it, and leaves the rest of the scene out of the shadow
    // area.
    light.shadowArea = Rect{kTop.min - kRailWidth, kTop.max + kRailWidth};
    camera.AddChild("backdrop").Add<Backdrop>(FullSize(FinishOf(theme).backdrop));
    if (theme != Theme::Space) return;
    light.rim = Rgb(0x9CE8FF);
    light.bounce = Rgb(0x8C8CC8);
    AddStarlight(camera);
}

void DressDesk(GameObject& desk, Theme theme) {
    const Finish& finish = FinishOf(theme);
    GameObject& table = desk.AddChild("table");
    // The geometry is in the world coordinates of the Table constants, so the child is put at the
    // world's origin wherever the desk stands.
    table.SetPosition({});
    table.SetRotation(kNoRotation);
    table.Add<Backdrop::Cover>().area = {kTop.min + Vec2(0, 0.25f), kTop.max};

    const auto cloth = Material::Create("Ground", Repeating(finish.cloth));
    cloth->SetColor("_ShadowColor", finish.shadow);
    AddModel(table, "top", Mesh::Create(Cloth(finish)), cloth);

    const bool isSpace = theme == Theme::Space;
    const auto railFinish =
        isSpace ? Material::Create("Lit", {}, Rgb(0x39409A)) : Material::Create("Lit", Repeating("Table/Wood"));
    MeshRenderer& rails = AddModel(table, "rails", Mesh::Create(Rails()), railFinish);
    // Two strips, the flat crest and the inner wall, throw the shadow in place of the rounded
    // profile.
    rails.shadowMesh = Mesh::Create(Shapes::Sweep({{kRailWidth, kRailHeight}, {0, kRailHeight}, {0, 0}}, Outline()));

    // Halo, markings and neon share one mesh and one material, since their colours and alphas are
    // in the vertices.
    Geometry paint = Halo(finish.halo) + Markings(finish);
    if (isSpace) paint += NeonTube();
    AddModel(table, "paint", Mesh::Create(std::move(paint)), Paint());
}

}  // namespace volleyn
