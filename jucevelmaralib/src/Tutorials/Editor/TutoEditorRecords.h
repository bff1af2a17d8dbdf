#pragma once

#include "jucevelmaralib/src/Tutorials/TutoTextFormat.h"
#include "jucevelmaralib/src/Tutorials/TutorialRecords.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rapidxml {
template <class Ch>
class xml_node;
template <class Ch>
class xml_document;
}  // namespace rapidxml

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
class SmartComponent;
}

// The tutorial file as the editor holds it: one record per "screen" element, read from and written
// back into the parsed document, which keeps everything the editor does not edit.
namespace Velmara::JuceVelmaraLib::TutoEditor {

using XmlNode = rapidxml::xml_node<char>;
using XmlDocument = rapidxml::xml_document<char>;

// The body styles (the runner's content kinds); the index is what the style selector shows and the
// record stores.
using TutoTextStyle = TutoContentKind;

// "title", "header", ... "above-header"; empty for an index outside the table.
std::string_view TutoTextStyleName(TutoTextStyle style);
// The style of that exact (case-sensitive) name.
std::optional<TutoTextStyle> FindTutoTextStyle(std::string_view name);

// Slot values of a step's signals: 1 "SwitchOn", 2 "SwitchOff"; 0 has the empty name.
inline constexpr int kSlotSwitchOn = 1;
inline constexpr int kSlotSwitchOff = 2;
std::string_view TutoSignalSlotName(int slot);
std::optional<int> FindTutoSignalSlot(std::string_view name);

// One text block of a step; for the image style the text is the picture's path.
struct TutoBodyItem {
    std::string text;
    TutoTextStyle style = TutoTextStyle::Header;
    bool operator==(const TutoBodyItem&) const = default;
};

struct TutoZoneRect {
    int x = 0;
    int y = 0;
    int w = 0;
    int h = 0;
    bool operator==(const TutoZoneRect&) const = default;
};

// One zone of a step, also the record the zone overlay draws and edits.
struct TutoZone {
    std::string id;
    TutoZoneRect rect;     // unscaled GUI units, as in the file
    TutoZoneRect display;  // the overlay's content coordinates at the GUI scale
    int offsetY = 0;       // distance from the parent's top, unscaled
    std::string parentName;
    DeclarativeUI::SmartComponent* parent = nullptr;  // found on screen; not owned
};

// The smallest whole rectangle holding `rect` times `scale`.
TutoZoneRect ScaleZoneRect(const TutoZoneRect& rect, float scale);

// One step as the editor holds it. `node` is its "screen" element, owned by the document.
struct StepController {
    // Reads a "screen" element; `scale` is the zone overlay's scale factor. Old forms are
    // converted: "focus" into components or listeners, "text" into a first body block (the
    // attribute is removed at once). A zone number that is not one throws std::invalid_argument
    // or std::out_of_range: the whole screen is then unreadable.
    StepController(int stepId, XmlNode& screen, float scale);
    // A new step: a new "screen" element (cond "next", empty components, title "No Title") made
    // in `document` but not linked anywhere.
    StepController(int stepId, XmlDocument& document);

    // Writes the record back into `node`: components and listeners, then the signals, the body
    // blocks and the zones replace the children the reader took; children it could not read
    // (unknown style or slot, missing attributes) and every other child are kept.
    void WriteTo(XmlDocument& document, float scale) const;
    // Sets the preset and its "preset" attribute (added only when missing and not empty).
    void SetPreset(XmlDocument& document, const std::string& newPreset);
    // Sets the title and the "title" attribute when the element has one.
    void SetTitle(XmlDocument& document, const std::string& newTitle);

    int id = 0;
    std::vector<std::string> components;
    std::vector<std::string> listeners;
    std::map<std::string, int> signals;  // destination name → slot value
    XmlNode* node = nullptr;
    std::vector<TutoBodyItem> bodyItems;
    std::vector<TutoZone> zones;
    std::string title;
    std::string preset;  // relative to the presets root; read with '\' or '/', kept with '/'
};

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
