/*
 * Turns a press on the button into new values of the shared tip parameters, and pointer events on
 * a linked component into values of the hover parameter. A press takes a snapshot of the switches,
 * lets HighlightRules build the menu and work out the result of the choice, then writes back what
 * differs. Create only stores the name of the link; InitAfterAllGUILoaded must run before a press
 * can ask about removal, because it finds the popup. The linked component is not owned and may go
 * first, so listening ends from either side.
 */
#include "jucevelmaralib/src/PresetWidgets/HighlightMenu.h"

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/dialogs/MessagePopup.h"
#include "jucevelmaralib/src/graphics/MenuPresenter.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <array>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;
using HighlightRules::MenuItem;

namespace {

// The order must match Role, because a Role is used as the index into the ids built from this
// list: "highlight-edit" is at 1, the value of kEdit.
constexpr std::array<const char*, 3> kMenuRoles{"highlight-on", "highlight-edit", "highlight-hover"};

// Runs inside the constructor's initialiser list, so a missing role throws before the
// IViewControlled base is built.
std::vector<int> MenuRoleIds(const DeclarativeUI::ParametersAttributes& parameters, const std::string& name)
{
    std::vector<int> ids;
    for (const char* role : kMenuRoles) {
        const int index = parameters.GetParamIndexByName(role);
        // The sign is tested before the cast, since a negative index would become a huge one. A
        // role that is present but has the id -1 is rejected like an absent one.
        ids.push_back(index < 0 ? -1 : parameters.paramIds[static_cast<std::size_t>(index)]);
        if (ids.back() == -1)
            VELMARA_THROW(name + ": Missing required parameter " + role + ".");
    }
    return ids;
}

// Only plain items carry their id into the menu, so only they can be chosen. Those ids must not be
// 0, which JUCE answers when a menu is dismissed.
juce::PopupMenu ToTipsPopupMenu(const std::vector<MenuItem>& items)
{
    juce::PopupMenu menu;
    for (const MenuItem& item : items) {
        const juce::String text = juce::String::fromUTF8(item.text.c_str());
        if (item.kind == MenuItem::Kind::header)
            menu.addSectionHeader(text);
        else if (item.kind == MenuItem::Kind::separator)
            menu.addSeparator();
        else
            menu.addItem(item.id, text, true, item.ticked);
    }
    return menu;
}

}  // namespace

HighlightMenu::HighlightMenu(const std::string& name, const DeclarativeUI::ParametersAttributes& parameters)
    : Button(name, false),
      IViewControlled(parameters.builder, MenuRoleIds(parameters, name), this),
      ISmartComponentListener(name)
{
    RegisterSignal("RemoveAll", &mRemoveAll);
}

HighlightMenu::~HighlightMenu()
{
    // ComponentDeleted clears the pointer when the linked component goes first, so this never
    // reaches a deleted object.
    if (mLinked != nullptr)
        mLinked->RemoveListener(this);
}

std::unique_ptr<SmartComponent> HighlightMenu::Create(const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    const ButtonToggleAttributes toggle = GetToggleAttribute(creation.node, creation.shared);
    auto menu = std::make_unique<HighlightMenu>(creation.title, parameters);
    menu->SetToggleAttributes(toggle);
    menu->mLinkedName = XMLUtils::GetRequiredStringAttribute(creation.shared, "button", &creation.node,
                                                             nullptr, "highlightmenu");
    return menu;
}

void HighlightMenu::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    Button::InitAfterAllGUILoaded(shared);
    // An unknown name gives null: the menu then works without the preview.
    mLinked = shared.FindComponent(mLinkedName);
    if (mLinked != nullptr)
        mLinked->AddListener(this);
    mMessagePopup = shared.GetRequiredComponentAs<MessagePopup>("MessagePopup", "highlightmenu");
}

HighlightRules::Switches HighlightMenu::ReadSwitches()
{
    const auto value = [this](Role role) { return GetParamController(GetParamIdFromIdx(role))->GetValue(); };
    // hoverOnly is left at its default, false, because no role of this menu supplies it.
    return {value(kOn), value(kEdit), value(kHover)};
}

void HighlightMenu::Write(Role role, float value)
{
    SetParamValue(GetParamIdFromIdx(role), value, false);
}

void HighlightMenu::mouseDown(const juce::MouseEvent& e)
{
    Button::mouseDown(e);
    ShowTipsMenu();
}

void HighlightMenu::ShowTipsMenu()
{
    // The snapshot sets the ticks and is also what the choice is applied to. With tips on and
    // editing off, Edit Tips gives on 1 and edit 1, so only edit is written; a dismissed menu
    // changes neither and writes nothing.
    const HighlightRules::Switches before = ReadSwitches();
    juce::PopupMenu menu = ToTipsPopupMenu(HighlightRules::BuildTipsMenu(before));
    const int choice = PresentMenu(menu, juce::PopupMenu::Options().withTargetComponent(this));
    if (choice == HighlightRules::MenuIds::kRemoveAll) {
        AskRemoveAll();
        return;
    }
    const HighlightRules::Switches after = HighlightRules::ApplyMenuChoice(choice, before);
    if (after.edit != before.edit)
        Write(kEdit, after.edit);
    if (after.on != before.on)
        Write(kOn, after.on);
}

// Only prepares and shows the popup; the signal fires later, from the Ok callback. The popup is
// found by name and not owned, so its type, text and both buttons are set on each call.
void HighlightMenu::AskRemoveAll()
{
    mMessagePopup->SetPopupType(IMessagePopup::Delete);
    mMessagePopup->SetMessage(std::string(HighlightRules::kRemoveAllQuestion));
    mMessagePopup->SetButton(
        0, "Ok",
        [this] {
            mRemoveAll();
            return true;
        },
        true, true);
    mMessagePopup->SetButton(
        1, "Cancel", [] { return true; }, true, true);
    mMessagePopup->Show();
}

// Used for entering and leaving, so listeners of the signal hear 1 and then 0. The signal pointer
// may be null and is tested first.
void HighlightMenu::SetHover(float value)
{
    Write(kHover, value);
    if (mDiscreteParameterValueChangedSignal)
        (*mDiscreteParameterValueChangedSignal)(value > 0.5f ? 1 : 0);
}

void HighlightMenu::MouseEntered(SmartComponent*, const juce::MouseEvent&)
{
    SetHover(1.0f);
}

void HighlightMenu::MouseExited(SmartComponent*, const juce::MouseEvent&)
{
    SetHover(0.0f);
}

void HighlightMenu::ComponentClicked(SmartComponent*, const juce::MouseEvent&)
{
    // Goes through Write, not SetHover, so the discrete signal stays silent. With the pointer
    // inside and tips off, hover falls from 1 to 0 and the preview ends; with tips on it stays 1.
    Write(kHover, ReadSwitches().on);
}

void HighlightMenu::ComponentDeleted(SmartComponent* component)
{
    // Without this the destructor would call RemoveListener on a deleted component.
    if (component == mLinked)
        mLinked = nullptr;
}

}  // namespace Velmara::JuceVelmaraLib
