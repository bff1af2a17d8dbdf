#pragma once

#include "jucevelmaralib/src/graphics/Gradient.h"
#include "jucevelmaralib/src/graphics/IDrawable.h"
#include "jucevelmaralib/src/graphics/TextFormat.h"

#include <optional>
#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

// The text layer of a widget: a text and its typography, each value inherited from the parent
// text layer while unset. The laid-out glyphs are kept until the text, the font, the bounds or
// another layout setting changes.
class TextDrawable : public IDrawable {
public:
    enum FitMode : int { OneLine = 0, MultiLine = 1, Fitted = 2 };

    using IDrawable::IDrawable;

    const AttributeTable& GetAttributesTable() const override;
    void Draw(juce::Graphics& g) override;
    // The text attributes under `prefix`; with `readBounds`, the bounds from prefix + "text-x" and
    // the like.
    void InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                     const std::string& prefix, bool readBounds) override;

    // The shown text; setting it leaves the source text as it is.
    const std::string& GetText() const;
    void SetText(std::string_view text);
    // The text as read from the XML, before translation.
    const std::string& GetSourceText() const { return mSourceText; }
    void SetSourceText(std::string text) { mSourceText = std::move(text); }

    bool GetEllipsize() const;
    void SetEllipsize(bool ellipsize);
    juce::Font GetFontBase() const;
    void SetFontBase(const juce::Font& font);
    // In points, scaled.
    float GetFontSize() const;
    void SetFontSize(float size);
    bool GetUnderline() const;
    void SetUnderline(bool underline);
    bool GetFlipHorizontally() const;
    void SetFlipHorizontally(bool flip);
    float GetCharSpacing() const;
    void SetCharSpacing(float spacing);
    juce::Colour GetTextColour() const;
    void SetTextColour(juce::Colour colour);
    bool GetGlow() const;
    void SetGlow(bool glow);
    // The glow drawn under glowing glyphs: their outline's shadow in a tenth of the colour's alpha,
    // with a radius of half the height they are laid out in.
    static void DrawGlow(juce::Graphics& g, const juce::GlyphArrangement& glyphs, juce::Colour colour,
                         float height);
    const Gradient& GetGradient() const;
    Gradient& EditGradient();
    bool GetUseGradient() const;
    void SetUseGradient(bool use);
    int GetJustification() const;
    void SetJustification(int flags);
    int GetCaseMode() const;
    void SetCaseMode(int mode);
    float GetRotation() const;
    void SetRotation(float radians);
    int GetRotationStyle() const;
    void SetRotationStyle(int style);
    int GetFitMode() const;
    void SetFitMode(int mode);
    int GetFittedMaxLines() const;
    void SetFittedMaxLines(int lines);
    float GetFittedMinHorizontalScale() const;
    void SetFittedMinHorizontalScale(float scale);
    bool GetAutoReduceFontSize() const;
    void SetAutoReduceFontSize(bool reduce);

    // The base font at the font size in points, with the character spacing and the underline.
    juce::Font GetFont() const;
    std::string GetDisplayText() const;
    // No text, no font size or a fully transparent colour.
    bool IsInvisible() const;

    // Appends the glyphs of `text` laid out in the bounds by the fit mode.
    void LayoutText(juce::GlyphArrangement& glyphs, const std::string& text, bool allowEllipsis) const;
    void LayoutMultiLine(const std::string& text, juce::GlyphArrangement& glyphs, const juce::Font& font,
                         juce::Justification justification, bool ellipsis, float x, float y, float width,
                         float height) const;
    // The box the text is laid out in before Draw turns it: the bounds, or for a quarter turn about
    // the centre the bounds turned with it (the text runs along their height).
    juce::Rectangle<float> GetLayoutBounds() const;
    // The box of the laid-out glyphs; (0, 0, 0, 0) for an empty text.
    juce::Rectangle<float> GetTextBounds(const std::string& text, bool allowEllipsis) const;
    // The glyphs that Draw paints, laid out again only when an input of the layout changed.
    const juce::GlyphArrangement& GetLayout() const;

private:
    // Everything the layout depends on.
    struct LayoutInputs {
        std::string text;
        juce::Font font;
        juce::Rectangle<float> bounds;
        int justification;
        int fitMode;
        int maxLines;
        float minScale;
        bool ellipsis;
        bool autoReduce;
        bool operator==(const LayoutInputs& other) const;
    };
    struct CachedLayout {
        LayoutInputs inputs;
        juce::GlyphArrangement glyphs;
    };

    void LayoutOneLine(juce::GlyphArrangement& glyphs, const std::string& text, juce::Font font,
                       juce::Rectangle<float> bounds, int justification, bool ellipsis) const;
    void LayoutFitted(juce::GlyphArrangement& glyphs, const std::string& text, juce::Font font,
                      juce::Rectangle<float> bounds, int justification) const;
    void ReadFitMode(const XmlNode* node, const XmlNode* style, BasicShared& context,
                     const std::string& prefix);
    void ReadCaseMode(const XmlNode* node, const XmlNode* style, BasicShared& context,
                      const std::string& prefix);

    std::optional<std::string> mText;
    std::string mSourceText;
    std::optional<bool> mEllipsize;
    std::optional<juce::Font> mFont;
    std::optional<float> mFontSize;
    std::optional<bool> mUnderline;
    std::optional<bool> mFlipHorizontally;
    std::optional<float> mCharSpacing;
    std::optional<juce::Colour> mTextColour;
    std::optional<bool> mGlow;
    std::optional<Gradient> mGradient;
    std::optional<bool> mUseGradient;
    std::optional<int> mJustification;
    std::optional<int> mCaseMode;
    std::optional<float> mRotation;
    std::optional<int> mRotationStyle;
    std::optional<int> mFitMode;
    std::optional<int> mFittedMaxLines;
    std::optional<float> mFittedMinScale;
    std::optional<bool> mAutoReduce;
    mutable std::optional<CachedLayout> mLayout;
};

}  // namespace Velmara::JuceVelmaraLib
