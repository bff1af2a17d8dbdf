/*
 * Shows a colour as the component's background and keeps it in step with an optional data
 * parameter. Changes come from two sides: a press opens a JUCE selector whose change messages lead
 * to PickColour, which writes the parameter, and model updates arrive in UpdateViewFromModel. Both
 * set mColour and end in UpdateColour, which emits the signal and repaints the swatch.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/ColorPicker.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/SmallEditors/DataBlock.h"
#include "jucevelmaralib/src/widgets/SmallEditors/SlotBlocks.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"

#include <juce_gui_extra/juce_gui_extra.h>

namespace Velmara {

using JuceVelmaraLib::AColour;
namespace UI = JuceVelmaraLib::DeclarativeUI;

// Only the first id is bound; further ids are dropped and an empty list leaves the picker unbound.
// The UpdateColour call here sets the background, but its signal reaches nobody, as no slot can be
// connected yet.
ColorPicker::ColorPicker(const std::string& name, UI::IParameterControllerGenerator* generator,
                         const std::vector<int>& paramIds, std::uint32_t colour)
    : SmartComponent(name),
      IViewControlled(generator, paramIds.empty() ? std::vector<int>{} : std::vector<int>{paramIds.front()},
                      this),
      mInitColour(colour),
      mColour(colour)
{
    RegisterSignal("ColorChanged", &mColorChanged);
    UpdateColour();
}

// The safe pointer reads null once the selector is deleted, so the listener is removed only from a
// live one. Without the removal, a later colour change would call a destroyed picker.
ColorPicker::~ColorPicker()
{
    // The selector may outlive the swatch until its call-out box closes.
    if (auto* selector = dynamic_cast<juce::ColourSelector*>(mSelector.getComponent()))
        selector->removeChangeListener(this);
}

std::unique_ptr<UI::SmartComponent> ColorPicker::Create(const UI::ComponentCreation& creation)
{
    UI::ParametersAttributes attributes;
    UI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const JuceVelmaraLib::XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const juce::Colour colour =
        AColour::ReadRequiredColourAttribute(&creation.node, "init-color", style, creation.shared);
    auto picker = std::make_unique<ColorPicker>(creation.title, attributes.builder,
                                                JuceVelmaraLib::ParamIdsOf(attributes), colour.getARGB());
    const int param = picker->BoundParam();
    // Checked before the first read, so a block of the wrong size fails the load here, while one
    // arriving later only logs and shows the initial colour.
    if (param >= 0 && picker->GetParamController(param)->GetRawValue().size != 4)
        VELMARA_THROW("data param must be a color => size should be 4 bytes");
    // The constructor has shown "init-color"; a bound picker now takes the parameter's colour
    // instead.
    if (param >= 0)
        picker->UpdateViewFromModel(static_cast<std::uint32_t>(param));
    return picker;
}

void ColorPicker::PickColour(juce::Colour colour)
{
    // The alpha of the pick is discarded: 0x10abcdef becomes 0xffabcdef, stored as the bytes ef cd
    // ab ff.
    mColour = colour.withAlpha(static_cast<std::uint8_t>(255)).getARGB();
    if (const int param = BoundParam(); param >= 0)
        JuceVelmaraLib::WriteDataBlock(*this, param, JuceVelmaraLib::WriteColourBlock(mColour));
    // An unbound picker has no model to report the change back, so the swatch and the signal are
    // updated directly.
    UpdateColour();
}

void ColorPicker::mouseDown(const juce::MouseEvent& e)
{
    auto selector = std::make_unique<juce::ColourSelector>(juce::ColourSelector::showColourAtTop |
                                                           juce::ColourSelector::showSliders |
                                                           juce::ColourSelector::showColourspace);
    selector->setName("background");
    // A swatch of 0x80112233 opens the selector on 0xff112233, but mColour keeps its alpha until a
    // colour is picked. The colour is set before the listener is added; otherwise opening the
    // selector would count as a pick and store the opaque colour.
    selector->setCurrentColour(juce::Colour(mColour).withAlpha(static_cast<std::uint8_t>(255)));
    selector->addChangeListener(this);
    selector->setColour(juce::ColourSelector::backgroundColourId, juce::Colours::transparentBlack);
    selector->setSize(200, 200);
    // Taken before the move below, which hands ownership of the selector to the call-out box.
    mSelector = selector.get();
    // With no parent component the box goes on the desktop, hence the screen bounds.
    juce::CallOutBox::launchAsynchronously(std::move(selector), getScreenBounds(), nullptr);
    mouseExit(e);
}

// JUCE delivers change messages asynchronously and merges pending ones, so several quick changes
// may arrive as one call with the latest colour.
void ColorPicker::changeListenerCallback(juce::ChangeBroadcaster* source)
{
    if (auto* selector = dynamic_cast<juce::ColourSelector*>(source))
        PickColour(selector->getCurrentColour());
}

void ColorPicker::UpdateViewFromModel(std::uint32_t paramId)
{
    const JuceVelmaraLib::IParameterController::RawValue raw =
        GetParamController(static_cast<int>(paramId))->GetRawValue();
    const auto colour = JuceVelmaraLib::ReadColourBlock(raw.data, raw.size);
    if (!colour)
        LOG_ERROR("parameters",
                  GetName() + ": colour block of " + std::to_string(raw.size) + " bytes, not 4");
    // Only the view falls back to the initial colour; the parameter keeps its block as it is.
    mColour = colour.value_or(mInitColour);
    UpdateColour();
}

// The signal is emitted on every call, even when the colour is the same; only the background and
// the repaint depend on a difference.
void ColorPicker::UpdateColour()
{
    mColorChanged(JuceVelmaraLib::ColourHexText(mColour));
    if (Background().GetColour().getARGB() != mColour) {
        Background().SetColour(juce::Colour(mColour));
        repaint();
    }
}

}  // namespace Velmara
