/*
 * Draws user interface elements and checks single pixels of the screenshot, or the list of
 * batches. Positions are in canvas units from the centre of the canvas, and the tests pick points
 * just inside and just outside an expected edge. PutFrame supplies a picture whose red frame and
 * blue middle show how it was stretched.
 */
#include "platform/render/Bitmap.h"
#include "platform/render/DrawList.h"
#include "platform/render/ParticleSystem.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Interface.h"
#include "platform/ui/Mask.h"
#include "platform/ui/ParticleGraphic.h"
#include "support/CanvasTest.h"
#include "support/Colors.h"

namespace volleyn {
namespace {

// Leaves room for rounding: 0.03 is less than 8 steps of 255, over all channels together.
MATCHER_P(Is, color, "") {
    return glm::distance(arg, color) < 0.03f;
}

class InterfaceDrawing : public CanvasTest {
protected:
    /// An image of a blue square, 64 wide, in a red frame of 16.
    Image& PutFrame(Vec2 position, Vec2 size) {
        Bitmap picture({64, 64}, PixelFormat::RGBA32);
        for (int y = 0; y < 64; ++y) {
            for (int x = 0; x < 64; ++x)
                picture.SetPixel({x, y}, Rect{{16, 16}, {48, 48}}.Contains({x, y}) ? kBlue : kRed);
        }
        Overlay("frame.png", picture.EncodePng());
        Image& image = Put<Image>(*canvas, "frame", position, size);
        image.sprite = Resources::Load<Sprite>("frame");
        return image;
    }

    // Takes a new screenshot at each call, so a change made just before is seen.
    Color Seen(float x, float y) { return Screenshot().Pixel(At(x, y)); }
};

TEST_F(InterfaceDrawing, TheCanvasCoversEveryScreenWithAtLeastTheDesignSize) {
    // The scale is the larger of 1080 / width and 1920 / height. For 720 by 960 these are 1.5 and
    // 2, so the canvas measures 1440 by 1920.
    for (const auto& [screen, size] :
         {std::pair<IVec2, Vec2>{{540, 960}, {1080, 1920}}, {{1080, 2340}, {1080, 2340}}, {{720, 960}, {1440, 1920}}}) {
        Screen::SetSize(screen);
        RunFrames();
        EXPECT_EQ(canvas->Rect().Size(), size);
        EXPECT_EQ(Canvas::ScreenRect(*canvas), (Rect{{0, 0}, screen}));
    }
}

TEST_F(InterfaceDrawing, ImagesAreSlicedFilledAndFitted) {
    Image& image = PutFrame({}, {800, 400});
    // Stretched as a whole, the frame takes a quarter of the width, 200 of 800, so a point 30
    // units from the edge is red. With a border of 20 that point lies past the border, and only
    // the one 6 units in is red.
    EXPECT_THAT(Seen(-370, 0), Is(kRed));
    image.border = Image::Border::All(20);
    EXPECT_THAT(Seen(-370, 0), Is(kBlue));
    EXPECT_THAT(Seen(-394, 0), Is(kRed));

    // A quarter of 800 is 200, so the filling ends at x = -200, between the two points.
    image.fillAmount = 0.25f;
    EXPECT_THAT(Seen(-206, 0), Is(kBlue));
    EXPECT_THAT(Seen(-194, 0), Is(kBlack));

    // A quarter turn fills the part where x and y are both positive. The two black points lie just
    // beyond its edges.
    image.fill = Image::Fill::Clockwise;
    EXPECT_THAT(Seen(390, 190), Is(kRed));
    EXPECT_THAT(Seen(50, -10), Is(kBlack));
    EXPECT_THAT(Seen(-10, 50), Is(kBlack));

    // The square picture shrinks to 400 by 400 and ends at 200, between the two points.
    image.preserveAspect = true;
    EXPECT_THAT(Seen(190, 190), Is(kRed));
    EXPECT_THAT(Seen(210, 190), Is(kBlack));
}

TEST_F(InterfaceDrawing, MasksCutAndGroupsFade) {
    GameObject& outer = Put<Mask>(*canvas, "outer", {}, {200, 200}).Object();
    // The outer mask spans x from -100 to 100 and the inner one from 0 to 200, which leaves 0 to
    // 100. Each point outside is cut by just one of the two.
    GameObject& inner = Put<Mask>(outer, "inner", {100, 0}, {200, 600}).Object();
    Put<Image>(inner, "image", {}, {900, 900}).color = kRed;
    outer.Add<CanvasGroup>().alpha = 0.5f;

    EXPECT_THAT(Seen(50, 0), Is(Color(0.5f, 0, 0, 1)));
    for (const Vec2 outside : {Vec2(-10, 0), Vec2(110, 0), Vec2(50, 110)})
        EXPECT_THAT(Seen(outside.x, outside.y), Is(kBlack));
}

TEST_F(InterfaceDrawing, HundredsOfGlyphsSpillOntoFurtherPagesAndSpoilNothing) {
    PutFrame({}, {200, 200});
    Text& text = Put<Text>(*canvas, "text", {0, 600}, {1000, 200});
    text.SetText("Level 12");
    const Bitmap before = Screenshot();

    std::string ideographs;
    // Builds the UTF-8 bytes of 1000 different characters from U+5000 on, the last two bytes
    // carrying six bits each.
    for (int i = 0; i < 1000; ++i)
        ideographs += {'\xE5', static_cast<char>(0x80 + i / 64), static_cast<char>(0x80 + i % 64)};
    text.SetText(ideographs);
    EXPECT_GT(Draw(), 2);
    text.SetText("Level 12");
    EXPECT_TRUE(std::ranges::equal(Screenshot().Bytes(), before.Bytes()));
}

TEST_F(InterfaceDrawing, TextIsDrawnOverItsOutlineAndParticlesInTheirTurn) {
    Text& text = Put<Text>(*canvas, "text", {}, {1000, 600});
    text.SetText("I");
    text.style.fontSize = 400;
    text.color = kRed;
    text.outline = {kBlue, 40};
    EXPECT_THAT(Seen(0, 0), Is(kRed));
    // The outline of 40 around the stem reaches past 55 but not as far as 75.
    EXPECT_THAT(Seen(55, 0), Is(kBlue));
    EXPECT_THAT(Seen(75, 0), Is(kBlack));

    canvas->AddChild("sparks", [](GameObject& object) {
        auto& system = object.Add<ParticleSystem>();
        system.burst = 1;
        // A particle 30 wide reaches 15 from the centre, so it covers the point at 10 and leaves
        // the one at 20 to the text.
        system.size = {30};
        system.alphaOverLife = {{0, 1}};
        object.Add<ParticleGraphic>();
    });
    RunFrames(2);
    EXPECT_THAT(Seen(0, 10), Is(kWhite));
    EXPECT_THAT(Seen(0, 20), Is(kRed));
}

TEST_F(InterfaceDrawing, GraphicsPreparedWhileHiddenAreDrawnAsAnyOther) {
    Image& image = PutFrame({}, {800, 400});
    Text& text = Put<Text>(image.Object(), "text", {}, {1000, 600});
    text.SetText("I");
    text.style.fontSize = 400;
    image.Object().SetActive(false);
    RunFrames();

    // A deadline that has already come leaves work undone, hence false. With an hour to spare
    // everything gets ready.
    EXPECT_FALSE(Interface::Prepare(std::chrono::steady_clock::now()));
    EXPECT_TRUE(Interface::Prepare(std::chrono::steady_clock::now() + std::chrono::hours(1)));
    image.Object().SetActive(true);
    EXPECT_THAT(Seen(-370, 0), Is(kRed));
    EXPECT_THAT(Seen(-150, 0), Is(kBlue));
    EXPECT_THAT(Seen(0, 0), Is(kWhite));
}

TEST_F(InterfaceDrawing, SpritesPlainImagesAndTextsShareABatch) {
    for (const char* words : {"Level 12", "ระดับ", "关卡"}) {
        PutFrame({}, {100, 100});
        Put<Image>(*canvas, "plain", {}, {100, 100});
        Put<Text>(*canvas, "text", {}, {400, 100}).SetText(words);
    }
    DrawList list;
    Interface::Draw(list);
    EXPECT_EQ(list.batches.size(), 1u);
    // Four corners for each of six images and of the seven visible letters of "Level 12" make 52.
    // The Thai and Chinese glyphs must come on top of that.
    EXPECT_GT(list.vertices.size(), 4u * (6 + 7));
}

}  // namespace
}  // namespace volleyn
