/*
 * Opens each listed page of the developers' scenes, counts its buttons, looks for overflowing
 * texts and presses the buttons one by one. The table of pages drives the parameterised test, and
 * a separate test checks that no developers' scene is missing from it. A new scene therefore needs
 * an entry there, with its exact number of shown buttons.
 */
#include "devscenes/DevSceneTest.h"
#include "platform/input/Screen.h"
#include "platform/ui/Button.h"

namespace volleyn {
namespace {

using testing::IsEmpty;

struct Page {
    std::string_view scene;
    /// The object that holds the buttons, and how many they are.
    std::string_view holder;
    // Counts the shown buttons inside the holder. With 0 the page is still opened and its texts
    // checked, but nothing is pressed.
    int buttonCount;
    /// The button that leads there.
    std::string_view way = {};
};

constexpr Page kPages[] = {
    {"CheatScene", "TestUI", 12},      {"PopupScene", "Popups", 5},    {"PopupScene", "slotPanel", 2, "slotsBtn"},
    {"LaunchScene", "DevCanvas", 4},   {"DropScene", "DevCanvas", 3},  {"FlipScene", "DevCanvas", 1},
    {"ColliderScene", "DevCanvas", 4}, {"LayerScene", "TestLayer", 2}, {"LayerScene", "Fortello", 106, "pushBtn"},
    {"ListScene", "DevCanvas", 2},     {"ClockScene", "DevCanvas", 0}, {"PaletteScene", "DevCanvas", 0},
    {"RichTextScene", "DevCanvas", 6},
};

class EveryScene : public DevSceneTest, public testing::WithParamInterface<Page> {
protected:
    std::vector<Button*> OpenPage() {
        Enter(GetParam().scene);
        if (!GetParam().way.empty()) ClickAndSettle(GetParam().way);
        std::vector<Button*> buttons = ShownButtons();
        const GameObject& holder = Find(GetParam().holder);
        // Buttons outside the holder, such as those of a layer beneath, belong to another page.
        std::erase_if(buttons, [&](const Button* button) { return !button->Object().IsInside(holder); });
        return buttons;
    }
};

TEST_P(EveryScene, TakesAPressOnEachButton) {
    // The default size comes last, so the presses below happen at that size.
    for (const IVec2 size : {IVec2{1080, 2340}, Screen::kDefaultSize}) {
        Screen::SetSize(size);
        ASSERT_EQ(std::ssize(OpenPage()), GetParam().buttonCount);
        EXPECT_THAT(OverflowingTexts(), IsEmpty());
    }
    Draw();
    for (int index = 0; index < GetParam().buttonCount; ++index) {
        // A press may leave or change the page, so it is opened anew for each button. The index
        // finds the next button as long as they are listed in the same order each time.
        GameObject& button = OpenPage().at(index)->Object();
        SCOPED_TRACE(button.Path());
        // Names what is in the way. Otherwise the tap could land on something else and the test
        // would still pass.
        ASSERT_EQ(WhyNotClickable(button), "");
        Tap(MiddleOf(button));
        RunSeconds(7);
        EXPECT_THAT(TakeFaults(), IsEmpty());
    }
}

// The names must be unique, which is why the holder is part of them: some scenes have two pages.
INSTANTIATE_TEST_SUITE_P(Pages, EveryScene, testing::ValuesIn(kPages),
                         [](const auto& info) { return fmt::format("{}_{}", info.param.scene, info.param.holder); });

TEST(AllScenes, AreTheGamesAndThoseOfTheTable) {
    const SceneList scenes = AllScenes();
    // Skips the game's own scenes, which relies on their coming first in the list.
    for (const SceneEntry& scene : std::span(scenes).subspan(GameScenes().size())) {
        EXPECT_THAT(kPages, testing::Contains(testing::Field(&Page::scene, scene.name))) << scene.name;
        // Counts over the whole list, so a developers' scene may not share its name with one of
        // the game's either.
        EXPECT_EQ(std::ranges::count(scenes, scene.name, &SceneEntry::name), 1) << scene.name;
    }
}

}  // namespace

}  // namespace volleyn
