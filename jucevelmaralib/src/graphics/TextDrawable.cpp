/*
 * Draws a line or block of text with its own font, colour, case, rotation, glow and gradient.
 * Values come from XML or setters into optionals; the getters resolve an unset one through the
 * parent text layer and then a fallback. Font and display text are computed from those getters on
 * request, so the stored parts stay as they were given. Draw works in a saved graphics state:
 * transforms first, then the fill, then the laid out glyphs. The attribute table exposes the same
 * getters and setters by name.
 */
#include "jucevelmaralib/src/graphics/TextDrawable.h"

#include "basictools/core/CException.h"
#include "declarativecore/TextTranslation.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/graphics/DrawableNumbers.h"
#include "jucevelmaralib/src/graphics/PaintSettings.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kXmlOrigin = "Velmara::JuceVelmaraLib::TextDrawable::InitFromXML";
// Pi / 180: a text-rotate of 90 in the XML is stored as about 1.5708.
constexpr float kDegreesToRadians = 0.017453294f;

// A bool attribute that reads "the mode is `mode`" and writes the mode (or 0 for false).
void AddModeFlag(AttributesHolder::AttributeTable& table, const std::string& name,
                 int (TextDrawable::*get)() const, void (TextDrawable::*set)(int), int mode)
{
    // Several flags can stand for one mode field, so they exclude each other: while the mode is
    // Fitted, text-fitted reads true and text-multiline false, and setting text-multiline to true
    // replaces Fitted.
    AttributesHolder::AttributeDescriptor descriptor;
    descriptor.kind = AttributeKind::Bool;
    descriptor.defaultValue = false;
    descriptor.getter = [get, mode](const AttributesHolder& holder) {
        return AttributeValue((HolderAs<TextDrawable>(holder).*get)() == mode);
    };
    descriptor.setter = [set, mode](AttributesHolder& holder, const AttributeValue& value) {
        (HolderAs<TextDrawable>(holder).*set)(value.ToBool() ? mode : 0);
    };
    table.AddAttribute(name, std::move(descriptor));
}

std::string FontAliasOf(const TextDrawable& text)
{
    // Asks for the alias of the base font, before size, spacing and underline are applied; those
    // have attributes of their own.
    return AFont::GetInstance()->GetFontAlias(text.GetFontBase());
}

}  // namespace

const AttributesHolder::AttributeTable& TextDrawable::GetAttributesTable() const
{
    // Built once, on the first call, and shared by all text layers. The entries go through the
    // inheriting getters, so reading an attribute that is unset here gives the parent's value.
    static const AttributeTable table = [] {
        AttributeTable built("text-drawable");
        built.AddStringRefAttribute(std::string("text"), &TextDrawable::GetText, &TextDrawable::SetText, "")
            .AddBoolAttribute(std::string("text-ellipsize"), &TextDrawable::GetEllipsize,
                              &TextDrawable::SetEllipsize, false);
        // The attribute is a name but the field is a juce::Font, so this descriptor is written by
        // hand: the getter turns the font into its alias, the setter looks the font up by name.
        AttributeDescriptor font;
        font.kind = AttributeKind::String;
        font.defaultValue = std::string(juce::Font::getDefaultSansSerifFontName().toStdString());
        font.getter = [](const AttributesHolder& holder) {
            return AttributeValue(FontAliasOf(HolderAs<TextDrawable>(holder)));
        };
        font.setter = [](AttributesHolder& holder, const AttributeValue& value) {
            HolderAs<TextDrawable>(holder).SetFontBase(AFont::GetInstance()->GetFont(value.AsString()));
        };
        built.AddAttribute("text-font", std::move(font));
        built
            .AddRealAttribute(std::string("text-fontsize"), &TextDrawable::GetFontSize,
                              &TextDrawable::SetFontSize, 14.0f)
            .AddColourAttribute(std::string("text-color"), &TextDrawable::GetTextColour,
                                &TextDrawable::SetTextColour, juce::Colour(0x00ffffffu))
            .AddParsedIntAttribute(std::string("text-justify"), &TextDrawable::GetJustification,
                                   &TextDrawable::SetJustification, 36, &GetJustificationFromAttribute)
            .AddRealAttribute(std::string("text-rotate"), &TextDrawable::GetRotation,
                              &TextDrawable::SetRotation, 0.0f)
            .AddIntAttribute(std::string("text-rotate-style"), &TextDrawable::GetRotationStyle,
                             &TextDrawable::SetRotationStyle, 0);
        // text-multiline and text-fitted are two views of the one fit mode, as the three case
        // flags further down are of the case mode.
        AddModeFlag(built, "text-multiline", &TextDrawable::GetFitMode, &TextDrawable::SetFitMode, MultiLine);
        AddModeFlag(built, "text-fitted", &TextDrawable::GetFitMode, &TextDrawable::SetFitMode, Fitted);
        built
            .AddIntAttribute(std::string("text-fitted-max-lines"), &TextDrawable::GetFittedMaxLines,
                             &TextDrawable::SetFittedMaxLines, 1000)
            .AddRealAttribute(std::string("text-fitted-max-amount"),
                              &TextDrawable::GetFittedMinHorizontalScale,
                              &TextDrawable::SetFittedMinHorizontalScale, 0.0f)
            .AddBoolAttribute(std::string("text-auto-reduce-fontsize"), &TextDrawable::GetAutoReduceFontSize,
                              &TextDrawable::SetAutoReduceFontSize, false);
        AddModeFlag(built, "text-uppercase", &TextDrawable::GetCaseMode, &TextDrawable::SetCaseMode,
                    CaseUpper);
        AddModeFlag(built, "text-lowercase", &TextDrawable::GetCaseMode, &TextDrawable::SetCaseMode,
                    CaseLower);
        AddModeFlag(built, "text-titlecase", &TextDrawable::GetCaseMode, &TextDrawable::SetCaseMode,
                    CaseTitle);
        built
            .AddRealAttribute(std::string("text-char-spacing"), &TextDrawable::GetCharSpacing,
                              &TextDrawable::SetCharSpacing, 0.0f)
            .AddBoolAttribute(std::string("text-glow"), &TextDrawable::GetGlow, &TextDrawable::SetGlow, false)
            .AddBoolAttribute(std::string("text-underline"), &TextDrawable::GetUnderline,
                              &TextDrawable::SetUnderline, false)
            .AddBoolAttribute(std::string("text-flip-horizontally"), &TextDrawable::GetFlipHorizontally,
                              &TextDrawable::SetFlipHorizontally, false)
            .AddBoolAttribute(std::string("text-gradient"), &TextDrawable::GetUseGradient,
                              &TextDrawable::SetUseGradient, false);
        // These names are added without a prefix, so the table has gradient-size and its siblings
        // beside text-gradient, the switch that turns them on.
        AddGradientAttributes<TextDrawable>(built);
        return built;
    }();
    return table;
}

// Returns a reference into this layer or an ancestor, valid until that layer's text changes. An
// own empty text counts as set and hides the parent's.
const std::string& TextDrawable::GetText() const
{
    // Static because the result is a reference: a local string would be gone when the caller reads
    // it.
    static const std::string empty;
    if (mText)
        return *mText;
    if (const auto* parent = dynamic_cast<const TextDrawable*>(GetParent()))
        return parent->GetText();
    return empty;
}

void TextDrawable::SetText(std::string_view text)
{
    SetOwn(mText, std::string(text));
}

// Defines one getter and setter pair: the getter gives the own value, else what the same getter of
// the parent text layer gives, else the fallback. Type(fallback) makes the conversion explicit,
// which lets a plain number stand for a juce::Colour.
#define VELMARA_TEXT_ACCESSORS(Type, Getter, Setter, member, fallback)                                       \
    Type TextDrawable::Getter() const                                                                        \
    {                                                                                                        \
        return Inherited<TextDrawable>(                                                                      \
            member, [](const TextDrawable& parent) { return parent.Getter(); }, Type(fallback));             \
    }                                                                                                        \
    void TextDrawable::Setter(Type value)                                                                    \
    {                                                                                                        \
        SetOwn(member, value);                                                                               \
    }

VELMARA_TEXT_ACCESSORS(bool, GetEllipsize, SetEllipsize, mEllipsize, false)
VELMARA_TEXT_ACCESSORS(bool, GetUnderline, SetUnderline, mUnderline, false)
VELMARA_TEXT_ACCESSORS(bool, GetFlipHorizontally, SetFlipHorizontally, mFlipHorizontally, false)
VELMARA_TEXT_ACCESSORS(float, GetCharSpacing, SetCharSpacing, mCharSpacing, 0.0f)
VELMARA_TEXT_ACCESSORS(juce::Colour, GetTextColour, SetTextColour, mTextColour, 0x00000000u)
VELMARA_TEXT_ACCESSORS(bool, GetGlow, SetGlow, mGlow, false)
VELMARA_TEXT_ACCESSORS(bool, GetUseGradient, SetUseGradient, mUseGradient, false)
VELMARA_TEXT_ACCESSORS(int, GetJustification, SetJustification, mJustification, 36)
VELMARA_TEXT_ACCESSORS(int, GetCaseMode, SetCaseMode, mCaseMode, CaseAsWritten)
VELMARA_TEXT_ACCESSORS(float, GetRotation, SetRotation, mRotation, 0.0f)
VELMARA_TEXT_ACCESSORS(int, GetRotationStyle, SetRotationStyle, mRotationStyle, 0)
VELMARA_TEXT_ACCESSORS(int, GetFitMode, SetFitMode, mFitMode, OneLine)
VELMARA_TEXT_ACCESSORS(int, GetFittedMaxLines, SetFittedMaxLines, mFittedMaxLines, 1000)
VELMARA_TEXT_ACCESSORS(float, GetFittedMinHorizontalScale, SetFittedMinHorizontalScale, mFittedMinScale, 0.0f)
VELMARA_TEXT_ACCESSORS(bool, GetAutoReduceFontSize, SetAutoReduceFontSize, mAutoReduce, false)

#undef VELMARA_TEXT_ACCESSORS

juce::Font TextDrawable::GetFontBase() const
{
    return Inherited<TextDrawable>(
        mFont, [](const TextDrawable& parent) { return parent.GetFontBase(); }, juce::Font(14.0f));
}

void TextDrawable::SetFontBase(const juce::Font& font)
{
    SetOwn(mFont, font);
}

float TextDrawable::GetFontSize() const
{
    // Kept apart from the macro pairs because the size goes through the scaled helpers, while
    // those values are stored and read as they are.
    return InheritedScaled<TextDrawable>(
        mFontSize, [](const TextDrawable& parent) { return parent.GetFontSize(); }, 14.0f);
}

void TextDrawable::SetFontSize(float size)
{
    SetOwnScaled(mFontSize, size);
}

const Gradient& TextDrawable::GetGradient() const
{
    // Written out because it returns a reference to a stored gradient, here or in an ancestor,
    // down to the shared empty one.
    if (mGradient)
        return *mGradient;
    if (const auto* parent = dynamic_cast<const TextDrawable*>(GetParent()))
        return parent->GetGradient();
    return Gradient::GetEmpty();
}

Gradient& TextDrawable::EditGradient()
{
    // The copy is made while mGradient is still unset, so GetGradient answers with the inherited
    // or empty gradient. From then on this layer no longer follows its parent's gradient.
    if (!mGradient)
        mGradient = GetGradient();
    return *mGradient;
}

juce::Font TextDrawable::GetFont() const
{
    // The size replaces whatever height the base font has: a base of 14 with a font size of 20
    // gives 20 points.
    juce::Font font = GetFontBase().withPointHeight(GetFontSize());
    // The spacing is a proportion of the font height: 0.1 at a height of 20 adds 2 after each
    // character.
    if (const float spacing = GetCharSpacing(); spacing != 0.0f)
        font.setExtraKerningFactor(spacing);
    // The flag can add an underline but not remove one: false leaves the base font's own style
    // alone.
    if (GetUnderline())
        font.setUnderline(true);
    return font;
}

std::string TextDrawable::GetDisplayText() const
{
    // Converted on each call and not stored, so going back to CaseAsWritten brings the original
    // letters back.
    return ConvertCase(GetText(), GetCaseMode());
}

bool TextDrawable::IsInvisible() const
{
    // The alpha of the text colour counts with a gradient as well: fully transparent text is not
    // drawn even when text-gradient is on.
    return GetText().empty() || GetFontSize() <= 0.0f || GetTextColour().getAlpha() == 0;
}

// Reading a second time treats missing attributes in two ways. Text, size, colour, rotation,
// spacing and the values assigned without a test become unset and inherit again; font,
// justification, rotation style, fit mode, case mode, auto-reduce and gradient keep what they had.
// A throw leaves the fields read before it changed.
void TextDrawable::InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                               const std::string& prefix, bool readBounds)
{
    const ConstantTable& numbers = context.numericConstants;
    if (const XmlAttribute* text = FindStyledPrefixedAttribute("text", prefix, node, style)) {
        // Constants are resolved first, so a constant may hold a translation key. mSourceText
        // keeps the text from before the translation, mText what is shown.
        mSourceText = context.ResolveConstants(ValueOf(*text));
        mText = TranslateIfKey(mSourceText);
    } else {
        // Unset, not empty: an empty own text would hide the parent's.
        mText.reset();
        mSourceText.clear();
    }
    mEllipsize = GetStyledPrefixedOptionalBoolAttribute(prefix, "text-ellipsize", node, style, numbers);
    const std::string font = XMLUtils::GetAttributeString(context, prefix + "text-font", node, style, "");
    if (!font.empty())
        mFont = AFont::GetInstance()->GetFont(font);
    mFontSize = ReadBoundedFloat(node, style, context, prefix, "text-fontsize");
    mTextColour = AColour::ReadOptionalPrefixedColourAttribute(node, "text-color", prefix, style, context);
    const std::string justify =
        XMLUtils::GetAttributeString(context, prefix + "text-justify", node, style, "");
    if (!justify.empty())
        mJustification = GetJustificationFromAttribute(justify, "");
    const std::optional<float> degrees = ReadBoundedFloat(node, style, context, prefix, "text-rotate");
    // From here on the angle is in radians, as Draw passes it to AffineTransform::rotation; a
    // missing attribute stays unset so that the parent's angle applies.
    mRotation = degrees ? std::optional(*degrees * kDegreesToRadians) : std::nullopt;
    const std::string rotateStyle =
        XMLUtils::GetAttributeString(context, prefix + "text-rotate-style", node, style, "");
    // Style 1 turns the text about the top left corner of its bounds, 0 about the centre. A
    // missing attribute keeps the style, and any other word throws.
    if (rotateStyle == "left")
        mRotationStyle = 1;
    else if (rotateStyle == "center")
        mRotationStyle = 0;
    else if (!rotateStyle.empty())
        throw CException("[TextDrawable] Invalid rotation type attribute: " + rotateStyle, kXmlOrigin, 841);
    ReadFitMode(node, style, context, prefix);
    const std::optional<double> maxLines =
        GetStyledPrefixedNumberAttribute(prefix, "text-fitted-max-lines", node, style, numbers);
    // The cast cuts off the fraction: 2.9 gives 2 lines.
    mFittedMaxLines = maxLines ? std::optional(static_cast<int>(*maxLines)) : std::nullopt;
    mFittedMinScale = ReadBoundedFloat(node, style, context, prefix, "text-fitted-max-amount");
    if (const auto reduce =
            GetStyledPrefixedOptionalBoolAttribute(prefix, "text-auto-reduce-fontsize", node, style, numbers))
        mAutoReduce = reduce;
    ReadCaseMode(node, style, context, prefix);
    mCharSpacing = ReadBoundedFloat(node, style, context, prefix, "text-char-spacing");
    mGlow = GetStyledPrefixedOptionalBoolAttribute(prefix, "text-glow", node, style, numbers);
    mUnderline = GetStyledPrefixedOptionalBoolAttribute(prefix, "text-underline", node, style, numbers);
    mFlipHorizontally =
        GetStyledPrefixedOptionalBoolAttribute(prefix, "text-flip-horizontally", node, style, numbers);
    mUseGradient = GetStyledPrefixedOptionalBoolAttribute(prefix, "text-gradient", node, style, numbers);
    if (auto gradient = Gradient::FromXML(node, style, context, prefix))
        mGradient = std::move(gradient);
    // The bounds names get "text-" after the prefix: with the prefix "label-" they are looked up
    // under "label-text-".
    if (readBounds)
        InitBoundsFromXML(node, style, context, prefix + "text-");
}

void TextDrawable::ReadFitMode(const XmlNode* node, const XmlNode* style, BasicShared& context,
                               const std::string& prefix)
{
    const ConstantTable& numbers = context.numericConstants;
    const auto multi = GetStyledPrefixedOptionalBoolAttribute(prefix, "text-multiline", node, style, numbers);
    const auto fitted = GetStyledPrefixedOptionalBoolAttribute(prefix, "text-fitted", node, style, numbers);
    // With neither attribute the mode is left alone, so it can still be inherited. A single
    // text-multiline="false" does set it, to OneLine, and that hides a parent's MultiLine.
    if (!multi && !fitted)
        return;
    // Both being present is allowed as long as one is false; two true values throw before mFitMode
    // is touched.
    if (multi.value_or(false) && fitted.value_or(false))
        throw CException("[TextDrawable] Attributes text-multiline and text-fitted are exclusive.",
                         kXmlOrigin, 851);
    mFitMode = multi.value_or(false) ? MultiLine : fitted.value_or(false) ? Fitted : OneLine;
}

void TextDrawable::ReadCaseMode(const XmlNode* node, const XmlNode* style, BasicShared& context,
                                const std::string& prefix)
{
    const ConstantTable& numbers = context.numericConstants;
    const auto upper = GetStyledPrefixedOptionalBoolAttribute(prefix, "text-uppercase", node, style, numbers);
    const auto lower = GetStyledPrefixedOptionalBoolAttribute(prefix, "text-lowercase", node, style, numbers);
    const auto title = GetStyledPrefixedOptionalBoolAttribute(prefix, "text-titlecase", node, style, numbers);
    // As with the fit mode, a lone false is a choice: it sets CaseAsWritten and overrides the
    // parent's case.
    if (!upper && !lower && !title)
        return;
    // Counts the true flags: upper and title true give 2 and throw, upper true with lower false
    // gives 1 and passes.
    const int set = int(upper.value_or(false)) + int(lower.value_or(false)) + int(title.value_or(false));
    if (set > 1)
        throw CException(
            "[TextDrawable] Attributes text-uppercase and text-lowercase and text-titlecase are exclusive.",
            kXmlOrigin, 881);
    mCaseMode = upper.value_or(false)   ? CaseUpper
                : lower.value_or(false) ? CaseLower
                : title.value_or(false) ? CaseTitle
                                        : CaseAsWritten;
}

void TextDrawable::Draw(juce::Graphics& g)
{
    if (IsInvisible())
        return;
    // Restores the transform and the fill on every way out, so neither reaches what is painted
    // next.
    const juce::Graphics::ScopedSaveState saved(g);
    const juce::Rectangle<float> bounds = GetBounds();
    if (const float rotation = GetRotation(); rotation != 0.0f) {
        // For bounds at (10, 20) of size 100 x 40 the pivot is (10, 20) with style 1, else (60,
        // 40).
        const juce::Point<float> pivot = GetRotationStyle() == 1 ? bounds.getTopLeft() : bounds.getCentre();
        g.addTransform(juce::AffineTransform::rotation(rotation, pivot.x, pivot.y));
    }
    // Added after the rotation, so it acts on the glyphs first: the text is mirrored in its
    // unrotated place and then turned.
    if (GetFlipHorizontally())
        g.addTransform(juce::AffineTransform(-1.0f, 0.0f, bounds.getWidth(), 0.0f, 1.0f, 0.0f));
    const juce::GlyphArrangement& glyphs = GetLayout();
    const juce::Colour colour = GetTextColour();
    // The gradient spans the bounds, not the glyphs, so short text shows just part of it. Glow
    // belongs to the plain colour branch and is not drawn with a gradient.
    if (GetUseGradient()) {
        SetGradientFill(g, GetGradient().ToColourGradient(bounds, colour), bounds);
    } else {
        // Drawn before the glyphs to lie beneath them; the text colour is set afterwards, right
        // before the glyphs need it.
        if (GetGlow())
            DrawGlow(g, glyphs, colour, bounds.getHeight());
        g.setColour(colour);
    }
    glyphs.draw(g);
}

void TextDrawable::DrawGlow(juce::Graphics& g, const juce::GlyphArrangement& glyphs, juce::Colour colour,
                            float height)
{
    juce::Path outline;
    // The shadow needs a path, so the glyph outlines are gathered into one.
    glyphs.createPath(outline);
    // A tenth of the text's alpha, rounded: 255 gives 26, while 4 gives 0 and no visible glow.
    const auto alpha = static_cast<juce::uint8>(std::min(std::lround(colour.getAlpha() * 0.1), 255L));
    // Half the height in whole pixels: 31.9 is cut to 31 and gives 15.
    const int radius = static_cast<int>(height) / 2;
    // Without an offset the blur spreads evenly to all sides, a halo instead of a shadow to one
    // side.
    juce::DropShadow(colour.withAlpha(alpha), radius, {0, 0}).drawForPath(g, outline);
}

}  // namespace Velmara::JuceVelmaraLib
