/*
 * Fits the XML-driven UIBuilder to the control center: it supplies parameter ids and controllers,
 * preferences, the toolbar element and the scaling by window size step. Parameter and preference
 * calls go through one borrowed controller pointer, which may be null, so it has to be set before
 * a build whose widgets should be bound. For the window size, the current step's name in the
 * shared state becomes a scale, which is applied to this builder's tree, to the device view
 * builder's tree and to the bounds of the device area.
 */
#include "tscc/src/gui/TessaroUIBuilder.h"

#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorLauncher.h"

#include "basictools/log/CLog.h"
#include "declarativecore/EvaluateExpression.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/Controller/params/USBParameterController.h"
#include "tscc/src/Controller/preferences/PreferenceNumbers.h"
#include "tscc/src/gui/TessaroPresetManager.h"
#include "tscc/src/gui/TessaroToolbar.h"
#include "tscc/src/gui/sliders/TessaroSliders.h"

#include <algorithm>
#include <stdexcept>

namespace Velmara::Tessaro {

using JuceVelmaraLib::DeclarativeUI::SmartComponent;

TessaroUIBuilder::TessaroUIBuilder(SmartComponent* root, TessaroPresetManager* presetManager,
                                   JuceVelmaraLib::BasicMidiAssignmentManager* midiManager)
    : UIBuilder(root, presetManager, midiManager),
      mTutoEditor(std::make_unique<JuceVelmaraLib::TutoEditor::TutoEditorLauncher>())
{
    // The shared state holds a plain pointer into this builder, so it must not be used for samples
    // after the builder is gone.
    GetShared().samplesProvider = &mSamplesProvider;
    // Done in the constructor so that the factory knows the slider elements before the first
    // BuildUI call.
    JuceVelmaraLib::RegisterSliderComponents(GetFactory(), ApplicationSliderTagSet());
}

// Defined here because the header only forward-declares TutoEditorLauncher, and the unique_ptr
// needs the complete type to delete it.
TessaroUIBuilder::~TessaroUIBuilder() = default;

JuceVelmaraLib::IParameterController* TessaroUIBuilder::CreateParameterController(
    std::uint32_t paramId, SmartComponent*, JuceVelmaraLib::DeclarativeUI::IParameterView* view)
{
    if (!mController)
        return nullptr;
    // The builder keeps no record of the object it hands out, so its lifetime is up to the caller.
    return new USBParameterController(static_cast<std::int32_t>(paramId), mController, view);
}

std::optional<std::uint32_t> TessaroUIBuilder::GetParameterId(const std::string& name)
{
    if (!mController)
        return std::nullopt;
    // An unknown name makes GetParam throw; it becomes an empty result here, so that callers can
    // test for a missing parameter.
    try {
        return static_cast<std::uint32_t>(mController->GetParameterSet().GetParam(name).mId);
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

std::string TessaroUIBuilder::GetProductName() const
{
    return mController ? mController->GetApplicationName() : std::string();
}

std::unique_ptr<SmartComponent> TessaroUIBuilder::CreateCustomComponent(JuceVelmaraLib::XmlNode& node,
                                                                        const std::string& elementName,
                                                                        const std::string& title)
{
    if (elementName == "tessaro-toolbar") {
        auto toolbar = std::make_unique<TessaroToolbar>(title);
        // Without the attribute the toolbar keeps its own height. The expression may use the GUI's
        // constants, and the cast drops the fraction of the result: 25.9 gives 25.
        if (const JuceVelmaraLib::XmlAttribute* height = JuceVelmaraLib::Attribute(node, "popup-item-height"))
            toolbar->SetPopupItemHeight(static_cast<int>(JuceVelmaraLib::DeclarativeUI::EvaluateExpression(
                &GetShared().numericConstants, JuceVelmaraLib::ValueOf(*height))));
        toolbar->SetBuilder(this);
        return toolbar;
    }
    return UIBuilder::CreateCustomComponent(node, elementName, title);
}

std::string TessaroUIBuilder::GetPreference(const std::string& name) const
{
    return mController ? mController->GetPreference(name, false) : std::string();
}

std::optional<float> TessaroUIBuilder::GetPreferenceFloat(const std::string& name) const
{
    const std::string text = GetPreference(name);
    // A preference stored as empty text cannot be told from an absent one, so both give nothing.
    if (text.empty())
        return std::nullopt;
    return ReadPreferenceFloat(text);
}

void TessaroUIBuilder::SetPreference(const std::string& name, const std::string& value)
{
    if (mController)
        mController->SetPreference(name, value, false);
}

void TessaroUIBuilder::SetPreferenceInt(const std::string& name, int value)
{
    SetPreference(name, std::to_string(value));
}

void TessaroUIBuilder::SetPreferenceFloat(const std::string& name, float value)
{
    SetPreference(name, FormatPreferenceFloat(value));
}

void TessaroUIBuilder::UpdateRootCompSize()
{
    const std::string& current = GetShared().currentResolution;
    std::vector<JuceVelmaraLib::DeclarativeUI::ResolutionEntry>& steps = MutableResolutions();
    const auto entry =
        std::find_if(steps.begin(), steps.end(), [&](const auto& step) { return step.name == current; });
    // A name that is not in the list leaves the scale and the sizes as they were, without a log
    // entry.
    if (entry == steps.end())
        return;
    const std::optional<int> percent = ResolutionPercent(entry->name);
    // The reference is the last step in the list, not the largest and not a fixed 100%. With 50%,
    // 75% and 100% the step 75% gives a scale of 0.75; were the last one 200%, the step 100% would
    // give 0.5. A zero reference is refused because it is divided by below.
    const std::optional<int> reference = ResolutionPercent(steps.back().name);
    if (!percent || !reference || *reference == 0) {
        LOG_ERROR("gui", "[UpdateRootCompSize] Resolution ", current,
                  " Invalid name, should be of type 90% ");
        return;
    }
    const float unit = 1.0f / static_cast<float>(*reference);
    const float scale = unit * static_cast<float>(*percent);
    SetRootScale(scale);
    // The device GUI is built at scale 1 under a provider of its own: it scales with the window.
    if (mDeviceViewBuilder)
        mDeviceViewBuilder->SetRootScale(scale);

    if (SmartComponent* deviceView = GetRootComponent()) {
        // The scale is applied to the declared bounds, not the current ones, so repeated calls do
        // not add up. Declared at (0, 40) with 1200 x 800, the area lands at (0, 30) with 900 x
        // 600 for a scale of 0.75.
        const juce::Rectangle<int> declared = deviceView->GetDeclaredBounds();
        for (auto& step : steps) {
            // Another step whose name is no percentage gets a size of 0 x 0 and does not stop the
            // update, unlike the current or the last one.
            const float factor = unit * static_cast<float>(ResolutionPercent(step.name).value_or(0));
            step.width = static_cast<int>(static_cast<float>(declared.getWidth()) * factor);
            step.height = static_cast<int>(static_cast<float>(declared.getHeight()) * factor);
        }
        // A device GUI just built puts the area back at its declared place: it is placed at the
        // step's scale as well as sized.
        deviceView->setBounds(juce::roundToInt(static_cast<float>(declared.getX()) * scale),
                              juce::roundToInt(static_cast<float>(declared.getY()) * scale),
                              static_cast<int>(static_cast<float>(declared.getWidth()) * scale),
                              static_cast<int>(static_cast<float>(declared.getHeight()) * scale));
        // The parent's next layout keeps the new place.
        SmartComponent::StoreRelativeBoundsInParent(*deviceView);
        // The children are laid out once the new bounds are set, and the listeners are called
        // last, so they see the final sizes.
        deviceView->LayoutOwnedChildren();
        deviceView->ForEachListener([deviceView](auto& listener) { listener.Resized(deviceView); });
    }
    // Reached without a device area too, but not after the early returns above, so the menu font
    // keeps the scale of the last valid step.
    JuceVelmaraLib::ScaleDefaultPopupMenuFont(scale);
}

SmartComponent* TessaroUIBuilder::GetRootComponent() const
{
    SmartComponent* root = GetRoot();
    if (!root)
        return nullptr;
    // Searched quietly: a GUI without a device area is not an error here.
    std::vector<SmartComponent*> pending{root};
    // The explicit stack makes this a depth-first search in which the children pushed last are
    // visited first. The root's own name is not compared. If two components carried the title,
    // this order would decide which one is returned.
    while (!pending.empty()) {
        SmartComponent* parent = pending.back();
        pending.pop_back();
        for (std::size_t i = 0; i < parent->GetOwnedChildCount(); ++i) {
            SmartComponent* child = parent->GetOwnedChildAt(i);
            if (child->GetName() == kDeviceView)
                return child;
            pending.push_back(child);
        }
    }
    return nullptr;
}

}  // namespace Velmara::Tessaro
