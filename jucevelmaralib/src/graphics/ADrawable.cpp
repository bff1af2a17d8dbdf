/*
 * Implements a composite drawable that joins two fills, a border and a text into one outline.
 * Values come in through the static attribute table, the setters or InitFromXML, and the outline
 * ones land in optionals; an empty optional lets the getter ask the parent composite and then use
 * a fixed default. The shape methods read those getters, and Draw paints the layers with the
 * shapes they return. Bounds, scale provider, repaint handler and parent are handed on to the
 * layers whenever they change here. The parent should be linked before InitFromXML runs, because
 * some of its decisions depend on inherited values.
 */
#include "jucevelmaralib/src/graphics/ADrawable.h"

#include "declarativecore/TextTranslation.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/graphics/DrawableNumbers.h"

#include <array>
#include <limits>

namespace Velmara::JuceVelmaraLib {
namespace {

using Table = AttributesHolder::AttributeTable;

// Makes the same call, with the same last argument, as InitFromXML does for rounded-corners, so a
// text set through the attribute table is read like one in the XML.
int ParseCorners(const std::string& text, const std::string& owner)
{
    return GetSidesFromAttribute(text, owner, 2);
}

// A real attribute of the text layer's bounds: index 0 to 3 is x, y, width, height. A written
// width or height below 0 becomes 0.
void AddTextBoundsAttribute(Table& table, const std::string& name, int index)
{
    AttributesHolder::AttributeDescriptor descriptor;
    descriptor.kind = AttributeKind::Double;
    descriptor.defaultValue = 0.0;
    // `index` is captured by value because the descriptor outlives this call.
    descriptor.getter = [index](const AttributesHolder& holder) {
        const juce::Rectangle<float> b = HolderAs<ADrawable>(holder).Text().GetBounds();
        const float values[] = {b.getX(), b.getY(), b.getWidth(), b.getHeight()};
        return AttributeValue(values[index]);
    };
    // The layer takes its bounds as a whole, so one written value means reading all four,
    // replacing one and writing them back. With bounds 10, 20, 100, 30, writing -5 to index 2
    // gives 10, 20, 0, 30; the same -5 at index 0 stays -5.
    descriptor.setter = [index](AttributesHolder& holder, const AttributeValue& value) {
        TextDrawable& text = HolderAs<ADrawable>(holder).Text();
        const juce::Rectangle<float> b = text.GetBounds();
        float values[] = {b.getX(), b.getY(), b.getWidth(), b.getHeight()};
        values[index] = index >= 2 ? std::max(value.ToFloat(), 0.0f) : value.ToFloat();
        text.SetRelativeBounds({values[0], values[1], values[2], values[3]});
    };
    table.AddAttribute(name, std::move(descriptor));
}

// An attribute forwarded to the text layer through a getter and a setter taking the layer.
template <typename T>
void AddTextLayerAttribute(Table& table, const std::string& name, AttributeValue defaultValue,
                           std::function<T(const TextDrawable&)> get,
                           std::function<void(TextDrawable&, T)> set)
{
    AttributesHolder::AttributeDescriptor descriptor;
    // The kind must be taken before the next line moves the default value away. It follows the
    // type of the literal a caller passes, so 14.0f and 14 are not interchangeable.
    descriptor.kind = defaultValue.Kind();
    descriptor.defaultValue = std::move(defaultValue);
    descriptor.getter = [get](const AttributesHolder& holder) {
        return AttributeValue(get(HolderAs<ADrawable>(holder).Text()));
    };
    descriptor.setter = [set](AttributesHolder& holder, const AttributeValue& value) {
        TextDrawable& text = HolderAs<ADrawable>(holder).Text();
        if constexpr (std::is_same_v<T, bool>)
            set(text, value.ToBool());
        else if constexpr (std::is_same_v<T, int>)
            set(text, value.ToInt());
        else if constexpr (std::is_same_v<T, float>)
            set(text, value.ToFloat());
        else
            set(text, value.AsString());
    };
    table.AddAttribute(name, std::move(descriptor));
}

}  // namespace

const AttributesHolder::AttributeTable& ADrawable::GetAttributesTable() const
{
    // Built once, on the first call, and shared by all drawables. The accessors therefore capture
    // no object and find their target through the holder they are given.
    static const AttributeTable table = [] {
        AttributeTable built("drawable");
        // These three objects serve to reach the layers' tables, as GetAttributesTable is a member
        // function. The lambdas passed with each import lead from a composite to the matching
        // layer, which is how one fill table can serve both bg- and fg-.
        const FilledDrawable fill;
        const StrokeDrawable stroke;
        const TextDrawable text;
        built
            .ImportTable(
                fill.GetAttributesTable(),
                [](AttributesHolder& h) -> AttributesHolder& { return HolderAs<ADrawable>(h).mBackground; },
                "bg-")
            .ImportTable(
                fill.GetAttributesTable(),
                [](AttributesHolder& h) -> AttributesHolder& { return HolderAs<ADrawable>(h).mForeground; },
                "fg-")
            .ImportTable(
                text.GetAttributesTable(),
                [](AttributesHolder& h) -> AttributesHolder& { return HolderAs<ADrawable>(h).mText; }, "")
            .ImportTable(
                stroke.GetAttributesTable(),
                [](AttributesHolder& h) -> AttributesHolder& { return HolderAs<ADrawable>(h).mBorder; },
                "border-");
        // The title is the drawable's name, which InitFromXML also passes along when it parses
        // sides and gradients.
        AttributeDescriptor title;
        title.kind = AttributeKind::String;
        title.defaultValue = std::string();
        title.flags = NotCopied;
        title.getter = [](const AttributesHolder& h) {
            return AttributeValue(HolderAs<ADrawable>(h).GetName());
        };
        title.setter = [](AttributesHolder& h, const AttributeValue& v) {
            HolderAs<ADrawable>(h).SetName(v.AsString());
        };
        built.AddAttribute("title", std::move(title));
        built.AddBoolAttribute(std::string("border"), &ADrawable::HasBorder, &ADrawable::SetBorder, false)
            .AddIntAttribute(std::string("border-style"), &ADrawable::GetBorderStyle,
                             &ADrawable::SetBorderStyle, AllSides)
            .AddParsedIntAttribute(std::string("rounded-corners"), &ADrawable::GetRoundedCorners,
                                   &ADrawable::SetRoundedCorners, 0, &ParseCorners)
            .AddRealAttribute(std::string("rounded-corners-size"), &ADrawable::GetRoundedCornersSize,
                              &ADrawable::SetRoundedCornersSize, 0.0f)
            .AddRealAttribute(std::string("border-offset"), &ADrawable::GetBorderOffset,
                              &ADrawable::SetBorderOffset, 0.0f);
        // Reading and writing are not symmetric: the setter takes a source text that may be a
        // translation key, while the getter returns the text shown. If a key translates to
        // "Hello", writing the key and reading back gives "Hello".
        AttributeDescriptor shown;
        shown.kind = AttributeKind::String;
        shown.defaultValue = std::string();
        shown.getter = [](const AttributesHolder& h) {
            return AttributeValue(HolderAs<ADrawable>(h).GetText());
        };
        shown.setter = [](AttributesHolder& h, const AttributeValue& v) {
            HolderAs<ADrawable>(h).SetText(v.AsString());
        };
        built.AddAttribute("text", std::move(shown));
        AddTextLayerAttribute<bool>(
            built, "ellipsize", false, [](const TextDrawable& t) { return t.GetEllipsize(); },
            [](TextDrawable& t, bool v) { t.SetEllipsize(v); });
        const char* boundsNames[] = {"text-x", "text-y", "text-w", "text-h"};
        for (int i = 0; i < 4; ++i)
            AddTextBoundsAttribute(built, boundsNames[i], i);
        AttributeDescriptor colour;
        colour.kind = AttributeKind::Colour;
        colour.defaultValue = juce::Colour(0xff000000u);
        colour.getter = [](const AttributesHolder& h) {
            return AttributeValue(HolderAs<ADrawable>(h).Text().GetTextColour());
        };
        // Goes through the virtual SetTextColour instead of straight to the layer, so a subclass
        // that overrides it also sees colours set by attribute. The text and font setters do the
        // same.
        colour.setter = [](AttributesHolder& h, const AttributeValue& v) {
            HolderAs<ADrawable>(h).SetTextColour(v.AsColour());
        };
        built.AddAttribute("text-color", std::move(colour));
        // Starts from a copy of the descriptor that came with the text table, so its kind, default
        // and flags stay, and replaces just the two accessors with ones that take the composite.
        // This needs the text import above to have run.
        AttributeDescriptor justify = built.GetAttribute("text-justify");
        justify.getter = [](const AttributesHolder& h) {
            return AttributeValue(HolderAs<ADrawable>(h).Text().GetJustification());
        };
        justify.setter = [](AttributesHolder& h, const AttributeValue& v) {
            HolderAs<ADrawable>(h).Text().SetJustification(v.ToInt());
        };
        built.AddAttribute("text-justify", std::move(justify));
        built.AddBoolAttribute(std::string("text-display"), &ADrawable::GetTextDisplay,
                               &ADrawable::SetTextDisplay, true);
        AddTextLayerAttribute<int>(
            built, "fitted-max-lines", 1000, [](const TextDrawable& t) { return t.GetFittedMaxLines(); },
            [](TextDrawable& t, int v) { t.SetFittedMaxLines(v); });
        AddTextLayerAttribute<float>(
            built, "fitted-horizontal-squeeze", 0.0f,
            [](const TextDrawable& t) { return t.GetFittedMinHorizontalScale(); },
            [](TextDrawable& t, float v) { t.SetFittedMinHorizontalScale(v); });
        AddTextLayerAttribute<float>(
            built, "fontsize", 14.0f, [](const TextDrawable& t) { return t.GetFontSize(); },
            [](TextDrawable& t, float v) { t.SetFontSize(v); });
        AttributeDescriptor font;
        font.kind = AttributeKind::String;
        font.defaultValue = juce::Font::getDefaultSansSerifFontName().toStdString();
        font.getter = [](const AttributesHolder& h) {
            return AttributeValue(
                AFont::GetInstance()->GetFontAlias(HolderAs<ADrawable>(h).Text().GetFont()));
        };
        font.setter = [](AttributesHolder& h, const AttributeValue& v) {
            // False keeps the current text size, which has its own attribute, fontsize.
            HolderAs<ADrawable>(h).SetFont(AFont::GetInstance()->GetFont(v.AsString()), false);
        };
        built.AddAttribute("font", std::move(font));
        AddTextLayerAttribute<bool>(
            built, "underline", false, [](const TextDrawable& t) { return t.GetUnderline(); },
            [](TextDrawable& t, bool v) { t.SetUnderline(v); });
        // Reads as true for CaseUpper alone. Writing false sets CaseAsWritten, whatever the mode
        // was before.
        AddTextLayerAttribute<bool>(
            built, "uppercase", false, [](const TextDrawable& t) { return t.GetCaseMode() == CaseUpper; },
            [](TextDrawable& t, bool v) { t.SetCaseMode(v ? CaseUpper : CaseAsWritten); });
        return built;
    }();
    return table;
}

// Used to pass a change on to all layers. The order has no meaning for painting, which Draw fixes
// itself: there the text comes before the border. A new layer has to be added here, in SetParent
// and in Draw.
std::array<IDrawable*, 4> ADrawable::Layers()
{
    return {&mBackground, &mBorder, &mText, &mForeground};
}

void ADrawable::SetAbsoluteBounds(juce::Rectangle<float> bounds)
{
    IDrawable::SetAbsoluteBounds(bounds);
    // The layers get what GetBounds reports after the base class has taken the new value, so this
    // must follow the base call.
    const juce::Rectangle<float> own = GetBounds();
    for (IDrawable* layer : Layers())
        layer->SetAbsoluteBounds(own);
}

void ADrawable::SetRelativeBounds(juce::Rectangle<float> bounds)
{
    IDrawable::SetRelativeBounds(bounds);
    for (IDrawable* layer : Layers())
        layer->SetAbsoluteBounds(bounds);
}

void ADrawable::SetParent(IDrawable* parent)
{
    IDrawable::SetParent(parent);
    // The cast gives null for a null parent and also for one that is not a composite. In both
    // cases the layers are unlinked, so they do not go on inheriting from the layers of a former
    // parent.
    auto* composite = dynamic_cast<ADrawable*>(parent);
    mBackground.SetParent(composite ? &composite->mBackground : nullptr);
    mBorder.SetParent(composite ? &composite->mBorder : nullptr);
    mText.SetParent(composite ? &composite->mText : nullptr);
    mForeground.SetParent(composite ? &composite->mForeground : nullptr);
}

void ADrawable::SetScaleProvider(const IScaleProvider* provider)
{
    IDrawable::SetScaleProvider(provider);
    // Layers can be reached and changed directly through Background(), Border(), Text() and
    // Foreground(), so each needs its own link to the provider.
    for (IDrawable* layer : Layers())
        layer->SetScaleProvider(provider);
}

void ADrawable::SetRepaintHandler(RepaintHandler* handler)
{
    IDrawable::SetRepaintHandler(handler);
    for (IDrawable* layer : Layers())
        layer->SetRepaintHandler(handler);
}

// The lambda asks the parent through its own getter, so the search climbs from parent to parent.
// Lengths such as this and the border offset use the scaled helpers for both reading and writing,
// while flags and side masks use the plain ones; a getter and its setter must stay in the same
// pair.
float ADrawable::GetRoundedCornersSize() const
{
    return InheritedScaled<ADrawable>(
        mRoundedCornersSize, [](const ADrawable& p) { return p.GetRoundedCornersSize(); }, 0.0f);
}

void ADrawable::SetRoundedCornersSize(float size)
{
    SetOwnScaled(mRoundedCornersSize, size);
}

int ADrawable::GetRoundedCorners() const
{
    return Inherited<ADrawable>(
        mRoundedCorners, [](const ADrawable& p) { return p.GetRoundedCorners(); }, 0);
}

void ADrawable::SetRoundedCorners(int corners)
{
    SetOwn(mRoundedCorners, corners);
}

// An unset border differs from one set to false. Under a parent with a border, a child that was
// not set has one too, while SetBorder(false) on the child ends the search there.
bool ADrawable::HasBorder() const
{
    return Inherited<ADrawable>(
        mHasBorder, [](const ADrawable& p) { return p.HasBorder(); }, false);
}

void ADrawable::SetBorder(bool border)
{
    SetOwn(mHasBorder, border);
}

// Defaults to true, so text shows unless this drawable or a parent it inherits from turns it off.
bool ADrawable::GetTextDisplay() const
{
    return Inherited<ADrawable>(
        mTextDisplay, [](const ADrawable& p) { return p.GetTextDisplay(); }, true);
}

void ADrawable::SetTextDisplay(bool display)
{
    SetOwn(mTextDisplay, display);
}

float ADrawable::GetBorderOffset() const
{
    return InheritedScaled<ADrawable>(
        mBorderOffset, [](const ADrawable& p) { return p.GetBorderOffset(); }, 0.0f);
}

void ADrawable::SetBorderOffset(float offset)
{
    SetOwnScaled(mBorderOffset, offset);
}

int ADrawable::GetBorderStyle() const
{
    return Inherited<ADrawable>(
        mBorderStyle, [](const ADrawable& p) { return p.GetBorderStyle(); }, int(AllSides));
}

void ADrawable::SetBorderStyle(int sides)
{
    SetOwn(mBorderStyle, sides);
}

const std::string& ADrawable::GetText() const
{
    return mText.GetText();
}

void ADrawable::SetText(std::string_view text)
{
    // Compared with the source text, not the shown one, since the two differ once a key has been
    // translated. Passing the same key again returns here and keeps the text already shown.
    if (text == mText.GetSourceText())
        return;
    mText.SetSourceText(std::string(text));
    mText.SetText(TranslateIfKey(std::string(text)));
}

void ADrawable::SetTextColour(juce::Colour colour)
{
    mText.SetTextColour(colour);
}

void ADrawable::SetFont(const juce::Font& font, bool setSize)
{
    mText.SetFontBase(font);
    if (setSize)
        mText.SetFontSize(font.getHeightInPoints());
}

float ADrawable::BorderThickness() const
{
    const float thickness = mBorder.GetThickness();
    // A thickness of 0.05 becomes 0.1, while 0 stays 0 and so still means no border. A negative
    // value passes unchanged and is rejected by IsBorderVisible.
    return thickness > 0.0f && thickness < 0.1f ? 0.1f : thickness;
}

bool ADrawable::IsBorderVisible() const
{
    if (!HasBorder() || GetBorderStyle() == 0 || BorderThickness() <= 0.0f)
        return false;
    const bool colourShows = mBorder.GetColour().getAlpha() != 0;
    if (!mBorder.GetUseGradient())
        return colourShows;
    // With a gradient, one stop that is not fully transparent is enough to make the border
    // visible.
    const auto& stops = mBorder.GetGradient().stops;
    for (const Gradient::ColourStop& stop : stops)
        if (stop.colour.getAlpha() != 0)
            return true;
    // Reached when no stop shows. A gradient with a single transparent stop then depends on the
    // plain colour; one with no stops, or with two or more transparent ones, counts as invisible.
    return stops.size() == 1 && colourShows;
}

// The thickness is handed over just when the border can be seen. A border of thickness 4 with a
// fully transparent colour therefore reaches MakeFillShape as no thickness at all, the same as a
// border switched off.
DrawableShape ADrawable::GetShapePath(std::optional<juce::Rectangle<float>> bounds) const
{
    return MakeFillShape(bounds.value_or(GetBounds()), GetRoundedCornersSize(), GetRoundedCorners(),
                         GetBorderOffset(),
                         IsBorderVisible() ? std::optional(BorderThickness()) : std::nullopt);
}

// Does not ask whether the border is visible; that is left to the caller. It uses the same corner
// getters as GetShapePath, so the fill and the border agree on the rounding.
DrawableShape ADrawable::GetBorderPath(std::optional<juce::Rectangle<float>> bounds,
                                       std::optional<float> thickness) const
{
    return MakeBorderShape(bounds.value_or(GetBounds()), thickness.value_or(BorderThickness()),
                           GetRoundedCornersSize(), GetRoundedCorners(), GetBorderStyle());
}

// GetInnerShape builds on this virtual method, so an override changes the inner shape too. Draw
// calls GetShapePath directly and is not affected by it.
DrawableShape ADrawable::GetBackgroundShape() const
{
    return GetShapePath(GetBounds());
}

DrawableShape ADrawable::GetInnerShape() const
{
    DrawableShape shape = GetBackgroundShape();
    const float t = BorderThickness();
    // Tests the flag and the thickness, not IsBorderVisible, so a fully transparent border still
    // takes its room from the inner shape.
    if (!HasBorder() || t == 0.0f)
        return shape;
    if (shape.kind == DrawableShape::PathShape) {
        // An empty path has a width or height of 0, so the divisors below are held at 1 or more.
        const juce::Rectangle<float> area = shape.path.getBounds();
        shape.path.applyTransform(juce::AffineTransform::scale(1 - 2 * t / std::max(area.getWidth(), 1.0f),
                                                               1 - 2 * t / std::max(area.getHeight(), 1.0f))
                                      .translated(t, t));
        // The stored bounds have to follow the path that was just changed.
        shape.bounds = shape.path.getBounds();
        return shape;
    }
    const juce::Rectangle<float> b = shape.bounds;
    // With thickness 2, a 100 by 50 rectangle becomes 96 by 46, moved by 2 on both axes. A width
    // of 3 would give -1 and is held at 0.
    shape.bounds = {b.getX() + t, b.getY() + t, std::max(b.getWidth() - 2 * t, 0.0f),
                    std::max(b.getHeight() - 2 * t, 0.0f)};
    return shape;
}

void ADrawable::Draw(juce::Graphics& g)
{
    mBackground.Fill(g, GetShapePath());
    DrawText(g);
    DrawBorder(g);
    // Uses the same default shape as the background, so it covers the same area, now on top of the
    // text and the border.
    mForeground.Fill(g, GetShapePath());
}

void ADrawable::DrawText(juce::Graphics& g)
{
    if (!GetTextDisplay() || mText.IsInvisible())
        return;
    const juce::Rectangle<float> bounds = GetBounds();
    // At the origin there is nothing to shift, so the graphics state need not be saved.
    if (bounds.getPosition().isOrigin()) {
        mText.Draw(g);
        return;
    }
    // Restores the transform when the method returns. Without it the border and the foreground,
    // painted after the text, would be shifted as well: by 10 and 5 for bounds that start at 10,
    // 5.
    const juce::Graphics::ScopedSaveState saved(g);
    g.addTransform(juce::AffineTransform::translation(bounds.getX(), bounds.getY()));
    mText.Draw(g);
}

void ADrawable::DrawBorder(juce::Graphics& g) const
{
    if (IsBorderVisible())
        mBorder.Stroke(g, GetBorderPath());
}

void ADrawable::FillShapeWithColour(juce::Graphics& g, juce::Colour colour) const
{
    if (colour.getAlpha() == 0)
        return;
    const DrawableShape shape = GetShapePath();
    g.setColour(colour);
    FillShape(g, shape);
}

void ADrawable::DrawBorderWith(juce::Graphics& g, float thickness, juce::Colour colour,
                               juce::Rectangle<float> area) const
{
    StrokeDrawable stroke;
    // The temporary takes the real border layer as parent, so whatever is not set below can be
    // inherited from it. The const_cast is needed because SetParent takes a pointer to non-const.
    // The caller's visibility settings are not consulted, so this paints even when HasBorder is
    // false.
    stroke.SetParent(const_cast<StrokeDrawable*>(&mBorder));
    stroke.SetColour(colour);
    stroke.SetThickness(thickness);
    // One missing dimension is enough to fall back: an area 0 wide and 20 high gives the
    // drawable's own bounds.
    const juce::Rectangle<float> bounds = area.getWidth() > 0 && area.getHeight() > 0 ? area : GetBounds();
    // The path gets the requested thickness, not the layer's, so outline and stroke match.
    stroke.Stroke(g, GetBorderPath(bounds, thickness));
}

void ADrawable::InitFromXML(const XmlNode* node, const XmlNode* style, BasicShared& context,
                            const std::string& prefix, bool readBounds)
{
    // A layer is initialised just when the node or style has attributes for it; otherwise it is
    // left as it was and can go on inheriting. The layers come first because the border decision
    // further down reads the thickness of mBorder.
    if (HasStyledAttribute(node, style, prefix + "bg-"))
        mBackground.InitFromXML(node, style, context, prefix + "bg-", false);
    if (HasStyledAttribute(node, style, prefix + "border-"))
        mBorder.InitFromXML(node, style, context, prefix + "border-", false);
    // Unlike the others, the text layer gets the bare prefix and reads its own bounds.
    if (HasStyledAttribute(node, style, prefix + "text"))
        mText.InitFromXML(node, style, context, prefix, true);
    if (HasStyledAttribute(node, style, prefix + "fg-"))
        mForeground.InitFromXML(node, style, context, prefix + "fg-", false);
    const ConstantTable& numbers = context.numericConstants;
    const std::string corners =
        XMLUtils::GetAttributeString(context, prefix + "rounded-corners", node, style, "");
    if (!corners.empty())
        mRoundedCorners = GetSidesFromAttribute(corners, GetName(), 2);
    // Assigned even if the attribute is missing, so a second call clears a size set by an earlier
    // one. Corners and border style change just when their attribute is given.
    mRoundedCornersSize = ReadBoundedFloat(node, style, context, prefix, "rounded-corners-size");
    // A size alone is enough: rounded-corners-size="6" with no corners chosen rounds all of them.
    // The getter is asked, so corners chosen by a parent are kept.
    if (mRoundedCornersSize && *mRoundedCornersSize > 0 && GetRoundedCorners() == 0)
        mRoundedCorners = AllSides;
    mBorderOffset = ReadBoundedFloat(node, style, context, prefix, "border-offset");
    const std::string sides = XMLUtils::GetAttributeString(context, prefix + "border-style", node, style, "");
    if (!sides.empty())
        mBorderStyle = GetSidesFromAttribute(sides, GetName(), 3);
    mHasBorder = GetStyledPrefixedOptionalBoolAttribute(prefix, "border", node, style, numbers);
    // A border layer with a thickness switches the border on by itself. An attribute that says
    // false has already filled mHasBorder and wins, and when a parent supplies the border the
    // value stays unset, so it goes on following that parent.
    if (!mHasBorder && BorderThickness() > 0.0f && !HasBorder())
        mHasBorder = true;
    mTextDisplay = GetStyledPrefixedOptionalBoolAttribute(prefix, "text-display", node, style, numbers);
    if (readBounds)
        InitBoundsFromXML(node, style, context, prefix);
    // The unprefixed names belong to the plain drawable; a call with a prefix must not apply them
    // a second time.
    if (prefix.empty())
        ReadUnprefixedTextNames(node, style, context);
}

void ADrawable::ReadUnprefixedTextNames(const XmlNode* node, const XmlNode* style, BasicShared& context)
{
    const ConstantTable& numbers = context.numericConstants;
    // Gradient attributes without a prefix go to the background. They are read after the bg- ones,
    // so they replace a gradient set there.
    if (Gradient::HasAttributes(node, style, "")) {
        Gradient gradient;
        Gradient::ReadAttributes(gradient, node, style, context, GetName(), "");
        mBackground.SetGradient(gradient);
    }
    const std::string font = XMLUtils::GetAttributeString(context, "font", node, style, "");
    if (!font.empty())
        mText.SetFontBase(AFont::GetInstance()->GetFont(font));
    if (const auto size = ReadBoundedFloat(node, style, context, "", "fontsize"))
        mText.SetFontSize(*size);
    if (const auto ellipsize = GetStyledOptionalBoolAttribute(node, "ellipsize", style, numbers))
        mText.SetEllipsize(*ellipsize);
    // The fit mode was read with the text layer in InitFromXML, so this must run after it. In
    // other modes the two fitted- attributes are ignored.
    if (mText.GetFitMode() == TextDrawable::Fitted) {
        const double maxInt = std::numeric_limits<int>::max();
        if (const auto lines = GetStyledNumberAttribute(node, "fitted-max-lines", style, numbers))
            mText.SetFittedMaxLines(static_cast<int>(std::min(*lines, maxInt)));
        if (const auto squeeze = ReadBoundedFloat(node, style, context, "", "fitted-horizontal-squeeze"))
            mText.SetFittedMinHorizontalScale(*squeeze);
    }
    // Underline and uppercase are read as numbers, where nonzero means on. A written 0 still sets
    // the value, which differs from leaving the attribute out.
    if (const auto underline = GetStyledNumberAttribute(node, "underline", style, numbers))
        mText.SetUnderline(*underline != 0);
    if (const auto upper = GetStyledNumberAttribute(node, "uppercase", style, numbers))
        mText.SetCaseMode(*upper != 0 ? CaseUpper : CaseAsWritten);
    if (const auto spacing = ReadBoundedFloat(node, style, context, "", "text-spacing"))
        mText.SetCharSpacing(*spacing);
}

}  // namespace Velmara::JuceVelmaraLib
