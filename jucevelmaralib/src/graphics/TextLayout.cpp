// The layout of a text layer's glyphs: one line, a paragraph, or fitted with a line limit.

#include "jucevelmaralib/src/graphics/TextDrawable.h"
#include "jucevelmaralib/src/graphics/TextWrap.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Velmara::JuceVelmaraLib {
namespace {

// Brings the height into 0.1 to 10000 before setting it and leaves the font alone when nothing
// changes. Callers pass their own copy of the font, so the drawable's font keeps its height.
void SetHeightWithinLimits(juce::Font& font, float height)
{
    height = std::clamp(height, 0.1f, 10000.0f);
    if (height != font.getHeight())
        font.setHeight(height);
}

// Counts the distinct tops, cut to whole pixels: glyphs with tops at 0.2, 0.2 and 18.4 make two
// lines. An arrangement without glyphs counts as 0.
int CountLines(const juce::GlyphArrangement& glyphs)
{
    std::set<int> tops;
    for (const juce::PositionedGlyph& glyph : glyphs)
        tops.insert(static_cast<int>(glyph.getTop()));
    return static_cast<int>(tops.size());
}

}  // namespace

bool TextDrawable::LayoutInputs::operator==(const LayoutInputs& other) const
{
    // Floats are compared exactly, so the smallest change of bounds or scale makes a new layout. A
    // further setting that affects the layout must be added here too, or GetLayout would go on
    // returning the old glyphs.
    return text == other.text && font == other.font && bounds == other.bounds &&
           justification == other.justification && fitMode == other.fitMode && maxLines == other.maxLines &&
           minScale == other.minScale && ellipsis == other.ellipsis && autoReduce == other.autoReduce;
}

// Lays out again only when an input differs from those stored with the glyphs. The reference
// points into that cache, so don't keep it across a change of text, font or bounds.
const juce::GlyphArrangement& TextDrawable::GetLayout() const
{
    LayoutInputs inputs{GetDisplayText(),
                        GetFont(),
                        GetLayoutBounds(),
                        GetJustification(),
                        GetFitMode(),
                        GetFittedMaxLines(),
                        GetFittedMinHorizontalScale(),
                        GetEllipsize(),
                        GetAutoReduceFontSize()};
    if (!mLayout || !(mLayout->inputs == inputs)) {
        mLayout.emplace(CachedLayout{std::move(inputs), {}});
        // Gets the plain text, since LayoutText applies the case mode itself.
        LayoutText(mLayout->glyphs, GetText(), true);
    }
    return mLayout->glyphs;
}

juce::Rectangle<float> TextDrawable::GetLayoutBounds() const
{
    const juce::Rectangle<float> bounds = GetBounds();
    // Counts the rotation in quarter turns; an odd number, within a thousandth, lays the text out
    // along the other side. A rotation of pi gives 2 and keeps the bounds, 3/2 pi gives 3 and
    // swaps them.
    const float turns = std::abs(GetRotation()) / juce::MathConstants<float>::halfPi;
    const bool quarterTurn = std::abs(turns - std::round(turns)) < 1.0e-3f && std::lround(turns) % 2 == 1;
    if (!quarterTurn || GetRotationStyle() != 0)
        return bounds;
    // Swaps the sides about the same centre: 100 by 20 at (0, 0) becomes 20 by 100 at (40, -40).
    return juce::Rectangle<float>(bounds.getHeight(), bounds.getWidth()).withCentre(bounds.getCentre());
}

void TextDrawable::LayoutText(juce::GlyphArrangement& glyphs, const std::string& text,
                              bool allowEllipsis) const
{
    const juce::Font font = GetFont();
    const juce::Rectangle<float> bounds = GetLayoutBounds();
    const int justification = GetJustification();
    // The caller can rule the dots out but can't force them on a drawable that doesn't ellipsize.
    const bool ellipsis = GetEllipsize() && allowEllipsis;
    const std::string shown = ConvertCase(text, GetCaseMode());
    switch (GetFitMode()) {
        case OneLine:
            LayoutOneLine(glyphs, shown, font, bounds, justification, ellipsis);
            break;
        case MultiLine:
            LayoutMultiLine(shown, glyphs, font, juce::Justification(justification), ellipsis, bounds.getX(),
                            bounds.getY(), bounds.getWidth(), bounds.getHeight());
            break;
        case Fitted:
            LayoutFitted(glyphs, shown, font, bounds, justification);
            break;
        default:
            break;
    }
}

void TextDrawable::LayoutOneLine(juce::GlyphArrangement& glyphs, const std::string& text, juce::Font font,
                                 juce::Rectangle<float> bounds, int justification, bool ellipsis) const
{
    const juce::String line(juce::CharPointer_UTF8(text.c_str()));
    if (GetAutoReduceFontSize()) {
        const float width = font.getStringWidthFloat(line);
        // Only ever shrinks. Text width grows in proportion to the font height, so text 300 wide
        // at height 30 in bounds 200 wide gets height 20.
        if (width > bounds.getWidth())
            SetHeightWithinLimits(font, bounds.getWidth() * font.getHeight() / width);
    }
    // Set at the origin first; justifyGlyphs then moves the glyphs from index 0 on into the
    // bounds, so the arrangement has to come in empty.
    glyphs.addCurtailedLineOfText(font, line, 0.0f, 0.0f, bounds.getWidth(), ellipsis);
    glyphs.justifyGlyphs(0, glyphs.getNumGlyphs(), bounds.getX(), bounds.getY(), bounds.getWidth(),
                         bounds.getHeight(), juce::Justification(justification));
}

void TextDrawable::LayoutMultiLine(const std::string& text, juce::GlyphArrangement& glyphs,
                                   const juce::Font& font, juce::Justification justification, bool ellipsis,
                                   float x, float y, float width, float height) const
{
    // Broken where a reader expects it (a long name after a separator, not in a word, nor cut).
    float lineY = 0.0f;
    for (const juce::String& line :
         WrapTextLines(juce::String(juce::CharPointer_UTF8(text.c_str())), font, width)) {
        // Just the horizontal flags count here. The baselines start at 0 whatever y is, and the
        // whole block is moved vertically at the end, once its height is known.
        glyphs.addJustifiedText(font, line, x, lineY, width, justification.getOnlyHorizontalFlags());
        lineY += font.getHeight();
    }
    const int count = glyphs.getNumGlyphs();
    if (ellipsis && count > 0) {
        const juce::PositionedGlyph& first = glyphs.getGlyph(0);
        const float top = first.getTop();
        int overflow = -1;
        for (int i = 0; i < count && overflow < 0; ++i) {
            if (glyphs.getGlyph(i).getBottom() > top + height)
                overflow = i;
        }
        if (overflow > 0) {
            const float dots = std::ceil(font.getStringWidthFloat("..."));
            // The dots must end within the width, so the kept text has to end before this.
            const float limit = x + width - dots;
            int last = -1;
            const juce::PositionedGlyph& before = glyphs.getGlyph(overflow - 1);
            if (limit > before.getRight()) {
                last = overflow - 1;
            } else {
                // No room after the last visible line, so go back to a blank that ends before the
                // limit and cut in front of it. The walk can reach an earlier line; the dots then
                // follow the text there.
                for (int j = overflow - 1; j >= 0; --j) {
                    const juce::PositionedGlyph& glyph = glyphs.getGlyph(j);
                    if (glyph.isWhitespace() && glyph.getRight() < limit) {
                        last = j - 1;
                        break;
                    }
                }
            }
            if (last > 0) {
                const juce::PositionedGlyph& kept = glyphs.getGlyph(last);
                // Copied out before the cut, because the reference points into the array that the
                // next two calls change.
                const float right = kept.getRight();
                const float baseline = kept.getBaselineY();
                glyphs.removeRangeOfGlyphs(last + 1, -1);
                glyphs.addLineOfText(font, "...", right, baseline);
            }
        }
    }
    const juce::Rectangle<float> box = glyphs.getBoundingBox(0, -1, true);
    // Moves the top of the block to y, then shares out the spare height. With y 100, height 60 and
    // a box 40 high starting at -12, dy is 112 at the top, 122 centred and 132 at the bottom.
    float dy = y - box.getY();
    if (justification.testFlags(juce::Justification::bottom))
        dy += height - box.getHeight();
    else if (justification.testFlags(juce::Justification::verticallyCentred))
        dy += (height - box.getHeight()) * 0.5f;
    glyphs.moveRangeOfGlyphs(0, -1, 0.0f, dy);
}

void TextDrawable::LayoutFitted(juce::GlyphArrangement& glyphs, const std::string& text, juce::Font font,
                                juce::Rectangle<float> bounds, int justification) const
{
    const int maxLines = GetFittedMaxLines();
    const float minScale = GetFittedMinHorizontalScale();
    const juce::String shown(juce::CharPointer_UTF8(text.c_str()));
    const auto addFitted = [&] {
        glyphs.addFittedText(font, shown, bounds.getX(), bounds.getY(), bounds.getWidth(), bounds.getHeight(),
                             juce::Justification(justification), maxLines, minScale);
    };
    addFitted();
    // Shrinks the font by 0.1 at a time and starts afresh until the lines are few enough. At a
    // height of 8 or less it stops, and the text keeps the lines it then has.
    while (CountLines(glyphs) > maxLines && font.getHeight() > 8.0f) {
        glyphs.clear();
        SetHeightWithinLimits(font, font.getHeight() - 0.1f);
        addFitted();
    }
}

// Measures in an arrangement of its own, so the cached layout stays as it is. The font, bounds and
// fit mode are still the drawable's, and the result lies where the text would be drawn.
juce::Rectangle<float> TextDrawable::GetTextBounds(const std::string& text, bool allowEllipsis) const
{
    if (text.empty())
        return {};
    juce::GlyphArrangement glyphs;
    LayoutText(glyphs, text, allowEllipsis);
    return glyphs.getBoundingBox(0, -1, true);
}

}  // namespace Velmara::JuceVelmaraLib
