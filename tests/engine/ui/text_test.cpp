/*
 * Tests text from markup to layout. The RichText cases parse a string into styled characters and
 * compare characters and styles; the UiFont cases check which face supplies a character and the
 * bitmap it renders; the UiText case measures finished lines inside a rectangle.
 */
#include "engine/ui/text.h"
#include "engine/ui/text/font.h"
#include "engine/ui/text/font_face.h"
#include "support/ui_test.h"

namespace Engine {
namespace {

using UiText = Testing::UiTest;

std::vector<StyledCharacter> Parse(std::string_view text) {
    std::vector<StyledCharacter> characters;
    ParseRichText(text, true, characters);
    return characters;
}

TEST(RichText, TagsNestAndRestore) {
    // Closing the inner colour returns to red while size 30 still applies, so c carries both.
    // After the last closing tags d has no colour of its own, and a percentage sets a factor
    // instead of a fixed size.
    const auto text = Parse("<color=#f00>a<size=30><color=#0f0>b</color>c</size></color><size=50%>d");
    ASSERT_EQ(text.size(), 4U);
    EXPECT_EQ(text[1].color, COLOR_GREEN);
    EXPECT_EQ(text[2].color, COLOR_RED);
    EXPECT_EQ(text[2].fixedSize, 30);
    EXPECT_EQ(text[3].color, std::nullopt);
    EXPECT_EQ(text[3].sizeFactor, 0.5F);
}

TEST(RichText, WhatIsNoTagOrNoCharacterIsStillShown) {
    const std::pair<std::string_view, std::u32string_view> cases[] = {
        {"1 < 2 <b>한</b>", U"1 < 2 한"},
        {"<size=x>", U"<size=x>"},
        {"<color=#12>", U"<color=#12>"},
        {"</color>a<br>b", U"a\nb"},
        {"a\xED\x95", U"a?"},
        {"\x80\xC3(", U"?"
                      U"?("},
    };
    for (const auto& [text, expected] : cases) {
        std::u32string shown;
        for (const StyledCharacter& styled : Parse(text))
            shown += styled.character;
        EXPECT_TRUE(shown == expected) << text;
    }
}

TEST(UiFont, CharactersThatTheMainFaceLacksOrLeavesBlankFallBack) {
    const Font& font = Font::Default();
    EXPECT_EQ(font.Find(U'한').face, font.Find(U'A').face);
    for (const char32_t character : {U'é', U'×', U'뷁'}) {
        const Font::Character& found = font.Find(character);
        EXPECT_EQ(found.shown, character);
        // The width check catches a face that claims the character but draws it blank.
        EXPECT_GT(found.face->Rasterise(character, 32, 0).width, 4);
    }
    EXPECT_EQ(font.Find(U'\U0001F411').shown, U'?');
}

TEST(UiFont, AnOutlineSurroundsItsGlyphEvenly) {
    for (const char32_t character : {U'H', U'j', U'한', U'é'}) {
        FontFace& face = *Font::Default().Find(character).face;
        const GlyphBitmap fill = face.Rasterise(character, 64, 0);
        const GlyphBitmap stroke = face.Rasterise(character, 64, 6);
        // A stroke of 6 widens each side by 6, so the bitmap grows by 12 each way; one pixel is
        // left for rounding.
        EXPECT_NEAR(stroke.left, fill.left - 6, 1);
        EXPECT_NEAR(stroke.top, fill.top + 6, 1);
        EXPECT_NEAR(stroke.width, fill.width + 12, 1);
        EXPECT_NEAR(stroke.height, fill.height + 12, 1);
    }
}

TEST_F(UiText, WrapsAtSpacesAndShrinksToStayInside) {
    Show(
        R"({"name": "Wrapped", "components": {"RectTransform": {"_size": [130, 200]}, "Text": {"_text": "wood wood\n\nrock rock rock", "_wrap": true}}},
            {"name": "Tight", "components": {"RectTransform": {"_size": [80, 200]}, "Text": {"_text": "Legendary", "_wrap": true}}})");
    const TextLayout& wrapped = Get<Text>("Wrapped").Layout();
    EXPECT_EQ(wrapped.Lines().size(), 4U);
    EXPECT_EQ(wrapped.Glyphs().back().size, 24);

    // With no space to break at, the word must shrink. The lower bound of 74 keeps it from
    // shrinking much more than the width of 80 requires.
    const TextLayout& tight = Get<Text>("Tight").Layout();
    EXPECT_EQ(tight.Lines().size(), 1U);
    EXPECT_LE(tight.Size().x, 80);
    EXPECT_GT(tight.Size().x, 74);
}

} // namespace
} // namespace Engine
