/*
 * Opens a panel found by name in the GUI when the combobox is clicked, and turns clicks on the
 * panel's buttons into parameter values. Create finds the panel, starts listening to it and then
 * reads the attributes; once the children are loaded, the item buttons are collected by name, one
 * slot per value. Opening refreshes those buttons, hands over the reference position and shows the
 * panel; the listener callbacks then write the chosen value and close it. The panel and its
 * buttons are borrowed pointers, dropped in ComponentDeleted, and mIsOpen decides whether a click
 * counts.
 */
#include "jucevelmaralib/src/widgets/comboboxes/ComboboxCustom.h"

#include "basictools/log/CLog.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kCustomSource = "jucevelmaralib/src/widgets/ComboboxCustom";

// The descendant of that name when it is a button; a miss is not logged.
ButtonBase* FindButton(DeclarativeUI::SmartComponent& parent, const std::string& name)
{
    return dynamic_cast<ButtonBase*>(parent.FindOwnedChild(name, true, 1));
}

}  // namespace

ComboboxCustom::ComboboxCustom(const std::string& name,
                               DeclarativeUI::IParameterControllerGenerator* generator,
                               const std::vector<int>& paramIds, DeclarativeUI::SmartComponent* popup)
    : Combobox(name, generator, paramIds), ISmartComponentListener(name + "_Listener"), mPopup(popup)
{
    // The cast gives null for a missing panel as well as for one that cannot be placed;
    // InitCustomComponent turns both cases into exceptions.
    mPopupPositionHandler = dynamic_cast<ReferencePositionHandler*>(popup);
}

ComboboxCustom::~ComboboxCustom()
{
    StopListening();
}

// The panel and its buttons are not owned here and may outlive the combobox, so the destructor has
// to unregister from them. Components deleted earlier are not touched, because ComponentDeleted
// has dropped their pointers.
void ComboboxCustom::StopListening()
{
    for (ButtonBase* button : mItemButtons)
        if (button != nullptr)
            button->RemoveListener(this);
    if (mCloseButton != nullptr)
        mCloseButton->RemoveListener(this);
    if (mPopup != nullptr)
        mPopup->RemoveListener(this);
}

// The panel is looked up while the combobox is being built, so its element has to come before the
// combobox in the description.
std::unique_ptr<DeclarativeUI::SmartComponent> ComboboxCustom::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    XmlNode& node = creation.node;
    DeclarativeUI::SShared& shared = creation.shared;
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(node, attributes, creation.title, shared);
    const std::string popupName =
        XMLUtils::GetRequiredStringAttribute(shared, "custom-comp", &node, style, creation.title);
    // Tested before the lookup so that a root without children gets a message about the order of
    // definitions instead of the plain "not found" one.
    if (shared.rootComponent == nullptr || shared.rootComponent->GetOwnedChildCount() == 0)
        throw CException(
            "The RootComponent has not yet loaded its children so the custom component " + popupName +
                " cannot be found. \nPlease move the custom component definition outside of this "
                "component",
            kCustomSource, __LINE__);
    DeclarativeUI::SmartComponent* popup = shared.FindComponent(popupName);
    if (popup == nullptr)
        throw CException("The custom component " + popupName + " has not been found.", kCustomSource,
                         __LINE__);
    // The list of ids wins. The single id is used only when the list is empty: no list and paramId
    // 1 gives {1}, while a negative paramId adds nothing.
    std::vector<int> ids = attributes.paramIds;
    if (ids.empty() && attributes.paramId >= 0)
        ids.push_back(attributes.paramId);
    auto combobox = std::make_unique<ComboboxCustom>(creation.title, attributes.builder, ids, popup);
    // InitCustomComponent makes the combobox itself the placement reference, so it has to run
    // before ReadCustomAttributes, which may replace that default.
    combobox->InitCustomComponent();
    combobox->SetComboboxAttributes(node, style, shared, attributes, true);
    combobox->ReadCustomAttributes(node, style, shared);
    return combobox;
}

void ComboboxCustom::ReadCustomAttributes(const XmlNode& node, const XmlNode* style,
                                          DeclarativeUI::SShared& shared)
{
    const std::string containers = XMLUtils::GetAttributeString(shared, "rf-container-ref", &node, style, "");
    // Names are separated by semicolons and unknown ones are skipped. A non-empty attribute first
    // discards the default reference to the combobox.
    if (!containers.empty()) {
        mReferencePosition.references.clear();
        juce::StringArray names;
        names.addTokens(juce::String::fromUTF8(containers.c_str()), ";", "");
        for (const juce::String& name : names)
            if (DeclarativeUI::SmartComponent* container = shared.FindComponent(name.toStdString()))
                mReferencePosition.references[GetName()] = container;
    }
    mReferencePosition.ReadReferenceAttributes(node, style, GetName(), shared);
    const ConstantTable& constants = shared.numericConstants;
    // A missing attribute keeps the current setting. Otherwise constants are resolved and the text
    // is evaluated as an expression, and only a result above 0 means true: "1" gives true, "0" and
    // "-1" give false.
    const auto positive = [&](const char* attribute, bool current) {
        const XmlAttribute* found = FindStyledAttribute(style, &node, attribute);
        if (found == nullptr)
            return current;
        return DeclarativeUI::EvaluateExpression(&constants, shared.ResolveConstants(std::string(
                                                                 found->value(), found->value_size()))) > 0.0;
    };
    mCloseOnClick = positive("close-on-click", mCloseOnClick);
    mCloseOnDoubleClick = positive("close-on-double-click", mCloseOnDoubleClick);
    mSetItemText = GetStyledBoolAttribute(&node, style, "set-item-text", false, constants);
    mPopupText = XMLUtils::GetAttributeString(shared, "custom-comp-text", &node, style, "");
    mItemUseTextArray = GetStyledBoolAttribute(&node, style, "item-use-text-array", false, constants);
}

void ComboboxCustom::InitCustomComponent()
{
    if (mPopup == nullptr)
        throw CException("The window associated to ComboboxCustom " + GetName() +
                             " has not been found. It needs to be defined in the root XML",
                         kCustomSource, __LINE__);
    // Registered before the next check can throw. Create already owns the combobox by then, so the
    // exception destroys it and the destructor unregisters again.
    mPopup->AddListener(this);
    if (mPopupPositionHandler == nullptr)
        throw CException("The window associated to ComboboxCustom " + GetName() +
                             " needs to be a ReferencePositionHandler.",
                         kCustomSource, __LINE__);
    mReferencePosition.references[GetName()] = this;
    mReferencePosition.referenceName = GetName();
    mCloseButton = FindButton(*mPopup, mPopup->GetName() + "_Close");
    if (mCloseButton != nullptr)
        mCloseButton->AddListener(this);
    RegisterSlot<void(const std::string&)>("OpenCustomComp",
                                           [this](const std::string&) { OpenCustomComponent(); });
    RegisterSlot<void()>("OpenCustomCompVoid", [this] { OpenCustomComponent(); });
    RegisterSlot<void()>("CloseCustomComp", [this] { HidePopup(); });
}

// For a panel "P", index 0 gives "P1_Item", or "P_Off" when texts are used and the first one is
// "Off". Numbered names count from 1, parameter indexes from 0. The caller has to make sure that
// mPopup is not null.
std::string ComboboxCustom::ItemButtonName(int index)
{
    if (mItemUseTextArray)
        return mPopup->GetName() + "_" + Texts().at(static_cast<std::size_t>(index));
    return mPopup->GetName() + std::to_string(index + 1) + "_Item";
}

// Unregisters from the previous buttons first, so that calling it again leaves no registration on
// a button that is no longer an item. A value without a button still gets a null slot, which keeps
// the position in the list equal to the parameter index.
void ComboboxCustom::CollectItemButtons()
{
    for (ButtonBase* button : mItemButtons)
        if (button != nullptr)
            button->RemoveListener(this);
    mItemButtons.clear();
    if (mPopup == nullptr)
        return;
    const int count = Count();
    // A negative count converted to size_t would ask for a huge reservation, hence the lower bound
    // of 0.
    mItemButtons.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = 0; i < count; ++i) {
        ButtonBase* button = FindButton(*mPopup, ItemButtonName(i));
        mItemButtons.push_back(button);
        if (button != nullptr)
            button->AddListener(this);
    }
}

void ComboboxCustom::RefreshItemButtons()
{
    if (mPopup != nullptr && !mPopupText.empty())
        mPopup->SetText(mPopupText);
    const int displayed = GetParamIdxDisplayed();
    const DisplayMapping& mapping = GetMapping();
    for (std::size_t i = 0; i < mItemButtons.size(); ++i) {
        ButtonBase* button = mItemButtons[i];
        if (button == nullptr)
            continue;
        const int index = static_cast<int>(i);
        button->SetToggleState(index == displayed);
        button->setEnabled(!IsItemDisabled(index));
        // An entry of -1 marks a value left out of the display order, and its button is hidden.
        // Values beyond the end of the mapping stay visible.
        button->setVisible(i >= mapping.paramToDisplay.size() || mapping.paramToDisplay[i] != -1);
        if (mSetItemText)
            button->SetText(Texts().at(i));
    }
    if (displayed >= 0 && displayed < static_cast<int>(mItemButtons.size()) &&
        mItemButtons[static_cast<std::size_t>(displayed)] != nullptr)
        mItemButtons[static_cast<std::size_t>(displayed)]->SetToggleState(true);
}

void ComboboxCustom::OpenCustomComponent()
{
    mIsOpen = true;
    // The list has one slot per value, nulls included, so a different size means that the number
    // of values has changed or that the list was cleared.
    if (static_cast<int>(mItemButtons.size()) != Count())
        CollectItemButtons();
    RefreshItemButtons();
    if (mPopup == nullptr)
        return;
    // The position is handed over at each opening and before Show, so the panel is shown with the
    // current reference. Testing mPopup is enough here, because ComponentDeleted nulls both
    // pointers together.
    mPopupPositionHandler->GetReferencePosition() = mReferencePosition;
    mPopup->Show();
}

// Leaves mIsOpen alone. The "CloseCustomComp" slot relies on CanChangeVisibility to clear it when
// the panel is hidden.
void ComboboxCustom::HidePopup()
{
    if (mPopup != nullptr)
        mPopup->Hide();
}

// Opens only when the combobox is enabled, the main controller is valid and there is at least one
// text; otherwise the click is logged and ignored. It calls SmartComponent::mouseDown directly,
// bypassing the one of Combobox.
void ComboboxCustom::mouseDown(const juce::MouseEvent& e)
{
    IParameterController* controller = Main();
    const bool valid = controller != nullptr && controller->IsValid();
    if (isEnabled() && valid && !Texts().empty()) {
        DeclarativeUI::SmartComponent::mouseDown(e);
        OpenCustomComponent();
        return;
    }
    LOG_ERROR("parameters", "\n[LOG] ## isMouseEnabled() = ", isEnabled() ? 1 : 0,
              "\n[LOG] ## GetParameterController().IsValid() = ", valid ? 1 : 0);
}

void ComboboxCustom::UpdateAfterChildrenLoading()
{
    CollectItemButtons();
    Combobox::UpdateAfterChildrenLoading();
    // The reference position is initialised only once the panel has a parent component.
    if (mPopup != nullptr && mPopup->getParentComponent() != nullptr)
        mReferencePosition.InitRefPosition(*mPopup);
}

void ComboboxCustom::LayoutOwnedChildren()
{
    Combobox::LayoutOwnedChildren();
    if (!mIsOpen || mPopup == nullptr || !mReferencePosition.changeComponentPosition)
        return;
    const juce::Component* parent = mPopup->getParentComponent();
    if (parent == nullptr)
        return;
    // x and y are fractions of the parent's size, truncated to whole pixels: in a parent of 400 by
    // 200, x = 0.25 and y = 0.5 put the corner at (100, 100). Repeated at each layout while open,
    // so the panel follows a resize.
    mPopup->setTopLeftPosition(
        static_cast<int>(static_cast<float>(parent->getWidth()) * mReferencePosition.x),
        static_cast<int>(static_cast<float>(parent->getHeight()) * mReferencePosition.y));
}

void ComboboxCustom::UpdateViewFromModel(std::uint32_t paramId)
{
    Combobox::UpdateViewFromModel(paramId);
    // A hidden panel can be skipped, since OpenCustomComponent refreshes the buttons before
    // showing it.
    if (!mItemButtons.empty() && mPopup != nullptr && mPopup->isShowing())
        RefreshItemButtons();
}

// Gives the parameter index of the clicked button, or -1 for anything else. Null slots are passed
// over, so a null component cannot match a value without a button.
int ComboboxCustom::ItemIndexOf(const DeclarativeUI::SmartComponent* component) const
{
    for (std::size_t i = 0; i < mItemButtons.size(); ++i)
        if (mItemButtons[i] != nullptr && mItemButtons[i] == component)
            return static_cast<int>(i);
    return -1;
}

void ComboboxCustom::WriteItem(int index)
{
    // SelectParamIndex writes index / (count - 1) and emits "ParameterValueChangedWithParamId".
    SelectParamIndex(index);
}

void ComboboxCustom::ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& /*e*/)
{
    if (!mIsOpen)
        return;
    // Closing is tested before the items, so neither the close button nor the panel's background
    // writes a value. The background closes it only with "close-on-click".
    if ((mCloseButton != nullptr && component == mCloseButton) || (mCloseOnClick && component == mPopup)) {
        HidePopup();
        mIsOpen = false;
        return;
    }
    const int index = ItemIndexOf(component);
    if (index < 0)
        return;
    WriteItem(index);
    // When a double click is what closes the panel, a single click leaves it open, and the toggle
    // states have to be refreshed to show the new choice.
    if (mCloseOnDoubleClick) {
        RefreshItemButtons();
    } else {
        HidePopup();
        mIsOpen = false;
    }
    // Sent last, so receivers find the value written and mIsOpen up to date.
    FireClickOnItem(index);
}

// Acts only with "close-on-double-click". It writes the value itself and does not depend on an
// earlier ComponentClicked.
void ComboboxCustom::ComponentDoubleClicked(DeclarativeUI::SmartComponent* component,
                                            const juce::MouseEvent& /*e*/)
{
    if (!mIsOpen || !mCloseOnDoubleClick)
        return;
    const int index = ItemIndexOf(component);
    if (index < 0)
        return;
    WriteItem(index);
    HidePopup();
    mIsOpen = false;
    FireClickOnItem(index);
}

// Keeps mIsOpen right when the panel is hidden by something other than this class. The answer is
// true in each case, so no change of visibility is refused.
bool ComboboxCustom::CanChangeVisibility(DeclarativeUI::SmartComponent* component, bool visible)
{
    if (component == mPopup && !visible && mIsOpen)
        mIsOpen = false;
    return true;
}

// The button pointers are dropped whichever component is reported, so none is left pointing at a
// deleted button. The panel pointers go only when the panel itself is deleted.
void ComboboxCustom::ComponentDeleted(DeclarativeUI::SmartComponent* component)
{
    if (component == mPopup) {
        mPopup = nullptr;
        mPopupPositionHandler = nullptr;
    }
    mCloseButton = nullptr;
    mItemButtons.clear();
}

}  // namespace Velmara::JuceVelmaraLib
