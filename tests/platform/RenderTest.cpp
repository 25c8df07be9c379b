/*
 * Draws small scenes on a 100 by 100 screen and compares single pixels, draw call counts and
 * texture contents with what the geometry and blending predict. Place puts a model in the world,
 * and SeenAt projects a world point through the main camera to read the pixel there. The other
 * tests read a camera's target texture back, or encode and decode a bitmap without an app.
 */
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shapes.h"
#include "platform/render/Texture.h"
#include "platform/render/TrailRenderer.h"
#include "support/AppTest.h"
#include "support/Colors.h"

namespace volleyn {
namespace {

// The distance spans alpha as well as the three colours, so a pixel of the right colour but the
// wrong opacity fails.
MATCHER_P(Looks, expected, "") {
    *result_listener << fmt::format("is ({}, {}, {}, {})", arg.r, arg.g, arg.b, arg.a);
    return glm::distance(arg, Color(expected)) < 0.03f;
}

/// A camera that looks straight down on the origin, with z up the screen.
class Drawing : public AppTest {
protected:
    // The constructor runs before SetUp, so the size is in the options by the time the app starts.
    Drawing() { options.screenSize = {100, 100}; }

    void SetUp() override {
        AppTest::SetUp();
        AddCamera();
    }

    static Camera& AddCamera() {
        GameObject& object = GameObject::Create("camera");
        object.SetPosition({0, 10, 0});
        object.SetEuler({90, 0, 0});
        return object.Add<Camera>();
    }

    static MeshRenderer& Place(Asset<Mesh> mesh, Asset<Material> material, Vec3 position) {
        GameObject& object = GameObject::Create("model");
        object.SetPosition(position);
        return object.Add<MeshRenderer>(mesh, material);
    }

    static Asset<Mesh> Tile(float halfSize) { return Mesh::Create(Shapes::Tile(Vec2(halfSize))); }
    // Takes a new screenshot at each call, so changes made since the last one show without a
    // separate draw.
    Color SeenAt(Vec3 world) { return Screenshot().Pixel(IVec2(Camera::Main()->WorldToScreen(world))); }
};

TEST_F(Drawing, AScreenRayPassesThroughWhatIsDrawnAtItsPoint) {
    const Vec3 spot{2, 1, 3};
    Place(Tile(0.4f), Material::Create("Unlit", {}, kRed), spot);
    for (const bool orthographic : {false, true}) {
        Camera::Main()->orthographic = orthographic;
        const Vec3 point = Camera::Main()->WorldToScreen(spot);
        const Ray ray = Camera::Main()->ScreenRay(point);
        EXPECT_GT(point.x, 50);
        EXPECT_GT(point.y, point.x);
        // For a ray direction of length one, the length of this cross product is the spot's
        // distance from the ray.
        EXPECT_LT(glm::length(glm::cross(ray.direction, spot - ray.origin)), 1e-3f);
        EXPECT_THAT(SeenAt(spot), Looks(kRed));
        // The mirrored point must stay black, which would fail if the picture were turned upside
        // down or left to right.
        EXPECT_THAT(SeenAt(-spot), Looks(kBlack));
    }
}

TEST_F(Drawing, DepthThenSortingOrderDecideWhatIsOnTop) {
    Place(Tile(1), Material::Create("Unlit", {}, WithAlpha(kRed, 0.5f)), {0, 2, 0});
    auto& below = Place(Tile(1), Material::Create("Unlit", {}, kBlue), {0, 1, 0});
    // The see-through red is nearer the camera, though it was placed first: half red over blue
    // gives (0.5, 0, 0.5).
    EXPECT_THAT(SeenAt({}), Looks(Color(0.5f, 0, 0.5f, 1)));
    below.sortingOrder = 1;
    EXPECT_THAT(SeenAt({}), Looks(kBlue));
    // A mask of 1 lets through layer 0 alone, so the blue tile on layer 3 goes and the red blends
    // with the black background.
    Camera::Main()->cullingMask = 1;
    below.Object().layer = 3;
    EXPECT_THAT(SeenAt({}), Looks(Color(0.5f, 0, 0, 1)));
}

TEST_F(Drawing, ModelsThatDifferOnlyInColourShareADrawCall) {
    const auto box = Mesh::Create(Shapes::RoundedBox(Vec3(0.8f), 0.2f));
    const auto shared = Material::Create("Lit", {}, kRed);
    Place(box, shared, {-2, 0, 0});
    auto& other = Place(box, shared, {2, 0, 0});
    other.OwnMaterial().SetMainColor(kGreen);
    EXPECT_EQ(Draw(), 1);
    EXPECT_GT(SeenAt({-2, 0.8f, 0}).r, 0.9f);
    EXPECT_LT(SeenAt({2, 0.8f, 0}).r, 0.4f);
    // A colour of its own left the model in the shared call, but a texture of its own needs a
    // second one.
    other.OwnMaterial().SetMainTexture(Texture::Solid(kWhite));
    EXPECT_EQ(Draw(), 2);
}

TEST_F(Drawing, AShadowFallsAwayFromTheSun) {
    Light& light = GameObject::Create("sun").Add<Light>();
    light.direction = {1, -1, 0};
    light.shadowArea = Rect{{-5, -5}, {5, 5}};
    Place(Tile(5), Material::Create("Ground"), {}).material->SetColor("_ShadowColor", kBlack);
    // The model has no mesh to be seen, just a shadow. The light goes down at 45 degrees, so from
    // a height of 3 the shadow lands 3 to the right, at x = 3 and z = 2.
    Place({}, Material::Create("Lit"), {0, 3, 2}).shadowMesh = Mesh::Create(Shapes::Box(Vec3(0.5f)));
    EXPECT_LT(SeenAt({3, 0, 2}).r, 0.5f);
    EXPECT_THAT(SeenAt({-3, 0, 2}), Looks(kWhite));
    EXPECT_THAT(SeenAt({3, 0, -2}), Looks(kWhite));
}

TEST_F(Drawing, ACameraFillsItsTargetTextureAndLeavesTheRestClear) {
    Place(Tile(1), Material::Create("Unlit", {}, kGreen), {0, 0, 3});
    Camera& inset = AddCamera();
    // The format needs an alpha channel, or a clear background could not be told from black.
    inset.targetTexture = std::make_shared<Texture>(IVec2(32), PixelFormat::RGBA32);
    inset.backgroundColor = kClear;
    Draw();
    const Bitmap seen = inset.targetTexture->ReadBack();
    EXPECT_THAT(seen.Pixel(IVec2(inset.WorldToScreen({0, 0, 3}))), Looks(kGreen));
    EXPECT_THAT(seen.Pixel({16, 4}), Looks(kClear));
}

TEST_F(Drawing, TexturesOfEveryFormatComeBackFromTheGpuAsTheyWent) {
    using enum PixelFormat;
    for (const PixelFormat format : {Alpha8, RG16, RGBA4444, RGB24, RGBA32}) {
        // Three pixels make rows of 3 bytes in Alpha8 and 9 in RGB24, so a mistaken row padding
        // would show in the second row.
        Bitmap source({3, 2}, format);
        source.SetPixel({2, 1}, {0.8f, 0.4f, 0.2f, format == RGBA4444 ? 1 : 0.6f});
        const auto texture = std::make_shared<Texture>(source);
        texture->Apply(false);
        Place(Tile(1), Material::Create("Unlit", texture), {});
        Draw();
        // After Apply(false) and a draw the pixels can no longer be read from the texture itself,
        // so what follows must come from the GPU.
        EXPECT_THROW(texture->Pixels(), std::logic_error);
        for (const IVec2 at : {IVec2(2, 1), IVec2(2, 0)}) {
            // Compared with what the source holds, not with the colour that was set, since a
            // format may keep fewer channels or steps.
            EXPECT_THAT(texture->ReadBack().Pixel(at), Looks(source.Pixel(at)));
        }
    }
}

TEST_F(Drawing, TrailsAndParticlesShowAndPassAndDrawingSurvivesARestart) {
    // Something is drawn before the restart so that the second life has to cope with what the
    // first one set up. The restart also drops the camera, hence a new one.
    Draw();
    Restart();
    AddCamera();
    GameObject& comet = GameObject::Create("comet", [](GameObject& object) {
        auto& trail = object.Add<TrailRenderer>();
        trail.material = Material::Create("Unlit", {}, kRed);
        auto& sparks = object.Add<ParticleSystem>();
        sparks.material = Material::Create("Unlit", {}, kBlue);
        sparks.burst = 1;
        sparks.worldSpace = true;
    });
    const auto game = Rng().Save();
    for (int step = 1; step <= 8; ++step) {
        // The frame runs before the move, so the burst happens at the origin; in world space its
        // spark stays there while the comet goes on to x = 4.
        RunFrames();
        comet.SetPosition({0.5f * step, 0, 0});
    }
    EXPECT_GT(SeenAt({3, 0, 0}).r, 0.5f);
    EXPECT_GT(SeenAt({}).b, 0.5f);
    RunSeconds(1);
    EXPECT_EQ(Draw(), 0);
    // The particles must not draw from the game's random numbers, or visual effects would change
    // its course.
    EXPECT_EQ(Rng().Save(), game);
}

TEST(Bitmap, FilesKeepTheRightWayUpAndOtherBytesAreRefused) {
    Bitmap source({16, 32}, PixelFormat::RGB24);
    // Fills rows 0 to 15 with red and leaves 16 to 31 black. The samples at rows 4 and 28 lie 12
    // rows from the border, clear of any JPEG smearing.
    for (int i = 0; i < 16 * 16; ++i) source.SetPixel({i % 16, i / 16}, kRed);
    for (const std::string& file : {source.EncodePng(), source.EncodeJpeg(95)}) {
        const Bitmap decoded = Bitmap::Decode(file).value();
        EXPECT_EQ(decoded.Format(), PixelFormat::RGB24);
        EXPECT_THAT(decoded.Pixel({8, 4}), Looks(kRed));
        EXPECT_THAT(decoded.Pixel({8, 28}), Looks(kBlack));
    }
    EXPECT_FALSE(Bitmap::Decode("no picture"));
}

}  // namespace
}  // namespace volleyn
