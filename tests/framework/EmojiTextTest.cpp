/*
 * Tests texts whose tags become pictures, links and buttons. SetText() replaces a tag by a gap in
 * the text, and child objects are laid over the gaps in the frames that follow, taken from a pool
 * that the texts share. The tests therefore change a text, let frames run, and then look at the
 * children or tap them.
 */
#include "framework/richtext/EmojiText.h"
#include "framework/richtext/ListPool.h"
#include "platform/scene/World.h"
#include "platform/ui/Image.h"
#include "support/CanvasTest.h"

namespace volleyn::EmojiText {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class RichText : public CanvasTest {
protected:
    EmojiText& Show(std::string_view source) {
        auto& text = Put<EmojiText>(*canvas, "text", {}, {400, 600});
        Change(text, source);
        return text;
    }

    void Change(EmojiText& text, std::string_view source) {
        text.SetText(source);
        RunFrames(2);
    }

    static std::vector<std::string> Pictures(const EmojiText& text) {
        std::vector<std::string> names;
        for (const GameObject* child : text.Object().Children()) {
            // Children without a sprite are skipped, so a picture that couldn't be loaded doesn't
            // show up here.
            if (const auto& sprite = child->Require<Image>().sprite) names.push_back(sprite->name);
        }
        // Sorted, because a pooled object may come back at another place among the children.
        std::ranges::sort(names);
        return names;
    }
};

TEST_F(RichText, AnIconFillsItsGapAlsoInAStretchedText) {
    EmojiText& text = Show("Win<t=1,5>now");
    text.Object().Rect().Stretch({100, 100});
    RunFrames(2);
    // The gap is 1.5 times the font size of 40, so the icon is 60 wide; at a size of 60 it grows
    // to 90.
    EXPECT_EQ(text.GetText(), "Win<quad Size=40 Width=1.5>now");
    ASSERT_THAT(Pictures(text), ElementsAre("5"));

    GameObject& icon = text.Object().Child(0);
    const auto& glyphs = text.Layout().glyphs;
    EXPECT_NEAR(glm::distance(icon.Rect().Size(), Vec2(60)), 0, 0.01f);
    // The gap is glyph 3, after the three letters of Win. The icon must start where glyph 2 ends
    // and, 60 further on, end where glyph 4 begins.
    EXPECT_NEAR(icon.LocalPosition().x, glyphs[2].cell.max.x, 0.01f);
    EXPECT_NEAR(icon.LocalPosition().x + 60, glyphs[4].cell.min.x, 0.01f);
    EXPECT_NEAR(icon.LocalPosition().y + 30, 0, 2);

    text.style.fontSize = 60;
    RunFrames(2);
    EXPECT_NEAR(icon.Rect().Size().x, 90, 0.01f);
}

TEST_F(RichText, EachLineOfALinkAndAButtonAfterItTakeClicks) {
    const EmojiText& text = Show("Please do <t=4,read more about it,FF0000> <t=3,2>");
    // The link is too long for one line at this width and gets a child for each of its two lines;
    // the button is the third. So the link is logged twice.
    ASSERT_EQ(text.Object().ChildCount(), 3);
    for (GameObject* child : text.Object().Children()) Tap(MiddleOf(*child));
    const std::string link = "OnHyperlinkClick:<color=#FF0000>read more about it</color>";
    EXPECT_THAT(TakeLog(), ElementsAre(link, link, "OnClick:2"));
}

TEST_F(RichText, ObjectsAreParkedAndGoFromTextToText) {
    // Made beforehand, under the names that the pool uses, so that the test can see where icons
    // are parked.
    GameObject& parking = GameObject::Create("EmojiTextPool").AddChild("Image");
    EmojiText& first = Show("<t=1,1><t=2,3>");
    const Ref<GameObject> icon = first.Object().Child(0), face = first.Object().Child(1);

    // Changes the text twice with a frame between, so that objects are reassigned while still in
    // use.
    first.SetText("<t=1,2><t=2,3>");
    RunFrames();
    Change(first, "<t=1,2><t=2,3>");
    EXPECT_THAT(Pictures(first), ElementsAre("2", "Face_3"));

    Change(first, "");
    // An icon moves to the parking object, while a face is just switched off.
    EXPECT_EQ(icon->Parent(), &parking);
    EXPECT_FALSE(face->IsActive());

    EmojiText& second = Show("<t=2,1><t=2,3><t=1,4>");
    EXPECT_THAT(Pictures(second), ElementsAre("4", "Face_1", "Face_3"));
    // The second text needs one icon and two faces, and must take up the two that the first one
    // gave back.
    EXPECT_TRUE(icon->IsInside(second.Object()) && face->IsInside(second.Object()) && face->IsActive());

    Change(second, "plain");
    // Only the canvas is kept across the load. The text must get its pictures again although the
    // parking place belonged to the scene that was left.
    canvas->KeepAcrossLoads();
    TheWorld().AddScene({"Next", [] {}});
    Open("Next");
    Change(second, "<t=1,3><t=2,3>");
    EXPECT_THAT(Pictures(second), ElementsAre("3", "Face_3"));
}

TEST_F(RichText, BadTagsSpoilNothingElse) {
    EmojiText& text = Show("<t=9,1> <t=1,77><t=2,77><t=1,1> <t=");
    // A tag of unknown kind and an unfinished one stay as plain text. Pictures that don't exist
    // are reported, but the good tag after them still works.
    EXPECT_THAT(text.GetText(), testing::AllOf(testing::StartsWith("<t=9,1> <quad"), testing::EndsWith("> <t=")));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Emoji/Currency/77"), HasSubstr("Emoji/Face/Face_77")));

    const std::string shown = text.GetText();
    // The third has a good tag before the bad one: SetText() must throw before it changes
    // anything, so that the old text and picture stay.
    for (const char* malformed : {"<t=x,1>", "<t=1>", "<t=1,2><t=3,y>", "<t=4,link>"}) {
        EXPECT_THROW(text.SetText(malformed), std::logic_error) << malformed;
    }
    RunFrames(2);
    EXPECT_EQ(text.GetText(), shown);
    EXPECT_THAT(Pictures(text), ElementsAre("1"));
}

TEST_F(RichText, AListThatIsReleasedTwiceIsLentOnlyOnce) {
    auto& list = ListPool<int>::Get();
    list.push_back(1);
    ListPool<int>::Release(list);
    ListPool<int>::Release(list);
    EXPECT_THAT(TakeLog(), ElementsAre(HasSubstr("already released")));
    // The second release was refused, so the list is in the pool once: it is lent here, emptied,
    // and the next caller gets another.
    EXPECT_EQ(&ListPool<int>::Get(), &list);
    EXPECT_THAT(list, IsEmpty());
    EXPECT_NE(&ListPool<int>::Get(), &list);
}

}  // namespace
}  // namespace volleyn::EmojiText
