/*
 * Builds the developer scenes for layers, a recycled list, a clock, palettes and rich text
 * entirely in code. Each scene function sets up a backdrop with a canvas or a main object, lays
 * out cards and keys on it, and then binds the test components to the objects just made. The
 * helpers above them make single parts. In the layer scene, clicks on tagged keys reach the
 * layer's OnClick, while the other keys run a callback of their own.
 */
#include "core/util/Defs.h"
#include "devscenes/DevKit.h"
#include "devscenes/DevScenes.h"
#include "devscenes/tools/DataToColorVisualizer.h"
#include "devscenes/tools/RecyclerViewTest.h"
#include "devscenes/tools/ShowFPS.h"
#include "devscenes/tools/TestFortello.h"
#include "devscenes/tools/TestLayer.h"
#include "devscenes/tools/TestMain.h"
#include "framework/layers/GeneralDialog.h"
#include "framework/layers/MainObject.h"
#include "framework/recycler/LinearLayoutManager.h"
#include "framework/recycler/ListBuilder.h"
#include "framework/resources/AudioManager.h"
#include "framework/resources/FrameworkTemplates.h"
#include "framework/richtext/EmojiText.h"
#include "framework/widgets/SceneUtil.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/LayoutElement.h"
#include "platform/ui/RawImage.h"
#include "scenes/look/BoxFaces.h"
#include "scenes/look/TableLook.h"

namespace volleyn {
namespace {

using namespace Kit;

constexpr Vec2 kBodyPadding{40, 30};
constexpr Vec2 kSmallKeySize{190, 64};
constexpr float kRowHeight = 110;
constexpr int kSampleSide = 32;

// The first number of a tag picks the kind: 1 an icon, 2 an emoji, 3 a button and 4 a link, whose
// label follows. Both texts use all four kinds, so switching between them makes each pool take
// pieces back and give them out again.
constexpr std::string_view kRichTexts[] = {
    "Icons sit in the line: 250 <t=1,1> buy a skin, and <t=1,2> <t=1,3> <t=1,4> <t=1,5> are rarer.\n\n"
    "Emoji move: <t=2,1> <t=2,2> <t=2,3> <t=2,4>\n\n"
    "Buttons take clicks: <t=3,1> <t=3,2>\n\n"
    "So does <t=4,a link that runs over more than one line,1F5CC2>.",
    "Another text <t=2,4> takes its pictures <t=1,1> from the same pools <t=3,2> and hands back "
    "<t=4,the rest,B82C3E>.",
};

void CreateBackdrop() {
    DressSurroundings(GameObject::Create("Main Camera").Add<Camera>().Object(), Theme::Meadow);
}

GameObject& CreatePage() {
    CreateBackdrop();
    return CreateDevCanvas();
}

GameObject& Padded(GameObject& card, std::string name) {
    return Sheet(card, std::move(name)).Rect().Stretch(kBodyPadding).Object();
}

/// Holds the test panel, which may have hidden itself, and the way back.
class FortelloLayer : public LayerMain {
public:
    void OnShow() override {
        canEscape = true;
        // The panel's own close button switches it off, so without this a second visit would show
        // just the header.
        panel->SetActive(true);
    }

    void OnClick(GameObject&) override { PopLayer(); }

    Ref<GameObject> panel;
};

void BuildSmallKey(GameObject& cell) {
    Button& key = BlankButton(Put(cell, {.size = kSmallKeySize}), "key", {.size = kSmallKeySize}, Palette::kSand);
    // The label is 14 smaller than the key in both directions, 176 by 50, which leaves a margin of
    // 7 on each side.
    Label(FaceOf(key), "label", "", {.size = kSmallKeySize - 14.0f}, 30);
}

void AddFortelloLayer(LayerManager& manager) {
    // The layer has to be created under the name that TestLayer pushes.
    auto& layer = CreateLayer<FortelloLayer>(manager, std::string(TestLayer::kNextLayer));
    GameObject& keys = Header(layer.Object(), "Fortello", "Adverts, and the activities of the cash rewards.");
    Key(keys, "backBtn", "Back").Object().tag = TagDef::TAG_NGUI_BUTTON;

    layer.panel = Body(layer.Object());
    GameObject& grid = Sheet(*layer.panel, "grid");
    grid.Add<Grid>().gap = 5;
    // The template has to be set before Start runs, because Start hides it and copies it. The
    // copies become its siblings, so they land in the same grid.
    layer.panel->Add<TestFortello>().cloneBtn = grid.AddChild("cloneBtn", BuildSmallKey);
}

void ShowDialog() {
    auto* dialog = Dialog::Show<GeneralDialog>(kGeneralDialog);
    // Without a dialog there is no text to set, and the sound is not played either.
    if (!dialog) return;
    dialog->SetContentText("Either button\ndismisses this dialog.");
    AudioManager::Instance().PlaySound(ResourceDef::AUDIO_DIALOG_SHOW);
}

TestLayer& AddTestLayer(LayerManager& manager) {
    auto& layer = CreateLayer<TestLayer>(manager, "TestLayer");
    GameObject& keys = Header(layer.Object(), "Layers", "Push another layer on the stack, or a dialog.");
    Key(keys, "pushBtn", "Fortello").Object().tag = TagDef::TAG_NGUI_BUTTON;
    // Not tagged, so that the layer does not hear it.
    Key(keys, "dialogBtn", "Dialog", ShowDialog);
    return layer;
}

void BuildRow(GameObject& row) {
    row.Rect();
    auto& text = row.Add<Text>();
    text.style.fontSize = 52;
    text.color = Palette::kInk;
    row.Add<LayoutElement>().height = {.preferred = kRowHeight};
    Plate(row, "rule", {{}, {880, 6}, kBottom}, Palette::kWell);
}

/// Rings about the middle, which count up from 0 to less than `limit`.
std::vector<int> SampleRings(int limit) {
    // With 32 cells a side the middle is 15.5, between cells 15 and 16, so the rings are
    // symmetric.
    constexpr float kMiddle = (kSampleSide - 1) / 2.0f;
    std::vector<int> data;
    for (int index = 0; index < kSampleSide * kSampleSide; ++index) {
        // The index runs row by row: 33 is column 1 of row 1.
        const float distance = length(Vec2(index % kSampleSide, index / kSampleSide) - kMiddle);
        // The divisor is the distance to (16, 16), a little more than the 15.5 steps each way to a
        // corner cell. The ratio therefore stays below 1: a corner with a limit of 4 gives 3.875,
        // which is cut to 3.
        data.push_back(static_cast<int>(distance / length(Vec2(kSampleSide / 2)) * static_cast<float>(limit)));
    }
    return data;
}

/// The colours of the boxes, paler in each higher row.
Asset<Texture> SamplePalette(IVec2 size) {
    Bitmap colors(size, PixelFormat::RGB24);
    for (int y = 0; y < size.y; ++y) {
        // Dividing by the height keeps the last row short of white: four rows get 0, 0.25, 0.5 and
        // 0.75. A texture one row high shows the plain box colours.
        const float paleness = static_cast<float>(y) / static_cast<float>(size.y);
        // The width must not exceed the number of box colours, since each column looks up its own.
        for (int x = 0; x < size.x; ++x) colors.SetPixel({x, y}, mix(kBoxColors.at(x), kWhite, paleness));
    }
    return std::make_shared<Texture>(std::move(colors));
}

void AddSample(GameObject& grid, std::string caption, const DataToColorVisualizer& visualizer, int limit) {
    // The caption also names the cell, so it is copied here and moved only at its last use below.
    GameObject& cell = Node(grid, caption, {.size = {460, 540}});
    GameObject& mount = Plate(cell, "mount", Square({0, 40}, 450), Palette::kNight, 24).Object();
    auto& picture = Node(mount, "picture", Square({}, 416)).Add<RawImage>();
    picture.texture = visualizer.ConvertDataToImage(SampleRings(limit), kSampleSide, kSampleSide);
    // The material is made for the texture just converted, so the two have to be replaced
    // together.
    picture.material = visualizer.GetMaterial(picture.texture);
    Label(cell, "caption", std::move(caption), {{0, -222}, {450, 60}}, 38);
}

}  // namespace

void BuildLayerScene() {
    CreateBackdrop();
    CreateMainObject([](GameMainBase& main) {
        // The scene enters on this layer; the other one is created beside it and waits to be
        // pushed.
        main.m_EntranceLayer = AddTestLayer(main);
        AddFortelloLayer(main);
    });
}

void BuildListScene() {
    GameObject& page = CreatePage();
    GameObject& list = Padded(Body(page), "list");
    auto& test = page.Add<RecyclerViewTest>();
    test.m_Prefabs = {GameObject::CreateTemplate("row", BuildRow)};
    test.m_RecyclerView = RecyclerView::BuildList(list);
    // The layout manager sits on the child named "layout", which must exist by now, so the list
    // has to be built first.
    test.m_LayoutManager = list.FindChild("layout")->Add<RecyclerView::LinearLayoutManager>();

    GameObject& keys = Header(page, "List", "A thousand items, of which only those in sight have views.");
    // The keys hold a reference to the test component, which lives on the same page as they do.
    Key(keys, "changeBtn", "Change", [&test] { test.ChangeAdapter(); });
    Key(keys, "locateBtn", "Go to 100", [&test] { test.Locate(); });
}

void BuildClockScene() {
    GameObject& page = CreatePage();
    GameObject& card = TitleCard(page, "Clock", "The trusted time, and the frame rate.", {.size = {kCardWidth, 700}});
    GameObject& face = Plate(card, "face", {{0, -10}, {800, 340}}, Palette::kWell, 48).Object();
    card.Add<TestMain>().timeText = Paragraph(face, "timeText", "", {.size = {760, 320}}, 110);
    card.Add<ShowFPS>().m_Text = Label(card, "fpsText", "", {{0, -256}, {600, 80}}, 60, Palette::kGreen.edge);
    // This second counter has no text, so it draws the debug label, and the scene shows both ways
    // of output side by side.
    page.Add<ShowFPS>();
}

void BuildPaletteScene() {
    GameObject& card = TitleCard(CreatePage(), "Palettes", "Rings of numbers, through each kind of palette.",
                                 {.size = {kCardWidth, 1320}});
    GameObject& grid = Node(card, "samples", {{0, -70}, {kCardWidth, 1100}}).Add<Grid>().Object();
    // The last argument bounds the sample values from above, so the rings here run over byte
    // values below 256, and in the next sample over 0 to 3, one for each of its four bytes.
    AddSample(grid, "Default bytes", DataToColorVisualizer(), 256);
    AddSample(grid, "Four bytes", DataToColorVisualizer({255, 40, 170, 100}), 4);
    AddSample(grid, "Texture of 8 x 1", DataToColorVisualizer(SamplePalette({8, 1})), 16);
    AddSample(grid, "Texture of 4 x 4", DataToColorVisualizer(SamplePalette({4, 4})), 16);
}

void BuildRichTextScene() {
    GameObject& page = CreatePage();
    GameObject& pools = Node(page, "EmojiTextPool");
    // The pool nodes are switched off, so pieces parked below them are not drawn.
    for (const char* kind : {"Image", "Button", "DummyImage", "Emoji"}) Node(pools, kind).SetActive(false);

    auto& text = Sheet(Body(page), "richText").Rect().Stretch(Vec2(70)).Object().Add<EmojiText::EmojiText>();
    text.style.fontSize = 60;
    text.style.alignment = Alignment::UpperLeft;
    text.style.lineSpacing = 1.2f;
    text.color = Palette::kInk;
    // The first text is shown at once, without waiting for its key.
    text.SetText(kRichTexts[0]);

    GameObject& keys = Header(page, "Rich text", "A click on a button or a link is written to the log.");
    // The views point into string literals, so a callback may keep its copy of one after the loop
    // has ended.
    for (int number = 1; const std::string_view source : kRichTexts) {
        Key(keys, fmt::format("text{}Btn", number), fmt::format("Text {}", number),
            [&text, source] { text.SetText(source); });
        ++number;
    }
}

}  // namespace volleyn
