#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/SmallEditors/PointEditing.h"

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string>
#include <vector>

namespace juce {
class Colour;
class MouseEvent;
}  // namespace juce

namespace Velmara::JuceVelmaraLib {

// The two divisors of pointer travel of a point editor ("mouse-precision", default -1, and
// "mouse-precision-finetune", default -5, used when the press had Ctrl or the right button).
struct DragPrecision {
    int normal = -1;
    int fine = -5;

    void Read(const XmlNode& node, const XmlNode* style, const ConstantTable& constants);
    int ForPress(const juce::MouseEvent& e) const;
};

// The handle a press picked, where the press was and the handle's values then, in editor units.
struct HandleDrag {
    int handle = -1;
    HandlePosition press;
    HandlePosition start;
    int precision = -1;

    bool Active() const { return handle != -1; }
};

// The element's parameter binding: every listed id in order (the main one when none is listed).
std::vector<int> ElementParamIds(const DeclarativeUI::ParametersAttributes& attributes);
// The normalised value of a bound id; `fallback` for -1 or an unbound id.
float BoundValue(DeclarativeUI::IViewControlled& view, int id, float fallback = 0.0f);
// Opens (begin) or closes the change gesture of each bound id.
void ChangeGestures(DeclarativeUI::IViewControlled& view, std::initializer_list<int> ids, bool begin);
// The bytes of a bound data parameter; empty for -1, an unbound id or no data.
std::span<const std::uint8_t> BoundBlock(DeclarativeUI::IViewControlled& view, int id);
// Writes a block to a data parameter, its listeners (the writer too) told at once.
void WriteBlock(DeclarativeUI::IViewControlled& view, int id, std::span<const std::uint8_t> block);
// The colour attribute on the node or its style, else `fallback` (ARGB).
juce::Colour ReadColour(const DeclarativeUI::ComponentCreation& creation, const char* name,
                        std::uint32_t fallback);

}  // namespace Velmara::JuceVelmaraLib
