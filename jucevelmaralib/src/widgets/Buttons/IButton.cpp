/*
 * Implements a two-state button that can drive parameters and has its own set of looks for the on
 * state. Clicks, slots and parameter updates all meet in SetToggleState, which stores the state,
 * writes the parameter unless the change came from there, fires the signals and asks for a
 * repaint. Drawing and hit testing then choose images, drawables and effect states from mActive.
 * The XML attributes are read in SetIButtonAttributes, which also fixes the two parameter values
 * that stand for on and off.
 */
#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

#include "jucevelmaralib/src/widgets/Buttons/BoundButton.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonEffects.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonLearnHighlight.h"
#include "jucevelmaralib/src/widgets/Buttons/SignalHelpers.h"
#include "jucevelmaralib/src/widgets/Buttons/features/ComposedButtons.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cfloat>
#include <climits>

namespace Velmara::JuceVelmaraLib {

using ButtonSignals::Fire;
using ButtonSignals::Make;
using ButtonSignals::RegisterLoggedSlot;
using DeclarativeUI::SmartComponent;

IButton::IButton(const std::string& name) : IButton(name, nullptr, {}) {}

IButton::IButton(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                 const std::vector<int>& paramIds)
    : ButtonBase(name), IViewControlled(generator, paramIds, this)
{
    mActiveDrawable.SetParent(this);
    // The hovered and disabled on looks have the active look as their parent, not the button, so
    // they belong to the on state's chain. All three report repaints to this button.
    mHoverActiveDrawable.SetParent(&mActiveDrawable);
    mDisableActiveDrawable.SetParent(&mActiveDrawable);
    for (ADrawable* drawable : {&mActiveDrawable, &mHoverActiveDrawable, &mDisableActiveDrawable})
        drawable->SetRepaintHandler(this);
}

IButton::~IButton() = default;

std::unique_ptr<SmartComponent> IButton::Create(const DeclarativeUI::ComponentCreation& creation)
{
    XmlNode& node = creation.node;
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&node);
    const std::string type =
        creation.shared.ResolveConstants(GetStyledStringAttribute(&node, "type", style, ""));
    // A type selects one of the composed buttons, and an unknown one is an error, not a plain
    // button. Without a type, an ordinary bound IButton is made.
    if (!type.empty()) {
        std::unique_ptr<IButton> composed = CreateComposedButton(type, creation);
        if (!composed)
            throw CException("IButton: Button unknown type='" + type + "'",
                             "jucevelmaralib/src/widgets/buttons/Buttons", __LINE__);
        return composed;
    }
    std::unique_ptr<IButton> button = MakeBoundButton<IButton>(creation);
    return button;
}

void IButton::ReadExtraAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    ButtonBase::ReadExtraAttributes(node, style, shared);
    SetIButtonAttributes(node, style, shared);
}

const AttributesHolder::AttributeTable& IButton::GetAttributesTable() const
{
    // Built once by the first caller and then shared by all instances, so the accessors must find
    // their drawable through the holder passed in and not through the captured this.
    // SmartComponent's table is asked for by a qualified call: a virtual one would come back into
    // this initialisation while it is still running.
    static const AttributeTable table = [this] {
        const ADrawable drawable;
        const AttributeTable& looks = drawable.GetAttributesTable();
        AttributeTable built(SmartComponent::GetAttributesTable(), "ibutton");
        for (const auto& [prefix, drawableMember] :
             {std::pair{"active-", &IButton::mActiveDrawable},
              std::pair{"hover-active-", &IButton::mHoverActiveDrawable},
              std::pair{"disable-active-", &IButton::mDisableActiveDrawable}}) {
            // Copied: clang 14 cannot capture a structured binding.
            const auto member = drawableMember;
            built.ImportTable(
                looks,
                [member](AttributesHolder& h) -> AttributesHolder& { return HolderAs<IButton>(h).*member; },
                prefix);
        }
        built.AddBoolMember<IButton>("monostable", &IButton::mMonostable, false)
            .AddImageAttribute<IButton>("active-bg-image")
            .AddImageAttribute<IButton>("hover-active-bg-image")
            .AddImageAttribute<IButton>("disable-active-bg-image")
            .AddBoolAttribute<SmartComponent>("trig-on-mouse-down", &SmartComponent::GetClickOnMouseDown,
                                              &SmartComponent::SetClickOnMouseDown, false);
        return built;
    }();
    return table;
}

void IButton::SetIButtonAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    mMonostable = GetStyledBoolAttribute(&node, style, "monostable", mMonostable, constants);
    SetClickOnMouseDown(GetStyledBoolAttribute(&node, style, "trig-on-mouse-down", false, constants));
    if (HasController()) {
        mInvert = GetStyledBoolAttribute(&node, style, "invert", mInvert, constants);
        if (IsParamDiscrete(-1)) {
            // Indices are turned into normalised values: with 5 items last is 4, and
            // active-discrete-value 3 becomes 0.75. By default on is the last item and off the
            // first. A single item gives 0 for both, which the check below rejects.
            const int last = GetParamNbItems(-1) - 1;
            const auto index = [&](const char* name, int defaultIndex) {
                return static_cast<int>(
                    GetBoundedNumberAttribute(&node, style, name, constants, defaultIndex, INT_MAX));
            };
            const int activeIndex = index("active-discrete-value", last);
            const int inactiveIndex = index("inactive-discrete-value", 0);
            mActiveValue = last > 0 ? static_cast<float>(activeIndex) / static_cast<float>(last) : 0.0f;
            mInactiveValue = last > 0 ? static_cast<float>(inactiveIndex) / static_cast<float>(last) : 0.0f;
        } else {
            mActiveValue = static_cast<float>(
                GetBoundedNumberAttribute(&node, style, "active-value", constants, mActiveValue, FLT_MAX));
            mInactiveValue = static_cast<float>(GetBoundedNumberAttribute(
                &node, style, "inactive-value", constants, mInactiveValue, FLT_MAX));
        }
        // Equal values would leave the two states indistinguishable when the parameter is read
        // back. This runs after both branches, so it covers discrete and continuous parameters
        // alike.
        if (mActiveValue == mInactiveValue)
            throw CException(
                "[IButton] " + GetName() + ": active-value and inactive-value cannot be the same.",
                "jucevelmaralib/src/widgets/buttons/IButton", __LINE__);
    }
    for (const char* attribute : {"active-bg-image", "disable-active-bg-image", "hover-active-bg-image"}) {
        const std::string image = GetStyledStringAttribute(&node, attribute, style, "");
        if (!image.empty() && !SetImageAttribute(image, false, attribute))
            throw CException("Can't find image " + image + " for component " + GetName(),
                             "jucevelmaralib/src/widgets/buttons/IButton", __LINE__);
    }
    // A drawable is initialised just when the node or its style has some attribute with its
    // prefix; otherwise it keeps what it had.
    for (auto [prefix, drawable] :
         {std::pair{"active-", &mActiveDrawable}, std::pair{"hover-active-", &mHoverActiveDrawable},
          std::pair{"disable-active-", &mDisableActiveDrawable}})
        if (HasStyledAttribute(&node, style, prefix))
            drawable->InitFromXML(&node, style, shared, prefix, false);
    // Depends on the images read above. Without an on-state image the alpha test is switched off,
    // and hitTest then accepts whatever ButtonBase accepts.
    if (!IsAlphaHitTestDisabled() && !HasImageAttribute("active-bg-image"))
        SetAttributeValue("alpha-hit-test", AttributeValue(false));
    ReadEffectStates(node, style, shared);
}

void IButton::ReadEffectStates(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    const std::size_t count = ButtonEffects::Count(*this);
    mInactiveFxStates.assign(count, false);
    mActiveFxStates.assign(count, false);
    for (std::size_t i = 0; i < count; ++i) {
        const bool enabled = ButtonEffects::IsEnabled(*this, i);
        // The off state takes each effect as it is enabled now, and the on state inherits that
        // unless its own attribute says otherwise. Attribute numbers start at 1, so index 0 reads
        // "active-fx1-on".
        mInactiveFxStates[i] = enabled;
        mActiveFxStates[i] = GetStyledBoolAttribute(&node, style, "active-fx" + std::to_string(i + 1) + "-on",
                                                    enabled, shared.numericConstants);
    }
}

float IButton::GetValueForState(bool state) const
{
    // Without invert, on gives the active value and off the inactive one; with invert the two are
    // exchanged. For on and invert, true == true picks the inactive value.
    return state == mInvert ? mInactiveValue : mActiveValue;
}

bool IButton::GetStateFromParam(int paramId)
{
    IParameterController* controller = GetParamController(paramId);
    // The comparison is exact, so any value other than the active one counts as off, or as on with
    // invert. With active 1 and a parameter at 0.5 the result is off. A missing controller gives
    // off whatever invert says.
    return controller != nullptr && (controller->GetValue() == mActiveValue) != mInvert;
}

void IButton::SetToggleState(bool active)
{
    // An unchanged state causes no write, signal or repaint. As mActive is set before the
    // parameter is written, an update that comes back with the same state ends here instead of
    // going round again.
    if (active == mActive)
        return;
    mActive = active;
    if (HasController() && !mUpdatingFromParameter) {
        IParameterController* first = GetParamControllerAt(0);
        if (first != nullptr)
            first->BeginChangeGesture();
        // The write sits inside a gesture on the first controller, so a host can treat it as one
        // user edit, although the value goes to all the parameters.
        SetAllParamsValue(GetValueForState(mActive), true);
        if (first != nullptr)
            first->EndChangeGesture();
    }
    FireState();
    NotifyComponentChanged();
    repaint();
}

// Sends the general signal with 1 or 0 first, then the one for the state reached. It changes
// nothing itself, which lets InitAfterAllGUILoaded reuse it.
void IButton::FireState()
{
    Fire(mToggleStateChanged, mActive ? 1 : 0);
    Fire(mActive ? mToggledOn : mToggledOff);
}

void IButton::UpdateViewFromModel(std::uint32_t paramId)
{
    if (!HasController())
        return;
    // The flag keeps SetToggleState from writing back. Otherwise a parameter moved from 1 to 0.5
    // would turn the button off and then be overwritten with the inactive value. Signals and
    // repaint still happen.
    mUpdatingFromParameter = true;
    SetToggleState(GetStateFromParam(static_cast<int>(paramId)));
    mUpdatingFromParameter = false;
}

void IButton::mouseDown(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    if (HasController()) {
        IParameterController* controller = GetParamController(-1);
        // Remembered until the release, so that a press used up by the parameter helper does not
        // toggle the button in mouseUp.
        mClickConsumed = ParameterButtons::PressTaken(controller, e);
        if (mClickConsumed)
            return;
    }
    // Monostable comes before trig-on-mouse-down: it is on while held and off on release. Other
    // buttons flip once per click, on the press or on the release, and mouseUp tests the same
    // conditions in the same order to keep that so.
    if (mMonostable)
        SetToggleState(true);
    else if (GetClickOnMouseDown())
        SetToggleState(!mActive);
    SmartComponent::mouseDown(e);
}

void IButton::mouseUp(const juce::MouseEvent& e)
{
    if (!ReactsToMouse() || mClickConsumed)
        return;
    if (mMonostable)
        SetToggleState(false);
    else if (!GetClickOnMouseDown())
        SetToggleState(!mActive);
    SmartComponent::mouseUp(e);
}

void IButton::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    ButtonBase::InitAfterAllGUILoaded(shared);
    // Announces the starting state once the interface is loaded, so that connected listeners match
    // the button before its first toggle. No parameter is written.
    FireState();
}

std::string IButton::GetBackgroundImageAttribute() const
{
    // Tries the most specific on-state image first and falls through when it is not set: a
    // disabled, hovered button without a disabled image may still use the hovered one. With no
    // on-state image at all, the base class chooses.
    if (mActive) {
        if (IsDisabled() && HasImageAttribute("disable-active-bg-image"))
            return "disable-active-bg-image";
        if (IsHovered() && HasImageAttribute("hover-active-bg-image"))
            return "hover-active-bg-image";
        if (HasImageAttribute("active-bg-image"))
            return "active-bg-image";
    }
    return ButtonBase::GetBackgroundImageAttribute();
}

ADrawable& IButton::FindStateStyleFor(bool hovered)
{
    if (!mActive)
        return ButtonBase::FindStateStyleFor(hovered);
    // Disabled is tested before hovered, so a disabled button does not take on the hover look.
    if (IsDisabled())
        return mDisableActiveDrawable;
    return hovered ? mHoverActiveDrawable : mActiveDrawable;
}

void IButton::Draw(juce::Graphics& g)
{
    ButtonBase::Draw(g);
    PaintButtonLearnHighlight(g, *this, *this, GetImageFromAttribute(GetBackgroundImageAttribute()),
                              FindStateStyle().GetShapePath().ToPath());
}

void IButton::BeforeDraw()
{
    // Toggling itself leaves the effects alone; they are brought in line with the state here,
    // ahead of the drawing.
    ButtonEffects::Apply(*this, mActive ? mActiveFxStates : mInactiveFxStates);
}

std::string IButton::GetHitTestImageAttribute() const
{
    const bool disabled = IsDisabled();
    // Hover images are left out, so the clickable area does not change as the pointer enters. If
    // the chosen image is not set, the ordinary background image is used, even while on.
    const char* chosen = mActive ? (disabled ? "disable-active-bg-image" : "active-bg-image")
                                 : (disabled ? kDisabledBackgroundImage : kBackgroundImage);
    return HasImageAttribute(chosen) ? chosen : kBackgroundImage;
}

bool IButton::hitTest(int x, int y)
{
    if (!ButtonBase::hitTest(x, y))
        return false;
    if (IsAlphaHitTestDisabled())
        return true;
    const juce::Image image = GetImageFromAttribute(GetHitTestImageAttribute());
    // Without an image, the background colour of the state's unhovered look decides: a fully
    // transparent one lets the click through, and any other alpha takes it.
    if (!image.isValid())
        return FindStateStyleFor(false).Background().GetColour().getAlpha() != 0;
    if (getWidth() <= 0 || getHeight() <= 0)
        return false;
    // Maps the point from component to image pixels: x 50 on a button 100 wide with an image 200
    // wide reads column 100. The size check above keeps these divisions from dividing by zero.
    const int px = x * image.getWidth() / getWidth();
    const int py = y * image.getHeight() / getHeight();
    // An alpha equal to the threshold still counts as a hit.
    return GetAlphaHitTestThreshold() <= image.getPixelAt(px, py).getFloatAlpha();
}

bool IButton::RegisterSignalOnDemand(const std::string& name)
{
    // Each signal is created when its name is first asked for here; other names are passed on to
    // ButtonBase.
    if (name == "ToggleStateChanged")
        return Make(*this, name, mToggleStateChanged);
    if (name == "ToggledOn")
        return Make(*this, name, mToggledOn);
    if (name == "ToggledOff")
        return Make(*this, name, mToggledOff);
    return ButtonBase::RegisterSignalOnDemand(name);
}

bool IButton::RegisterSlotOnDemand(const std::string& name)
{
    // The slots go through SetToggleState, so they write the parameter and fire signals as a click
    // does, and repeating the present state has no effect. In the int version 1 or more means on,
    // while 0 and negative numbers mean off.
    if (name == "SwitchOn")
        RegisterLoggedSlot<void()>(*this, name, [this] { SetToggleState(true); });
    else if (name == "SwitchOff")
        RegisterLoggedSlot<void()>(*this, name, [this] { SetToggleState(false); });
    else if (name == "SetToggleState")
        RegisterLoggedSlot<void(int)>(*this, name, [this](int value) { SetToggleState(value > 0); });
    else
        return ButtonBase::RegisterSlotOnDemand(name);
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
