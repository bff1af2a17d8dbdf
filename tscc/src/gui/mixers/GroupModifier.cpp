/*
 * Runs a panel whose Edit and Clear buttons decide what a click on its group buttons means. Once
 * the children are loaded, they are sorted by name into the Edit, Clear and group pointers, and
 * the panel is put in mode 0. Clicks then arrive in ComponentClicked, which either switches the
 * mode through SetMode or, for a group button, emits the signal that fits the current mode.
 */
#include "tscc/src/gui/mixers/GroupModifier.h"

#include "jucevelmaralib/src/widgets/Buttons/IButton.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"

namespace Velmara::Tessaro {

using JuceVelmaraLib::IButton;
using JuceVelmaraLib::DeclarativeUI::SmartComponent;

GroupModifier::GroupModifier(const std::string& name) : SmartComponent(name), ISmartComponentListener(name)
{
    RegisterSignal("EditModeChanged", &mEditModeChanged);
    RegisterSignal("ClearGroupInt", &mClearGroupInt);
    RegisterSignal("CurrentGroupNumberChanged", &mCurrentGroupNumberChanged);
    RegisterSignal("RefreshEmptyness", &mRefreshEmptyness);
}

GroupModifier::~GroupModifier() = default;

std::unique_ptr<SmartComponent> GroupModifier::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    return std::make_unique<GroupModifier>(creation.title);
}

void GroupModifier::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    // Sorting comes first because SetMode walks the group list that it fills.
    SortChildren();
    SetMode(0);
}

void GroupModifier::SortChildren()
{
    for (std::size_t index = 0; index < GetOwnedChildCount(); ++index) {
        auto* button = dynamic_cast<IButton*>(GetOwnedChildAt(index));
        if (button == nullptr)
            continue;
        const std::string& name = button->GetName();
        // The first underscore splits the name, so "G_Edit" gives "G" and "_Edit"; the panel's own
        // title must therefore hold no underscore.
        const std::size_t split = name.find('_');
        if (split == std::string::npos) {
            LOG_INFO("gui",
                     "The component " + name + " is a child of a group modifier but is unrelated to it.");
            continue;
        }
        if (name.substr(0, split) != GetName())
            continue;
        const std::string suffix = name.substr(split);
        if (suffix == "_Clear" || suffix == "_Edit") {
            (suffix == "_Clear" ? mClear : mEdit) = button;
            button->SetMonostable(false);
            button->SetToggleState(false);
        } else if (suffix.size() > 1 && suffix.substr(0, suffix.size() - 1) == "_Group") {
            // The suffix is "_Group" plus exactly one character, so "_Group12" falls to the error
            // branch. Signals carry the index in this list, which follows child order and not the
            // character.
            mGroups.emplace_back(suffix.back(), button);
        } else {
            LOG_ERROR("gui", "The component " + name + " have a bad suffix");
            VELMARA_THROW("Invalid GroupModifier children");
        }
        button->AddListener(this);
    }
    if (mEdit == nullptr)
        VELMARA_THROW("GroupModifier need an Edit button");
    if (mClear == nullptr)
        VELMARA_THROW("GroupModifier need a Clear button");
    if (mGroups.empty())
        VELMARA_THROW("GroupModifier need at least one control button");
}

void GroupModifier::SetMode(int mode)
{
    if (mode == 0 || mode == 1 || mode == 2) {
        for (auto& [digit, button] : mGroups) {
            // Edit mode leaves the toggles as they are; the other two modes drop the group shown
            // as chosen.
            if (mode != 1)
                button->SetToggleState(false);
            button->setEnabled(mode != 0);
            button->SetMonostable(mode == 2);
        }
        // Clear mode reports 0 just as normal mode does. Listeners run before mMode changes, so
        // GetMode still gives them the old mode.
        mEditModeChanged(mode == 1 ? 1 : 0);
    }
    mMode = mode;
}

void GroupModifier::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    if (component == mEdit || component == mClear) {
        const bool edit = component == mEdit;
        const int target = edit ? 1 : 2;
        IButton* clicked = edit ? mEdit : mClear;
        // Clicking the button of the running mode leaves that mode: in mode 1, Edit leads to 0,
        // while Clear leads straight to 2.
        const bool active = mMode != target;
        clicked->SetToggleState(active);
        (edit ? mClear : mEdit)->SetToggleState(false);
        SetMode(active ? target : 0);
        return;
    }
    for (std::size_t position = 0; position < mGroups.size(); ++position) {
        if (mGroups[position].second != component)
            continue;
        if (mMode == 2) {
            mClearGroupInt(static_cast<int>(position));
        } else if (mMode == 1) {
            mCurrentGroupNumberChanged(static_cast<int>(position));
            // Untoggling the others keeps at most one group shown as chosen.
            for (std::size_t other = 0; other < mGroups.size(); ++other)
                if (other != position)
                    mGroups[other].second->SetToggleState(false);
        }
        return;
    }
}

}  // namespace Velmara::Tessaro
