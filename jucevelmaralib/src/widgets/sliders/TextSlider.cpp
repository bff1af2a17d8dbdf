// TextSlider: construction, reading, the value text and the attribute table.

#include "jucevelmaralib/src/widgets/sliders/TextSlider.h"

#include "jucevelmaralib/src/widgets/sliders/SliderCursor.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/AFont.h"

#include "basictools/stlutils/stlutils.h"

#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <algorithm>
#include <cfloat>
#include <charconv>
#include <climits>

namespace Velmara::JuceVelmaraLib {

namespace {

// Passed with __LINE__ to the XML helpers, so that a reading error names the place in the code
// that raised it.
constexpr const char* kTextSliderOrigin = "widgets/sliders/TextSlider";

// Fixed notation with '.' as the decimal point, whatever the locale; a value that rounds to zero
// has no sign ("0.0", not "-0.0").
std::string FixedText(float value, int decimals)
{
    // The clamp below keeps the longest result inside this buffer: a float has at most 39 digits
    // before the point, so with a sign, the point and 40 decimals the text takes 81 characters.
    char text[128];
    const auto written = std::to_chars(text, text + sizeof text, static_cast<double>(value),
                                       std::chars_format::fixed, std::clamp(decimals, 0, 40));
    if (written.ec != std::errc())
        return {};
    std::string fixed(text, written.ptr);
    // The search starts after the minus sign and looks for anything but zeros and the point. With
    // one decimal, -0.04 gives "-0.0" and loses its sign, while -0.06 gives "-0.1" and keeps it.
    if (fixed.front() == '-' && fixed.find_first_not_of("0.", 1) == std::string::npos)
        fixed.erase(0, 1);
    return fixed;
}

}  // namespace

// The code point lies in Unicode's private use area, so the glyph depends on the font that draws
// it. ReadArrows pairs this default with the default font "Velmara.ttf".
std::string TextSlider::DefaultArrowIcon()
{
    return juce::String::charToString(static_cast<juce::juce_wchar>(0xEA4A)).toStdString();
}

// Keys are matched exactly, including case: "Hertz" is found, "hertz" is not. The map is built on
// the first call and shared by all sliders.
const std::unordered_map<std::string, std::string>& TextSlider::ShortUnits()
{
    static const std::unordered_map<std::string, std::string> units{
        {"semitones", "st"}, {"cents", "ct"}, {"Hertz", "Hz"}};
    return units;
}

TextSlider::TextSlider(const std::string& title, const ISliderAttribute& settings,
                       DeclarativeUI::IParameterControllerGenerator* generator,
                       const std::vector<int>& paramIds)
    : ISlider(title, settings, generator, paramIds)
{
    // The flags are read, changed and written back, so that the flags other than the popup one
    // keep their values.
    TooltipFlags tooltip = GetTooltipFlags();
    tooltip.popup = false;
    SetTooltipFlags(tooltip);
    mTextEditor.addListener(this);
    // addChildComponent adds the editor without making it visible, so the value text is not
    // covered until editing starts.
    addChildComponent(mTextEditor);
}

TextSlider::~TextSlider()
{
    // The desktop keeps a plain pointer to the watcher, which is a member of this object. It has
    // to be removed before the member goes away, or the next press would call a destroyed
    // listener. Removing a listener that is not registered does nothing.
    juce::Desktop::getInstance().removeGlobalMouseListener(&mPressWatcher);
    mTextEditor.removeListener(this);
}

// Reading.

void TextSlider::ReadXml(const XmlNode* node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const ConstantTable& constants = shared.numericConstants;
    // The default passed in decides what an absent attribute does. Where the member itself is
    // passed, a second read keeps the earlier value; where a constant is passed, as for
    // "display-tooltip" or "rounded-span", the second read resets it.
    const auto readBool = [&](const char* name, bool defaultValue) {
        return GetStyledBoolAttribute(node, style, name, defaultValue, constants);
    };
    if (const auto mapping = GetStyledOptionalBoolAttribute(node, "display-mapping", style, constants))
        mDisplayMapping = *mapping;
    // Unit and precision adaptation are read for mapped values only. "unit" is in turn read only
    // when "display-unit" is present, whether that is true or false; otherwise mUnit keeps its
    // value.
    if (mDisplayMapping) {
        if (const auto unit = GetStyledOptionalBoolAttribute(node, "display-unit", style, constants)) {
            mDisplayUnit = *unit;
            mUnit = XMLUtils::GetAttributeString(shared, "unit", node, style, mUnit);
        }
        if (const auto adapt = GetStyledOptionalBoolAttribute(node, "adapt-precision", style, constants))
            mAdaptPrecision = *adapt;
    }
    mDisplayParamText = readBool("display-param-text", mDisplayParamText);
    mDisplayTooltip = readBool("display-tooltip", false);
    mUseShortenedUnit = readBool("use-shortened-unit", mUseShortenedUnit);
    mPrecisionDisplayed =
        XMLUtils::GetBoundedIntAttribute(node, style, "precision-displayed", 3, INT_MAX, constants);
    ReadTextsForValues(node, style, constants);
    mSpanHeight =
        XMLUtils::GetBoundedFloatAttribute(node, style, "span-height", mSpanHeight, FLT_MAX, constants);
    mRoundedSpan = readBool("rounded-span", false);
    mBipolarSpanEqualThickness = readBool("bipolar-span-equal-thickness", false);
    mValueMarker = readBool("value-marker", false);
    mFuzzyMarkerSpan = readBool("fuzzy-marker-span", mFuzzyMarkerSpan);
    mKbdEditable = readBool("kbd-editable", mKbdEditable);
    // Without "display-arrows" the arrow members are left as they are, and "arrows-color" is not
    // asked for.
    if (readBool("display-arrows", false))
        ReadArrows(node, style, shared);
    mTextPrefix = XMLUtils::GetAttributeString(shared, "text-prefix", node, style, mTextPrefix);
    mShowTextEditorOnClick = readBool("show-text-editor-on-click", false);
}

void TextSlider::ReadTextsForValues(const XmlNode* node, const XmlNode* style, const ConstantTable& constants)
{
    constexpr std::string_view kName = "text-for-value";
    // The attribute may be repeated on one element, once for each value; the loop walks on through
    // the attributes of the same name.
    for (const XmlAttribute* attribute = FindStyledAttribute(style, node, kName); attribute != nullptr;
         attribute = attribute->next_attribute(kName.data(), kName.size())) {
        const std::string text(ValueOf(*attribute));
        // The first semicolon separates, so the text may contain further ones: "0.5;a;b" stores
        // "a;b" under 0.5.
        const std::size_t separator = text.find(';');
        if (separator == std::string::npos)
            ThrowXmlError(std::string(kName) + " attribute malformed in " + GetName() +
                              ". Should be 'value_in_float;text'.",
                          kTextSliderOrigin, __LINE__);
        // The part before the semicolon is an expression that may use the numeric constants. The
        // key is narrowed to float because ComposeValueText looks it up with the controller's
        // normalised value, which is a float. For a repeated key, the later text replaces the
        // earlier one.
        const auto key =
            static_cast<float>(DeclarativeUI::EvaluateExpression(&constants, text.substr(0, separator)));
        mTextForValue[key] = text.substr(separator + 1);
    }
}

void TextSlider::ReadArrows(const XmlNode* node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    XMLUtils::GetAttributeRequired(kTextSliderOrigin, __LINE__,
                                   FindStyledAttribute(style, node, "arrows-color"), "arrows-color",
                                   GetName());
    const juce::Colour colour =
        AColour::ReadColourAttribute(node, "arrows-color", style, mArrowsColour, shared);
    const juce::Colour hover =
        AColour::ReadColourAttribute(node, "arrows-hover-color", style, juce::Colour(kNoColour), shared);
    // The hover colour needs a repaint when the mouse enters or leaves, which the component does
    // not do by default. kNoColour stands for an absent attribute here.
    if (hover.getARGB() != kNoColour)
        setRepaintsOnMouseActivity(true);
    std::string icon = XMLUtils::GetAttributeString(shared, "arrow-icon", node, style, DefaultArrowIcon());
    const float size = XMLUtils::GetBoundedFloatAttribute(node, style, "arrows-size", -1.0f, FLT_MAX,
                                                          shared.numericConstants);
    const std::string fontName =
        XMLUtils::GetAttributeString(shared, "arrows-font", node, style, "Velmara.ttf");
    juce::Font font = AFont::GetInstance()->GetFont(fontName);
    // The members are set after all the arrow attributes have been read. mDisplayArrows and
    // mArrowsSize must be set before the call below, which returns early without the first and
    // computes the width from the second.
    mDisplayArrows = true;
    mArrowsColour = colour;
    mArrowsHoverColour = hover;
    mArrowIcon = std::move(icon);
    mArrowsSize = size;
    mArrowsFont = font;
    FitTextBoundsToArrows();
}

void TextSlider::ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                                     DeclarativeUI::SShared& shared)
{
    ISlider::ReadExtraAttributes(element, style, shared);
    ADrawable& hover = HoverDrawable();
    // A hover look whose text colour already differs from the normal one has been styled by other
    // means, and that colour wins over "text-color-hover".
    if (hover.Text().GetTextColour() != Text().GetTextColour())
        return;
    const juce::Colour colour =
        AColour::ReadColourAttribute(&element, "text-color-hover", style, juce::Colour(kNoColour), shared);
    if (colour.getARGB() == kNoColour)
        return;
    hover.SetTextColour(colour);
    setRepaintsOnMouseActivity(true);
}

// After the children are loaded.

void TextSlider::UpdateAfterChildrenLoading()
{
    RegisterSlot<void(int)>("DisplayMapping", [this](int v) {
        // The text is rebuilt directly, because the value itself has not changed and
        // UpdateViewFromModel would return early on an equal value.
        mDisplayMapping = v > 0;
        UpdateValueText(GetPaintedParameterId());
    });
    RegisterSlot<void(const std::string&)>("SetArrowsColor", [this](const std::string& text) {
        mArrowsColour = AColour::HexToColourOrTransparent(text);
        repaint();
    });
    ApplyValueDragCursor(*this);
    SetEditing(false);
    mTextEditor.setInputRestrictions(kEditorMaxLength, kEditorCharacters);
    const juce::Colour textColour = Text().GetTextColour();
    // The editor lies over the slider, so its background and shadow are transparent and the
    // slider's own background shows through.
    mTextEditor.setColour(juce::TextEditor::backgroundColourId, juce::Colour(kNoColour));
    mTextEditor.setColour(juce::TextEditor::shadowColourId, juce::Colour(kNoColour));
    for (const int id : {static_cast<int>(juce::TextEditor::textColourId),
                         static_cast<int>(juce::TextEditor::highlightColourId),
                         static_cast<int>(juce::TextEditor::outlineColourId),
                         static_cast<int>(juce::CaretComponent::caretColourId)})
        mTextEditor.setColour(id, textColour);
    // Selected text takes the background colour because the selection behind it is filled with the
    // text colour; with the same colour for both it would be unreadable.
    mTextEditor.setColour(juce::TextEditor::highlightedTextColourId, Background().GetColour());
    const juce::Justification justification(JustificationOfValueText());
    if (mTextEditor.getJustificationType() != justification)
        mTextEditor.setJustification(justification);
    mTextEditor.applyFontToAllText(Text().GetFont());
    CheckItemsNumeric();
    // The value text is limited to the upper half, which leaves the lower half to the marker's
    // text. A height of 41 gives (41 + 1) * 0.5 = 21.
    if (mValueMarker) {
        const juce::Rectangle<float> bounds = Text().GetBounds();
        Text().SetRelativeBounds(
            bounds.withHeight(std::max(0.0f, static_cast<float>(getHeight() + 1) * 0.5f)));
    }
    // Repeated here because the fit depends on the component's current size. Repeating is
    // harmless: the new width comes from the component's width and the left edge of the text, not
    // from the previous text width.
    FitTextBoundsToArrows();
}

float TextSlider::ArrowSize() const
{
    // A negative size means that "arrows-size" was not given; the arrow then takes the full
    // height. A given size is scaled, the height is not.
    return mArrowsSize < 0.0f ? static_cast<float>(getHeight()) : GetScaleFactor() * mArrowsSize;
}

void TextSlider::FitTextBoundsToArrows()
{
    if (!mDisplayArrows)
        return;
    const juce::Rectangle<float> bounds = Text().GetBounds();
    // Half the arrow size, cut to whole pixels, is kept free at the right edge. For a slider 100
    // wide and 21 high with no size given and text starting at 5, the width is 100 - 10 - 5 = 85.
    // A negative result becomes 0 below.
    const float width = static_cast<float>(getWidth()) - std::trunc(ArrowSize() * 0.5f) - bounds.getX();
    Text().SetRelativeBounds(bounds.withWidth(std::max(0.0f, width)));
}

void TextSlider::enablementChanged()
{
    ApplyValueDragCursor(*this);
    SmartComponent::enablementChanged();
}

int TextSlider::JustificationOfValueText() const
{
    return Text().GetJustification();
}

// The value text.

std::string TextSlider::CurrentUnit()
{
    // A unit set on the slider takes precedence over the one of the painted parameter's
    // controller.
    return mUnit.empty() ? GetParamController(GetPaintedParameterId())->GetUnit() : mUnit;
}

void TextSlider::UpdateViewFromModel(std::uint32_t paramId)
{
    // Taken before the base class update, so that the comparison below is against the value from
    // before this call.
    const float old = mLastPaintedValue;
    ISlider::UpdateViewFromModel(paramId);
    const int id = static_cast<int>(paramId);
    if (id != GetPaintedParameterId())
        return;
    // An unchanged value needs no new text, except while the text is still empty, so that the
    // first update always fills it.
    if (GetDisplayedValue(id) == old && !GetText().empty())
        return;
    UpdateValueText(id);
}

// Builds the text from one of two sources: the parameter description in tooltip mode, or
// ComposeValueText with the prefix. The description is used without the prefix. Both go through
// SetText, which shortens the unit.
void TextSlider::UpdateValueText(int paramId)
{
    if (mDisplayTooltip) {
        // Cleared first, so that no entry from an earlier call can match the controller.
        mParamDescriptions.clear();
        DescribeParameterWithValue(mParamDescriptions);
        const IParameterController* controller = GetParamController(paramId);
        const auto entry = std::find_if(mParamDescriptions.begin(), mParamDescriptions.end(),
                                        [&](const auto& d) { return d.controller == controller; });
        // Without a description for this controller, the text shown so far stays.
        if (entry != mParamDescriptions.end())
            SetText(entry->valueText);
    } else {
        SetText(mTextPrefix + ComposeValueText(paramId));
    }
    repaint();
}

// Picks the first source that applies: the plain number when mapping is off, a text given for the
// value, the controller's own text, the item name, then the mapped number. The first two return at
// once and never get a unit. A mapped value of 440 with one decimal and the unit "Hertz" gives
// "440.0 Hertz", which SetText can turn into "440.0 Hz".
std::string TextSlider::ComposeValueText(int paramId)
{
    if (!mDisplayMapping)
        return FixedText(GetDisplayedValue(paramId), mPrecisionDisplayed);
    IParameterController* controller = GetParamController(paramId);
    const float w = controller->GetNormalizedValue();
    // The lookup needs an exactly equal float; there is no tolerance and no nearest match.
    if (const auto text = mTextForValue.find(w); text != mTextForValue.end())
        return text->second;
    std::string t;
    const auto& items = controller->GetItemList();
    if (mDisplayParamText) {
        t = controller->ValueToText(w);
    } else if (controller->GetNbItems() > 0 && !items.empty()) {
        // A negative index counts as the first item, and an index past the end of the list gives
        // an empty name instead of reading outside it.
        const auto index = static_cast<std::size_t>(std::max(controller->GetDiscreteIndex(), 0));
        t = index < items.size() ? items[index] : std::string();
    } else {
        t = FixedText(GetMappedValue(paramId), mPrecisionDisplayed);
    }
    if (mDisplayUnit) {
        if (const std::string unit = CurrentUnit(); !unit.empty())
            t += " " + unit;
    }
    return t;
}

void TextSlider::SetText(std::string_view text)
{
    // Shortening applies only where the text can contain a unit. With mapping off, the text is a
    // bare number and stays as it is.
    const bool unitShown = mDisplayTooltip || (mDisplayMapping && (mDisplayParamText || mDisplayUnit));
    if (mUseShortenedUnit && unitShown) {
        const std::string unit = CurrentUnit();
        // An empty unit has no entry in the table, so the replacement below never runs with an
        // empty search text. It covers the whole text, including the prefix.
        if (const auto shortUnit = ShortUnits().find(unit); shortUnit != ShortUnits().end()) {
            SmartComponent::SetText(stlutils::replace_all_copy(std::string(text), unit, shortUnit->second));
            return;
        }
    }
    SmartComponent::SetText(text);
}

void TextSlider::SetParamIdxToPaint(int index)
{
    mParamIdxToPaint = index;
    const int id = GetParamIdFromIdx(index);
    UpdateViewFromModel(static_cast<std::uint32_t>(id));
    // The numeric flag and the order describe the painted parameter's item list, so they have to
    // be worked out again when another parameter is painted.
    CheckItemsNumeric();
    UpdateViewFromModel(static_cast<std::uint32_t>(id));
}

// Numeric items.

namespace {

// Checks the characters only, against the same set the editor accepts. An item such as "1e3" or
// "10 Hz" therefore makes the list count as names.
bool IsNumberText(const std::string& text)
{
    return text.find_first_not_of(TextSlider::kEditorCharacters) == std::string::npos;
}

float NumberOf(const std::string& text)
{
    return static_cast<float>(juce::String(text).getDoubleValue());
}

}  // namespace

// Finds out whether the item names are numbers and in which order, for TypedValue. It must run
// again whenever the painted parameter changes.
void TextSlider::CheckItemsNumeric()
{
    mItemOrder = kUnordered;
    IParameterController* controller = GetParamController(GetPaintedParameterId());
    const auto& names = controller->GetItemList();
    const auto count = static_cast<std::size_t>(std::max(controller->GetNbItems(), 0));
    if (count == 0 || names.empty()) {
        mItemsNumeric = false;
        return;
    }
    mItemsNumeric = IsNumberText(names.front());
    bool increasing = true;
    bool decreasing = true;
    float previous = NumberOf(names.front());
    // Names beyond the controller's item count are ignored. One name that is not a number settles
    // the result for the whole list.
    for (std::size_t i = 1; i < names.size() && i < count; ++i) {
        mItemsNumeric = mItemsNumeric && IsNumberText(names[i]);
        if (!mItemsNumeric)
            continue;
        const float v = NumberOf(names[i]);
        // The comparisons are strict, so equal neighbours rule out both orders: "1", "1", "2" is
        // unordered, while "10", "5", "1" is decreasing.
        increasing = increasing && previous < v;
        decreasing = decreasing && v < previous;
        previous = v;
    }
    // The order has a meaning only while mItemsNumeric is true. For a list of names the flags may
    // never have been cleared, and the result can still be kIncreasing.
    if (names.size() > 1)
        mItemOrder = increasing ? kIncreasing : decreasing ? kDecreasing : kUnordered;
    else
        mItemOrder = kIncreasing;
}

std::optional<float> TextSlider::TypedValue(float typed)
{
    IParameterController* controller = GetParamController(GetPaintedParameterId());
    const int count = controller->GetNbItems();
    // A parameter without items is continuous, so the typed number is a value of the mapped range.
    if (count <= 0)
        return mMappedRange.ToNormalised(typed);
    int index = 0;
    if (mItemsNumeric) {
        const auto& names = controller->GetItemList();
        const auto matches = [&](const std::string& name) {
            const float v = NumberOf(name);
            // In an ordered list the first item at or past the typed number is taken. Typing 3 for
            // 1, 2, 4, 8 finds 4 at index 2, which gives 2 / 3 = 0.667; for 8, 4, 2, 1 it finds 2,
            // also at index 2. An unordered list needs an equal item.
            return mItemOrder == kIncreasing   ? v >= typed
                   : mItemOrder == kDecreasing ? v <= typed
                                               : v == typed;
        };
        const auto found = std::find_if(names.begin(), names.end(), matches);
        // For an ordered list, no match means that the number lies past the end, and the last item
        // is taken. In an unordered list there is no nearest item, so nothing is returned.
        if (found == names.end() && mItemOrder == kUnordered)
            return std::nullopt;
        index = found == names.end() ? static_cast<int>(names.size()) - 1
                                     : static_cast<int>(found - names.begin());
    } else {
        // For item names that are not numbers, the typed number is a zero-based index: the
        // fraction is dropped, so 2.9 gives 2, and negative numbers give 0.
        index = std::max(0, static_cast<int>(typed));
    }
    // A single item would divide by zero, so it maps to 0.
    return count - 1 == 0 ? 0.0f : static_cast<float>(index) / static_cast<float>(count - 1);
}

// The attribute table.

const AttributesHolder::AttributeTable& TextSlider::GetAttributesTable() const
{
    // Built once, on the first call, and shared by all text sliders. The captured pointer serves
    // only to fetch the base class table while building; the entries must reach their slider
    // through member pointers or the holder passed in, never through this capture.
    static const AttributeTable table = [this] {
        AttributeTable built(ISlider::GetAttributesTable(), std::string(kViewName));
        // The last argument is the attribute's default. These values equal the members' initial
        // values in the class, and the two should be changed together.
        built.AddBoolMember("display-mapping", &TextSlider::mDisplayMapping, true)
            .AddBoolMember("display-unit", &TextSlider::mDisplayUnit, false)
            .AddIntMemberAttribute("precision-displayed", &TextSlider::mPrecisionDisplayed, 3)
            .AddBoolMember("adapt-precision", &TextSlider::mAdaptPrecision, false)
            .AddRealMember("span-height", &TextSlider::mSpanHeight, 0.2f)
            .AddBoolMember("rounded-span", &TextSlider::mRoundedSpan, false)
            .AddBoolMember("value-marker", &TextSlider::mValueMarker, false);
        AttributeDescriptor unit;
        // The kind is taken from a sample string value, so that it agrees with what the getter
        // returns.
        unit.kind = AttributeValue(std::string()).Kind();
        unit.defaultValue = std::string();
        unit.getter = [](const AttributesHolder& holder) {
            return AttributeValue(dynamic_cast<const TextSlider&>(holder).mUnit);
        };
        unit.setter = [](AttributesHolder& holder, const AttributeValue& value) {
            dynamic_cast<TextSlider&>(holder).mUnit = value.AsString();
        };
        built.AddAttribute("unit", std::move(unit));
        return built;
    }();
    return table;
}

}  // namespace Velmara::JuceVelmaraLib
