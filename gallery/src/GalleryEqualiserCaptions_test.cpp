// The equalisers and scales page in each skin, chosen in the look bar with the server's pointer:
// the captions over the two equalisers lay out their whole texts in their width.

#include "gallery/src/testing/GalleryPointerTest.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/TextDrawable.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

// The characters the component's text places, blanks left out.
juce::String PlacedCharacters(const SmartComponent& component)
{
    juce::GlyphArrangement glyphs = component.Text().GetLayout();
    juce::String placed;
    for (int i = 0; i < glyphs.getNumGlyphs(); ++i)
        placed << juce::String::charToString(glyphs.getGlyph(i).getCharacter());
    return placed.removeCharacters(" ");
}

class GalleryEqualiserCaptionsTest : public GalleryPointerTest,
                                     public ::testing::WithParamInterface<const char*> {
protected:
    GalleryEqualiserCaptionsTest() : GalleryPointerTest("Equalisers and scales") {}
};

TEST_P(GalleryEqualiserCaptionsTest, EachCaptionShowsItsWholeText)
{
    ASSERT_NO_FATAL_FAILURE(ChooseSkin(GetParam()));
    for (const char* title : {"EQ Caption", "MB Caption"}) {
        const auto& caption = dynamic_cast<const SmartComponent&>(PageComponent(title));
        const juce::String text = juce::String::fromUTF8(caption.Text().GetDisplayText().c_str());
        ASSERT_TRUE(text.isNotEmpty()) << title;
        EXPECT_TRUE(PlacedCharacters(caption).equalsIgnoreCase(text.removeCharacters(" ")))
            << title << " places \"" << PlacedCharacters(caption) << "\" of \"" << text << "\"";
        const juce::Rectangle<float> placed = caption.Text().GetLayout().getBoundingBox(0, -1, true);
        EXPECT_LE(placed.getRight(), caption.Text().GetLayoutBounds().getRight() + 0.5f) << title;
    }
    EXPECT_EQ(Errors(), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Skins, GalleryEqualiserCaptionsTest, ::testing::Values("Default", "Light"),
                         [](const auto& info) { return std::string(info.param); });

}  // namespace
}  // namespace Velmara::Gallery::Testing
