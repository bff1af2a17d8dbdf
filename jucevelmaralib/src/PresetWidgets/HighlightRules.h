#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib::HighlightRules {

// A sound-design tip as its 8-byte data parameter holds it: start and end in the control's
// normalised range, (-1, -1) for no tip.
struct TipRegion {
    float start = -1.0f;
    float end = -1.0f;

    // A tip as soon as either bound differs from -1: (0.3, -1) is one.
    bool IsTip() const { return start != -1.0f || end != -1.0f; }
    bool operator==(const TipRegion&) const = default;
};

constexpr std::uint32_t kRegionBytes = 8;
// The region of the bytes; no tip unless exactly 8 bytes are given.
TipRegion RegionFromBytes(const void* bytes, std::uint32_t size);
std::array<char, kRegionBytes> RegionToBytes(TipRegion region);
// The tip a created tip of the border and none methods stands for.
constexpr TipRegion kWholeRange{0.0f, 1.0f};

// How a container shows its tip on its target, and on its label.
enum class Method { knob, border, none };
enum class LabelMethod { textColour, toggle, openClose };
// "knob", "border", "none"; empty is knob. Any other text (other letter case too) throws
// CException "<container>: highlight-method unknown: <text>".
Method ParseMethod(const std::string& container, const std::string& text);
// "text-colour", "toggle", "open-close"; empty is text colour; others throw as ParseMethod.
LabelMethod ParseLabelMethod(const std::string& container, const std::string& text);

// The target a container highlights when "comp" is not given: its name with every " bg" removed.
std::string DefaultTargetName(std::string containerName);
// The label when "label" is not given: the target's name followed by " Text".
std::string DefaultLabelName(const std::string& targetName);

// The three switches every container and the tips menu share, as normalised values.
struct Switches {
    float on = 0.0f;     // tips shown
    float edit = 0.0f;   // tips edit mode
    float hover = 0.0f;  // a transient preview of the tips
    bool hoverOnly = false;
};
// Hover or tips on above 0.5; with hover-only outside edit mode, the hover alone counts.
bool IsTipActive(const Switches& s);
// Active and the component has a tip: the target, the label and the colours show it.
bool IsTipDisplayed(const Switches& s, bool hasTip);
// What "HasHighlight" tells: a tip that is active in edit mode, or hovered (hover not 0).
bool IsTipShown(const Switches& s, bool hasTip);
// The edit button shows in edit mode while the tip is active, on a tip or while hovered.
bool IsEditButtonVisible(const Switches& s, bool hasTip, bool hovered);
// The highlighted background (square corners) while hovered (above 0) over a tip.
bool ShowsHighlightedBackground(const Switches& s, bool hasTip);

// The edit button's place inside the container: -1 takes x 6, y 6, width 24, height 34.
struct Bounds {
    int x = -1, y = -1, w = -1, h = -1;
    bool operator==(const Bounds&) const = default;
};
Bounds ResolveEditButtonBounds(Bounds requested);

// The colour with its alpha halved (rounded, at most 255), for the edit button's resting glyph.
std::uint32_t HalveAlpha(std::uint32_t argb);

// Whether a point lies inside a width x height area shrunk by `inset` on every side.
bool IsInside(int x, int y, int width, int height, int inset);

// The tips menu as data; ids are what the presenter answers.
struct MenuItem {
    enum class Kind { header, item, separator };
    Kind kind = Kind::item;
    int id = 0;
    std::string text;
    bool ticked = false;
    bool operator==(const MenuItem&) const = default;
};
struct MenuIds {
    static constexpr int kShowTips = 1;
    static constexpr int kEditTips = 2;
    static constexpr int kRemoveAll = 3;
};
// "Sound Design Tips", "Show Tips" (ticked while tips are on), "(Advanced) Edit Tips" (ticked in
// edit mode), a separator and "Remove All".
std::vector<MenuItem> BuildTipsMenu(const Switches& s);
// The switches after a choice of Show Tips (flips tips on) or Edit Tips (off, or on together with
// the tips); other choices leave them as they are.
Switches ApplyMenuChoice(int choice, Switches s);

constexpr std::string_view kRemoveAllQuestion =
    "Are you sure you want to remove all Sound Design Tips from this preset?";

}  // namespace Velmara::JuceVelmaraLib::HighlightRules
