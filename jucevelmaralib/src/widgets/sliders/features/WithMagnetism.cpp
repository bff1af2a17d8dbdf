/*
 * Gives the slider a drag axis of its own, made of zones that each tie a stretch of the axis to a
 * stretch of values or to one held value. ReadXml builds and sorts the zones, either from explicit
 * zone elements or from a list of magnet values. CombineValue turns a value into an axis position,
 * adds the movement and turns the result back, using drag-start flags that HandleMouseHook keeps.
 * HandleWheel steps between zones, and GetValueText and CollectParameters supply the text of the
 * zone the value is in.
 */
#include "jucevelmaralib/src/widgets/sliders/features/WithMagnetism.h"

#include "basictools/log/CLog.h"
#include "basictools/math/mapping/FormatFloat.h"

#include "declarativecore/ControlNodes.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kMagnetismOrigin = "widgets/sliders/WithMagnetism";

// Opens the bracket before the title, so each literal has to begin with the closing one. The
// caller passes its own line, as __LINE__ in here would name this function.
[[noreturn]] void Fail(const std::string& title, const std::string& literal, int line)
{
    ThrowXmlError("(" + title + literal, kMagnetismOrigin, line);
}

// Accepts null because a node may have no predefined style.
bool HasChild(const XmlNode* node, const char* name)
{
    return node != nullptr && node->first_node(name) != nullptr;
}

std::optional<float> Number(const XmlNode& element, const char* name, const ConstantTable& constants)
{
    // No style is passed: a zone's numbers come from its own element only, and an empty result
    // lets ReadZone try the next attribute.
    const std::optional<double> number = GetStyledNumberAttribute(&element, name, nullptr, constants);
    if (!number)
        return std::nullopt;
    return static_cast<float>(*number);
}

}  // namespace

// Converts from the main parameter's own units: in a linear range of 0 to 200, 50 becomes 0.25.
float WithMagnetism::ToNormalised(float mapped)
{
    ISlider& slider = *GetSlider();
    return slider.GetParamController(slider.GetMainParameterId())->GetMappedRange().ToNormalised(mapped);
}

// The node's magnet-values come first, then the style's unless the node has zones of its own, and
// otherwise the zones of both. Mixing the two kinds in one element is an error.
void WithMagnetism::ReadXml(const XmlNode* node, const std::string& title, DeclarativeUI::SShared& shared,
                            const DeclarativeUI::ParametersAttributes&)
{
    XmlNode* element = const_cast<XmlNode*>(node);
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    const char* exclusive = ") WithMagnetism: <zone> and <magnet-values> are exclusive.";
    if (HasChild(node, "magnet-values")) {
        if (HasChild(node, "zone"))
            Fail(title, exclusive, __LINE__);
        BuildZonesFromMagnetValues(element, title, shared);
    } else if (HasChild(style, "magnet-values") && !HasChild(node, "zone")) {
        if (HasChild(style, "zone"))
            Fail(title, exclusive, __LINE__);
        BuildZonesFromMagnetValues(const_cast<XmlNode*>(style), title, shared);
    } else {
        ReadZones(element, style, title, shared);
    }
    // The lookups return the first match, so this order decides ties: of two zones starting at one
    // position, the shorter comes first. It also lets FindZone treat the zones as rising.
    std::stable_sort(mZones.begin(), mZones.end(), [](const MagnetZone& a, const MagnetZone& b) {
        return a.dragStart != b.dragStart ? a.dragStart < b.dragStart : a.dragEnd < b.dragEnd;
    });
    if (mZones.empty())
        Fail(title, ") WithMagnetism: need at least one <zone>.", __LINE__);
    // The drag and the wheel divide by the axis length and wrap around it.
    if (!(AxisLength() > 0.0f))
        Fail(title, ") WithMagnetism: the zones must span a drag axis longer than 0.", __LINE__);
    const float normalizeDrag = static_cast<float>(GetBoundedNumberAttribute(
        node, style, "normalize-drag", shared.numericConstants, 0.0, std::numeric_limits<float>::max()));
    if (normalizeDrag != 0.0f) {
        // Taken once before the loop, since scaling the zones changes the axis length itself. An
        // axis of 1.25 normalised to 1 gives 0.8, which turns a dead zone of 0.1 into 0.08.
        const float factor = normalizeDrag / AxisLength();
        for (MagnetZone& zone : mZones) {
            zone.dragStart *= factor;
            zone.dragEnd *= factor;
        }
    }
    // A single zone with a text is enough to turn this off.
    GetSlider()->mSliderTooltip =
        std::none_of(mZones.begin(), mZones.end(), [](const MagnetZone& zone) { return !zone.text.empty(); });
}

void WithMagnetism::ReadZones(XmlNode* node, const XmlNode* style, const std::string& title,
                              DeclarativeUI::SShared& shared)
{
    // Carried from zone to zone, and on from the node's zones to the style's, so a zone without a
    // start continues where the one before it ended.
    float previousDragEnd = 0.0f;
    float previousValueEnd = 0.0f;
    DeclarativeUI::ProcessChildNodes(
        *node, shared, "zone",
        [&](XmlNode* zone) {
            mZones.push_back(ReadZone(*zone, title, shared, previousDragEnd, previousValueEnd));
        },
        DeclarativeUI::kNoControlNodeFlags);
    if (style == nullptr)
        return;
    for (XMLUtils::NamedChildIterator zone(style, "zone"); zone.Current() != nullptr; zone.Next())
        mZones.push_back(ReadZone(*zone.Current(), title, shared, previousDragEnd, previousValueEnd));
}

// The first value attribute found wins, in the order val, mapped-val, val-to, mapped-val-to. After
// a zone that ended at drag 0.5 and value 0.5, val-to 0.8 alone covers 0.5 to 0.8 on both, while
// val 0.5 with size 0.1 holds 0.5 from drag 0.5 to 0.6.
MagnetZone WithMagnetism::ReadZone(const XmlNode& element, const std::string& title,
                                   DeclarativeUI::SShared& shared, float& previousDragEnd,
                                   float& previousValueEnd)
{
    const ConstantTable& constants = shared.numericConstants;
    MagnetZone zone;
    if (const auto val = Number(element, "val", constants)) {
        zone.valueStart = zone.valueEnd = *val;
    } else if (const auto mapped = Number(element, "mapped-val", constants)) {
        zone.valueStart = zone.valueEnd = ToNormalised(*mapped);
    } else if (const auto to = Number(element, "val-to", constants)) {
        zone.valueEnd = *to;
        zone.valueStart = Number(element, "val-from", constants).value_or(previousValueEnd);
    } else if (const auto mappedTo = Number(element, "mapped-val-to", constants)) {
        zone.valueEnd = ToNormalised(*mappedTo);
        const auto mappedFrom = Number(element, "mapped-val-from", constants);
        zone.valueStart = mappedFrom ? ToNormalised(*mappedFrom) : previousValueEnd;
    } else {
        // With no value attribute the zone holds the last value, and so needs a size or an end on
        // the axis.
        zone.valueStart = zone.valueEnd = previousValueEnd;
    }
    if (const auto size = Number(element, "size", constants)) {
        zone.dragStart = previousDragEnd;
        zone.dragEnd = zone.dragStart + *size;
    } else if (const auto to = Number(element, "to", constants)) {
        zone.dragEnd = *to;
        zone.dragStart = Number(element, "from", constants).value_or(previousDragEnd);
    } else if (!zone.IsRange()) {
        Fail(title, ") WithMagnetism: zones with val or mapped-val must have a size or from/to attributes",
             __LINE__);
    } else {
        // A range without a size takes as much of the axis as it spans in values. A falling range
        // gets a negative length this way and is refused by the from/to test below.
        zone.dragStart = previousDragEnd;
        zone.dragEnd = zone.dragStart + (zone.valueEnd - zone.valueStart);
    }
    zone.skipAtDragStart = GetStyledBoolAttribute(&element, nullptr, "skip-at-drag-start", false, constants);
    // CombineValue divides by the drag length of a range zone, so a range without any length must
    // not get through.
    if (zone.IsPunctual() && zone.IsRange())
        Fail(title, ") WithMagnetism: punctual zone can't have a val-from and a val-to", __LINE__);
    if (zone.dragStart > zone.dragEnd)
        Fail(title, ") WithMagnetism: zone attribute 'to' must be greater than attribute 'from'.", __LINE__);
    if (zone.IsRange() && zone.skipAtDragStart)
        Fail(title,
             std::string(") WithMagnetism: ") + "skip-at-drag-start" +
                 " is only for zones with a single 'val'.",
             __LINE__);
    if (const XmlAttribute* tooltip = element.first_attribute("tooltip"))
        zone.text = shared.Translate(ValueOf(*tooltip));
    // Updated last, because the defaults above need the ends of the zone before.
    previousDragEnd = zone.dragEnd;
    previousValueEnd = zone.valueEnd;
    return zone;
}

// One element can list several values, which share its dead zone, text and use-tooltip-after
// setting.
void WithMagnetism::ReadMagnetValues(const XmlNode& element, const std::string& title,
                                     DeclarativeUI::SShared& shared, std::vector<MagnetValue>& out)
{
    const ConstantTable& constants = shared.numericConstants;
    MagnetValue magnet;
    magnet.deadZoneSize = static_cast<float>(GetBoundedNumberAttribute(
        &element, nullptr, "dead-zone-size", constants, 0.1, std::numeric_limits<float>::max()));
    magnet.text = GetStyledStringAttribute(&element, "tooltip", nullptr, "");
    magnet.useTextAfter = GetStyledBoolAttribute(&element, nullptr, "use-tooltip-after", false, constants);
    const XmlAttribute* norm = element.first_attribute("norm-values");
    const XmlAttribute* mapped = element.first_attribute("mapped-values");
    // True when both attributes are present or both are absent; exactly one is required.
    if ((norm == nullptr) == (mapped == nullptr))
        Fail(title, ") magnet-values: needs either norm-values or mapped-values attribute.", __LINE__);
    const std::string text = shared.ResolveConstants(ValueOf(norm != nullptr ? *norm : *mapped));
    std::size_t start = 0;
    // For "0.25,0.5" the pieces start at 0 and 5. With no further comma the position becomes the
    // text's length, and the step past it ends the loop. An empty text is still evaluated once.
    while (start <= text.size()) {
        const std::size_t comma = std::min(text.find(',', start), text.size());
        const float number = static_cast<float>(
            DeclarativeUI::EvaluateExpression(&constants, text.substr(start, comma - start)));
        magnet.value = norm != nullptr ? number : ToNormalised(number);
        out.push_back(magnet);
        start = comma + 1;
    }
}

void WithMagnetism::BuildZonesFromMagnetValues(XmlNode* element, const std::string& title,
                                               DeclarativeUI::SShared& shared)
{
    std::vector<MagnetValue> magnets;
    DeclarativeUI::ProcessChildNodes(
        *element, shared, "magnet-values",
        [&](XmlNode* child) { ReadMagnetValues(*child, title, shared, magnets); },
        DeclarativeUI::kNoControlNodeFlags);
    // The loop below builds upwards and would get negative lengths from unsorted values. Being
    // stable, the sort keeps equal values in document order, so the first of them counts.
    std::stable_sort(magnets.begin(), magnets.end(),
                     [](const MagnetValue& a, const MagnetValue& b) { return a.value < b.value; });
    if (!magnets.empty())
        magnets.back().useTextAfter = true;
    float position = 0.0f;
    float previousValue = 0.0f;
    std::string pendingText;
    bool previousUseAfter = false;
    for (const MagnetValue& magnet : magnets) {
        // Skips repeated values, a magnet at 0 (the starting previousValue) and one at 1, as none
        // of them leaves a range to build.
        if (magnet.value == previousValue || magnet.value == 1.0f)
            continue;
        // A range wears the text of the magnet it leads up to, unless the magnet below it claimed
        // the range with use-tooltip-after.
        MagnetZone range{position, position + (magnet.value - previousValue),   previousValue, magnet.value,
                         false,    previousUseAfter ? pendingText : magnet.text};
        position = range.dragEnd;
        mZones.push_back(std::move(range));
        // The fifth field is skipAtDragStart: a drag that begins on a magnet leaves it at once
        // instead of crossing its dead zone.
        mZones.push_back(
            {position, position + magnet.deadZoneSize, magnet.value, magnet.value, true, magnet.text});
        position += magnet.deadZoneSize;
        previousValue = magnet.value;
        previousUseAfter = magnet.useTextAfter;
        if (previousUseAfter)
            pendingText = magnet.text;
    }
    if (previousValue < 1.0f) {
        // A last magnet at 1 gets no dead zone of its own, but its text can still label this
        // closing range.
        const std::string& lastText = magnets.empty() ? pendingText : magnets.back().text;
        mZones.push_back({position, position + (1.0f - previousValue), previousValue, 1.0f, false,
                          previousUseAfter ? pendingText : lastText});
    }
}

// Falls back on the nearest zone, so the result is null only when there are no zones.
const MagnetZone* WithMagnetism::FindZone(float value) const
{
    // A range does not own its upper end. A value of 0.25 therefore finds the magnet that starts
    // there and not the range from 0 to 0.25.
    for (const MagnetZone& zone : mZones)
        if (zone.valueStart == value || (zone.valueStart < value && value < zone.valueEnd))
            return &zone;
    // For values in a gap or past the last zone. Between zones 0 to 0.2 and 0.6 to 1, a value of
    // 0.5 is 0.1 from the upper and 0.3 from the lower, so the upper is taken. A value of 1 ends
    // with the last zone.
    const MagnetZone* lower = nullptr;
    for (const MagnetZone& zone : mZones) {
        if (zone.valueStart < value) {
            lower = &zone;
        } else if (lower == nullptr ||
                   std::abs(zone.valueStart - value) < std::abs(value - lower->valueEnd)) {
            return &zone;
        }
    }
    return lower;
}

// Takes each zone up to, but without, its end, so the shared edge of two zones belongs to the
// later one. Gaps and the far end of the axis give null.
const MagnetZone* WithMagnetism::ZoneAtPosition(float position) const
{
    for (const MagnetZone& zone : mZones)
        if (zone.dragStart == position || (zone.dragStart < position && position < zone.dragEnd))
            return &zone;
    return nullptr;
}

// With a magnet at 0.25 held on drag 0.25 to 0.35, a value of 0.2 moved by 0.1 lands at position
// 0.3 and gives 0.25. From there, another 0.1 starts at the middle, 0.3, reaches 0.4 and gives
// 0.3.
CombinedValue WithMagnetism::CombineValue(float oldValue, float delta, int paramId)
{
    ISlider& slider = *GetSlider();
    // The zones describe the painted parameter only.
    if (paramId != slider.GetPaintedParameterId())
        return {-1.0f, false};
    const MagnetZone* zone = FindZone(oldValue);
    float position = oldValue;
    if (zone != nullptr) {
        if (zone->IsPunctual())
            position = zone->dragStart;
        else if (zone->IsRange())
            position = zone->dragStart + (oldValue - zone->valueStart) / (zone->valueEnd - zone->valueStart) *
                                             (zone->dragEnd - zone->dragStart);
        else if ((mAtDragStart || mDragJustStarted) && zone->skipAtDragStart)
            position = delta > 0.0f ? zone->dragEnd : zone->dragStart;
        else
            position = (zone->dragStart + zone->dragEnd) / 2.0f;
    }
    position += delta;
    if (slider.mValueWrap) {
        // fmod keeps the sign of the position, so a negative one needs a full length added: on an
        // axis of 1.1, -0.1 becomes 1. ReadXml has made sure the length is above 0.
        position = std::fmod(position, AxisLength());
        if (position < 0.0f)
            position += AxisLength();
    }
    float value = position;
    if (const MagnetZone* target = ZoneAtPosition(position)) {
        value = target->IsRange() ? target->valueStart + (position - target->dragStart) /
                                                             (target->dragEnd - target->dragStart) *
                                                             (target->valueEnd - target->valueStart)
                                  : target->valueStart;
    }
    return {value, zone != nullptr && zone->skipAtDragStart && mDragJustStarted};
}

// Only tracks the drag and never uses up the event. After a press, mAtDragStart holds until a drag
// event finds the value changed; that one event raises mDragJustStarted, and the next one lowers
// it. CombineValue reads both flags.
bool WithMagnetism::HandleMouseHook(int eventKind, const juce::MouseEvent&, int& paramId)
{
    ISlider& slider = *GetSlider();
    const int displayed = slider.GetPaintedParameterId();
    if (paramId != displayed) {
        // A press on another parameter leaves no valid starting value behind.
        mValueAtPress = -1.0f;
        return false;
    }
    const float value = slider.GetDisplayedValue(displayed);
    if (eventKind == ISlider::kPress) {
        mValueAtPress = value;
        mAtDragStart = true;
        mDragJustStarted = false;
    } else if (eventKind == ISlider::kDrag) {
        if (mAtDragStart && value == mValueAtPress) {
            mDragJustStarted = false;
        } else {
            mDragJustStarted = mAtDragStart;
            mAtDragStart = false;
        }
    }
    return false;
}

// Finds the closest zone that lies wholly beyond this one on the axis; overlapping zones are
// passed over. The argument must be an element of mZones, as it is recognised by its address.
const MagnetZone* WithMagnetism::Neighbour(const MagnetZone& zone, bool up) const
{
    const MagnetZone* best = nullptr;
    float bestGap = 0.0f;
    for (const MagnetZone& other : mZones) {
        // A zone without drag length would otherwise count as lying beyond itself.
        if (&other == &zone)
            continue;
        const bool beyond = up ? other.dragStart >= zone.dragEnd : other.dragEnd <= zone.dragStart;
        const float gap = up ? other.dragStart - zone.dragEnd : zone.dragStart - other.dragEnd;
        if (beyond && (best == nullptr || gap < bestGap)) {
            best = &other;
            bestGap = gap;
        }
    }
    return best;
}

// Returns true when the wheel step is used up here, and false to leave it to the ordinary
// handling. Three zones holding 0, 0.5 and 1 are stepped one by one, while the inside of a range
// scrolls as usual.
bool WithMagnetism::HandleWheel(const juce::MouseEvent&, const juce::MouseWheelDetails& wheel)
{
    if (wheel.isInertial || wheel.deltaY == 0.0f)
        return false;
    const bool up = (wheel.isReversed ? -wheel.deltaY : wheel.deltaY) > 0.0f;
    ISlider& slider = *GetSlider();
    const int main = slider.GetMainParameterId();
    const float value = slider.GetDisplayedValue(main);
    const MagnetZone* zone = FindZone(value);
    if (zone == nullptr || zone->IsPunctual())
        return false;
    // A range is left for its neighbour only when the value sits on the edge the wheel is pushing
    // against.
    if (zone->IsRange() && !((value == zone->valueStart && !up) || (value == zone->valueEnd && up)))
        return false;
    const MagnetZone* neighbour = Neighbour(*zone, up);
    // At the end of the axis the step is used up without any change.
    if (neighbour == nullptr)
        return true;
    const float target = up ? neighbour->valueStart : neighbour->valueEnd;
    // Next to a range that starts at the held value there is nothing to jump to, so the ordinary
    // handling moves on from there.
    if (up ? !(target > value) : !(target < value))
        return false;
    slider.ApplyValue(target, main, slider.GetRange(main), false);
    return true;
}

float WithMagnetism::MappedValueOf(float value)
{
    ISlider& slider = *GetSlider();
    const int main = slider.GetMainParameterId();
    const int items = slider.GetParamNbItems(main);
    if (items > 0)
        return static_cast<float>(
            slider.mDiscreteValueOffset +
            std::clamp(static_cast<int>(static_cast<float>(items) * value), 0, items - 1));
    return slider.GetRange(main).ToValue(value);
}

// Fills each {expression} or {expression:precision} in the zone's text. nval is the slider value,
// mval the value in the parameter's units and zval the place within the zone: 0.8 for a value of
// 0.2 in a range from 0 to 0.25, and 1 in a zone that holds one value.
std::string WithMagnetism::GetValueText(float value)
{
    const MagnetZone* zone = FindZone(value);
    if (zone == nullptr || zone->text.empty())
        return {};
    ConstantTable variables;
    variables.Set("nval", value);
    variables.Set("zval",
                  zone->IsRange() ? (value - zone->valueStart) / (zone->valueEnd - zone->valueStart) : 1.0);
    std::string text = zone->text;
    try {
        variables.Set("mval", MappedValueOf(value));
        std::size_t from = 0;
        for (;;) {
            const std::size_t open = text.find('{', from);
            const std::size_t close = open == std::string::npos ? open : text.find('}', open);
            // An opening brace that is never closed leaves the rest of the text as it stands.
            if (close == std::string::npos)
                break;
            const std::size_t colon = text.find(':', open);
            // A colon beyond the closing brace belongs to later text, so the nearer of the two
            // ends the expression.
            const std::size_t end = std::min(colon, close);
            int precision = -1;
            if (colon < close) {
                const std::string digits = text.substr(colon + 1, close - colon - 1);
                std::size_t used = 0;
                precision = std::stoi(digits, &used);
                // stoi would accept "2x" as 2, so leftover characters are treated as an error.
                if (used != digits.size())
                    throw std::invalid_argument("precision " + digits);
            }
            const double result =
                DeclarativeUI::EvaluateExpression(&variables, text.substr(open + 1, end - open - 1));
            const std::string formatted = FormatFloat(static_cast<float>(result), precision);
            text.replace(open, close - open + 1, formatted);
            // Continues after the inserted result, which is not searched for placeholders again.
            from = open + formatted.size();
        }
    } catch (const std::exception&) {
        LOG_ERROR("gui", GetSlider()->GetName(), "Failed to evaluate expression ", zone->text);
        // One bad placeholder drops the whole text, so a half-filled one is not shown.
        return {};
    }
    return text;
}

void WithMagnetism::CollectParameters(std::vector<DeclarativeUI::ParameterDescription>& descriptions)
{
    ISlider& slider = *GetSlider();
    const int main = slider.GetMainParameterId();
    // The zone's own text: the slider's GetValueText overrides this one and falls back to the raw value.
    const std::string text = WithMagnetism::GetValueText(slider.GetDisplayedValue(main));
    // A zone without text leaves the descriptions as they were.
    if (text.empty())
        return;
    const IParameterController* displayed = slider.GetParamController(slider.GetPaintedParameterId());
    const auto entry = std::find_if(descriptions.begin(), descriptions.end(),
                                    [displayed](const auto& d) { return d.controller == displayed; });
    // Replaces the text of an entry that already describes this controller, so the parameter is
    // not listed twice.
    if (entry != descriptions.end()) {
        entry->valueText = text;
        return;
    }
    DeclarativeUI::ParameterDescription description;
    description.controller = displayed;
    description.displayName = slider.GetDisplayName(slider.GetPaintedParameterId());
    description.valueText = text;
    descriptions.push_back(std::move(description));
}

}  // namespace Velmara::JuceVelmaraLib
