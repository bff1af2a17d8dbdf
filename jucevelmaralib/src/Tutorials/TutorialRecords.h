#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class SmartComponent;
}

// How a step is left: the "cond" text of a screen. Only kNext is valid in a finished file.
enum class TutoCondition : std::int32_t {
    Next = 0,  // "next": the tutorial list's next button
    None = 1,  // "" or absent
};

// The style of one piece of step text ("style" of a "body" element).
enum class TutoContentKind : std::int32_t {
    Title = 0,
    Header = 1,
    Body = 2,
    Header2 = 3,
    Body2 = 4,
    Header3 = 5,
    Body3 = 6,
    Tips = 7,
    Image = 8,
    MainTitle = 9,
    AboveHeader = 10,
};

// One piece of step text, or the path of a picture for kind Image.
struct TutoContentItem {
    TutoContentKind kind = TutoContentKind::Body;
    std::string text;
    bool operator==(const TutoContentItem&) const = default;
};

// A parameter value set before a step: mapped values are real parameter values, the others are
// already normalised.
struct TutoParamValue {
    std::int32_t paramId = -1;
    float value = 0.0f;
    bool mapped = false;
    bool operator==(const TutoParamValue&) const = default;
};

// A slot call made before a step: the slot of the component or action `dest`, with the arguments
// of `value` separated by "|".
struct TutoPreSignal {
    std::string dest;
    std::string slot;
    std::string value;
    bool operator==(const TutoPreSignal&) const = default;
};

// An integer rectangle.
struct TutoRect {
    std::int32_t x = 0;
    std::int32_t y = 0;
    std::int32_t width = 0;
    std::int32_t height = 0;
    bool operator==(const TutoRect&) const = default;
};

// A hole of the focus overlay. The reader fills the base rectangle (unscaled GUI coordinates),
// the offset and the parent's name; the overlay computes the rest on its own copy.
struct TutoZone {
    std::string id;
    TutoRect base;
    TutoRect scaled;
    TutoRect placed;
    std::int32_t offsetY = 0;
    std::string parentName;
    DeclarativeUI::SmartComponent* parent = nullptr;  // not owned
};

// A tooltip of a zone: `id` is the zone's id; the base rectangle is (x, y, w, 1) from the file,
// or zero when the tooltip gave no coordinates (auto-placed).
struct TutoTooltip : TutoZone {
    std::string text;
    bool autoPlaced = false;
};

using TutoTooltipMap = std::unordered_map<std::string, std::vector<TutoTooltip>>;

// What a step shows.
struct TutoScreen {
    std::string title;  // the tutorial's name when the screen has no "title"
    std::vector<TutoContentItem> content;
    TutoCondition condition = TutoCondition::None;
    std::string components;  // names separated by ";", as written
    std::vector<TutoZone> zones;
    TutoTooltipMap tooltips;
};

// What is done before a screen is shown, and the screen.
struct TutoStep {
    std::string preset;  // empty for none
    std::vector<TutoParamValue> paramValues;
    std::vector<TutoPreSignal> preSignals;
    TutoScreen screen;
};

// One valid tutorial file.
struct TutoInfo {
    std::string name;  // the file name without ".xml"
    std::string category;
    std::string path;
    std::string preset;  // the reader leaves it empty
    std::vector<TutoStep> steps;
    TutoStep closingActions;  // the reader leaves it empty
};

// A tutorial file found in a folder.
struct TutoFile {
    std::string name;
    std::string path;
    bool operator==(const TutoFile&) const = default;
};

}  // namespace Velmara::JuceVelmaraLib
