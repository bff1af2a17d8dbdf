/*
 * Ties each of the rack's four records to a handler type. A binding joins the record's struct, its
 * index enum, its state id (0 to 3) and its table of word positions; these four must describe the
 * same record, since the id and the table are plain template arguments. Ts16StateHandlers owns one
 * handler of each type and hands them to the controller.
 */
#pragma once

#include "tscc/src/StateControllers/MultiState/GenericMultistateController.h"
#include "tscc/src/StateControllers/MultiState/StateHandler.h"
#include "tscc/src/StateControllers/TsRack16/Ts16Records.h"

namespace Velmara::Tessaro::TsRack16 {

using VolatilesBinding =
    SParamHandler<Ts16Fw::tsss_volatiles_state_t, Ts16Fw::tsss_volatiles_state_param_index_e, 0,
                  Ts16Fw::tsss_volatiles_state_param_shift>;
using StateBinding =
    SParamHandler<Ts16Fw::tsss_state_t, Ts16Fw::tsss_state_param_index_e, 1, Ts16Fw::tsss_state_param_shift>;
using NamesBinding = SParamHandler<Ts16Fw::tsss_names_state_t, Ts16Fw::tsss_names_state_param_index_e, 2,
                                   Ts16Fw::tsss_names_state_param_shift>;
using GlobalsBinding = SParamHandler<Ts16Fw::tsss_globals_state_t, Ts16Fw::tsss_globals_state_param_index_e,
                                     3, Ts16Fw::tsss_globals_state_param_shift>;

using VolatilesHandler = StateHandler<VolatilesBinding>;
using StateRecordHandler = StateHandler<StateBinding>;
using NamesHandler = StateHandler<NamesBinding>;
using GlobalsHandler = StateHandler<GlobalsBinding>;

// The rack's four record handlers; the model controller binds its parameters to them and registers
// them in state-id order.
struct Ts16StateHandlers {
    VolatilesHandler volatiles;
    StateRecordHandler state;
    NamesHandler names;
    GlobalsHandler globals;

    // Passes pointers to this object's own members, so it must stay at its address while the
    // controller uses them. The calls follow the ids in the bindings: volatiles 0, state 1, names
    // 2, globals 3.
    void RegisterWith(GenericMultistateController& controller)
    {
        controller.AddStateHandler(&volatiles);
        controller.AddStateHandler(&state);
        controller.AddStateHandler(&names);
        controller.AddStateHandler(&globals);
    }
};

}  // namespace Velmara::Tessaro::TsRack16
