/*
 * Works out where a popup goes relative to a named reference component. ReadReferenceAttributes
 * turns XML attributes into an alignment code, paddings or an explicit x and y, where -1 stands
 * for a coordinate that was not given. InitRefPosition then uses the explicit position or has
 * ComputePlace derive one, checks that the popup fits in its parent, and stores the result. During
 * this x and y are pixels in the parent's coordinates; at the end they become fractions of its
 * size. When the reference or the parent is missing, the placing methods return without changing x
 * and y.
 */
#include "jucevelmaralib/src/windows/ReferencePosition.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlAccess.h"

#include <climits>
#include <cmath>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kReadOrigin = "jucevelmaralib/src/DeclarativeUI/ReferencePosition";
constexpr const char* kInitOrigin = "Velmara::JuceVelmaraLib::ReferencePosition::InitRefPosition";

// The attribute under its new name, else under its older one (which logs the replacement).
class AttributeLookup {
public:
    // Keeps references and a pointer to its arguments, so it must not outlive them.
    AttributeLookup(const XmlNode& node, const XmlNode* style, const std::string& componentName)
        : mNode(node), mStyle(style), mComponent(componentName)
    {}

    // A null newName marks an attribute with no direct successor; the lookup then goes straight to
    // the old name, and the warning points to alignment and padding instead. Returns null when
    // neither name is present.
    const XmlAttribute* Find(const char* newName, const char* oldName) const
    {
        if (newName)
            if (const XmlAttribute* found = FindStyledAttribute(mStyle, &mNode, newName))
                return found;
        const XmlAttribute* old = FindStyledAttribute(mStyle, &mNode, oldName);
        if (old)
            LOG_WARNING("gui", "Old xml parameter used for component ", mComponent, ": replace ", oldName,
                        " by ", newName ? newName : "alignment and padding.");
        return old;
    }

private:
    const XmlNode& mNode;
    const XmlNode* mStyle;
    const std::string& mComponent;
};

[[noreturn]] void ThrowBadAlignment(const std::string& text)
{
    throw CException("bad alignment syntax for reference position: \"" + text + "\"", kReadOrigin, __LINE__);
}

// One two-character part: a side letter and its modifier ('O' outside, anything else inside).
std::int32_t SidePart(char side, char modifier)
{
    // The letter is the direction in which the popup extends. Outside, it starts at the
    // reference's near edge: "TO" puts it above. Inside, it starts at the opposite edge: 'T' with
    // another modifier aligns the bottoms and extends upwards, and 'L' aligns the right edges and
    // extends to the left.
    const bool outside = modifier == 'O';
    switch (side) {
        case 'T':
            return outside ? ReferencePosition::kAbove : ReferencePosition::kBottomOnBottom;
        case 'B':
            return outside ? ReferencePosition::kBelow : ReferencePosition::kTopOnTop;
        case 'L':
            return outside ? ReferencePosition::kLeftOf : ReferencePosition::kRightOnRight;
        case 'R':
            return outside ? ReferencePosition::kRightOf : ReferencePosition::kLeftOnLeft;
        default:
            ThrowBadAlignment(std::string{side, modifier});
    }
}

std::string Decimal(float value)
{
    return std::to_string(value);
}

}  // namespace

// Accepts "0" for no alignment, or up to two parts, one per axis, where a single 'C' leaves its
// axis centred. "TOC" gives kAbove alone, "CRO" gives kRightOf alone, and "TORO" gives both
// combined. A centred axis adds no bits, so "C" yields 0.
std::int32_t ReferencePosition::ParseReferenceAlignment(const std::string& text)
{
    if (text == "0")
        return kNoAlignment;
    // Besides refusing these texts, this guarantees that text[1] exists when the first part is
    // read below.
    if (text.empty() || (text.size() == 1 && text != "C"))
        ThrowBadAlignment(text);
    std::size_t at = 0;
    std::int32_t code = 0;
    if (text[0] == 'C') {
        at = 1;
    } else {
        code = SidePart(text[0], text[1]);
        at = 2;
    }
    if (at == text.size() || text[at] == 'C')
        return code;
    // A second part needs exactly two characters, so "TOR" is refused here.
    if (text.size() - at != 2)
        ThrowBadAlignment(text);
    return code | SidePart(text[at], text[at + 1]);
}

// The order matters: the explicit coordinates are read before the alignment so that the conflict
// check can see them, and an alignment attribute replaces paddings set by the older relative
// attributes.
void ReferencePosition::ReadReferenceAttributes(const XmlNode& node, const XmlNode* style,
                                                const std::string& componentName, BasicShared& shared)
{
    const AttributeLookup lookup(node, style, componentName);
    const auto evaluate = [&](const XmlAttribute& attribute) {
        return DeclarativeUI::EvaluateExpression(&shared.numericConstants, ValueOf(attribute));
    };
    if (const XmlAttribute* relative = lookup.Find(nullptr, "custom-comp-x-rel")) {
        // Rounds to the nearest whole number, halves away from zero: 2.5 becomes 3 and -2.5
        // becomes -3.
        paddingX = static_cast<std::int32_t>(std::lround(evaluate(*relative)));
        alignment = 0;
    }
    if (const XmlAttribute* given = lookup.Find("rf-x", "custom-comp-x"))
        x = static_cast<float>(evaluate(*given));
    if (const XmlAttribute* relative = lookup.Find(nullptr, "custom-comp-y-rel")) {
        paddingY = static_cast<std::int32_t>(std::lround(evaluate(*relative)));
        alignment = 0;
    }
    if (const XmlAttribute* given = lookup.Find("rf-y", "custom-comp-y"))
        y = static_cast<float>(evaluate(*given));
    if (const XmlAttribute* placement = lookup.Find("rf-alignment", "custom-comp-placement")) {
        alignment = ParseReferenceAlignment(shared.ResolveConstants(ValueOf(*placement)));
        // An alignment computes both coordinates, so an explicit one would be lost; the
        // combination is refused instead. The text "0" passes, as it asks for no alignment.
        if (alignment != kNoAlignment && (x != -1.0f || y != -1.0f))
            throw CException(componentName + " : rf-alignment is not compatible with rf-{x|y}[-rel]",
                             kReadOrigin, __LINE__);
        int padding = 0;
        if (const XmlAttribute* given = lookup.Find("rf-padding-alignment", "padding-around-comp")) {
            const double value = evaluate(*given);
            // Checked before the cast, because converting a double too large for an int is
            // undefined.
            if (value > INT_MAX)
                throw CException("attribute rf-padding-alignment too big: " + std::to_string(value) +
                                     " (max " + std::to_string(INT_MAX) + ")",
                                 kReadOrigin, __LINE__);
            padding = static_cast<int>(value);
        }
        // Runs even when no padding attribute is given, so an alignment without one resets both
        // paddings to 0.
        paddingX = padding;
        paddingY = padding;
    }
    if (const XmlAttribute* change = lookup.Find("rf-change-comp-pos", "change-comp-pos"))
        changeComponentPosition = ParseBoolValue(ValueOf(*change), shared.numericConstants, NameOf(*change));
}

// Null when the name isn't registered; callers take that as nothing to place.
juce::Component* ReferencePosition::CurrentReference() const
{
    const auto found = references.find(referenceName);
    return found == references.end() ? nullptr : found->second;
}

void ReferencePosition::ComputeAlignedPosition(DeclarativeUI::SmartComponent& popup)
{
    juce::Component* reference = CurrentReference();
    juce::Component* parent = popup.getParentComponent();
    if (!reference || !parent)
        return;
    // The reference may sit elsewhere in the component tree, so its bounds are converted to the
    // coordinates of the popup's parent, in which x and y are expressed.
    const juce::Rectangle<int> r = parent->getLocalArea(reference, reference->getLocalBounds());
    const float scale = popup.GetScaleFactor();
    // Paddings are stored unscaled and follow the popup's current scale factor.
    const float padX = scale * static_cast<float>(paddingX);
    const float padY = scale * static_cast<float>(paddingY);
    const float w = static_cast<float>(popup.getWidth());
    const float h = static_cast<float>(popup.getHeight());
    // The low three bits hold the vertical choice and the next three the horizontal one, so each
    // axis is decided separately. Positive padding shifts the popup against the direction it
    // extends in. Above a reference whose top is 100, a popup 40 high with a scaled padding of 10
    // gets y = 70 and overlaps the reference by 10.
    switch (alignment & 0x07) {
        case kAbove:
            y = r.getY() - h + padY;
            break;
        case kBottomOnBottom:
            y = r.getBottom() - h + padY;
            break;
        case kBelow:
            y = r.getBottom() - padY;
            break;
        case kTopOnTop:
            y = r.getY() - padY;
            break;
        default:
            // No vertical bits means centred, without padding. The integer halves keep it on a
            // whole pixel: a reference at 100 with height 25 and a popup of 10 give 100 + 12 - 5 =
            // 107.
            y = static_cast<float>(r.getY() + r.getHeight() / 2 - popup.getHeight() / 2);
            break;
    }
    switch (alignment & 0x38) {
        case kLeftOf:
            x = r.getX() - w + padX;
            break;
        case kRightOnRight:
            x = r.getRight() - w + padX;
            break;
        case kLeftOnLeft:
            x = r.getX() - padX;
            break;
        case kRightOf:
            x = r.getRight() - padX;
            break;
        default:
            x = static_cast<float>(r.getX() + r.getWidth() / 2 - popup.getWidth() / 2);
            break;
    }
    // The upper limit is applied last and wins. If the popup is larger than the parent, that limit
    // is negative: height 120 in a parent of 100 ends at y = -20, which InitRefPosition then
    // rejects.
    const auto clamp = [](float& value, float highest) {
        if (value < 0.0f)
            value = 0.0f;
        if (value > highest)
            value = highest;
    };
    clamp(y, static_cast<float>(parent->getHeight()) - h);
    clamp(x, static_cast<float>(parent->getWidth()) - w);
}

void ReferencePosition::ComputePlace(DeclarativeUI::SmartComponent& popup)
{
    if (alignment != kNoAlignment) {
        ComputeAlignedPosition(popup);
        return;
    }
    juce::Component* reference = CurrentReference();
    juce::Component* parent = popup.getParentComponent();
    if (!reference || !parent)
        return;
    const juce::Rectangle<int> r = parent->getLocalArea(reference, reference->getLocalBounds());
    // Without an alignment the popup goes directly above the reference with left edges level.
    // Nothing is clamped here, so a reference at y = 10 and a popup 40 high give -30, which
    // InitRefPosition reports as an error.
    x = static_cast<float>(r.getX());
    y = static_cast<float>(r.getY() - popup.getHeight());
}

void ReferencePosition::InitRefPosition(DeclarativeUI::SmartComponent& popup)
{
    juce::Component* reference = CurrentReference();
    juce::Component* parent = popup.getParentComponent();
    if (!reference || !parent)
        return;
    // One given coordinate is enough to count as explicit, but the other then stays at -1 and
    // fails the checks below, so both are needed.
    if (alignment == kNoAlignment && (x != -1.0f || y != -1.0f))
        explicitPosition = true;
    else
        ComputePlace(popup);
    const int width = popup.getWidth();
    const int height = popup.getHeight();
    const int parentWidth = parent->getWidth();
    const int parentHeight = parent->getHeight();
    // These checks cover explicit and computed positions alike and need pixels, so they come
    // before the division. Touching the parent's far edge is allowed.
    if (x < 0.0f)
        throw CException("Component not well positionned - x:" + Decimal(x), kInitOrigin, __LINE__);
    if (static_cast<float>(width) + x > static_cast<float>(parentWidth))
        throw CException("Component too large - x:" + Decimal(x) + " w:" + std::to_string(width) +
                             " pw:" + std::to_string(parentWidth) + " for component " + referenceName,
                         kInitOrigin, __LINE__);
    if (y < 0.0f)
        throw CException("Component not well positionned - y:" + Decimal(y), kInitOrigin, __LINE__);
    if (static_cast<float>(height) + y > static_cast<float>(parentHeight))
        throw CException("Component too high - y:" + Decimal(y) + " h:" + std::to_string(height) +
                             " ph:" + std::to_string(parentHeight) + " for component " + referenceName,
                         kInitOrigin, __LINE__);
    // From here on x and y are fractions of the parent's size, independent of its pixels: 250 in a
    // parent 1000 wide becomes 0.25.
    x /= static_cast<float>(parentWidth);
    y /= static_cast<float>(parentHeight);
}

}  // namespace Velmara::JuceVelmaraLib
