/*
 * Holds the parameter and attribute plumbing that the point editors share, as free functions on a
 * view plus the drag divisors. Reads fall back to a default or an empty span when an id is -1 or
 * has no controller, so an editor can run with some of its parameters unbound. Block reads and
 * writes pass views of memory on, without a copy made here.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/PointEditorParts.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <climits>

namespace Velmara::JuceVelmaraLib {

void DragPrecision::Read(const XmlNode& node, const XmlNode* style, const ConstantTable& constants)
{
    // The current field values go in as the defaults, so an absent attribute leaves them as they
    // were.
    normal = XMLUtils::GetBoundedIntAttribute(&node, style, "mouse-precision", normal, INT_MAX, constants);
    fine =
        XMLUtils::GetBoundedIntAttribute(&node, style, "mouse-precision-finetune", fine, INT_MAX, constants);
}

int DragPrecision::ForPress(const juce::MouseEvent& e) const
{
    // JUCE counts the right button as a popup click, and on macOS Ctrl with the left button too.
    return e.mods.isPopupMenu() ? fine : normal;
}

std::vector<int> ElementParamIds(const DeclarativeUI::ParametersAttributes& attributes)
{
    // With no list and a main id of -1 the result is empty, so callers must not take a first
    // element for granted.
    if (!attributes.paramIds.empty() || attributes.paramId == -1)
        return attributes.paramIds;
    return {attributes.paramId};
}

float BoundValue(DeclarativeUI::IViewControlled& view, int id, float fallback)
{
    IParameterController* controller = id == -1 ? nullptr : view.FindBoundController(id);
    return controller == nullptr ? fallback : controller->GetValue();
}

void ChangeGestures(DeclarativeUI::IViewControlled& view, std::initializer_list<int> ids, bool begin)
{
    // Unbound ids are skipped. Pass the same ids for begin and end, or a controller is left with
    // an open gesture.
    for (const int id : ids)
        if (IParameterController* controller = id == -1 ? nullptr : view.FindBoundController(id))
            begin ? controller->BeginChangeGesture() : controller->EndChangeGesture();
}

std::span<const std::uint8_t> BoundBlock(DeclarativeUI::IViewControlled& view, int id)
{
    IParameterController* controller = id == -1 ? nullptr : view.FindBoundController(id);
    if (controller == nullptr)
        return {};
    // The span points at the controller's own bytes, so use it before that data can change.
    const IParameterController::RawValue raw = controller->GetRawValue();
    return raw.data == nullptr ? std::span<const std::uint8_t>()
                               : std::span<const std::uint8_t>(raw.data, raw.size);
}

void WriteBlock(DeclarativeUI::IViewControlled& view, int id, std::span<const std::uint8_t> block)
{
    ParameterValueRecord record;
    // Binary data travels in the text field. Its length is given explicitly because a block may
    // contain zero bytes, and the block has to stay alive during the call.
    record.isText = true;
    record.text = reinterpret_cast<const char*>(block.data());
    record.textLength = block.size();
    view.SetParamValueWithSource(id, record, true);
}

juce::Colour ReadColour(const DeclarativeUI::ComponentCreation& creation, const char* name,
                        std::uint32_t fallback)
{
    return AColour::ReadColourAttribute(&creation.node, name,
                                        creation.shared.GetPredefinedStyleNode(&creation.node),
                                        juce::Colour(fallback), creation.shared);
}

}  // namespace Velmara::JuceVelmaraLib
