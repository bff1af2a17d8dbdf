/*
 * Wraps one target control and shows, hides and edits its tip from four bound parameters. Create
 * reads the bindings and attributes and registers the container with the overlay; the target is
 * looked up once the children are loaded, the label once the whole GUI is. After that, parameter
 * changes enter through UpdateViewFromModel, which reads the switches and the region afresh and
 * derives background, edit button, border, label and signal from them. A click on the edit button
 * changes the region alone, and its visible effect comes back along that same path. Hover is state
 * kept here and steers the edit button's visibility.
 */
#include "jucevelmaralib/src/PresetWidgets/HighlightContainer.h"

#include "jucevelmaralib/src/PresetWidgets/HighlightOverlay.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/AFont.h"
#include "jucevelmaralib/src/widgets/Buttons/Button.h"
#include "jucevelmaralib/src/widgets/Buttons/SignalHelpers.h"
#include "jucevelmaralib/src/widgets/sliders/features/Highlightable.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <array>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;
using HighlightRules::Method;
using HighlightRules::TipRegion;

namespace {

// The order must match the Role enum: an id's position in the list built from these names is the
// index later given to GetParamIdFromIdx.
constexpr std::array<const char*, 4> kRoleNames{"highlight-on", "highlight-edit", "highlight-hover",
                                                "highlighted-region"};
// One glyph of the library's typeface: the tip's pen.
constexpr const char* kEditGlyph = "\xEE\xA5\xBD";
constexpr const char* kTipGlyphFont = "Velmara.ttf";
// Alpha is zero, so a border in this colour exists but can't be seen.
constexpr juce::uint32 kNoneColour = 0x00FFFFFFu;

// Yields one id per role name, with -1 for a name that isn't bound. The gap is kept rather than
// skipped so that later roles stay at their index: without an edit parameter the list is {on, -1,
// hover, region}.
std::vector<int> RoleIds(const DeclarativeUI::ParametersAttributes& parameters)
{
    std::vector<int> ids;
    for (const char* role : kRoleNames) {
        const int index = parameters.GetParamIndexByName(role);
        ids.push_back(index < 0 ? -1 : parameters.paramIds[static_cast<std::size_t>(index)]);
    }
    return ids;
}

// Reports the first gap in role order. With only "highlight-on" and "highlighted-region" bound,
// both edit and hover are absent and the message names "highlight-edit".
void CheckRoles(const std::string& name, const std::vector<int>& ids)
{
    for (std::size_t role = 0; role < ids.size(); ++role)
        if (ids[role] == -1)
            VELMARA_THROW(name + ": Missing required parameter " + kRoleNames[role] + ".");
}

// Looks at direct children only, and compares names by their stored length rather than up to a
// terminator.
bool HasMultipleParams(const XmlNode& node)
{
    for (const XmlNode* child = node.first_node(); child != nullptr; child = child->next_sibling())
        if (std::string_view(child->name(), child->name_size()) == "multiple_params")
            return true;
    return false;
}

}  // namespace

HighlightContainer::HighlightContainer(const std::string& name,
                                       const DeclarativeUI::ParametersAttributes& parameters)
    : SmartComponent(name),
      IViewControlled(parameters.builder, RoleIds(parameters), this),
      ISmartComponentListener(name)
{
    // The base class has already been given the ids at this point, gaps included, so this check
    // must come before anything uses them.
    CheckRoles(name, RoleIds(parameters));
    auto button = std::make_unique<Button>(name + " Edit", true);
    // The raw pointer is taken before the unique_ptr is moved away below; the container's list of
    // owned children holds the button, and mEditButton merely refers to it.
    mEditButton = button.get();
    mEditButton->SetText(kEditGlyph);
    mEditButton->SetFont(CSingleton<AFont>::GetInstance()->GetFont(kTipGlyphFont), false);
    SetEditButtonColours();
    // addChildComponent, unlike addAndMakeVisible, leaves the button hidden until UpdateEditButton
    // decides that it shows.
    addChildComponent(mEditButton);
    AddOwnedChild(std::move(button));
}

HighlightContainer::~HighlightContainer()
{
    // Needed when the container dies while hovered, since the desktop would otherwise go on
    // calling a destroyed listener. Removing a listener that isn't registered does nothing.
    juce::Desktop::getInstance().removeGlobalMouseListener(this);
    // The SafePointer turns null when the overlay is destroyed first, and then there is nothing to
    // unregister from.
    if (auto* overlay = dynamic_cast<HighlightOverlay*>(mOverlay.getComponent()))
        overlay->UnregisterContainer(this);
}

std::unique_ptr<SmartComponent> HighlightContainer::Create(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    // The binding source is chosen as a whole: a single "multiple_params" child makes the node the
    // source, and the style is used only when the node has none.
    const XmlNode& bindingNode = HasMultipleParams(creation.node) || style == nullptr ? creation.node
                                                                                      : *style;
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(bindingNode, parameters, creation.title, creation.shared);
    auto container = std::make_unique<HighlightContainer>(creation.title, parameters);
    // The target name has to be settled before the label name, whose default is built from it:
    // title "Cutoff bg" gives "Cutoff" and then "Cutoff Text", while comp="Resonance" gives
    // "Resonance Text".
    container->mTargetName = creation.shared.ResolveConstants(GetStyledStringAttribute(
        &creation.node, "comp", style, HighlightRules::DefaultTargetName(creation.title)));
    container->mLabelName = creation.shared.ResolveConstants(GetStyledStringAttribute(
        &creation.node, "label", style, HighlightRules::DefaultLabelName(container->mTargetName)));
    container->ReadHighlightAttributes(creation.node, creation.shared);
    return container;
}

void HighlightContainer::ReadHighlightAttributes(const XmlNode& node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    // The current colour is passed as the default, so an absent attribute leaves the member's
    // initial value in place.
    mHighlightColour =
        AColour::ReadColourAttribute(&node, "highlight-color", style, mHighlightColour, shared);
    // The constructor coloured the button with the initial highlight colour; this repeats it with
    // the one just read.
    SetEditButtonColours();
    mHighlightedBackground =
        AColour::ReadColourAttribute(&node, "highlighted-bg-color", style, mHighlightedBackground, shared);
    const auto text = [&](std::string_view name) { return GetStyledStringAttribute(&node, name, style, ""); };
    mMethod = HighlightRules::ParseMethod(GetName(), text("highlight-method"));
    mLabelMethod = HighlightRules::ParseLabelMethod(GetName(), text("label-highlight-method"));
    mHoverOnly = GetStyledBoolAttribute(&node, style, "hover-only", false, shared.numericConstants);
    // An absent number becomes -1, which ResolveEditButtonBounds later replaces with the default
    // for that side. Fractions are cut off by the cast.
    const auto number = [&](std::string_view name) {
        return static_cast<int>(
            GetStyledNumberAttribute(&node, name, style, shared.numericConstants).value_or(-1));
    };
    SetEditButtonBounds({number("enable-x"), number("enable-y"), number("enable-w"), number("enable-h")});
    // Comes last so that a throw from the parsing above happens before the overlay has been told
    // of this container.
    RegisterWithOverlay(shared);
}

// Runs while the container is being created, hence the overlay must be findable by then. A second
// name is tried when the first isn't found, but both error messages quote the first.
void HighlightContainer::RegisterWithOverlay(DeclarativeUI::SShared& shared)
{
    SmartComponent* found = shared.FindComponent(HighlightOverlay::kName);
    if (found == nullptr)
        found = shared.FindComponent("SD Tips Overlay");
    const std::string quoted = std::string("\"") + HighlightOverlay::kName + "\"";
    if (found == nullptr)
        VELMARA_THROW("highlightcontainer: can't find component " + quoted);
    auto* overlay = dynamic_cast<HighlightOverlay*>(found);
    if (overlay == nullptr)
        VELMARA_THROW("highlightcontainer: component " + quoted + " doesn't have the right type.");
    overlay->RegisterContainer(this);
    mOverlay = overlay;
}

// The button's text has the full highlight colour while toggled on and the same colour at half its
// alpha while off, so this must run again whenever mHighlightColour changes.
void HighlightContainer::SetEditButtonColours()
{
    ButtonToggleAttributes toggle;
    toggle.textColourActive = mHighlightColour;
    mEditButton->SetToggleAttributes(toggle);
    mEditButton->SetTextColourActive(mHighlightColour);
    mEditButton->SetTextColourInactive(juce::Colour(HighlightRules::HalveAlpha(mHighlightColour.getARGB())));
}

void HighlightContainer::SetEditButtonBounds(HighlightRules::Bounds requested)
{
    // The request is stored unresolved, -1 included, and before the size check, so a call made
    // while the container has no size is made good by the next resized().
    mEditBounds = requested;
    if (getWidth() < 1 || getHeight() < 1)
        return;
    const HighlightRules::Bounds b = HighlightRules::ResolveEditButtonBounds(requested);
    const juce::Rectangle<int> area(b.x, b.y, b.w, b.h);
    mEditButton->setBounds(area);
    // The glyph is scaled with the button: the default height of 34 gives a font height of 40.8.
    mEditButton->SetFont(CSingleton<AFont>::GetInstance()->GetFont(kTipGlyphFont).withHeight(b.h * 1.2f),
                         true);
    SetOwnedChildRelativeBounds(mEditButton, area);
}

// The base class lays out first and the button is placed afterwards. Its bounds are resolved from
// the request alone, so it keeps the same pixel place at any container size.
void HighlightContainer::resized()
{
    SmartComponent::resized();
    SetEditButtonBounds(mEditBounds);
}

// The order matters: PrepareBorder dereferences the target that FindTarget sets. The edit button
// is an owned child too, so the final ListenToDescendants is also what brings its clicks to
// ComponentClicked.
void HighlightContainer::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    FindTarget();
    if (mMethod == Method::border)
        PrepareBorder();
    SetEditButtonBounds(mEditBounds);
    mEditButton->UpdateAfterChildrenLoading();
    SetEditButtonColours();
    ListenToDescendants(*this);
}

void HighlightContainer::FindTarget()
{
    mTarget = FindOwnedChild(mTargetName, true);
    if (mTarget == nullptr)
        VELMARA_THROW("HighlightContainer: can't find component '" + mTargetName + "'");
    if (mMethod != Method::knob)
        return;
    mHighlightable = dynamic_cast<Highlightable*>(mTarget);
    if (mHighlightable == nullptr)
        VELMARA_THROW("HighlightContainer: comp '" + mTargetName + "' is not highlightable.");
    // The target's own region parameter replaces the one bound under "highlighted-region", so both
    // work on the same data. The view is then refreshed for the new id; the label isn't known yet
    // and is left out.
    SetParamIdAtIndex(kRegion, mHighlightable->GetRegionParamId());
    UpdateViewFromModel(static_cast<std::uint32_t>(GetParamIdFromIdx(kRegion)));
}

// ApplyHighlight only changes the border's colour, so a target without a border gets a transparent
// one here. The saved colour is what it returns to when the tip is no longer displayed. A
// thickness is set only where it is 0, and an existing border keeps its own.
void HighlightContainer::PrepareBorder()
{
    if (mTarget->HasBorder()) {
        mSavedBorderColour = mTarget->Border().GetColour();
    } else {
        mTarget->SetBorder(true);
        if (mTarget->Border().GetThickness() == 0.0f)
            mTarget->Border().SetThickness(2.0f);
        mTarget->Border().SetColour(juce::Colour(kNoneColour));
        mSavedBorderColour = juce::Colour(kNoneColour);
    }
    ApplyHighlight();
}

// Goes depth first through the owned children; the component passed in isn't itself listened to.
// Children added after this call aren't heard.
void HighlightContainer::ListenToDescendants(SmartComponent& component)
{
    for (std::size_t i = 0; i < component.GetOwnedChildCount(); ++i) {
        if (SmartComponent* child = component.GetOwnedChildAt(i)) {
            child->AddListener(this);
            ListenToDescendants(*child);
        }
    }
}

void HighlightContainer::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    // The label may stand anywhere in the GUI, which is why it is sought this late. Unlike a
    // missing target, a missing label is no error.
    mLabel = mLabelName.empty() ? nullptr : shared.FindComponent(mLabelName);
    if (mLabel == nullptr)
        return;
    // Must be read before the highlight colour is applied below, or the label would get the
    // highlight colour back as its normal one.
    mSavedLabelColour = LabelTextColour();
    if (HighlightRules::IsTipDisplayed(ReadSwitches(), HasTip()))
        SetLabelTextColour(mHighlightColour);
}

juce::Colour HighlightContainer::LabelTextColour() const
{
    // Needs a label; the caller has checked mLabel.
    return mLabel->Text().GetTextColour();
}

void HighlightContainer::SetLabelTextColour(juce::Colour colour)
{
    if (auto* button = dynamic_cast<Button*>(mLabel.getComponent()))
        button->SetTextColourInactive(colour);
    else
        mLabel->SetTextColour(colour);
}

// ---- State.

float HighlightContainer::SwitchValue(Role role)
{
    // A role without a controller reads as 0, that is, switched off.
    IParameterController* controller = FindBoundController(GetParamIdFromIdx(role));
    return controller == nullptr ? 0.0f : controller->GetValue();
}

HighlightRules::Switches HighlightContainer::ReadSwitches()
{
    return {SwitchValue(kOn), SwitchValue(kEdit), SwitchValue(kHover), mHoverOnly};
}

// Without a controller the result is a default region, which counts as no tip.
TipRegion HighlightContainer::GetRegion()
{
    IParameterController* controller = FindBoundController(GetParamIdFromIdx(kRegion));
    if (controller == nullptr)
        return {};
    const IParameterController::RawValue raw = controller->GetRawValue();
    return HighlightRules::RegionFromBytes(raw.data, raw.size);
}

bool HighlightContainer::HasTip()
{
    return GetRegion().IsTip();
}

void HighlightContainer::WriteRegion(TipRegion region)
{
    const auto bytes = HighlightRules::RegionToBytes(region);
    ParameterValueRecord record;
    record.isText = true;
    // The record merely points into the local array, so it is valid only until this method
    // returns.
    record.text = bytes.data();
    record.textLength = bytes.size();
    SetParamValueWithSource(GetParamIdFromIdx(kRegion), record, true);
}

void HighlightContainer::RemoveHighlight()
{
    WriteRegion({});
    repaint();
}

// Ids of other parameters are ignored. A change of any switch ends the hover, while a region
// change keeps it, so the edit button doesn't vanish under the pointer when a click on it writes
// the region.
void HighlightContainer::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    const bool switches = id == GetParamIdFromIdx(kOn) || id == GetParamIdFromIdx(kHover);
    const bool edit = id == GetParamIdFromIdx(kEdit);
    const bool region = id == GetParamIdFromIdx(kRegion);
    if (!switches && !edit && !region)
        return;
    // Has to precede UpdateEditButton, which reads mHovered.
    if (!region)
        EndHover();
    UpdateBackground();
    UpdateEditButton();
    if (region)
        mEditButton->SetToggleState(HasTip());
    // Edit mode affects whether a tip is displayed only for hover-only containers, so others skip
    // the work.
    if (!edit || mHoverOnly)
        ApplyHighlight();
    UpdateHasHighlight();
}

// Over a tip the container is filled and square (corner radius 0); otherwise it is transparent
// with radius 15. The setters are called only on a real change.
void HighlightContainer::UpdateBackground()
{
    const bool highlighted = HighlightRules::ShowsHighlightedBackground(ReadSwitches(), HasTip());
    const juce::Colour colour = highlighted ? mHighlightedBackground : juce::Colour(0u);
    if (Background().GetColour() != colour)
        SetFillColour(colour);
    const int corners = highlighted ? 0 : 15;
    if (GetRoundedCorners() != corners)
        SetRoundedCorners(corners);
    repaint();
}

void HighlightContainer::UpdateEditButton()
{
    mEditButton->setVisible(HighlightRules::IsEditButtonVisible(ReadSwitches(), HasTip(), mHovered));
    repaint();
}

// Touches the target only for the border method. Both null checks matter because updates can
// arrive before the target or the label has been found.
void HighlightContainer::ApplyHighlight()
{
    const bool displayed = HighlightRules::IsTipDisplayed(ReadSwitches(), HasTip());
    if (mMethod == Method::border && mTarget != nullptr) {
        mTarget->Border().SetColour(displayed ? mHighlightColour : mSavedBorderColour);
        mTarget->repaint();
    }
    if (mLabel != nullptr)
        ApplyLabelHighlight(displayed);
}

void HighlightContainer::ApplyLabelHighlight(bool displayed)
{
    using HighlightRules::LabelMethod;
    switch (mLabelMethod) {
        case LabelMethod::textColour:
            SetLabelTextColour(displayed ? mHighlightColour : mSavedLabelColour);
            break;
        case LabelMethod::toggle:
            // A label that isn't a Button has no toggle state and keeps its look.
            if (auto* button = dynamic_cast<Button*>(mLabel.getComponent()))
                button->SetToggleState(displayed);
            break;
        case LabelMethod::openClose:
            mLabel->setVisible(displayed);
            break;
    }
    mLabel->repaint();
}

// Fires on changes only. The flag starts as false, so the first update that finds the tip shown
// sends 1, and repeated updates send nothing.
void HighlightContainer::UpdateHasHighlight()
{
    const bool shown = HighlightRules::IsTipShown(ReadSwitches(), HasTip());
    if (shown == mTipShown)
        return;
    // Stored before firing, so a receiver that asks for the flag, or causes another update, meets
    // the new state.
    mTipShown = shown;
    ButtonSignals::Fire(mHasHighlightSignal, shown ? 1 : 0);
}

// ---- The edit button and the pointer.

void HighlightContainer::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    // Clicks of every owned descendant arrive here.
    if (component != mEditButton)
        return;
    // The button has already flipped when the click is reported: on means create a tip, off means
    // remove it. A knob chooses its own default range; other methods get the whole range.
    if (!mEditButton->GetToggleState())
        WriteRegion({});
    else if (mMethod == Method::knob && mHighlightable != nullptr)
        mHighlightable->ResetRegion();
    else
        WriteRegion(HighlightRules::kWholeRange);
    repaint();
}

bool HighlightContainer::PointerInside(const juce::MouseEvent& e, int inset)
{
    // The event may belong to any component, so its position is first converted to this
    // container's coordinates.
    const juce::Point<int> at = e.getEventRelativeTo(this).getPosition();
    return HighlightRules::IsInside(at.x, at.y, getWidth(), getHeight(), inset);
}

// Returning early on an unchanged state keeps the desktop listener to one registration per hover.
void HighlightContainer::SetHovered(bool hovered)
{
    if (hovered == mHovered)
        return;
    if (hovered) {
        mHovered = true;
        juce::Desktop::getInstance().addGlobalMouseListener(this);
    } else {
        EndHover();
    }
    UpdateEditButton();
}

void HighlightContainer::EndHover()
{
    mHovered = false;
    juce::Desktop::getInstance().removeGlobalMouseListener(this);
}

// Entering any owned descendant counts as hovering over the container.
void HighlightContainer::MouseEntered(SmartComponent*, const juce::MouseEvent&)
{
    SetHovered(true);
}

// Leaving a child often means moving onto the container itself, so the position decides. If
// another container lies directly under the pointer the hover ends, even where the two overlap.
void HighlightContainer::MouseExited(SmartComponent*, const juce::MouseEvent& e)
{
    juce::Component* under = juce::Desktop::getInstance().getMainMouseSource().getComponentUnderMouse();
    if (under != this && dynamic_cast<HighlightContainer*>(under) != nullptr)
        SetHovered(false);
    else
        SetHovered(PointerInside(e, 1));
}

void HighlightContainer::mouseEnter(const juce::MouseEvent& e)
{
    // While hovered, enter events of unrelated components arrive as well, so the position is
    // checked. Otherwise the event is taken as the pointer arriving here.
    SetHovered(mHovered ? PointerInside(e, 0) : true);
    if (e.eventComponent == this)
        SmartComponent::mouseEnter(e);
}

void HighlightContainer::mouseExit(const juce::MouseEvent& e)
{
    // JUCE also reports an exit when the pointer moves onto a child, and then the position keeps
    // the hover alive.
    SetHovered(PointerInside(e, mHovered ? 0 : 1));
    if (e.eventComponent == this)
        SmartComponent::mouseExit(e);
}

void HighlightContainer::mouseMove(const juce::MouseEvent& e)
{
    if (e.eventComponent == this)
        SmartComponent::mouseMove(e);
}

void HighlightContainer::mouseDown(const juce::MouseEvent& e)
{
    if (e.eventComponent == this)
        SmartComponent::mouseDown(e);
}

void HighlightContainer::mouseDrag(const juce::MouseEvent& e)
{
    if (e.eventComponent == this)
        SmartComponent::mouseDrag(e);
}

void HighlightContainer::mouseUp(const juce::MouseEvent& e)
{
    if (e.eventComponent == this)
        SmartComponent::mouseUp(e);
}

void HighlightContainer::mouseDoubleClick(const juce::MouseEvent& e)
{
    if (e.eventComponent == this)
        SmartComponent::mouseDoubleClick(e);
}

void HighlightContainer::mouseWheelMove(const juce::MouseEvent& e, const juce::MouseWheelDetails& wheel)
{
    // The container's own wheel events go to the parent, converted to its coordinates. Those
    // overheard from other components are dropped, since the parent would otherwise scroll for
    // events that were never over this container.
    if (e.eventComponent == this && getParentComponent() != nullptr)
        getParentComponent()->mouseWheelMove(e.getEventRelativeTo(getParentComponent()), wheel);
}

bool HighlightContainer::RegisterSignalOnDemand(const std::string& name)
{
    if (name == "HasHighlight")
        return ButtonSignals::Make(*this, name, mHasHighlightSignal);
    return SmartComponent::RegisterSignalOnDemand(name);
}

bool HighlightContainer::RegisterSlotOnDemand(const std::string& name)
{
    if (name != "RemoveHighlight")
        return SmartComponent::RegisterSlotOnDemand(name);
    // The slot captures this, so it may be called only while the container lives.
    ButtonSignals::RegisterLoggedSlot<void()>(*this, name, [this] { RemoveHighlight(); });
    return true;
}

}  // namespace Velmara::JuceVelmaraLib
