/*
 * Connects two buttons to an undo history and keeps their enabled state and tooltips in step with
 * it. The buttons are looked up once the children are loaded; from then on clicks go to the
 * history, and its change notifications come back through OnUndoHistoryChanged to ShowState. A
 * null undo system or button is tolerated throughout.
 */
#include "jucevelmaralib/src/widgets/SampleWidgets/UndoSystemDisplay.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"

#include "declarativecore/XMLUtils.h"

#include <climits>

namespace Velmara::JuceVelmaraLib {

UndoSystemDisplay::UndoSystemDisplay(const std::string& name, IUndoSystem* undoSystem, TooltipLimit limit)
    : SmartComponent(name),
      ISmartComponentListener(name + "_Listener"),
      mUndoSystem(undoSystem),
      mLimit(limit)
{}

UndoSystemDisplay::~UndoSystemDisplay()
{
    // The undo system is still called here, so it has to outlive this display.
    if (mUndoSystem != nullptr)
        mUndoSystem->RemoveListener(this);
}

std::unique_ptr<DeclarativeUI::SmartComponent> UndoSystemDisplay::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    const int maximum = XMLUtils::GetBoundedIntAttribute(
        &creation.node, creation.shared.GetPredefinedStyleNode(&creation.node), "tooltip-max-length", 150,
        INT_MAX, creation.shared.numericConstants);
    IPresetManager* presets = creation.builder.GetPresetManager();
    return std::make_unique<UndoSystemDisplay>(creation.title,
                                               presets != nullptr ? presets->GetUndoSystem() : nullptr,
                                               TooltipLimit::FromMaximum(maximum));
}

void UndoSystemDisplay::UpdateAfterChildrenLoading()
{
    if (mUndoSystem != nullptr)
        mUndoSystem->AddListener(this);
    mUndo = FindButton("Undo");
    mRedo = FindButton("Redo");
    // The result isn't kept: the call only registers this object as a listener, so hovering over
    // that button refreshes the others too.
    FindButton("ShowHistory");
    OnUndoHistoryChanged();
}

Button* UndoSystemDisplay::FindButton(const char* name)
{
    auto* button = GetOwnedChildAs<Button>(name);
    if (button != nullptr)
        button->AddListener(this);
    return button;
}

void UndoSystemDisplay::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent&)
{
    UndoHistory* history = History();
    // A click on any other component gives null and is ignored below.
    Button* button = component == mUndo ? mUndo : component == mRedo ? mRedo : nullptr;
    if (history == nullptr || button == nullptr)
        return;
    if (button == mUndo)
        history->Undo();
    else
        history->Redo();
    // Switches the button's toggle state back off, so it doesn't stay pressed after the step.
    button->SetToggleState(false);
}

void UndoSystemDisplay::MouseEntered(DeclarativeUI::SmartComponent*, const juce::MouseEvent&)
{
    OnUndoHistoryChanged();
}

void UndoSystemDisplay::OnUndoHistoryChanged()
{
    ShowState(mUndo, false);
    ShowState(mRedo, true);
}

void UndoSystemDisplay::ShowState(Button* button, bool redo)
{
    if (button == nullptr)
        return;
    const UndoHistory* history = History();
    button->setEnabled(history != nullptr && (redo ? history->CanRedo() : history->CanUndo()));
    // The tooltip is set for a disabled button as well, so a text from an earlier state doesn't
    // linger.
    const std::string text = UndoTooltipText(history, redo, button->GetTooltipShowsParamNameOnly());
    button->SetAttributeValue("tooltip", mLimit.Fit(text));
}

}  // namespace Velmara::JuceVelmaraLib
