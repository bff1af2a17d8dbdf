/*
 * Moves the parameters of a numbered group together when one of them changes. UpdateViewFromModel
 * finds the changed member, takes its value or step from AmountOf and passes it to MoveGroup,
 * unless the links are suspended, the bypass key is held or the member is in group 0. In offset
 * mode the members' references carry state from one change to the next, so AmountOf has to run for
 * each handled change, even one that moves nobody else. mBusy drops updates that arrive while a
 * change is being handled.
 */
#include "jucevelmaralib/src/actions/ViewLinked/ViewLinkedGroup.h"

#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

// Unknown or missing text means no bypass key; nothing is thrown.
LinkBypassKey ReadBypassKey(const std::string& text)
{
    if (text == "alt")
        return LinkBypassKey::Alt;
    if (text == "ctrlcmd")
        return LinkBypassKey::CtrlOrCommand;
    if (text == "shift")
        return LinkBypassKey::Shift;
    return LinkBypassKey::None;
}

}  // namespace

ViewLinkedGroup::ViewLinkedGroup(const std::string& title,
                                 DeclarativeUI::IParameterControllerGenerator* generator,
                                 const std::vector<int>& paramIds, LinkedGroupMode mode, LinkBypassKey bypass)
    : ActionRegistries(title),
      IViewControlled(generator, paramIds, this),
      ISmartComponentListener(title),
      mMode(mode),
      mBypass(bypass)
{
    // Takes the value at construction as the reference, so the first offset step is measured from
    // there.
    for (int paramId : paramIds)
        mMembers.push_back({.paramId = paramId, .reference = ValueOf(paramId)});
    RegisterSlot<void(int, int)>("ChangeGroupValue",
                                 [this](int member, int group) { SetGroup(member, group); });
    RegisterSlot<void(int)>("SuspendLinks", [this](int value) { SetSuspended(value > 0); });
}

std::unique_ptr<ViewLinkedGroup> ViewLinkedGroup::Create(const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    const auto read = [&](const char* name) {
        return XMLUtils::GetAttributeString(creation.shared, name, &creation.node, nullptr, "");
    };
    // Any text other than "offset" selects Copy.
    const LinkedGroupMode mode = read("mode") == "offset" ? LinkedGroupMode::Offset : LinkedGroupMode::Copy;
    return std::make_unique<ViewLinkedGroup>(creation.title, creation.shared.controllerGenerator,
                                             parameters.paramIds, mode, ReadBypassKey(read("suspend-link")));
}

// member is a position in the parameter list, not a parameter id. Joining a group moves no value;
// the members meet at the next change.
void ViewLinkedGroup::SetGroup(int member, int group)
{
    if (member < 0 || member >= static_cast<int>(mMembers.size())) {
        LOG_ERROR("gui", "[ViewLinkedGroup] ", GetListenerName(), ": no member ", member, " (",
                  mMembers.size(), " members)");
        return;
    }
    mMembers[static_cast<std::size_t>(member)].group = group;
}

float ViewLinkedGroup::ValueOf(int paramId)
{
    IParameterController* controller = GetParamController(paramId);
    return controller == nullptr ? 0.0f : controller->GetValue();
}

float ViewLinkedGroup::AmountOf(Member& moved)
{
    const float current = ValueOf(moved.paramId);
    if (mMode == LinkedGroupMode::Copy)
        return current;
    if (moved.reference == current)
        return 0.0f;
    // The sign is reversed: a move from 0.2 to 0.4 gives -0.2, and MoveGroup subtracts it from the
    // followers, which raises them.
    const float amount = moved.reference - current;
    moved.reference = current;
    return amount;
}

bool ViewLinkedGroup::BypassHeld() const
{
    const juce::ModifierKeys keys = juce::ModifierKeys::currentModifiers;
    switch (mBypass) {
        case LinkBypassKey::Alt:
            return keys.isAltDown();
        case LinkBypassKey::CtrlOrCommand:
            // JUCE gives ctrl and command the same flag except on Apple systems, where they are
            // separate keys; hence both tests.
            return keys.isCtrlDown() || keys.isCommandDown();
        case LinkBypassKey::Shift:
            return keys.isShiftDown();
        case LinkBypassKey::None:
            break;
    }
    return false;
}

void ViewLinkedGroup::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto moved = std::find_if(mMembers.begin(), mMembers.end(),
                                    [&](const Member& m) { return m.paramId == static_cast<int>(paramId); });
    if (mBusy || moved == mMembers.end())
        return;
    mBusy = true;
    // Runs before the bypass test so that the reference follows a lone move. If 0.2 goes to 0.4
    // with the key held and then to 0.3 without it, the followers go down by 0.1; with a stale
    // reference of 0.2 they would go up by 0.1.
    const float amount = AmountOf(*moved);
    if (!mSuspended && moved->group != 0 && !BypassHeld())
        MoveGroup(*moved, amount);
    mBusy = false;
}

void ViewLinkedGroup::MoveGroup(const Member& moved, float amount)
{
    for (Member& member : mMembers) {
        if (member.group != moved.group)
            continue;
        if (mMode == LinkedGroupMode::Copy) {
            // The moved member is in this loop too, but already has the value and is not written.
            if (ValueOf(member.paramId) != amount)
                SetParamValue(member.paramId, amount, true);
        } else if (amount != 0.0f && &member != &moved) {
            // The reference stays unclamped so that a move back restores the distance: 0.9 raised
            // by 0.2 is kept as 1.1 and written as 1.0, and lowering it by 0.2 gives 0.9 again.
            member.reference -= amount;
            SetParamValue(member.paramId, std::clamp(member.reference, 0.0f, 1.0f), true);
        }
    }
}

}  // namespace Velmara::JuceVelmaraLib
