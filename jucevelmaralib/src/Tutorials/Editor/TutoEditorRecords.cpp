/*
 * Turns the "screen" elements of a parsed tutorial into editable records and writes the edited
 * records back into the same elements. Reading and writing share one set of tests (ReadBody,
 * ReadSignal, IsReadableZone): what these accept goes into a record and is later removed and
 * rebuilt, and what they refuse stays in the document. Strings are copied out when read and copied
 * into the document's memory when set through SetAttribute or WriteNames. Zones carry two
 * rectangles, one in file units and one at the GUI scale, and saving chooses between them. Title
 * and preset reach the document through their own setters, not through WriteTo.
 */
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorRecords.h"

#include "jucevelmaralib/src/PresetDatabase/TutorialZone.h"

#include "basictools/log/CLog.h"
#include "basictools/xml/xml_tools.h"

#include <array>

namespace Velmara::JuceVelmaraLib::TutoEditor {

namespace {

using xml_tools::NameOf;
using xml_tools::ValueOf;

// The position in the table is the slot value, so reordering the names would change the meaning of
// the values held in the records.
constexpr std::array<std::string_view, 3> kSlotNames = {"", "SwitchOn", "SwitchOff"};

// Returns a copy, so the text outlives a later change or removal of the attribute. A missing
// attribute gives nullopt, while one that is present but empty gives an empty string; callers rely
// on that difference.
std::optional<std::string> Attribute(const XmlNode& node, const char* name)
{
    const auto* attribute = node.first_attribute(name);
    if (attribute == nullptr)
        return std::nullopt;
    return std::string(ValueOf(*attribute));
}

// Split at every ';', empty pieces kept.
std::vector<std::string> SplitNames(const std::string& text)
{
    // "a;;b" gives "a", "" and "b", and an empty text gives one empty name, so the result has at
    // least one entry.
    std::vector<std::string> names;
    std::size_t start = 0;
    for (std::size_t end = text.find(';'); end != std::string::npos; end = text.find(';', start)) {
        names.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    names.push_back(text.substr(start));
    return names;
}

// Drops empty names, so it is not the exact inverse of SplitNames: "a;;b" split and joined again
// becomes "a;b", and a list holding one empty name becomes an empty text.
std::string JoinNames(const std::vector<std::string>& names)
{
    std::string joined;
    for (const auto& name : names)
        if (!name.empty())
            joined += (joined.empty() ? "" : ";") + name;
    return joined;
}

std::string NormalisePreset(std::string path)
{
    for (char& c : path)
        if (c == '\\')
            c = '/';
    return path;
}

void SetAttribute(XmlDocument& document, XmlNode& node, const char* name, std::string_view value)
{
    if (auto* attribute = node.first_attribute(name)) {
        // A rapidxml attribute keeps a pointer and a length, not the characters. The copy in the
        // document's pool lives as long as the document, whereas `value` may be gone after this
        // call.
        const char* copy = document.allocate_string(value.data(), value.size());
        attribute->value(copy, value.size());
        return;
    }
    xml_tools::AppendAttribute(document, &node, name, value);
}

// Sets the names attribute when present; adds it only when not empty, before "text" if any.
void WriteNames(XmlDocument& document, XmlNode& node, const char* name, const std::vector<std::string>& names)
{
    const std::string joined = JoinNames(names);
    // An existing attribute is overwritten even with an empty text, so that clearing the list in
    // the editor also clears it in the file.
    if (node.first_attribute(name) != nullptr || joined.empty()) {
        if (node.first_attribute(name) != nullptr)
            SetAttribute(document, node, name, joined);
        return;
    }
    // The name length 0 makes rapidxml measure the name, which works because allocate_string(name)
    // copies the terminator too. The value's length is passed explicitly and is above zero here.
    auto* attribute = document.allocate_attribute(document.allocate_string(name),
                                                  document.allocate_string(joined.c_str(), joined.size()), 0,
                                                  joined.size());
    if (auto* text = node.first_attribute("text"))
        node.insert_attribute(text, attribute);
    else
        node.append_attribute(attribute);
}

// The style decides which attribute holds the content, so it has to be resolved first. An image
// with only "text", or another style with only "path", is refused.
std::optional<std::pair<std::string, TutoTextStyle>> ReadBody(const XmlNode& child)
{
    const auto styleName = Attribute(child, "style");
    if (!styleName)
        return std::nullopt;
    const auto style = FindTutoTextStyle(*styleName);
    if (!style)
        return std::nullopt;
    const auto value = Attribute(child, *style == TutoTextStyle::Image ? "path" : "text");
    if (!value)
        return std::nullopt;
    return std::make_pair(*value, *style);
}

std::optional<std::pair<std::string, int>> ReadSignal(const XmlNode& child)
{
    const auto dest = Attribute(child, "dest");
    const auto slotName = Attribute(child, "slot");
    if (!dest || !slotName)
        return std::nullopt;
    const auto slot = FindTutoSignalSlot(*slotName);
    if (!slot)
        return std::nullopt;
    return std::make_pair(*dest, *slot);
}

// Checks that the four attributes exist, not that they are numbers. ReadZone needs this test to
// have passed, because it dereferences them without looking.
bool IsReadableZone(const XmlNode& child)
{
    for (const char* name : {"x", "y", "w", "h"})
        if (child.first_attribute(name) == nullptr)
            return false;
    return true;
}

TutoZone ReadZone(const XmlNode& child)
{
    TutoZone zone;
    // std::stoi accepts a number followed by other characters ("12px" gives 12) and throws when
    // there is no number at the start.
    zone.rect = {std::stoi(*Attribute(child, "x")), std::stoi(*Attribute(child, "y")),
                 std::stoi(*Attribute(child, "w")), std::stoi(*Attribute(child, "h"))};
    zone.id = Attribute(child, "id").value_or("");
    // The offset is relative to a parent, so "offset-y" is read only together with "parent";
    // otherwise it stays 0.
    if (const auto parent = Attribute(child, "parent")) {
        zone.parentName = *parent;
        if (const auto offset = Attribute(child, "offset-y"))
            zone.offsetY = std::stoi(*offset);
    }
    return zone;
}

// Whether the reader took this child into the record, so that writing replaces it.
bool IsReadChild(const XmlNode& child)
{
    const std::string_view name = NameOf(child);
    if (name == "body")
        return ReadBody(child).has_value();
    if (name == "signal")
        return ReadSignal(child).has_value();
    return name == "zone" && IsReadableZone(child);
}

void RemoveReadChildren(XmlNode& node)
{
    for (XmlNode* child = node.first_node(); child != nullptr;) {
        // The sibling is fetched before the removal, because a node taken out of its parent can no
        // longer be asked for the next one.
        XmlNode* next = child->next_sibling();
        if (IsReadChild(*child))
            node.remove_node(child);
        child = next;
    }
}

// Defined in the second unnamed namespace below, which is the same namespace as this one within
// the file.
void AppendZone(XmlDocument& document, XmlNode& node, const TutoZone& zone, float scale);

}  // namespace

std::string_view TutoTextStyleName(TutoTextStyle style)
{
    // The qualification is needed: inside this namespace the plain name finds this very function,
    // which hides the outer one taking an index.
    return JuceVelmaraLib::TutoTextStyleName(static_cast<int>(style));
}

std::optional<TutoTextStyle> FindTutoTextStyle(std::string_view name)
{
    const std::optional<int> index = FindTutoTextStyleIndex(name);
    return index ? std::optional(static_cast<TutoTextStyle>(*index)) : std::nullopt;
}

std::string_view TutoSignalSlotName(int slot)
{
    return slot >= 0 && slot < static_cast<int>(kSlotNames.size()) ? kSlotNames[slot] : std::string_view{};
}

std::optional<int> FindTutoSignalSlot(std::string_view name)
{
    // Starts at 1 so that an empty "slot" attribute does not match the empty name at 0;
    // "SwitchOff" gives 2.
    for (int i = 1; i < static_cast<int>(kSlotNames.size()); ++i)
        if (kSlotNames[i] == name)
            return i;
    return std::nullopt;
}

TutoZoneRect ScaleZoneRect(const TutoZoneRect& rect, float scale)
{
    const ZoneBounds scaled = ScaleBounds({rect.x, rect.y, rect.w, rect.h}, scale);
    return {scaled.x, scaled.y, scaled.width, scaled.height};
}

StepController::StepController(int stepId, XmlNode& screen, float scale) : id(stepId), node(&screen)
{
    if (const auto value = Attribute(screen, "listeners"))
        listeners = SplitNames(*value);
    if (const auto value = Attribute(screen, "components"))
        components = SplitNames(*value);
    // The older "focus" replaces the list read above. With focus "A;B", a missing "cond" makes
    // components {A, B}, and a "cond" other than "next" or empty makes them the listeners.
    if (const auto focus = Attribute(screen, "focus")) {
        const auto cond = Attribute(screen, "cond");
        if (!cond)
            components = SplitNames(*focus);
        else if (*cond != "next" && !cond->empty())
            listeners = SplitNames(*focus);
    }
    // Read before the "body" children, so this text becomes the first block. WriteTo saves it as a
    // "body" element; with the attribute left in place the next reading would add it a second
    // time.
    if (auto* text = screen.first_attribute("text")) {
        bodyItems.push_back({std::string(ValueOf(*text)), TutoTextStyle::Body});
        screen.remove_attribute(text);
    }
    title = Attribute(screen, "title").value_or("");
    preset = NormalisePreset(Attribute(screen, "preset").value_or(""));
    for (const XmlNode* child = screen.first_node("body"); child != nullptr;
         child = child->next_sibling("body")) {
        // An unknown style is logged, while a body that lacks an attribute is passed over
        // silently. Both stay in the document.
        if (const auto body = ReadBody(*child))
            bodyItems.push_back({body->first, body->second});
        else if (const auto style = Attribute(*child, "style"); style && !FindTutoTextStyle(*style))
            LOG_WARNING("gui", "[StepController::StepController] Style not found : ", *style);
    }
    for (const XmlNode* child = screen.first_node("zone"); child != nullptr;
         child = child->next_sibling("zone"))
        if (IsReadableZone(*child))
            zones.push_back(ReadZone(*child));
    // Sets display to exactly what ScaleZoneRect gives, which is how ZoneRectInFileUnits later
    // recognises a zone that was not moved.
    for (auto& zone : zones)
        zone.display = ScaleZoneRect(zone.rect, scale);
    for (const XmlNode* child = screen.first_node("signal"); child != nullptr;
         child = child->next_sibling("signal")) {
        // Two signals with the same destination leave one entry, and the later one wins. The map
        // also sorts by destination, so that is the order in which they are saved.
        if (const auto signal = ReadSignal(*child))
            signals[signal->first] = signal->second;
        else if (const auto slot = Attribute(*child, "slot"); slot && child->first_attribute("dest"))
            LOG_WARNING("gui", "[StepController::StepController] slot not found : ", *slot);
    }
}

StepController::StepController(int stepId, XmlDocument& document) : id(stepId), title("No Title")
{
    // The node belongs to the document's pool but has no parent yet; the caller has to insert it
    // for the step to appear in the file.
    node = document.allocate_node(rapidxml::node_element, "screen");
    xml_tools::AppendAttribute(document, node, "cond", "next");
    xml_tools::AppendAttribute(document, node, "components", "");
    xml_tools::AppendAttribute(document, node, "title", title);
}

namespace {

// The zone's rectangle in file units. A zone whose display rectangle is still the one its file
// rectangle gives keeps that rectangle: dividing the enclosed display rectangle back would move it
// by a unit at scales such as 1.25 on every save.
TutoZoneRect ZoneRectInFileUnits(const TutoZone& zone, float scale)
{
    if (zone.display == ScaleZoneRect(zone.rect, scale))
        return zone.rect;
    // A scale of 0 has no inverse, so the display values are then taken as they are. The cast cuts
    // towards zero: at scale 1.25 a display x of 3 gives 2.4 and is stored as 2.
    const float inverse = scale != 0.0f ? 1.0f / scale : 1.0f;
    const auto unscale = [inverse](int v) { return static_cast<int>(static_cast<float>(v) * inverse); };
    return {unscale(zone.display.x), unscale(zone.display.y), unscale(zone.display.w),
            unscale(zone.display.h)};
}

void AppendZone(XmlDocument& document, XmlNode& node, const TutoZone& zone, float scale)
{
    XmlNode* element = xml_tools::AppendNode(document, &node, "zone");
    const TutoZoneRect rect = ZoneRectInFileUnits(zone, scale);
    xml_tools::AppendAttribute(document, element, "x", std::to_string(rect.x));
    xml_tools::AppendAttribute(document, element, "y", std::to_string(rect.y));
    xml_tools::AppendAttribute(document, element, "w", std::to_string(rect.w));
    xml_tools::AppendAttribute(document, element, "h", std::to_string(rect.h));
    xml_tools::AppendAttribute(document, element, "id", zone.id);
    if (zone.parent == nullptr && zone.parentName.empty())
        return;
    xml_tools::AppendAttribute(document, element, "parent", zone.parentName);
    xml_tools::AppendAttribute(document, element, "offset-y", std::to_string(zone.offsetY));
}

}  // namespace

// `scale` must be the factor the display rectangles were made with. With another one, untouched
// zones no longer match their file rectangle and are divided by the wrong factor.
void StepController::WriteTo(XmlDocument& document, float scale) const
{
    WriteNames(document, *node, "components", components);
    WriteNames(document, *node, "listeners", listeners);
    // The constructor has already moved these names into a list. If the attribute stayed, the next
    // reading could put it over the list just written.
    if (auto* focus = node->first_attribute("focus"))
        node->remove_attribute(focus);
    // Must come before the appends below, or the new children would be removed as well. Children
    // that are kept end up ahead of the new ones.
    RemoveReadChildren(*node);
    for (const auto& [dest, slot] : signals) {
        XmlNode* element = xml_tools::AppendNode(document, node, "signal");
        xml_tools::AppendAttribute(document, element, "dest", dest);
        xml_tools::AppendAttribute(document, element, "slot", TutoSignalSlotName(slot));
        xml_tools::AppendAttribute(document, element, "value", "1");
    }
    for (const auto& item : bodyItems) {
        XmlNode* element = xml_tools::AppendNode(document, node, "body");
        xml_tools::AppendAttribute(document, element, item.style == TutoTextStyle::Image ? "path" : "text",
                                   item.text);
        xml_tools::AppendAttribute(document, element, "style", TutoTextStyleName(item.style));
    }
    for (const auto& zone : zones)
        AppendZone(document, *node, zone, scale);
}

void StepController::SetPreset(XmlDocument& document, const std::string& newPreset)
{
    preset = NormalisePreset(newPreset);
    // Clearing a preset empties an existing attribute rather than removing it.
    if (node->first_attribute("preset") != nullptr || !preset.empty())
        SetAttribute(document, *node, "preset", preset);
}

void StepController::SetTitle(XmlDocument& document, const std::string& newTitle)
{
    title = newTitle;
    if (node->first_attribute("title") != nullptr)
        SetAttribute(document, *node, "title", title);
}

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
