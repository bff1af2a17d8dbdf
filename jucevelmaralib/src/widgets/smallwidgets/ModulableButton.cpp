/*
 * Extends a controlled on/off button with an edit mode in which a click toggles a second
 * parameter, the modulation switch, instead of the button's own value. The constructor checks the
 * parameters by their position in the list, and later calls find them again through the same
 * positions. Clicks write parameters, and the display follows when UpdateViewFromModel reports the
 * change back. Edit mode and the last feedback state together decide enablement, images and
 * descriptions, so a change to either is followed by UpdateEnablement and a repaint.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/ModulableButton.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonLearnHighlight.h"
#include "jucevelmaralib/src/widgets/Buttons/ParameterButtons.h"

#include "basictools/core/CException.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

// Positions in the parameter list, not parameter ids; position 0 is the on/off value handled by
// ButtonControlled.
constexpr int kSwitchIndex = 1;
constexpr int kFeedbackIndex = 2;
constexpr const char* kAssignedOn = "img-assigned-on";
constexpr const char* kAssignedOff = "img-assigned-off";

bool IsDiscreteWith(const IParameterController* controller, int items)
{
    return controller != nullptr && controller->IsDiscrete() && controller->GetNbItems() == items;
}

}  // namespace

ModulableButton::ModulableButton(const std::string& name, bool toggleable,
                                 DeclarativeUI::IParameterControllerGenerator* generator,
                                 const std::vector<int>& paramIds)
    : ButtonControlled(name, toggleable, generator, paramIds)
{
    RegisterSignal("HasModulation", &mHasModulationSignal);
    // The count must be checked before paramIds[kSwitchIndex] is read, which would otherwise be
    // out of range.
    if (paramIds.size() < 2)
        VELMARA_THROW("ModulableButton need a param for the on/off value and a param for the modulation.");
    if (!IsDiscreteWith(FindBoundController(paramIds[kSwitchIndex]), 2))
        VELMARA_THROW("ModulableButton: Mod Amount must be a On/Off parameter.");
    // Two ids give a button without feedback, whose state stays 0; a third id has to be a
    // four-item parameter.
    mHasFeedback = paramIds.size() > kFeedbackIndex;
    if (mHasFeedback && !IsDiscreteWith(FindBoundController(paramIds[kFeedbackIndex]), 4))
        VELMARA_THROW(
            "ModulableButton: Feedback param must have 4 discrete values: Off, Not Assigned Off, Note "
            "Assigned On, and On.");
}

std::unique_ptr<SmartComponent> ModulableButton::Create(const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    const ButtonToggleAttributes toggle = GetToggleAttribute(creation.node, creation.shared);
    auto button = std::make_unique<ModulableButton>(creation.title, toggle.toggleable, attributes.builder,
                                                    attributes.paramIds);
    button->SetUp(creation, attributes, toggle);
    button->ReadAttributes(creation);
    return button;
}

void ModulableButton::ReadAttributes(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    mModulationColour =
        AColour::ReadColourAttribute(&creation.node, "mod-color", style, mModulationColour, creation.shared);
    // The attribute's name is also the key the image is stored under, and GetStateImage returns
    // that same key.
    for (const char* attribute : {kAssignedOn, kAssignedOff})
        if (const auto image =
                GetStyledOptionalStringAttribute(creation.shared, attribute, &creation.node, style))
            SetImageAttribute(*image, true, attribute);
}

void ModulableButton::UpdateAfterChildrenLoading()
{
    // Feedback may already be active when the button is built, so it is read once here; state 0
    // equals the initial member value and changes nothing.
    ButtonControlled::UpdateAfterChildrenLoading();
    if (mHasFeedback)
        ReadFeedback();
}

bool ModulableButton::HasModulation()
{
    return GetParamController(GetParamIdFromIdx(kSwitchIndex))->GetValue() > 0.0f;
}

void ModulableButton::ToggleModulation()
{
    // Neither signals nor repaints here: both happen in UpdateViewFromModel once the switch
    // parameter reports its new value.
    SetParamValue(GetParamIdFromIdx(kSwitchIndex), HasModulation() ? 0.0f : 1.0f, true);
}

void ModulableButton::mouseDown(const juce::MouseEvent& e)
{
    if (!mEditMode) {
        ButtonControlled::mouseDown(e);
        return;
    }
    if (!ReactsToMouse())
        return;
    // The result is kept for mouseUp, so that a press consumed here does not toggle the switch on
    // release.
    mClickTaken = ParameterButtons::PressTaken(GetParamController(-1), e);
    if (mClickTaken)
        return;
    // Toggles either on press or on release, depending on GetClickOnMouseDown, so one click
    // toggles once.
    if (GetClickOnMouseDown())
        ToggleModulation();
    // Skips ButtonControlled and goes straight to SmartComponent, because the on/off value must
    // not change in edit mode.
    SmartComponent::mouseDown(e);
}

void ModulableButton::mouseUp(const juce::MouseEvent& e)
{
    if (!mEditMode) {
        ButtonControlled::mouseUp(e);
        return;
    }
    if (!ReactsToMouse() || mClickTaken)
        return;
    if (!GetClickOnMouseDown())
        ToggleModulation();
    SmartComponent::mouseUp(e);
}

void ModulableButton::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto id = static_cast<int>(paramId);
    if (id == GetParamIdFromIdx(kSwitchIndex)) {
        // Outside edit mode a change of the switch is neither signalled nor drawn; SetEditMode
        // catches up on entry.
        if (mEditMode) {
            mHasModulationSignal(HasModulation() ? 1 : 0);
            repaint();
        }
    } else if (mHasFeedback && id == GetParamIdFromIdx(kFeedbackIndex)) {
        ReadFeedback();
    } else {
        ButtonControlled::UpdateViewFromModel(paramId);
    }
}

void ModulableButton::ReadFeedback()
{
    const int state = GetParamController(GetParamIdFromIdx(kFeedbackIndex))->GetDiscreteIndex();
    // A repeated state costs no repaint.
    if (state == mFeedbackState)
        return;
    mFeedbackState = state;
    UpdateEnablement();
    repaint();
}

void ModulableButton::UpdateEnablement()
{
    // States 1 and 2 mean that an assign source holds the value, so the button is disabled; edit
    // mode enables it in every state.
    setEnabled(mEditMode || mFeedbackState == 0 || mFeedbackState == 3);
}

void ModulableButton::SetEditMode(bool on)
{
    if (on == mEditMode)
        return;
    mEditMode = on;
    // Must follow the assignment of mEditMode. On entry this sends the current switch state; on
    // leaving, the same call does nothing, and the 0 sent at the end tells listeners that
    // modulation is no longer shown.
    UpdateViewFromModel(static_cast<std::uint32_t>(GetParamIdFromIdx(kSwitchIndex)));
    UpdateEnablement();
    repaint();
    if (!on)
        mHasModulationSignal(0);
}

void ModulableButton::DescribeParameterWithValue(
    std::vector<DeclarativeUI::ParameterDescription>& descriptions)
{
    ButtonControlled::DescribeParameterWithValue(descriptions);
    // In states 1 and 2 the text comes from the feedback instead of the button's own value: state
    // 2 gives "On", state 1 gives "Off". States 0 and 3 keep the base text.
    if (!descriptions.empty() && (mFeedbackState == 1 || mFeedbackState == 2)) {
        std::string& text = descriptions.front().valueText;
        text = mFeedbackState == 2 ? "On" : "Off";
        if (!mEditMode)
            text += " (Controlled by an ASSIGN source)";
    }
    if (!mEditMode)
        return;
    DeclarativeUI::ParameterDescription modulation;
    modulation.controller = GetParamController(GetParamIdFromIdx(kSwitchIndex));
    modulation.displayName = GetParamDisplayName(GetParamIdFromIdx(kSwitchIndex));
    modulation.valueText = HasModulation() ? "On" : "Off";
    descriptions.push_back(std::move(modulation));
}

std::string ModulableButton::GetStateImage(bool on) const
{
    // While a source controls the value, the feedback chooses the image and the argument is
    // ignored.
    if (mFeedbackState == 2)
        return kAssignedOn;
    if (mFeedbackState == 1)
        return kAssignedOff;
    return ButtonControlled::GetStateImage(on);
}

// The modulation colour goes behind the button's images, so that they stay visible.
void ModulableButton::Draw(juce::Graphics& g)
{
    if (mEditMode && HasModulation()) {
        g.setColour(mModulationColour);
        g.fillRect(getLocalBounds());
    }
    ButtonControlled::Draw(g);
}

}  // namespace Velmara::JuceVelmaraLib
