/*
 * Exercises the helpers of SceneUtil on small object trees built by hand: lookups, tagged buttons,
 * scene changes, recolouring and backgrounds. Clicks and frames go through the simulated app, and
 * results are read back from the objects, the log and the recorded sounds. The scene test depends
 * on Arrival, which reports from inside the new scene that it has been entered. The mask colour
 * and the scene argument are static state of SceneUtil.
 */
#include "framework/widgets/SceneUtil.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Shader.h"
#include "platform/render/Texture.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "support/CanvasTest.h"

namespace volleyn {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Stands in the second scene and calls HandleSceneEntered from Start, that is, once the new scene
// is running and not while it is being built.
struct Arrival : Component {
    void Start() override { SceneUtil::HandleSceneEntered(); }
};

class SceneTools : public CanvasTest {
protected:
    // Options are set in the constructor because the fixture's SetUp runs after it.
    SceneTools() {
        options.scenes = {{"First", [] {}}, {"Second", [] { GameObject::Create("arrival").Add<Arrival>(); }}};
    }

    static float MaskAlpha() { return Find("SceneSwitcher(Clone)").Require<CanvasGroup>().alpha; }
};

TEST_F(SceneTools, LookupsGoDepthFirstAndSeeWhatIsSwitchedOff) {
    GameObject& panel = canvas->AddChild("Panel(Clone)(Clone)");
    GameObject& deep = panel.AddChild("leaf");
    GameObject& shallow = canvas->AddChild("leaf");
    deep.tag = shallow.tag = "Row";
    panel.SetActive(false);
    // Takes off one postfix per call, which is why the name starts with two and the path below
    // still has one.
    SceneUtil::RemovePostfixCloneOfName(panel);

    // The leaf inside the panel comes before the panel's later sibling, although it lies deeper
    // and its parent is switched off. A search level by level would find the other one.
    EXPECT_EQ(SceneUtil::GetPathInScene(*SceneUtil::FindChild(*canvas, "leaf")), "/Canvas/Panel(Clone)/leaf");
    EXPECT_EQ(SceneUtil::FindChild(*canvas, ""), nullptr);
    EXPECT_EQ(SceneUtil::FindChildComponent<Canvas>(*canvas, ""), SceneUtil::FindRootCanvas(deep));
    // The search begins above the given object, so a root canvas has no root canvas of its own.
    EXPECT_EQ(SceneUtil::FindRootCanvas(*canvas), nullptr);
    EXPECT_THAT(SceneUtil::FindGameObjectsWithTag(canvas.Get(), "Row"), ElementsAre(&deep, &shallow));
    // Without a root the search covers active objects alone and misses the leaf in the
    // switched-off panel; with a root it finds both.
    EXPECT_THAT(SceneUtil::FindGameObjectsWithTag(nullptr, "Row"), ElementsAre(&shallow));

    SceneUtil::DestroyChildrenByTag(*canvas, "Row");
    EXPECT_THAT(canvas->Children(), ElementsAre(&panel));
    // The ratios are 1 in width and 0.5 in height, and the factor is their geometric mean, about
    // 0.707.
    EXPECT_FLOAT_EQ(SceneUtil::CaculateCanvasScaleFactor({1080, 1920}, {1080, 960}), std::sqrt(0.5f));
}

TEST_F(SceneTools, AButtonSoundsAtOnceAndAnswersAfterItsAnimation) {
    std::vector<std::string> clicks;
    for (float x = -300; const char* tag : {"Button", "ButtonAligned", "ButtonNoAnim"}) {
        // With the pivot in a corner, shrinking a button also shifts its middle. That makes the
        // button that keeps its middle in place distinguishable from the plain one.
        Put<Image>(*canvas, tag, {x += 200, 0}, {100, 100}).Object().Rect().SetPivot({0, 0}).Object().tag = tag;
    }
    // The second attachment has to replace this handler, as any call to it fails the test.
    SceneUtil::AttachNguiButtonsInViewTree(*canvas, [](GameObject&) { ADD_FAILURE(); });
    SceneUtil::AttachNguiButtonsByTag([&](GameObject& button) { clicks.push_back(button.name); }, true);

    Click("ButtonNoAnim");
    EXPECT_THAT(std::exchange(clicks, {}), ElementsAre("ButtonNoAnim"));
    for (const char* name : {"Button", "ButtonAligned"}) {
        const Vec2 middle = MiddleOf(Find(name));
        Click(name);
        // A second click during the animation sounds again but gives no second answer. That makes
        // 1 + 2 + 2 = 5 sounds for three answers.
        Click(name);
        EXPECT_LT(Find(name).LocalScale().x, 1);
        EXPECT_EQ(glm::distance(MiddleOf(Find(name)), middle) < 0.01f, name == std::string("ButtonAligned"));
        EXPECT_THAT(clicks, IsEmpty());
        RunSeconds(1);
        EXPECT_THAT(std::exchange(clicks, {}), ElementsAre(name));
    }
    EXPECT_THAT(TakeSounds(), testing::AllOf(SizeIs(5), testing::Each("btnClick")));
}

TEST_F(SceneTools, TheSceneChangesBehindTheMask) {
    EXPECT_THROW(SceneUtil::GotoScene("Nowhere"), std::invalid_argument);
    SceneUtil::sceneMaskColor = kBlack;
    SceneUtil::GotoScene("Second", "First", 7, 1.5f);
    // The mask starts out transparent and is opaque by the time the new scene is active, so the
    // change itself is never seen.
    EXPECT_EQ(MaskAlpha(), 0);
    ASSERT_TRUE(RunUntil([] { return ActiveSceneName() == "Second"; }, 1));
    EXPECT_EQ(MaskAlpha(), 1);
    EXPECT_EQ(Find("mask").Require<Image>().color, kBlack);
    EXPECT_EQ(SceneUtil::sceneArg.Value(), 7);
    // The mask's colour holds for one change and then returns to white, so it has to be set again
    // before the next GotoScene.
    EXPECT_EQ(SceneUtil::sceneMaskColor.Value(), kWhite);
    RunSeconds(1);
    EXPECT_FALSE(Find("mask").IsActive());

    SceneUtil::sceneMaskColor = kClear;
    SceneUtil::GotoScene("Second");
    RunFrames();
    EXPECT_THAT(ObjectsAt("mask"), IsEmpty());
    EXPECT_EQ(SceneUtil::sceneMaskColor.Value(), kWhite);
}

TEST_F(SceneTools, ATreeIsRecolouredAndItsShadersRepaired) {
    GameObject& root = GameObject::Create("model");
    const auto addPart = [&](const char* name, const char* shader) -> Renderer& {
        return root.AddChild(name).Add<MeshRenderer>(nullptr,
                                                     std::make_shared<Material>(std::make_shared<Shader>(shader, "")));
    };
    const Renderer& odd = addPart("odd", "Strange");
    const Renderer& glass = addPart("glass", "Lit");
    const auto& sparks = root.Add<ParticleSystem>();
    // The number behind the # sets the render queue when the shaders are attached, and 3000 is
    // expected to equal kTransparent.
    glass.material->name = "glass#3000";

    SceneUtil::AttachShaderToBundleObject(root);
    EXPECT_THAT(TakeLog(), ElementsAre("Cannot find shader: Strange in odd"));
    EXPECT_EQ(glass.material->shader, Shader::Load("Lit"));
    EXPECT_EQ(glass.material->Queue(), RenderQueue::kTransparent);

    // Keeps hold of the material from before the recolouring. ChangeColor must give the renderer a
    // copy, since others may use the same material.
    const Asset<Material> shared = odd.material;
    SceneUtil::ChangeColor(root, kBlack);
    EXPECT_TRUE(odd.material->MainColor() == kBlack && sparks.startColor == kBlack);
    EXPECT_EQ(shared->MainColor(), kWhite);
}

TEST_F(SceneTools, ABackgroundSpansTheViewAndHangsFromItsTop) {
    auto& camera = GameObject::Create("camera").Add<Camera>();
    camera.orthographicSize = 4.8f;
    const auto picture = std::make_shared<Texture>(IVec2(2, 4), PixelFormat::RGB24);
    GameObject& background = GameObject::Create("background");
    background.Add<MeshRenderer>(nullptr, Material::Create("Unlit", picture));
    SceneUtil::SetFullScreenBackground(background, camera);
    // The camera sees 4.8 up and down from its centre, so the upper right corner lies at the top
    // of the view. The background is 2 × 2.71 = 5.42 wide, and the picture's shape of 2 to 4 makes
    // it 10.84 high, so it reaches below the view.
    EXPECT_LT(glm::distance(background.TransformPoint({0.5f, 0.5f, 0}), Vec3(2.71f, 4.8f, 0)), 1e-4f);
    EXPECT_FLOAT_EQ(background.LocalScale().y, 10.84f);
}

}  // namespace
}  // namespace volleyn
