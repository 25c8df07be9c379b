#include "framework/animation/KeyFrameAnimation.h"
#include "framework/richtext/EmojiText.h"
#include "fuzz/targets/Target.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"

namespace volleyn::Fuzz {
namespace {

/// A canvas with a "card" on it, for the time of one input.
class Stage {
public:
    Stage() {
        canvas.Add<Canvas>();
        card.Rect().SetSizeDelta({400, 600});
    }
    ~Stage() { DestroyImmediate(canvas); }

    GameObject& canvas = GameObject::Create("canvas");
    GameObject& card = canvas.AddChild("card");
};

// A file may name another that is not there.
void DropSuccessors(KeyFrameNode& node) {
    node.nextAnim.clear();
    for (KeyFrameNode& child : node.children) DropSuccessors(child);
}

}  // namespace

void FeedAnimation(Harness& harness, ByteView input) {
    KeyFrameNode root;
    if (Refuses<std::invalid_argument>([&] { root = KeyFrameFile::Parse(input); })) return;
    DropSuccessors(root);

    const Stage stage;
    stage.card.Add<Image>();
    KeyFrameAnimation animation(std::move(root));
    animation.Prepare(stage.canvas);
    animation.Reset();
    for (const float seconds : {0.0f, kFrameTime, 0.1f, 1.0f, 1000.0f}) {
        animation.Animate(seconds);
        harness.RunFrames();
    }
    animation.Abandon();
}

void FeedTags(Harness& harness, ByteView input) {
    const Stage stage;
    auto& text = stage.card.Add<EmojiText::EmojiText>();
    if (Refuses<std::logic_error>([&] { text.SetText(input); })) {
        return Expect(text.GetText().empty(), "a malformed tag has changed the text");
    }
    harness.RunFrames(2);
    // A text may ask for a character or a picture that we do not have.
    for (const std::string& fault : harness.TakeFaults()) {
        Expect(fault.starts_with("no font has") || fault.ends_with("is missing"), fault.c_str());
    }
}

}  // namespace volleyn::Fuzz
