/*
 * Handles the preset buttons and the name field, and shows the slot and names the unit reports.
 * BindPresets notes the positions of its bindings in the handler's list, and PresetNameOf and the
 * name callbacks read the records through them, so binding has to come first. HandlePresetChange
 * takes the user's side: it stores or recalls a slot behind the loading screen, or passes an
 * edited name to the slot it belongs to.
 */
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/StateControllers/TsRack16/TessaroRack16StateController.h"
#include "tscc/src/StateControllers/TsRack16/Ts16BindingKinds.h"

// The rack's preset slots: store and recall, the current slot and the slots' names.
namespace Velmara::Tessaro::TsRack16 {

namespace {

using namespace Ts16Fw;

constexpr int kUserSlots = 8;
constexpr const char* kFactoryName = "Factory";

// The slot of a button of a run named prefix<first>..prefix<last> with consecutive ids.
std::optional<int> SlotOf(USBParameterSet& parameters, std::int32_t id, const std::string& prefix, int first,
                          int last)
{
    // With Load0 at id 100, id 103 is slot 3. An id below the first or a slot past the last
    // belongs to another control.
    const std::int32_t firstId = parameters.GetParam(prefix + std::to_string(first)).mId;
    const std::int32_t slot = first + (id - firstId);
    if (id < firstId || slot > last)
        return std::nullopt;
    return slot;
}

}  // namespace

void TessaroRack16StateController::BindPresets()
{
    BindingKinds<GlobalsBinding> globals{*this, mHandlers.globals};
    GlobalsHandler& handler = mHandlers.globals;
    // The current slot and the name it has.
    mCurrentPresetBinding = handler.Bindings().size();
    handler.Bind(
        Param("CurrentPreset"), iCURRENTPRESET, 0,
        [this, globals](GlobalsBinding* binding) {
            // Skips the name as well, so slot and name change together.
            if (globals.Moved(binding))
                return;
            const std::uint16_t slot = globals.Read(binding);
            Show(globals.Bound(binding), slot);
            // The name comes from the slot's record, so it does not depend on the slot's parameter
            // being up to date.
            const std::string name = PresetNameOf(slot);
            const USBParameter& current = Param("CurrentPresetName");
            if (current.GetValueAsString() != name)
                Host().SetParameterInGuiThread(current.mId, name, true, 0.0f);
        },
        [globals](GlobalsBinding* binding) {
            globals.Send(binding,
                         static_cast<std::uint16_t>(static_cast<int>(ValueOf(globals.Bound(binding)))));
        });
    globals.Raw("PresetHasChanged", iPRESETHASCHANGED, 0);
    for (int n = 1; n <= kUserSlots; ++n) {
        // Taken before the binding is added, so the size is the index it will get. The field
        // computed below needs the eight name fields to be numbered in sequence.
        mPresetNameBindings[n - 1] = handler.Bindings().size();
        globals.Text(
            Numbered("PresetName", n), static_cast<tsss_globals_state_param_index_e>(iPRESETNAME1 + n - 1),
            [this, n](const std::string& text) {
                const USBParameter& current = Param("CurrentPresetName");
                // A reported name reaches the current name only if its slot is the current one and
                // the user has not just edited it.
                if (mHandlers.globals.ReadValue(mHandlers.globals.Bindings()[mCurrentPresetBinding]) == n &&
                    !IsRecentlyMoved(current.mId))
                    Host().SetParameterInGuiThread(current.mId, text, true, 0.0f);
            });
    }
}

std::string TessaroRack16StateController::PresetNameOf(int slot) const
{
    // Slot 0 and anything outside 1 to 8 has no stored name.
    if (slot < 1 || slot > kUserSlots)
        return kFactoryName;
    return mHandlers.globals.ReadText(mHandlers.globals.Bindings()[mPresetNameBindings[slot - 1]]);
}

// Returns true for the release of a button too: it belongs here, but only the press acts.
bool TessaroRack16StateController::HandlePresetChange(std::int32_t id, float value)
{
    const bool pressed = value == 1.0f;
    if (const std::optional<int> slot = SlotOf(Parameters(), id, "Save", 1, kUserSlots)) {
        if (pressed) {
            StorePreset(*slot);
            ShowLoadingScreen();
        }
        return true;
    }
    if (id == Param("SaveCurrent").mId) {
        if (pressed) {
            StorePreset(static_cast<std::uint16_t>(ValueOf(Param("CurrentPreset"))));
            ShowLoadingScreen();
        }
        return true;
    }
    // Starts at 0, unlike Save: the factory slot can be recalled but not stored.
    if (const std::optional<int> slot = SlotOf(Parameters(), id, "Load", 0, kUserSlots)) {
        if (pressed) {
            RecallPreset(*slot);
            ShowLoadingScreen();
        }
        return true;
    }
    if (id == Param("CurrentPresetName").mId) {
        RenameCurrentPreset();
        return true;
    }
    return false;
}

void TessaroRack16StateController::RenameCurrentPreset()
{
    const int slot = static_cast<int>(ValueOf(Param("CurrentPreset")));
    // The factory slot has no name to change.
    if (slot < 1 || slot > kUserSlots)
        return;
    const USBParameter& current = Param("CurrentPresetName");
    const USBParameter& slotName = Param(Numbered("PresetName", slot));
    const std::string name = current.GetValueAsString();
    if (slotName.GetValueAsString() == name)
        return;
    // The slot's parameter gets the text before HandleParam runs its binding. Arming the current
    // name in between keeps a report of the old text from replacing the edit.
    Host().SetParameterValue(0.0f, slotName.mId, name, true);
    mRecentlyMoved.Arm(current.mId);
    mHandlers.globals.HandleParam(slotName.mId);
}

void TessaroRack16StateController::ShowLoadingScreen(int ms)
{
    Show(Param("BASE_Show_Loading_Screen"), 1.0f);
    mLoadingScreenTimer->Start(0, ms);
}

}  // namespace Velmara::Tessaro::TsRack16
