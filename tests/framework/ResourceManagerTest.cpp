/*
 * Places files over the app's resources and checks what ResourceManager finds, what it keeps and
 * how it reports a failure. A missing resource ends in one of three ways here: a null, an
 * exception that names the path, or a default sprite with a line in the log.
 */
#include <nlohmann/json.hpp>

#include "framework/resources/ResourceManager.h"
#include "platform/ui/Sprite.h"
#include "support/AppTest.h"

namespace volleyn {
namespace {

using testing::ElementsAre;
using testing::ThrowsMessage;
using FrameworkResources = AppTest;

TEST_F(FrameworkResources, WhatIsFoundIsCachedUntilItIsCleared) {
    const auto load = [](bool caching) { return ResourceManager::LoadResource<TextAsset>("note", caching, false); };
    // A miss must not be cached, or the file added next would stay unseen. Once found, the old
    // text is served until Clear, and a load without caching reads the new text while leaving the
    // cached one alone.
    EXPECT_EQ(load(true), nullptr);
    Overlay("note.txt", "first");
    EXPECT_EQ(load(true)->text, "first");
    Overlay("note.txt", "second");
    EXPECT_EQ(load(true)->text, "first");
    EXPECT_EQ(load(false)->text, "second");
    ResourceManager::Clear();
    EXPECT_EQ(load(true)->text, "second");

    Overlay("Excel2Json/levels.json", R"({"excel": [{"id": 4}]})");
    EXPECT_EQ(ResourceManager::LoadSheet("levels")[0]["id"], 4);
    EXPECT_NE(ResourceManager::LoadFont("Quicksand-Bold"), nullptr);
}

TEST_F(FrameworkResources, WhatIsMissingIsNamed) {
    EXPECT_THAT([] { ResourceManager::LoadTexture("UIRes/default.png", true); },
                ThrowsMessage<std::exception>("path=\"UIRes/default.png\" contains file extension."));
    EXPECT_THAT([] { ResourceManager::LoadPrefab("ab"); },
                ThrowsMessage<std::exception>("path=ab expectedType=GameObject res="));
    EXPECT_EQ(ResourceManager::LoadSprite("nothing")->name, "default");
    EXPECT_THAT(TakeLog(), ElementsAre("Cannot load sprite in \"nothing\", use default sprite instead."));
}

}  // namespace
}  // namespace volleyn
