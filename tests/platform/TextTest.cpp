/*
 * Lays out text on a test canvas and checks the resulting glyphs: where lines break, how the font
 * size shrinks, where alignment puts the cells, and what markup, Thai marks and broken characters
 * turn into. The tests change a Text's content, style or rectangle and then ask for its layout
 * again. What a group or a fault report does needs frames to run first. The last test leaves the
 * canvas aside and reads a rasterised distance field directly.
 */
#include <map>

#include "platform/text/DistanceField.h"
#include "platform/ui/FontSizeGroup.h"
#include "support/CanvasTest.h"
#include "support/Profile.h"

namespace volleyn {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;
using testing::HasSubstr;

class Texts : public CanvasTest {
protected:
    Text& PutText(std::string_view content, Vec2 size) {
        Text& text = Put<Text>(*canvas, "text", {}, size);
        text.SetText(content);
        return text;
    }

    /// The text, cut where its lines start.
    static std::vector<std::string> Lines(Text& text) {
        std::map<float, std::size_t> startsFromBelow;
        // Glyphs of one line share the bottom of their cells, and emplace keeps the first entry
        // for a key, so each line is stored with the source offset of its first glyph.
        for (const PlacedGlyph& glyph : text.Layout().glyphs) startsFromBelow.emplace(glyph.cell.min.y, glyph.source);
        std::vector<std::string> lines;
        std::string rest = text.GetText();
        // The map runs from the lowest line upwards, so text is cut off the end. For "merge the
        // boxes now" the lower line starts at 10: "boxes now" is taken, and "merge the " stays for
        // the next turn.
        for (const auto& [y, start] : startsFromBelow) {
            lines.insert(lines.begin(), rest.substr(start));
            rest.resize(start);
        }
        return lines;
    }
};

TEST_F(Texts, WrapWhereTheirScriptAllows) {
    // The box is made just as wide as the fitting text, which shows how much would go on a line if
    // breaks were free. Four Chinese characters fit, yet the fourth moves down, because the comma
    // after it may not begin a line. A newline breaks although there is room, and Thai breaks
    // between words without a space.
    const struct {
        std::string_view fitting;
        std::vector<std::string> lines;
    } cases[] = {
        {"merge the bo", {"merge the ", "boxes now"}},
        {"one two three", {"one\n", "two"}},
        {"合并方块", {"合并方", "块，得分"}},
        {"ยินดีด้วยเล่", {"ยินดีด้วย", "เล่นต่อ"}},
        {"ที่นี่", {"ที่นี่", "ที่นี่"}},
    };
    for (const auto& [fitting, lines] : cases) {
        Text& text = PutText(fitting, {});
        // The width has to be measured while the text is still the fitting one; the full text
        // replaces it afterwards.
        text.Object().Rect().SetSize({text.PreferredWidth(), 500});
        text.SetText(lines[0] + lines[1]);
        EXPECT_THAT(Lines(text), ElementsAreArray(lines));
    }
}

TEST_F(Texts, ShrinkToFitRatherThanBreakAWord) {
    Text& text = PutText("Einstellungen", {200, 200});
    EXPECT_TRUE(text.Overflows());
    EXPECT_THAT(OverflowingTexts(), ElementsAre("/Canvas/text: Einstellungen"));

    text.style.minFontSize = 10;
    EXPECT_FALSE(text.Overflows());
    // The preferred width is that of the full size, 40. If it were 250, the size would be floor(40
    // * 200 / 250) = 32.
    EXPECT_EQ(text.Layout().fontSize, std::floor(40 * 200 / text.PreferredWidth()));

    // Shrinking stops at the minimum size, so a box too small even for that overflows again.
    text.Object().Rect().SetSize({30, 30});
    EXPECT_EQ(text.Layout().fontSize, 10);
    EXPECT_TRUE(text.Overflows());
}

TEST_F(Texts, OfAGroupShareTheLargestSizeAtWhichAllThatAreShownFit) {
    Text& longer = PutText("Einstellungen", {200, 100});
    Text& shorter = PutText("Ton", {200, 100});
    for (Text* text : {&longer, &shorter}) text->style.minFontSize = 10;
    const float alone = longer.Layout().fontSize;
    canvas->AddChild("group", [&](GameObject& group) { group.Add<FontSizeGroup>().texts = {longer, shorter}; });
    // Runs a frame before reading, since the group hands out its shared size while frames run.
    const auto sizes = [&] {
        RunFrames();
        return std::pair{longer.Layout().fontSize, shorter.Layout().fontSize};
    };
    EXPECT_LT(alone, 40);
    EXPECT_EQ(sizes(), std::pair(alone, alone));
    // Once the sizes have settled, frames in which nothing changes must not allocate.
    const std::int64_t before = AllocationCount();
    RunFrames(3);
    EXPECT_EQ(AllocationCount() - before, 0);

    // A hidden text no longer holds the others back: "Ton" alone fits at the full 40.
    longer.Object().SetActive(false);
    EXPECT_EQ(sizes().second, 40);
    longer.Object().SetActive(true);
    longer.SetText("Ton");
    EXPECT_EQ(sizes(), std::pair(40.0f, 40.0f));
    // Now the narrowed box is the tightest, so the limit comes from the other member and the first
    // text must follow it.
    shorter.Object().Rect().SetSize({30, 100});
    EXPECT_EQ(sizes().first, shorter.Layout().fontSize);
    EXPECT_LT(shorter.Layout().fontSize, 40);
    EXPECT_FALSE(shorter.Overflows());
}

TEST_F(Texts, FitTheirPreferredSizeAndAlignInALargerOne) {
    Text& text = PutText("a few short words", {200, 0});
    // The height is asked for while the width is 200, so it counts the wrapped lines.
    text.Object().Rect().SetSize({200, text.PreferredHeight()});
    EXPECT_FALSE(text.Overflows());
    EXPECT_EQ(Lines(text).size(), 3u);

    text.Object().Rect().SetSize({800, 400});
    text.style.alignment = Alignment::LowerRight;
    // Cells are measured from the middle of the rectangle: 800 by 400 puts the right edge at 400
    // and the bottom at -200.
    EXPECT_NEAR(text.Layout().glyphs.back().cell.max.x, 400, 0.01f);
    EXPECT_NEAR(text.Layout().glyphs.back().cell.min.y, -200, 0.01f);
    EXPECT_NEAR(text.Layout().glyphs.front().cell.min.x, 400 - text.PreferredWidth(), 0.01f);
}

TEST_F(Texts, MarkupColoursAndLeavesGaps) {
    Text& text = PutText("a<color=#FF000080>b<quad Size=40, Width=1.5></color>c<color=#zz>", {900, 100});
    text.style.markup = true;
    const auto& glyphs = text.Layout().glyphs;
    // The letters a, b and c and the quad make four glyphs. The last tag has no valid colour, so
    // its 11 characters are shown as plain text, 15 in all.
    ASSERT_EQ(glyphs.size(), 4 + std::string_view("<color=#zz>").size());
    EXPECT_EQ(glyphs[1].color, Rgb(0xFF0000, 128 / 255.0f));
    EXPECT_EQ(glyphs[2].source, text.GetText().find("<quad"));
    // The width is Size times Width: 40 * 1.5 = 60.
    EXPECT_NEAR(glyphs[2].cell.Width(), 60, 0.01f);
    EXPECT_EQ(glyphs[3].color, std::nullopt);
}

TEST_F(Texts, ThaiMarksFitTheLetterTheySitOn) {
    const auto toneMark = [&](std::string_view syllable) {
        // The lambda returns a copy, so the glyph outlives the layout it came from.
        return PutText(syllable, {900, 100}).Layout().glyphs.back();
    };
    // The tone mark rises above a vowel that sits over the letter, and moves aside for a letter with a tall stem.
    const PlacedGlyph low = toneMark("ท่"), raised = toneMark("ที่"), aside = toneMark("ป่");
    EXPECT_NE(raised.id, low.id);
    EXPECT_LT(aside.offset.x, low.offset.x);
    for (const PlacedGlyph& mark : {low, raised, aside}) {
        // A mark must not move the pen, and its source is the start of the syllable, not its own
        // byte offset.
        EXPECT_EQ(mark.advance, 0);
        EXPECT_EQ(mark.source, 0u);
    }
}

TEST_F(Texts, AMissingGlyphIsAFaultOnceEvenWithoutDrawing) {
    PutText("ok \U0001F600", {300, 100});
    RunFrames(3);
    // Three frames must still yield one report.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("U+1F600")));

    // The two bytes begin a three-byte character that never ends. They become one replacement
    // character, at index 4 after "cut ".
    EXPECT_EQ(PutText("cut \xE4\xB8", {300, 100}).Layout().glyphs[4].character, U'\uFFFD');
    TakeFaults();
}

TEST_F(Texts, ADistanceFieldIsHighInTheInkAndLowInItsHoles) {
    const DistanceField field = RasteriseText("0", 100, 5);
    // Dividing first gives a whole row, so this is the index of its left end: a height of 80 gives
    // 40 times the width.
    const int row = field.size.y / 2 * field.size.x;
    EXPECT_NEAR(field.size.y, 70 + 2 * 5, 4);
    EXPECT_LT(field.values[row], 20);
    // The margin is 5 wide, so the outline of the ink is met here, at about half of 255. Six steps
    // further lies the inside of the stroke.
    EXPECT_NEAR(field.values[row + 5], 128, 26);
    EXPECT_GT(field.values[row + 11], 230);
    EXPECT_EQ(field.values[row + field.size.x / 2], 0);
}

}  // namespace
}  // namespace volleyn
