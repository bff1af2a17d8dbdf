#pragma once

#include "jucevelmaralib/src/graphics/DrawableOutline.h"
#include "jucevelmaralib/src/graphics/FilledDrawable.h"
#include "jucevelmaralib/src/graphics/StrokeDrawable.h"
#include "jucevelmaralib/src/graphics/TextDrawable.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

// The drawable every widget carries: a background fill, a text, a border and a foreground fill,
// painted in that order in one outline (rounded corners, an inset offset, bordered sides). Links,
// bounds and parents pass on to the four layers, so each layer inherits from the same layer of
// the parent composite.
class ADrawable : public IDrawable {
public:
    using IDrawable::IDrawable;

    const AttributeTable& GetAttributesTable() const override;
    void Draw(juce::Graphics& g) override;
    // The layers (prefix + "bg-", "border-", "text", "fg-"), the outline attributes, and without a
    // prefix the unprefixed font, size, ellipsis, fitting, underline, case and spacing names.
    void InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                     const std::string& prefix, bool readBounds) override;
    void SetAbsoluteBounds(juce::Rectangle<float> bounds) override;
    void SetRelativeBounds(juce::Rectangle<float> bounds) override;
    // The parent must be a composite (or null).
    void SetParent(IDrawable* parent) override;
    void SetScaleProvider(const IScaleProvider* provider) override;
    void SetRepaintHandler(RepaintHandler* handler) override;

    virtual DrawableShape GetBackgroundShape() const;
    // The background shape shrunk inside the border.
    virtual DrawableShape GetInnerShape() const;
    // Sets the source text; the shown text is its translation when it is a translation key.
    virtual void SetText(std::string_view text);
    virtual const std::string& GetText() const;
    virtual void SetTextColour(juce::Colour colour);
    // With `setSize`, the font's height in points becomes the text size.
    virtual void SetFont(const juce::Font& font, bool setSize);

    FilledDrawable& Background() { return mBackground; }
    StrokeDrawable& Border() { return mBorder; }
    TextDrawable& Text() { return mText; }
    FilledDrawable& Foreground() { return mForeground; }
    const FilledDrawable& Background() const { return mBackground; }
    const StrokeDrawable& Border() const { return mBorder; }
    const TextDrawable& Text() const { return mText; }
    const FilledDrawable& Foreground() const { return mForeground; }

    float GetRoundedCornersSize() const;
    void SetRoundedCornersSize(float size);
    int GetRoundedCorners() const;
    void SetRoundedCorners(int corners);
    bool HasBorder() const;
    void SetBorder(bool border);
    bool GetTextDisplay() const;
    void SetTextDisplay(bool display);
    float GetBorderOffset() const;
    void SetBorderOffset(float offset);
    int GetBorderStyle() const;
    void SetBorderStyle(int sides);

    // The area of the fills for `bounds` (the drawable's own by default).
    DrawableShape GetShapePath(std::optional<juce::Rectangle<float>> bounds = std::nullopt) const;
    // The border outline for `bounds` and `thickness` (the border layer's by default).
    DrawableShape GetBorderPath(std::optional<juce::Rectangle<float>> bounds = std::nullopt,
                                std::optional<float> thickness = std::nullopt) const;
    bool IsBorderVisible() const;
    void DrawText(juce::Graphics& g);
    void DrawBorder(juce::Graphics& g) const;
    // Fills the outline with a colour (a transparent one paints nothing).
    void FillShapeWithColour(juce::Graphics& g, juce::Colour colour) const;
    void SetFillColour(juce::Colour colour) { mBackground.SetColour(colour); }
    // The border in another colour and thickness, inheriting the rest of the border layer; an
    // empty `area` means the drawable's bounds.
    void DrawBorderWith(juce::Graphics& g, float thickness, juce::Colour colour,
                        juce::Rectangle<float> area) const;

private:
    std::array<IDrawable*, 4> Layers();
    // The border layer's thickness, at least 0.1 when it is above 0.
    float BorderThickness() const;
    void ReadUnprefixedTextNames(const XmlNode* node, const XmlNode* style, BasicShared& context);

    FilledDrawable mBackground;
    StrokeDrawable mBorder;
    TextDrawable mText;
    FilledDrawable mForeground;
    std::optional<float> mRoundedCornersSize;
    std::optional<int> mRoundedCorners;
    std::optional<bool> mHasBorder;
    std::optional<bool> mTextDisplay;
    std::optional<float> mBorderOffset;
    std::optional<int> mBorderStyle;
};

}  // namespace Velmara::JuceVelmaraLib
