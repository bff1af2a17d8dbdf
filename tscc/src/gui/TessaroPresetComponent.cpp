/*
 * Presents the current preset's name, its editing box and two dropdowns, and keeps them in step
 * with bound parameters and user clicks. State arrives by three routes: parameter updates fill
 * cached values, listeners flip the open flags, and slots set those flags from outside.
 * RefreshDisplay turns that state into visible widgets, so a route that changes state without
 * calling it shows its dropdown later. The children have to be bound by UpdateAfterChildrenLoading
 * first; until then a refresh returns without doing anything.
 */
#include "tscc/src/gui/TessaroPresetComponent.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBox.h"

namespace Velmara::Tessaro {

using JuceVelmaraLib::Button;
using JuceVelmaraLib::TextBox;
using JuceVelmaraLib::DeclarativeUI::ISmartComponentListener;
using JuceVelmaraLib::DeclarativeUI::SmartComponent;

namespace {

constexpr const char* kPresetComponentCategory = "TessaroPresetComponent";

// Only index 0 is bound unless all three parameters are there.
std::vector<int> BoundIds(const std::vector<int>& paramIds)
{
    // Position carries the meaning of a parameter, so a partial list is cut to its first id: {7,
    // 8} gives {7}, {7, 8, 9} stays whole, and an empty list gives {-1}.
    if (paramIds.size() > 2)
        return {paramIds[0], paramIds[1], paramIds[2]};
    return {paramIds.empty() ? -1 : paramIds[0]};
}

// For children where being present is enough. RequireChild tests for null before it calls a
// predicate.
bool AnyComponent(SmartComponent*)
{
    return true;
}

// Passed to RequireChild as a plain function pointer; its dynamic_cast is what makes the
// static_cast on the returned child valid.
template <typename T>
bool IsA(SmartComponent* component)
{
    return dynamic_cast<T*>(component) != nullptr;
}

}  // namespace

EditNameListener::EditNameListener(const std::string& name, std::function<void(bool)> callback)
    : ISmartComponentListener(name), mCallback(std::move(callback))
{}

// The same listener sits on the name and on the edit box. A click inside an open box also asks for
// editing, which changes nothing because RefreshDisplay opens the box only when it is hidden.
void EditNameListener::ComponentClicked(SmartComponent*, const juce::MouseEvent&)
{
    mCallback(true);
}

void EditNameListener::ComponentChanged(SmartComponent*)
{
    mCallback(false);
}

void EditNameListener::TextChanged(SmartComponent*, bool)
{
    mCallback(false);
}

// The buttons and flags are kept by reference, so they must outlive the listener. The component
// creates two of these with the own and other arguments swapped.
PresetButtonListener::PresetButtonListener(const std::string& name, std::function<void()> callback,
                                           Button& own, Button& other, bool& ownOpen, bool& otherOpen)
    : ISmartComponentListener(name),
      mCallback(std::move(callback)),
      mOwn(own),
      mOther(other),
      mOwnOpen(ownOpen),
      mOtherOpen(otherOpen)
{}

void PresetButtonListener::ComponentClicked(SmartComponent*, const juce::MouseEvent&)
{
    // Reads the state the button has after the click, so a second click on the same button closes
    // its dropdown again.
    mOwnOpen = mOwn.GetToggleState();
    if (mOther.GetToggleState()) {
        // Flag and toggle state change together; if they differed, a button would look pressed
        // while its dropdown is hidden.
        mOtherOpen = false;
        mOther.SetToggleState(false);
    }
    // Comes last because the callback refreshes the display from the flags set above.
    mCallback();
}

PresetDropdownListener::PresetDropdownListener(const std::string& name, std::function<void()> callback,
                                               Button& button, bool& open)
    : ISmartComponentListener(name), mCallback(std::move(callback)), mButton(button), mOpen(open)
{}

void PresetDropdownListener::ComponentClicked(SmartComponent*, const juce::MouseEvent&)
{
    // Turning the button off along with the flag lets the next click on it open the dropdown again
    // instead of switching off a button that stayed on.
    mOpen = false;
    mButton.SetToggleState(false);
    mCallback();
}

TessaroPresetComponent::TessaroPresetComponent(
    const std::string& name, JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
    const std::vector<int>& paramIds)
    : SmartComponent(name), IViewControlled(generator, BoundIds(paramIds), this)
{}

TessaroPresetComponent::~TessaroPresetComponent()
{
    // The listeners hold references to this object's flags and callbacks that capture this, so
    // they go while those members are still alive.
    mSaveAsDropdownListener.reset();
    mLoadAsDropdownListener.reset();
    mSaveAsButtonListener.reset();
    mLoadAsButtonListener.reset();
    mEditNameListener.reset();
}

std::unique_ptr<SmartComponent> TessaroPresetComponent::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    JuceVelmaraLib::DeclarativeUI::ParametersAttributes attributes;
    JuceVelmaraLib::DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title,
                                                            creation.shared);
    // The single binding comes first, then at most two from the list: 4 with {9, 10, 11} gives {4,
    // 9, 10}. With {9} the result is {4, 9}, which BoundIds later reduces to {4}.
    std::vector<int> ids{attributes.paramId};
    for (std::size_t index = 0; index < 2 && index < attributes.paramIds.size(); ++index)
        ids.push_back(attributes.paramIds[index]);
    return std::make_unique<TessaroPresetComponent>(creation.title, attributes.builder, ids);
}

// Never returns null: a missing child and one of the wrong type both log and throw the same
// message, so callers use the result unchecked. For a component titled "P", the suffix "_Save"
// looks up "P_Save".
SmartComponent* TessaroPresetComponent::RequireChild(const std::string& suffix, const char* what,
                                                     bool (*hasType)(SmartComponent*))
{
    SmartComponent* child = FindOwnedChild(GetComponentName() + suffix, true);
    if (child && hasType(child))
        return child;
    const std::string message = std::string("Failed to get ") + what + " component";
    LOG_ERROR(kPresetComponentCategory, message);
    VELMARA_THROW("TessaroPresetComponent: " + message);
}

void TessaroPresetComponent::UpdateAfterChildrenLoading()
{
    mNameDisplay = RequireChild("_Name", "preset name", AnyComponent);
    mEditBox = static_cast<TextBox*>(RequireChild("_EditName", "edit name", IsA<TextBox>));
    mLoadAsButton = static_cast<Button*>(RequireChild("_LoadAs", "load as button", IsA<Button>));
    mSaveAsButton = static_cast<Button*>(RequireChild("_SaveAs", "save as button", IsA<Button>));
    mLoadAsDropdown = RequireChild("_LoadAsCombo", "load as dropdown", AnyComponent);
    mSaveAsDropdown = RequireChild("_SaveAsCombo", "save as dropdown", AnyComponent);
    // Bound last on purpose of order: RefreshDisplay takes a non-null mSaveButton as proof that
    // the six children above are bound too. Keep it last when adding a child.
    mSaveButton = static_cast<Button*>(RequireChild("_Save", "save button", IsA<Button>));

    const std::string& name = GetComponentName();
    mEditNameListener =
        std::make_unique<EditNameListener>(name, [this](bool start) { RefreshDisplay(start); });
    mNameDisplay->AddListener(mEditNameListener.get());
    mEditBox->GetEditor().setInputRestrictions(kMaxNameLength, kNameCharacters);
    StyleEditBox();
    mEditBox->AddListener(mEditNameListener.get());
    // Not editing yet: the name shows.
    mEditBox->Hide();

    // Passing false means that a click on a dropdown button or item also closes an open edit box
    // while the preset is editable.
    const auto refresh = [this] { RefreshDisplay(false); };
    mLoadAsButtonListener = std::make_unique<PresetButtonListener>(
        name, refresh, *mLoadAsButton, *mSaveAsButton, mLoadDropdownOpen, mSaveDropdownOpen);
    mSaveAsButtonListener = std::make_unique<PresetButtonListener>(
        name, refresh, *mSaveAsButton, *mLoadAsButton, mSaveDropdownOpen, mLoadDropdownOpen);
    mLoadAsDropdownListener =
        std::make_unique<PresetDropdownListener>(name, refresh, *mLoadAsButton, mLoadDropdownOpen);
    mSaveAsDropdownListener =
        std::make_unique<PresetDropdownListener>(name, refresh, *mSaveAsButton, mSaveDropdownOpen);
    mLoadAsButton->AddListener(mLoadAsButtonListener.get());
    mSaveAsButton->AddListener(mSaveAsButtonListener.get());
    AddListenerToChildren(*mLoadAsDropdown, *mLoadAsDropdownListener);
    AddListenerToChildren(*mSaveAsDropdown, *mSaveAsDropdownListener);

    // The slots set the flag and the button but do not refresh, so the dropdown itself appears or
    // disappears at the next RefreshDisplay.
    RegisterSlot<void(int)>("ShowOrHideSaveDropdown", [this](int show) {
        mSaveAsButton->SetToggleState(show != 0);
        mSaveDropdownOpen = show != 0;
    });
    RegisterSlot<void(int)>("ShowOrHideLoadDropdown", [this](int show) {
        mLoadAsButton->SetToggleState(show != 0);
        mLoadDropdownOpen = show != 0;
    });
    RefreshDisplay(false);
}

void TessaroPresetComponent::StyleEditBox()
{
    juce::TextEditor& editor = mEditBox->GetEditor();
    // A justification of 0 counts as not set and falls back to centred.
    const int justification = mEditBox->Text().GetJustification();
    editor.setJustification(justification != 0 ? juce::Justification(justification)
                                               : juce::Justification(juce::Justification::centred));
    // One colour for both states, so the outline does not change when the editor takes the focus.
    const juce::Colour outline = mEditBox->Border().GetColour();
    editor.setColour(juce::TextEditor::outlineColourId, outline);
    editor.setColour(juce::TextEditor::focusedOutlineColourId, outline);
    float width = 0.0f;
    if (mEditBox->HasBorder()) {
        width = mEditBox->Border().GetThickness();
        if (width > 0.0f && width < 0.1f)
            width = 0.1f;
    }
    editor.setBorder(juce::BorderSize<int>(static_cast<int>(width)));
    editor.resized();
}

void TessaroPresetComponent::AddListenerToChildren(SmartComponent& component,
                                                   ISmartComponentListener& listener)
{
    // Reaches direct children that exist at the time of the call; deeper or later ones get no
    // listener.
    for (std::size_t index = 0; index < component.GetOwnedChildCount(); ++index)
        if (SmartComponent* child = component.GetOwnedChildAt(index))
            child->AddListener(&listener);
}

void TessaroPresetComponent::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto& params = GetParams();
    // Runs through all entries instead of stopping at a match, so an id bound at two positions
    // updates both values.
    for (std::size_t index = 0; index < params.size(); ++index) {
        const auto& entry = params[index];
        if (entry.paramId != static_cast<int>(paramId) || !entry.controller)
            continue;
        // Exactly 0 means saved; an invalid controller leaves the previous value. The editable
        // value is truncated to int, so 0.7 counts as 0, not editable.
        if (index == 0 && entry.controller->IsValid())
            mSaved = entry.controller->GetValue() == 0.0f;
        else if (index == 1)
            mEditable = static_cast<int>(entry.controller->GetValue());
        else if (index == 2)
            mPresetName = entry.controller->GetValueAsString();
    }
    // Passing the box's present visibility keeps a parameter update from opening or closing it:
    // visible with true and hidden with false both match neither branch in RefreshDisplay.
    RefreshDisplay(mEditBox != nullptr && mEditBox->isVisible());
}

void TessaroPresetComponent::RefreshDisplay(bool startEditing)
{
    // Nothing to show before the children are bound; the edit box's own end of edit while it opens
    // does not close it.
    if (!mSaveButton || mOpeningEditor)
        return;
    if (mEditable != 0) {
        mSaveButton->setEnabled(true);
        if (startEditing && !mEditBox->isVisible()) {
            // Shown before the focus is requested, since JUCE gives keyboard focus to components
            // on screen.
            mEditBox->Show();
            // Ending the edit can report a change, which calls back here with false. The box is
            // already visible by then, so without this flag that nested call would hide it at
            // once.
            mOpeningEditor = true;
            mEditBox->EndEditing();
            mEditBox->GrabEditorFocus();
            mOpeningEditor = false;
            mNameDisplay->Hide();
        } else if (!startEditing && mEditBox->isVisible()) {
            mEditBox->Hide();
            mNameDisplay->Show();
        }
    } else {
        mSaveButton->setEnabled(false);
    }
    // The mark goes into the shown text alone: "Live" is displayed as "Live *", while mPresetName
    // stays "Live".
    mNameDisplay->SetText(mSaved ? mPresetName : mPresetName + " *");
    if (mLoadDropdownOpen)
        mLoadAsDropdown->Show();
    else
        mLoadAsDropdown->Hide();
    if (mSaveDropdownOpen)
        mSaveAsDropdown->Show();
    else
        mSaveAsDropdown->Hide();
    repaint();
}

// Has to run before a UI that uses this element is built.
void RegisterPresetComponent(JuceVelmaraLib::DeclarativeUI::ComponentFactory& components)
{
    components.Register("tspresetcomponent", TessaroPresetComponent::Create);
}

}  // namespace Velmara::Tessaro
