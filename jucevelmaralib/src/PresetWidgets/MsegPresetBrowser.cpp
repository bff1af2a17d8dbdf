/*
 * Shows a sliding window of preset buttons and loads a clicked preset into the envelope block that
 * a parameter selects. UpdateAfterChildrenLoading collects the children and must come before
 * InitAfterAllGUILoaded, which compares their number with the manager's presets. A click passes
 * through ComponentClicked either to Scroll, which moves mWindow and places the buttons again, or
 * to LoadPreset, which uses the mTargetBlock last set by UpdateViewFromModel. One zero-based index
 * serves the button, the window and the manager's preset.
 */
#include "jucevelmaralib/src/PresetWidgets/MsegPresetBrowser.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <climits>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

MsegPresetBrowser::MsegPresetBrowser(const std::string& name,
                                     DeclarativeUI::IParameterControllerGenerator* generator, int paramId,
                                     IPresetManager* presets)
    : SmartComponent(name),
      IViewControlled(generator, {paramId}, this),
      ISmartComponentListener(name),
      mPresets(presets)
{
    // The signal is registered by address, so what connects to "PresetLoaded" hears each emission
    // of this member.
    RegisterSignal("PresetLoaded", &mPresetLoaded);
}

std::unique_ptr<SmartComponent> MsegPresetBrowser::Create(const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto strip = std::make_unique<MsegPresetBrowser>(creation.title, attributes.builder, attributes.paramId,
                                                     creation.builder.GetPresetManager());
    strip->ReadAttributes(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node),
                          creation.shared);
    return strip;
}

void MsegPresetBrowser::ReadAttributes(const XmlNode& node, const XmlNode* style,
                                       DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    const int step = XMLUtils::GetBoundedIntAttribute(&node, style, "scroll-step", 1, INT_MAX, constants);
    if (step < 1)
        LOG_WARNING("gui", GetName(), ": scroll-step ", step, " is below 1; 1 is used");
    // The step stays at least 1 whatever was read: "-2" becomes 1, so a right click still moves
    // the window to the right.
    mWindow.step = std::max(step, 1);
    mIndexAtZero = GetStyledBoolAttribute(&node, style, "index-at-zero", false, constants);
}

SmartComponent& MsegPresetBrowser::RequireScrollButton(const char* suffix, const char* side)
{
    SmartComponent* button = FindOwnedChild(GetName() + suffix, false);
    if (button == nullptr)
        VELMARA_THROW(std::string("Mseg Preset Browser : No ") + side + " scroll button defined");
    button->AddListener(this);
    return *button;
}

// Child k lands at index k - 1. The run stops at the first missing number: with slots 1, 2 and 4
// the lookup of 3 fails, two slots are returned and slot 4 is left out.
std::vector<SmartComponent*> MsegPresetBrowser::NumberedChildren(const std::string& prefix)
{
    std::vector<SmartComponent*> children;
    // Depth 1: the lookup that ends the run is expected to miss and logs nothing.
    while (SmartComponent* child =
               FindOwnedChild(GetName() + prefix + std::to_string(children.size() + 1), false, 1))
        children.push_back(child);
    return children;
}

void MsegPresetBrowser::UpdateAfterChildrenLoading()
{
    mScrollLeft = &RequireScrollButton("_ScrollLeft", "left");
    mScrollRight = &RequireScrollButton("_ScrollRight", "right");
    mSlots = NumberedChildren("_Slot");
    mPresetButtons = NumberedChildren("_Preset");
    for (SmartComponent* button : mPresetButtons)
        button->AddListener(this);
    // The window works on these two counts, so they must follow the vectors; a count above the
    // vector's size would let SlotOf lead past its end.
    mWindow.slots = static_cast<int>(mSlots.size());
    mWindow.presets = static_cast<int>(mPresetButtons.size());
}

void MsegPresetBrowser::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    if (manager == nullptr)
        VELMARA_THROW("Mseg Preset Browser : no manager linked.");
    // A button's index is passed to the manager as the preset number, so the two lists must have
    // the same length.
    if (manager->GetFactoryPresets().size() != mPresetButtons.size())
        VELMARA_THROW("Mseg Preset Browser : Number of buttons and presets don't match.");
    mMessagePopup = shared.GetRequiredComponentAs<MessagePopup>("MessagePopup");
    LayoutPresetButtons();
}

bool MsegPresetBrowser::CanLayout() const
{
    return !mSlots.empty() && !mPresetButtons.empty() && mScrollLeft != nullptr && mScrollRight != nullptr;
}

void MsegPresetBrowser::LayoutOwnedChildren()
{
    // The base pass goes first because the preset buttons copy the bounds it leaves on the slots.
    SmartComponent::LayoutOwnedChildren();
    if (CanLayout())
        LayoutPresetButtons();
}

void MsegPresetBrowser::LayoutPresetButtons()
{
    // Scroll and InitAfterAllGUILoaded come here without CanLayout, so the scroll buttons are
    // checked again; they are null once ComponentDeleted has run.
    if (mScrollLeft == nullptr || mScrollRight == nullptr)
        return;
    for (std::size_t i = 0; i < mPresetButtons.size(); ++i) {
        SmartComponent& button = *mPresetButtons[i];
        // SlotOf gives -1 for a preset outside the window. With three slots and the window
        // starting at preset index 1, indexes 1 to 3 take slots 0 to 2, and 0 and 4 are hidden.
        const int slot = mWindow.SlotOf(static_cast<int>(i));
        button.setVisible(slot != -1);
        if (slot == -1) {
            button.toBack();
            continue;
        }
        // The false argument raises the button without giving it the keyboard focus.
        button.toFront(false);
        button.setBounds(mSlots[static_cast<std::size_t>(slot)]->getBounds());
    }
    mScrollLeft->setEnabled(mWindow.CanScrollLeft());
    mScrollRight->setEnabled(mWindow.CanScrollRight());
}

void MsegPresetBrowser::UpdateViewFromModel(std::uint32_t)
{
    // Without a controller the last block is kept, which is 0 at first. By default index 2 gives
    // block 1 and index 0 gives -1, which LoadPreset refuses.
    if (IParameterController* controller = GetParamController(-1))
        mTargetBlock = StripTargetBlock(controller->GetDiscreteIndex(), mIndexAtZero);
}

void MsegPresetBrowser::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    // After ComponentDeleted the scroll pointers are null, so a null component would otherwise
    // pass for a scroll button.
    if (component == nullptr)
        return;
    if (component == mScrollLeft || component == mScrollRight)
        return Scroll(component == mScrollRight);
    const auto found = std::find(mPresetButtons.begin(), mPresetButtons.end(), component);
    if (found != mPresetButtons.end())
        LoadPreset(static_cast<int>(found - mPresetButtons.begin()));
}

void MsegPresetBrowser::Scroll(bool right)
{
    if (right ? mWindow.ScrollRight() : mWindow.ScrollLeft())
        LayoutPresetButtons();
}

void MsegPresetBrowser::LoadPreset(int preset)
{
    if (manager == nullptr)
        return;
    if (mTargetBlock < 0) {
        // The parameter's first item stands for no block: nothing to load into.
        LOG_WARNING("gui", GetName(), ": no envelope block is selected, preset ", preset + 1,
                    " is not loaded");
        return;
    }
    IPresetUndoRecorder* history = mPresets != nullptr ? mPresets->GetUndoSystem() : nullptr;
    // Taken before BeginTransaction, which would change the answer, and kept so that the strip
    // ends just the step it began. Inside another's transaction it adds neither a step nor an
    // action.
    const bool ownStep = history != nullptr && !history->IsInTransaction();
    if (ownStep) {
        history->BeginTransaction(kUndoStepName, false);
        // The history may outlive the strip.
        const auto emit = [strip = SafePointer<MsegPresetBrowser>(this)] {
            if (strip != nullptr)
                strip->mPresetLoaded();
        };
        // The same callback serves undo and redo. Adding it emits nothing; the signal for the load
        // itself comes from the direct call below.
        history->AddAction(emit, emit, "");
    }
    if (manager->LoadPreset(preset, mTargetBlock))
        mPresetLoaded();
    else
        ShowLoadError();
    if (ownStep)
        history->EndTransaction(true);
}

void MsegPresetBrowser::ShowLoadError()
{
    mMessagePopup->SetPopupType(IMessagePopup::Error);
    mMessagePopup->SetMessage(manager->GetErrorText());
    mMessagePopup->SetButton(
        0, "Ok", [] { return true; }, true, true);
    mMessagePopup->Show();
}

// Whichever child goes, all button pointers are dropped. CanLayout then fails and
// LayoutPresetButtons returns early, so the slot pointers still held are not followed.
void MsegPresetBrowser::ComponentDeleted(SmartComponent*)
{
    // The listener base unregisters from the children still alive when the strip goes.
    mPresetButtons.clear();
    mScrollLeft = nullptr;
    mScrollRight = nullptr;
}

}  // namespace Velmara::JuceVelmaraLib
