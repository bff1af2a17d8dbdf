// The drawing overrides of BaseLookAndFeel and its glow operations.

#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace Velmara::JuceVelmaraLib {
namespace {

// Multiplies the colour's own alpha instead of replacing it, so a transparent colour stays
// transparent. The result is rounded and capped at 255: alpha 255 with factor 0.02 gives 5.1,
// stored as 5. The cap is a long because std::lround returns one and std::min needs equal types.
juce::Colour ScaledAlpha(juce::Colour colour, float factor)
{
    return colour.withAlpha(
        static_cast<juce::uint8>(std::min(std::lround(colour.getAlpha() * factor), 255L)));
}

// Keeps heights derived from row sizes usable: a row of height 0 yields a font of 0.1, not 0.
juce::Font WithHeightWithinLimits(juce::Font font, float height)
{
    return font.withHeight(std::clamp(height, 0.1f, 10000.0f));
}

// A corner of zero or less selects the plain rectangle.
void FillRoundedOrPlain(juce::Graphics& g, juce::Rectangle<float> area, float corner)
{
    if (corner > 0.0f)
        g.fillRoundedRectangle(area, corner);
    else
        g.fillRect(area);
}

}  // namespace

// Paints the track first and the thumb over it. The indent and corner constants are tenths of the
// bar's thickness, so one setting suits bars of different widths. A bar without a thumb gets no
// track either, because the size check returns before any painting.
void BaseLookAndFeel::drawScrollbar(juce::Graphics& g, juce::ScrollBar& bar, int x, int y, int width,
                                    int height, bool vertical, int thumbStart, int thumbSize, bool, bool)
{
    const juce::Colour thumbColour = bar.findColour(juce::ScrollBar::thumbColourId);
    g.setColour(thumbColour);
    if (thumbSize <= 0)
        return;
    const float thickness = static_cast<float>(vertical ? width : height);
    const float inset = thickness * GetNumber("scrollbar-thumbindent") * 0.1f;
    // A constant of 5 gives 0.5, half the thickness, which makes the ends fully round.
    const float corner = GetNumber("scrollbar-roundedcorner") * 0.1f;
    const juce::Colour track = bar.findColour(juce::ScrollBar::backgroundColourId);
    if (track.getAlpha() != 0) {
        g.setColour(track);
        FillRoundedOrPlain(g, juce::Rectangle<int>(x, y, width, height).toFloat(), thickness * corner);
    }
    // The inset is taken from both ends and both sides. A vertical thumb at 40 with size 50 and
    // inset 3 covers 43 to 87.
    const juce::Rectangle<float> thumb =
        vertical
            ? juce::Rectangle<float>(x + inset, thumbStart + inset, width - 2 * inset, thumbSize - 2 * inset)
            : juce::Rectangle<float>(thumbStart + inset, y + inset, thumbSize - 2 * inset,
                                     height - 2 * inset);
    g.setColour(thumbColour);
    // The radius follows the thumb's reduced thickness, so its ends keep the same roundness as the
    // track: with thickness 10, inset 2 and corner 0.5 it is 3, against 5 for the track.
    FillRoundedOrPlain(g, thumb, (thickness - 2 * inset) * corner);
}

// Twice the width for a tall bar, but never more than the bar's height. For a horizontal bar the
// height is normally the smaller value, so the minimum there equals the bar's thickness.
int BaseLookAndFeel::getMinimumScrollbarThumbSize(juce::ScrollBar& bar)
{
    return std::min(bar.getHeight(), 2 * bar.getWidth());
}

// Uses fixed colours: the background colour passed in and the pressed state have no effect, and
// only the highlight changes the look, with a darker fill and a blue outline.
void BaseLookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button, const juce::Colour&,
                                           bool highlighted, bool)
{
    const float w = static_cast<float>(button.getWidth());
    const float h = static_cast<float>(button.getHeight());
    g.setColour(juce::Colour(highlighted ? 0xff111116u : 0xff1b1b20u));
    g.fillRoundedRectangle(1, 1, w - 2, h - 2, 2);
    if (highlighted) {
        g.setColour(juce::Colour(0xff00bcfau));
        g.drawRoundedRectangle(0, 0, w, h, 1, 1);
    }
    g.setColour(juce::Colours::black);
}

// The disabled grey wins over the pressed and released text colours. The text is kept on one line
// inside a margin of 4 pixels on each side.
void BaseLookAndFeel::drawButtonText(juce::Graphics& g, juce::TextButton& button, bool, bool down)
{
    g.setColour(!button.isEnabled() ? juce::Colour(0xff808080u)
                                    : button.findColour(down ? juce::TextButton::textColourOnId
                                                             : juce::TextButton::textColourOffId));
    g.setFont(getTextButtonFont(button, button.getHeight()));
    g.drawFittedText(button.getButtonText(), 4, 4, button.getWidth() - 8, button.getHeight() - 8,
                     juce::Justification::centred, 1);
}

void BaseLookAndFeel::drawPopupMenuBackground(juce::Graphics& g, int, int)
{
    g.fillAll(findColour(juce::PopupMenu::backgroundColourId));
}

// Draws one row in a fixed sequence: highlight, icon or tick, submenu mark, text, shortcut. The
// rectangle r shrinks as parts claim their space, and the colour, opacity and font set early stay
// in force for the later parts, so a step that changes the font has to put it back.
void BaseLookAndFeel::drawPopupMenuItem(juce::Graphics& g, const juce::Rectangle<int>& area, bool isSeparator,
                                        bool isActive, bool isHighlighted, bool isTicked, bool hasSubMenu,
                                        const juce::String& text, const juce::String& shortcut,
                                        const juce::Drawable* icon, const juce::Colour* textColour)
{
    const int w = area.getWidth();
    const int h = area.getHeight();
    if (isSeparator) {
        // Leaves a tenth of the width free on each side and makes the bar a tenth of the row high.
        // The lower limit of 1 keeps it visible in rows under 10 pixels, where the tenth truncates
        // to 0.
        const int margin = static_cast<int>(0.1 * w);
        g.setColour(findColour(kSeparatorColourId));
        g.fillRect(area.getX() + margin, area.getY() + h / 2, std::max(w - 2 * margin, 0),
                   std::max(static_cast<int>(0.1 * h), 1));
        return;
    }
    // A colour given for the item overrides the theme's text colour, but the highlighted text
    // colour below replaces both.
    juce::Colour colour = textColour != nullptr ? *textColour : findColour(juce::PopupMenu::textColourId);
    juce::Rectangle<int> r = area.reduced(1);
    if (isHighlighted) {
        const juce::Rectangle<float> highlight = r.reduced(static_cast<int>(0.015 * w), 0).toFloat();
        g.setColour(findColour(juce::PopupMenu::highlightedBackgroundColourId));
        // Here the constant is a direct fraction of the highlight's height, not tenths as for the
        // scroll bar: 0.25 on a height of 28 gives a radius of 7.
        FillRoundedOrPlain(g, highlight, highlight.getHeight() * GetNumber("popupmenu-rounded-corner-size"));
        colour = findColour(juce::PopupMenu::highlightedTextColourId);
    }
    g.setColour(colour);
    // Has to follow setColour, which would set the opacity back to that of the colour. Icon glyph,
    // tick, arrow, text and shortcut inherit the fading.
    if (!isActive)
        g.setOpacity(0.3f);
    const juce::Font font = WithHeightWithinLimits(getPopupMenuFont(), h / 1.4f);
    g.setFont(font);
    // Reserves a column 5/4 as wide as the row is high, whether or not there is an icon, so the
    // texts of all rows line up. With r 28 high the column is 35 wide, and reducing it by 7 on
    // each side leaves 21 x 14. The limit to r's width covers very narrow rows.
    juce::Rectangle<float> iconArea =
        r.removeFromLeft(std::min(r.getWidth(), r.getHeight() * 5 / 4)).toFloat().reduced(r.getHeight() / 4);
    DrawPopupItemIcon(g, iconArea, icon, isTicked, colour, font.getHeight());
    // The mark is a glyph from the icon font when the theme names one, otherwise a drawn triangle.
    if (hasSubMenu) {
        const std::string& submenuIcon = GetString("popupmenu-submenu-icon");
        if (!submenuIcon.empty()) {
            g.setFont(GetIconFont().withHeight(font.getHeight()));
            // Narrowing to 97 percent moves the right-aligned glyph in from the edge; r itself
            // keeps its width.
            g.drawText(submenuIcon, r.withWidth(juce::roundToInt(0.97 * r.getWidth())),
                       juce::Justification::centredRight, false);
            // The item text below is drawn with the current font, so the icon font must not stay
            // selected.
            g.setFont(font);
        } else {
            // The triangle is sized from the unscaled menu font: an ascent of 10 gives a = 6, so
            // it is 6 high and 3.6 wide. Taking a from the right of r also keeps the text clear of
            // it.
            const float a = 0.6f * getPopupMenuFont().getAscent();
            const auto arrowX = static_cast<float>(r.removeFromRight(std::min(r.getWidth(), (int)a)).getX());
            const float centre = static_cast<float>(r.getCentreY());
            juce::Path arrow;
            arrow.addTriangle(arrowX, centre - a / 2, arrowX, centre + a / 2, arrowX + 0.6f * a, centre);
            g.fillPath(arrow);
        }
    }
    r.removeFromRight(3);
    g.drawFittedText(text, r, juce::Justification::centredLeft, 1);
    if (shortcut.isNotEmpty()) {
        // The shortcut shares r with the item text and is set right-aligned at three quarters of
        // its height, slightly condensed, so that it reads as secondary.
        g.setFont(WithHeightWithinLimits(font, font.getHeight() * 0.75f).withHorizontalScale(0.95f));
        g.drawText(shortcut, r, juce::Justification::centredRight, true);
    }
}

// An icon takes precedence over the tick, so a ticked item with an icon shows only the icon.
// Relies on the caller having set the colour and opacity for the tick, and leaves the current font
// as it found it.
void BaseLookAndFeel::DrawPopupItemIcon(juce::Graphics& g, juce::Rectangle<float> iconArea,
                                        const juce::Drawable* icon, bool isTicked, juce::Colour colour,
                                        float fontHeight)
{
    if (icon != nullptr) {
        // The caller's drawable is const and may be shown again in another state, so the
        // recolouring is done on a copy.
        const std::unique_ptr<juce::Drawable> copy = icon->createCopy();
        // A text drawable is treated as a glyph: it takes the row's colour outright and is fitted
        // to the area, growing if needed.
        if (auto* textIcon = dynamic_cast<juce::DrawableText*>(copy.get())) {
            const float side = iconArea.getWidth();
            textIcon->setColour(colour);
            textIcon->setFontHeight(side);
            textIcon->setBoundingBox(juce::Parallelogram<float>(
                juce::Rectangle<float>(side, side).withCentre(iconArea.getCentre())));
            textIcon->drawWithin(g, iconArea, juce::RectanglePlacement::centred, 1.0f);
        } else {
            // Only black parts take the row's colour, so multicoloured icons keep their other
            // colours. These icons are shrunk to fit but not enlarged.
            copy->replaceColour(juce::Colours::black, colour);
            copy->drawWithin(g, iconArea,
                             juce::RectanglePlacement::centred | juce::RectanglePlacement::onlyReduceInSize,
                             1.0f);
        }
        return;
    }
    if (!isTicked)
        return;
    const std::string& tickIcon = GetString("popupmenu-tick-icon");
    if (!tickIcon.empty()) {
        const juce::Font previous = g.getCurrentFont();
        g.setFont(GetIconFont().withHeight(fontHeight));
        g.drawText(tickIcon, iconArea, juce::Justification::centredLeft, false);
        // drawPopupMenuItem goes on to draw the row's text with this font.
        g.setFont(previous);
        return;
    }
    const juce::Path tick = getTickShape(1.0f);
    g.fillPath(tick, tick.getTransformToScaleToFit(iconArea, true));
}

void BaseLookAndFeel::drawMenuBarBackground(juce::Graphics& g, int, int, bool, juce::MenuBarComponent&)
{
    g.fillAll(juce::Colour(0xff1c1c1cu));
}

// Puts the arrow at the left, measured from the box's edge, so the button's x and width are
// unused. A disabled box gets its background only. The theme may add a second, upward triangle.
void BaseLookAndFeel::drawComboBox(juce::Graphics& g, int width, int height, bool, int, int buttonY, int,
                                   int buttonH, juce::ComboBox& box)
{
    const float p = GetNumber("combo-txt-padding");
    g.setColour(box.findColour(juce::ComboBox::backgroundColourId));
    g.fillRoundedRectangle(p, p, width - 2 * p, height - 2 * p, GetNumber("combo-roundedcorner"));
    if (!box.isEnabled())
        return;
    const float b = static_cast<float>(buttonH);
    const float top = static_cast<float>(buttonY);
    juce::Path arrow;
    // All corners are fractions of the button's height b. With b = 20 and top 0 the tip is at (10,
    // 15) and the base runs from x 6 to 14 at y 11; the optional triangle mirrors it, with its tip
    // at y 5 and its base at y 9.
    arrow.addTriangle(0.5f * b, top + 0.75f * b, 0.7f * b, top + 0.55f * b, 0.3f * b, top + 0.55f * b);
    if (GetNumber("combo-two-triangles") != 0.0f)
        arrow.addTriangle(0.5f * b, top + 0.25f * b, 0.7f * b, top + 0.45f * b, 0.3f * b, top + 0.45f * b);
    g.setColour(box.findColour(juce::ComboBox::arrowColourId));
    g.fillPath(arrow);
}

juce::Font BaseLookAndFeel::getComboBoxFont(juce::ComboBox& box)
{
    // A box 10 high gets 8.5; from a height of 20 on, the cap of 17 applies.
    return juce::Font(std::min(0.85f * box.getHeight(), 17.0f));
}

void BaseLookAndFeel::positionComboBoxText(juce::ComboBox& box, juce::Label& label)
{
    // The 15 pixels on the left make room for the arrow that drawComboBox places there.
    label.setBounds(15, 1, box.getWidth() - 15, box.getHeight() - 2);
    label.setFont(getComboBoxFont(box));
}

// Imitates a blur with four strokes over the same path, from wide and faint to narrow and
// stronger. The strokes overlap, so opacity builds up towards the path: a thickness of 10 gives
// widths 10, 8, 6.5 and 4.
void BaseLookAndFeel::DrawGlow(juce::Graphics& g, const juce::Path& path, float thickness,
                               juce::Colour colour)
{
    const float widths[] = {1.0f, 0.8f, 0.65f, 0.4f};
    const float alphas[] = {0.02f, 0.04f, 0.06f, 0.1f};
    for (int k = 0; k < 4; ++k) {
        g.setColour(ScaledAlpha(colour, alphas[k]));
        g.strokePath(path, juce::PathStrokeType(thickness * widths[k], juce::PathStrokeType::curved,
                                                juce::PathStrokeType::rounded));
    }
}

// The gradient counterpart of DrawGlow, working from the narrowest stroke outwards on a copy of
// the gradient.
void BaseLookAndFeel::DrawGradientGlow(juce::Graphics& g, const juce::Path& path, float thickness,
                                       const juce::ColourGradient& gradient)
{
    const float widths[] = {0.4f, 0.65f, 0.8f, 1.0f};
    const float alphas[] = {0.2f, 0.5f, 0.6f, 0.8f};
    juce::ColourGradient faded = gradient;
    for (int k = 0; k < 4; ++k) {
        // Each pass fades the colours left by the pass before, so the factors multiply: alpha 255
        // becomes 51, 26, 16 and 13. The order of the two tables therefore matters, and starting
        // each pass from the original gradient would make the widest stroke the strongest.
        for (int i = 0; i < faded.getNumColours(); ++i)
            faded.setColour(i, ScaledAlpha(faded.getColour(i), alphas[k]));
        g.setGradientFill(faded);
        g.strokePath(path, juce::PathStrokeType(thickness * widths[k], juce::PathStrokeType::curved,
                                                juce::PathStrokeType::rounded));
    }
}

void BaseLookAndFeel::StrokePathWithGlow(juce::Graphics& g, const juce::Path& path, float strokeThickness,
                                         float glowThickness, juce::Colour colour)
{
    StrokePathWithGlowAndStrokeType(g, path, glowThickness, colour, juce::PathStrokeType(strokeThickness));
}

void BaseLookAndFeel::StrokePathWithGradientGlow(juce::Graphics& g, const juce::Path& path,
                                                 float strokeThickness, float glowThickness,
                                                 const juce::ColourGradient& gradient)
{
    // The glow goes first so that the sharp stroke lies on top of it.
    DrawGradientGlow(g, path, glowThickness, gradient);
    g.setGradientFill(gradient);
    g.strokePath(path, juce::PathStrokeType(strokeThickness));
}

void BaseLookAndFeel::StrokePathWithGlowAndStrokeType(juce::Graphics& g, const juce::Path& path,
                                                      float glowThickness, juce::Colour colour,
                                                      const juce::PathStrokeType& type)
{
    DrawGlow(g, path, glowThickness, colour);
    g.setColour(colour);
    g.strokePath(path, type);
}

void BaseLookAndFeel::FillPathWithGlow(juce::Graphics& g, const juce::Path& path, float glowThickness,
                                       juce::Colour colour)
{
    // The strokes are centred on the outline, so an opaque fill hides their inner half and the
    // glow shows up to half its thickness outside the shape.
    DrawGlow(g, path, glowThickness, colour);
    g.setColour(colour);
    g.fillPath(path);
}

void BaseLookAndFeel::drawToggleButton(juce::Graphics& g, juce::ToggleButton& button, bool highlighted,
                                       bool down)
{
    // drawTickBox tests the same flag, because JUCE's version calls back into it and it can also
    // be called on its own.
    if (mJuceToggleDrawing) {
        LookAndFeel_V2::drawToggleButton(g, button, highlighted, down);
        return;
    }
    const int tick = std::min(20, button.getHeight());
    drawTickBox(g, button, 0, 0, static_cast<float>(tick), static_cast<float>(tick), button.getToggleState(),
                button.isEnabled(), highlighted, down);
    g.setColour(juce::Colours::white);
    if (!button.isEnabled())
        g.setOpacity(0.5f);
    // The text starts 8 pixels after the box and ends 2 before the right edge: a button 100 wide
    // with a box of 20 has text from 28 to 98.
    g.drawFittedText(button.getButtonText(), tick + 8, 0, button.getWidth() - tick - 10, button.getHeight(),
                     juce::Justification::centredLeft, 1);
}

void BaseLookAndFeel::drawTickBox(juce::Graphics& g, juce::Component& component, float x, float y, float w,
                                  float h, bool ticked, bool enabled, bool highlighted, bool down)
{
    if (mJuceToggleDrawing) {
        LookAndFeel_V2::drawTickBox(g, component, x, y, w, h, ticked, enabled, highlighted, down);
        return;
    }
    g.setColour(juce::Colour(0xff2a2a2au));
    g.fillRoundedRectangle(x, y, w, h, 5);
    if (!ticked)
        return;
    const juce::Path tick = getTickShape(1.0f);
    g.setColour(AColour::GetInstance()->GetColour("flint-blue"));
    // The tick has a fixed area of 13 x 11 around the middle, whatever the box size; a box of 20
    // at the origin places it at (3, 5). The last argument keeps its proportions.
    g.fillPath(tick, tick.getTransformToScaleToFit(x + w / 2 - 7, y + h / 2 - 5, 13, 11, true));
}

void BaseLookAndFeel::drawTextEditorOutline(juce::Graphics& g, int width, int height,
                                            juce::TextEditor& editor)
{
    if (!editor.isEnabled())
        return;
    // A read-only editor keeps the unfocused look even while it has the focus. Focus held by a
    // child component counts as well.
    const bool focused = editor.hasKeyboardFocus(true) && !editor.isReadOnly();
    g.setColour(editor.findColour(focused ? juce::TextEditor::focusedOutlineColourId
                                          : juce::TextEditor::outlineColourId));
    g.drawRect(0, 0, width, height);
    g.setOpacity(1.0f);
    const juce::Colour shadow = editor.findColour(juce::TextEditor::shadowColourId);
    const juce::Colour edge = focused ? shadow.withMultipliedAlpha(0.75f) : shadow;
    // The bevel is 3 thick but the height is 2 too large, so two of its bottom rows fall below the
    // editor and the shadow shows mainly at the top and sides.
    drawBevel(g, 0, 0, width, height + 2, 3, edge, edge);
}

void BaseLookAndFeel::drawTreeviewPlusMinusBox(juce::Graphics& g, const juce::Rectangle<float>& area,
                                               juce::Colour colour, bool isOpen, bool)
{
    const auto w = static_cast<float>(static_cast<int>(area.getWidth()));
    const auto h = static_cast<float>(static_cast<int>(area.getHeight()));
    g.setColour(colour);
    g.drawRoundedRectangle(area.getX(), area.getY() + (h - w) / 2, w, h, 5, 1);
    const juce::Point<float> centre = area.getCentre();
    // The horizontal bar alone reads as a minus for an open node; the vertical bar added below
    // turns it into a plus.
    g.fillRect(juce::Rectangle<float>(8, 2).withCentre(centre));
    if (!isOpen)
        g.fillRect(juce::Rectangle<float>(2, 8).withCentre(centre));
}

void BaseLookAndFeel::drawLinearSlider(juce::Graphics& g, int x, int y, int width, int height, float position,
                                       float minPosition, float maxPosition, juce::Slider::SliderStyle style,
                                       juce::Slider& slider)
{
    // Only the horizontal bar style has its own drawing; every other style, including the vertical
    // bar, goes to JUCE.
    if (style != juce::Slider::LinearBar) {
        LookAndFeel_V2::drawLinearSlider(g, x, y, width, height, position, minPosition, maxPosition, style,
                                         slider);
        return;
    }
    g.setColour(slider.findColour(juce::Slider::trackColourId));
    // The position is a pixel coordinate, not a value, so x 10 and position 60 fill a width of 50.
    g.fillRect(static_cast<float>(x), static_cast<float>(y), position - x, static_cast<float>(height));
}

}  // namespace Velmara::JuceVelmaraLib
