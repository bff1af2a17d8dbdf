// The slider settings: the element reader, the text parsers and the "slider" attribute table.

#include "jucevelmaralib/src/widgets/sliders/ISlider.h"
#include "jucevelmaralib/src/widgets/sliders/MappingAttributes.h"

#include "jucevelmaralib/src/Utils/AttributeValueAs.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include "basictools/math/mapping/MappingFactory.h"

#include <cfloat>
#include <climits>
#include <cstdlib>
#include <sstream>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kOrigin = "widgets/sliders/ISlider";
// A macro rather than a function, so that __LINE__ gives the line where it is used.
#define THROW_SLIDER_ERROR(message) ThrowXmlError((message), kOrigin, __LINE__)

// Being noreturn, it can stand as the last statement of the enum readers, which then need no
// return value for unknown text.
[[noreturn]] void ThrowUnknownText(const std::string& elementName, const std::string& attribute,
                                   const std::string& text)
{
    THROW_SLIDER_ERROR(elementName + ": unknown " + attribute + " : '" + text + "'");
}

// The match is exact and case-sensitive: "ALL" throws. "1" and "0" are accepted as other spellings
// of "all" and "none"; the element reader relies on this by passing "1" as its fallback text.
SnapToPrecision ReadSnapToPrecision(const std::string& text)
{
    if (text == "1" || text == "all")
        return SnapToPrecision::All;
    if (text == "0" || text == "none")
        return SnapToPrecision::None;
    if (text == "main")
        return SnapToPrecision::Main;
    if (text == "features")
        return SnapToPrecision::Features;
    THROW_SLIDER_ERROR("Unknown value for snap-to-precision: " + text);
}

// The flag and the range are set together, so the range in the settings counts as the slider's own
// only when the flag is true. When no mapping is given, both fields stay as they were.
void ReadMapping(const XmlNode* node, const XmlNode* style, ISliderAttribute& out)
{
    if (std::optional<MappingTools::MappedRange> range = ReadMappingAttributes(node, style, "linear")) {
        out.mHasOwnMapping = true;
        out.mMappedRange = *range;
    }
}

// -1 stands for a precision that was not given. One attribute is enough to set the flag: with only
// the fine-tune precision at 3, the result is true, -1 and 3, so code that sees the flag must
// still check each number.
void ReadPrecisions(const XmlNode* node, const XmlNode* style, ISliderAttribute& out)
{
    const XmlAttribute* precision = FindStyledAttribute(style, node, "mapping-precision");
    const XmlAttribute* fine = FindStyledAttribute(style, node, "mapping-precision-finetune");
    out.mMappingPrecision = precision ? std::atoi(std::string(ValueOf(*precision)).c_str()) : -1;
    out.mMappingPrecisionFinetune = fine ? std::atoi(std::string(ValueOf(*fine)).c_str()) : -1;
    out.mHasOwnPrecision = precision || fine;
}

// A table entry bound to a field of the settings; the setter stores a differing value only.
template <typename T, typename Convert>
AttributesHolder::AttributeDescriptor FieldEntry(T ISliderAttribute::*field, AttributeValue defaultValue,
                                                 Convert convert)
{
    AttributesHolder::AttributeDescriptor descriptor;
    // The kind has to be read before the next line moves the value away.
    descriptor.kind = defaultValue.Kind();
    descriptor.defaultValue = std::move(defaultValue);
    // The entry stores only a pointer to the member and gets the slider on each call, so one table
    // serves all sliders. The cast to a reference throws std::bad_cast if the holder is not an
    // ISlider.
    descriptor.getter = [field](const AttributesHolder& holder) {
        const auto& settings = dynamic_cast<const ISlider&>(holder);
        // Enums travel through the table as ints; EnumEntry converts them back in its setter and
        // its parser produces the same form.
        if constexpr (std::is_enum_v<T>)
            return AttributeValue(static_cast<int>(settings.*field));
        else
            return AttributeValue(settings.*field);
    };
    // Only the field changes here; no repaint is requested, so a caller that wants the change to
    // show has to ask for one.
    descriptor.setter = [field, convert](AttributesHolder& holder, const AttributeValue& value) {
        auto& settings = dynamic_cast<ISlider&>(holder);
        const T converted = convert(value);
        // Written with == alone, so a field type needs no != operator.
        if (!(settings.*field == converted))
            settings.*field = converted;
    };
    return descriptor;
}

// T is deduced from both arguments, which must therefore agree exactly. That is why the table
// passes std::string() for a text field and 0.1f for a float one; a string literal or 0.1 would
// not compile.
template <typename T>
AttributesHolder::AttributeDescriptor FieldEntry(T ISliderAttribute::*field, T defaultValue)
{
    return FieldEntry(field, AttributeValue(defaultValue), &AttributeValueAs<T>);
}

// Adds a text parser to the int form of the enum. For example, "middle" for drag-release-pos is
// parsed to DragReleasePos::Middle and stored as its int. Unknown text throws from the parse
// function, with the owner's name in the message.
template <typename E>
AttributesHolder::AttributeDescriptor EnumEntry(E ISliderAttribute::*field, E defaultValue,
                                                E (*parse)(const std::string&, const std::string&))
{
    auto descriptor = FieldEntry(field, AttributeValue(static_cast<int>(defaultValue)),
                                 [](const AttributeValue& value) { return static_cast<E>(value.ToInt()); });
    descriptor.parser = [parse](const std::string& text, const std::string& owner) {
        return AttributeValue(static_cast<int>(parse(text, owner)));
    };
    return descriptor;
}

}  // namespace

// Fills the settings from the element, with its predefined style supplying what the element lacks.
// The node must not be null. Attributes read through the two lambdas keep the value already in out
// when absent, whereas those with a literal fallback, such as "horizontal" or "sensitivity", are
// overwritten even then.
void ISlider::ReadSliderAttributes(const XmlNode* node, DeclarativeUI::SShared& shared, ISliderAttribute& out)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const std::string elementName(NameOf(*node));
    const ConstantTable& constants = shared.numericConstants;
    // The field is both fallback and target, so the defaults of ISliderAttribute remain in force
    // for absent attributes.
    const auto readBool = [&](const char* name, bool& field) {
        field = GetStyledBoolAttribute(node, style, name, field, constants);
    };
    const auto readInt = [&](const char* name, int& field) {
        field = XMLUtils::GetBoundedIntAttribute(node, style, name, field, INT_MAX, constants);
    };

    // The field is an int, so the flag is stored as 1 or 0.
    out.mHorizontal = GetStyledBoolAttribute(node, style, "horizontal", false, constants) ? 1 : 0;
    readBool("reverse", out.mReverse);
    readBool("fine-tune", out.mFineTune);
    readBool("follow-mouse", out.mFollowMouse);
    // Has to be read before the fine sensitivity, whose fallback is a sixteenth of it: 0.004 gives
    // 0.00025, and 0.008 gives 0.0005.
    out.mSensitivity =
        XMLUtils::GetBoundedFloatAttribute(node, style, "sensitivity", 0.004f, FLT_MAX, constants);
    out.mFineSensitivity = XMLUtils::GetBoundedFloatAttribute(node, style, "fine-sensitivity",
                                                              out.mSensitivity * 0.0625f, FLT_MAX, constants);
    readBool("discrete-auto-sensitivity", out.mDiscreteAutoSensitivity);
    readBool("value-wrap", out.mValueWrap);
    readInt("wheel-nb-items-offset", out.mWheelNbItemsOffset);
    readBool("use-wheel", out.mUseWheel);
    readBool("discrete-wheel", out.mDiscreteWheel);
    out.mShowStandardTooltip =
        XMLUtils::GetAttributeString(shared, "show-standard-tooltip", node, style, out.mShowStandardTooltip);
    readBool("unbounded-drag", out.mUnboundedDrag);
    // The fallback is given as text and goes through the same parser, so it has to be one of the
    // texts the parser knows.
    out.mDragReleasePos = ReadDragReleasePos(
        XMLUtils::GetAttributeString(shared, "drag-release-pos", node, style, "click"), elementName);
    out.mDragReleaseNormPos = ReadDragReleaseNormPos(
        XMLUtils::GetAttributeString(shared, "drag-release-norm-pos", node, style, "middle"), elementName);
    readBool("move-in-parent", out.mMoveInParent);
    // Read as a double and narrowed to the float field; 0.1 applies when the attribute is absent.
    out.mDiscreteWheelStepMapped = static_cast<float>(
        GetBoundedNumberAttribute(node, style, "discrete-wheel-step-mapped", constants, 0.1, DBL_MAX));
    ReadMapping(node, style, out);
    ReadPrecisions(node, style, out);
    out.mSnapToPrecision =
        ReadSnapToPrecision(XMLUtils::GetAttributeString(shared, "snap-to-precision", node, style, "1"));
    readInt("automatic-reset-ms", out.mAutomaticResetMs);
    // Any number other than zero switches the animation on, 0.5 included. An absent attribute
    // leaves the field alone.
    if (const std::optional<double> hover =
            GetStyledNumberAttribute(node, "hover-animation", style, constants))
        out.mHoverAnimation = *hover != 0.0;
    readInt("discrete-value-offset", out.mDiscreteValueOffset);
    readBool("slider-tooltip", out.mSliderTooltip);
    // The presence test keeps the optional empty when nothing is given, so an explicit 0 remains
    // different from no custom value.
    if (FindStyledAttribute(style, node, "custom-reset-value"))
        out.mCustomResetValue =
            XMLUtils::GetBoundedFloatAttribute(node, style, "custom-reset-value", 0.0f, FLT_MAX, constants);
    readBool("add-positive-symbol-tooltip", out.mAddPositiveSymbolTooltip);
}

// Used both by the element reader and as the parser of the attribute table, so a text added here
// works in both. The match is exact, and unknown text throws an error naming the element.
DragReleasePos ISlider::ReadDragReleasePos(const std::string& text, const std::string& elementName)
{
    static const std::pair<const char*, DragReleasePos> kTexts[] = {
        {"click", DragReleasePos::Click},
        {"middle", DragReleasePos::Middle},
        {"value", DragReleasePos::Value},
        {"clip-to-bounds", DragReleasePos::ClipToBounds}};
    for (const auto& [name, value] : kTexts)
        if (text == name)
            return value;
    ThrowUnknownText(elementName, "drag-release-pos", text);
}

// Accepts fewer texts than drag-release-pos: "value" and "click" throw here.
DragReleaseNormPos ISlider::ReadDragReleaseNormPos(const std::string& text, const std::string& elementName)
{
    if (text == "clip-to-bounds")
        return DragReleaseNormPos::ClipToBounds;
    if (text == "middle")
        return DragReleaseNormPos::Middle;
    ThrowUnknownText(elementName, "drag-release-norm-pos", text);
}

// Folds the pieces between '+' signs from left to right into one bit mask. "shift+left" gives 0x01
// | 0x10 = 0x11. Pieces are neither trimmed nor lowercased, so "Shift" or " left" throws, and
// empty text gives 0.
int ISlider::ParseMouseModifier(const std::string& text)
{
    // The bits are those of the matching juce::ModifierKeys flags, and "cmd" shares the bit of
    // "ctrl".
    static const std::pair<const char*, int> kPieces[] = {{"left", 0x10}, {"right", 0x20}, {"middle", 0x40},
                                                          {"ctrl", 0x02}, {"cmd", 0x02},   {"shift", 0x01},
                                                          {"alt", 0x04}};
    int mask = 0;
    std::istringstream pieces(text);
    std::string piece;
    while (std::getline(pieces, piece, '+')) {
        // Clears only what came before it; later pieces still count, so "ctrl+any+shift" gives
        // 0x01.
        if (piece == "any") {
            mask = 0;
            continue;
        }
        const auto* found = std::find_if(std::begin(kPieces), std::end(kPieces),
                                         [&](const auto& entry) { return piece == entry.first; });
        if (found == std::end(kPieces))
            THROW_SLIDER_ERROR("unknown mouse modifier '" + piece + "'");
        mask |= found->second;
    }
    return mask;
}

// Empty text selects defaultMask, which differs from "any": that is parsed and gives 0, whatever
// the default.
int ISlider::ReadMouseModifierAttribute(const XmlNode* node, const std::string& attribute,
                                        DeclarativeUI::SShared& shared, int defaultMask)
{
    const std::string text =
        XMLUtils::GetAttributeString(shared, attribute, node, shared.GetPredefinedStyleNode(node), {});
    return text.empty() ? defaultMask : ParseMouseModifier(text);
}

// The table is built once, on the first call, and shared by all sliders. The lambda runs at once
// and uses this only to fetch the base table, so no pointer to the first slider is kept. The
// defaults here repeat those of the element reader, and the two have to be changed together. Some
// settings that the reader handles, such as the sensitivities, get no entry here.
const AttributesHolder::AttributeTable& ISlider::GetAttributesTable() const
{
    static const AttributeTable table = [this] {
        AttributeTable built(SmartComponent::GetAttributesTable(), std::string(kViewName));
        // The default is 0 and not false, because the field is an int and both arguments have to
        // agree on the type.
        built.AddAttribute("horizontal", FieldEntry(&ISliderAttribute::mHorizontal, 0))
            .AddAttribute("reverse", FieldEntry(&ISliderAttribute::mReverse, false))
            .AddAttribute("mapping-precision-finetune",
                          FieldEntry(&ISliderAttribute::mMappingPrecisionFinetune, -1))
            .AddAttribute("fine-tune", FieldEntry(&ISliderAttribute::mFineTune, true))
            .AddAttribute("show-standard-tooltip",
                          FieldEntry(&ISliderAttribute::mShowStandardTooltip, std::string()))
            .AddAttribute("follow-mouse", FieldEntry(&ISliderAttribute::mFollowMouse, false))
            .AddAttribute("unbounded-drag", FieldEntry(&ISliderAttribute::mUnboundedDrag, true))
            .AddAttribute("drag-release-pos", EnumEntry(&ISliderAttribute::mDragReleasePos,
                                                        DragReleasePos::Click, &ReadDragReleasePos))
            .AddAttribute("drag-release-norm-pos",
                          EnumEntry(&ISliderAttribute::mDragReleaseNormPos, DragReleaseNormPos::Middle,
                                    &ReadDragReleaseNormPos))
            .AddAttribute("value-wrap", FieldEntry(&ISliderAttribute::mValueWrap, false))
            .AddAttribute("discrete-value-offset", FieldEntry(&ISliderAttribute::mDiscreteValueOffset, 0))
            .AddAttribute("use-wheel", FieldEntry(&ISliderAttribute::mUseWheel, false))
            .AddAttribute("wheel-nb-items-offset", FieldEntry(&ISliderAttribute::mWheelNbItemsOffset, 1))
            .AddAttribute("discrete-wheel", FieldEntry(&ISliderAttribute::mDiscreteWheel, false))
            .AddAttribute("discrete-wheel-step-mapped",
                          FieldEntry(&ISliderAttribute::mDiscreteWheelStepMapped, 0.1f))
            .AddAttribute("slider-tooltip", FieldEntry(&ISliderAttribute::mSliderTooltip, true));
        return built;
    }();
    return table;
}

}  // namespace Velmara::JuceVelmaraLib
