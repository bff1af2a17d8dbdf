#pragma once

#include "jucevelmaralib/src/PresetDatabase/TutorialZone.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ComponentCreation;
}

// The text format of one tutorial text style. The font is the name the font cache resolves
// (`AFont::GetFont`); empty stands for the default font.
struct TutoTextFormat {
    std::string font;
    float fontSize = 26.0f;
    std::uint32_t textColour = 0xFFFFFFFFu;
    float textY = 8.0f;  // gap below the text, unscaled
    float textX = 0.0f;  // left indent, unscaled
    bool uppercase = false;
};

inline constexpr int kTutoTextStyleCount = kTextElementCount;
using TutoTextFormats = std::array<TutoTextFormat, kTutoTextStyleCount>;

// The style names by index: 0 "title", 1 "header", 2 "body", 3 "header2", 4 "body2", 5 "header3",
// 6 "body3", 7 "tips", 8 "image", 9 "maintitle", 10 "above-header"; empty outside 0..10.
std::string_view TutoTextStyleName(int index);
// The index of the style of that exact (case-sensitive) name.
std::optional<int> FindTutoTextStyleIndex(std::string_view name);

// The formats of the creation's element: defaults, replaced by each style child present ("title",
// "header", ...) and its predefined style: "font" a required font name (an unknown one throws),
// "fontsize", "text-y" (and "text-x" when asked) required integers up to 2147483647, "text-color"
// a required colour, "uppercase" a boolean (false). A present child without a required attribute
// throws the builder's "Attribute (<name>) required not defined".
TutoTextFormats ReadTutoTextFormats(const DeclarativeUI::ComponentCreation& creation, bool withTextX);

}  // namespace Velmara::JuceVelmaraLib
