/*
 * Keeps the GUI's parameters and the rack's state records in step, in both directions. The
 * constructor fills the binding tables in mHandlers and then attaches to the device. From there,
 * polled changes run a binding's notify rule, which shows the value, and the user's changes enter
 * through HandleParamChange and run an apply rule, which sends it. Both sides meet in
 * mRecentlyMoved: Send arms it for a parameter, and the notify rules written out here consult it
 * so that a report does not overwrite a control in use. Meters and the sample rate bypass the
 * records and are read by polling tasks of their own.
 */
#include "tscc/src/StateControllers/TsRack16/TessaroRack16StateController.h"

#include "basictools/log/CLog.h"
#include "basictools/system/PathTools.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/StateControllers/MeterBatch.h"
#include "tscc/src/StateControllers/RequiredService.h"
#include "tscc/src/StateControllers/TsRack16/Ts16BindingKinds.h"
#include "tscc/src/StateControllers/TsRack16/Ts16Tables.h"
#include "velmarausblib/src/devices/GenericUsbDevice.h"

#include <algorithm>
#include <cmath>
#include <iomanip>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace Velmara::Tessaro::TsRack16 {

namespace {

using namespace Ts16Fw;

constexpr std::uint8_t kMeterRequest = 0xC0;
// Sound travels 343 m/s: metres per millisecond of delay, and back.
constexpr float kMetresPerMs = 0.343f;
// The rounded reciprocal of kMetresPerMs (1 / 0.343), so the two have to change together. A delay
// of 10 ms shows as 3.43 m, and 3.43 m leads back to 10 ms.
constexpr float kMsPerMetre = 2.915452f;
constexpr int kImmersiveChannels = 16;

// The position of the source among the immersive channels' source choices ("None" when absent).
float ImmersiveSourcePosition(std::uint16_t source)
{
    return static_cast<float>(PositionIn(ImmersiveSourceList(), source).value_or(0));
}

}  // namespace

TessaroRack16StateController::TessaroRack16StateController(IStateControllerHost& host,
                                                           std::weak_ptr<TessaroLib::LegacyDevice> device,
                                                           USBParameterSet& parameters,
                                                           TessaroRack16Services services,
                                                           std::shared_ptr<USB::PollClock> clock)
    : GenericMultistateController(parameters, host, std::move(device), std::move(clock)),
      mRecentlyMoved(std::move(services.faderTimers)),
      mLoadingScreenTimer(std::move(services.loadingScreenTimer)),
      mSaveScreenshot(std::move(services.saveScreenshot)),
      mRefreshDeviceList(std::move(services.refreshDeviceList))
{
    // Checked here because SaveScreenshot calls the function without testing it. The device list
    // callback gets no such check: it may be empty, and its callers test it before each call.
    if (!mSaveScreenshot)
        throw std::invalid_argument("The state controller needs its screenshot writer");
    // The callback stops the timer by the id it was called with before it hides the screen, so
    // even a repeating timer takes the screen down once. It captures this, while the timer is
    // shared and can outlive the controller; the destructor therefore has to clear it.
    RequiredService(mLoadingScreenTimer, "loading screen timer").SetCallback([this](int id) {
        mLoadingScreenTimer->Stop(id);
        Show(Param("BASE_Show_Loading_Screen"), 0.0f);
    });
    BindMainRecord();
    BindRouting();
    BindImmersiveChannels();
    BindOtherRecords();
    // Registration follows the four Bind calls, so the handlers are handed over with their tables
    // filled. A new group of bindings belongs above this line.
    mHandlers.RegisterWith(*this);
    // Attaching comes last: from then on updates can reach the rules bound above, and these use
    // the members and the complete tables.
    AttachToDevice();
}

TessaroRack16StateController::~TessaroRack16StateController()
{
    // Polling has to end first, in this destructor and not just in the base class: the tasks
    // capture this, and mHandlers, mMeters and the other members are already destroyed by the time
    // the base destructor runs.
    StopPolling();
    mLoadingScreenTimer->SetCallback(nullptr);
    mLoadingScreenTimer->Stop(0);
}

void TessaroRack16StateController::BindMainRecord()
{
    // Each call on bind names a parameter, a field of the record and the sub-index within that
    // field. The method chosen sets how the field's word and the parameter's value are converted
    // into each other, so it has to suit both.
    BindingKinds<StateBinding> bind{*this, mHandlers.state};
    // The switches that decide the kind and link of the input pairs.
    const auto inputSwitch = [this, &bind](const std::string& name, tsss_state_param_index_e index, int sub) {
        // The pair display is derived from several switches, so it is worked out again after any
        // one of them is notified. Running it after the notify means that the switch itself has
        // been handled by then.
        bind.AfterNotify(bind.Switch(name, index, sub), [this] { UpdateInputLinks(); });
    };
    for (int i = 0; i < 4; ++i)
        inputSwitch(Numbered("ForceRearInput_", i), iFORCEREARINPUT, i);
    for (int i = 0; i < 2; ++i) {
        bind.Inverted(Numbered("ConsumerModeFrontMic_", i), iCONSUMERMODEFRONTMIC, i);
        bind.Inverted(Numbered("ConsumerModeFrontLine_", i), iCONSUMERMODEFRONTLINE, i);
        bind.Raw(Numbered("InstLineMode_", i), iINSTLINEMODE, i);
        bind.Raw(Numbered("PhaseFrontMic_", i), iPHASEFRONTMIC, i);
        bind.Raw(Numbered("PhaseFrontLine_", i), iPHASEFRONTLINE, i);
        bind.Raw(Numbered("HpfFrontMic_", i), iHPFFRONTMIC, i);
        bind.Raw(Numbered("HpfFrontLine_", i), iHPFFRONTLINE, i);
        bind.Mapped(Numbered("InputGainFrontMic_", i), iINPUTGAINFRONTMIC, i);
        bind.Mapped(Numbered("InputGainComboFrontLine_", i), iINPUTGAINCOMBOFRONTLINE, i);
        bind.Level(Numbered("InputGainMiniFrontLine_", i), iINPUTGAINMINIFRONTLINE, i);
    }
    for (int i = 0; i < 16; ++i) {
        bind.Inverted(Numbered("ConsumerModeBackLine_", i), iCONSUMERMODEBACKLINE, i);
        bind.Level(Numbered("InputGainBackLine_", i), iINPUTGAINBACKLINE, i);
        bind.Raw(Numbered("PhaseBackLine_", i), iPHASEBACKLINE, i);
        bind.Raw(Numbered("HpfBackLine_", i), iHPFBACKLINE, i);
    }
    for (int i = 2; i < 4; ++i) {
        bind.Inverted(Numbered("ConsumerModeFrontLine_", i), iCONSUMERMODEFRONTLINE, i);
        bind.Raw(Numbered("PhaseFrontLine_", i), iPHASEFRONTLINE, i);
    }
    inputSwitch("InputLinkFrontLine", iINPUTLINKFRONTLINE, 0);
    inputSwitch("InputLinkFrontMic", iINPUTLINKFRONTMIC, 0);
    // One link parameter serves both halves of a pair and is bound twice: InputLinkBack_3 goes to
    // sub-indices 6 and 7. With a single binding, the user's change would reach one half and leave
    // the other as it was.
    for (int i = 0; i < 8; ++i) {
        inputSwitch(Numbered("InputLinkBack_", i), iINPUTLINKBACK, 2 * i);
        inputSwitch(Numbered("InputLinkBack_", i), iINPUTLINKBACK, 2 * i + 1);
    }
    // Each aux bus has a field of its own, with the channel as the sub-index. The loops pick the
    // field by position and build the name from aux + 1, so these arrays must stay in bus order:
    // aux 0 and channel 5 bind SendChannelAux1_5 to iSENDCHANNELAUX1 at 5.
    static const Ts16Fw::tsss_state_param_index_e sends[] = {iSENDCHANNELAUX1, iSENDCHANNELAUX2,
                                                             iSENDCHANNELAUX3, iSENDCHANNELAUX4};
    static const Ts16Fw::tsss_state_param_index_e sendMutes[] = {iMUTECHANNELAUX1, iMUTECHANNELAUX2,
                                                                 iMUTECHANNELAUX3, iMUTECHANNELAUX4};
    for (int i = 0; i < 64; ++i) {
        bind.Raw(Numbered("MainMixMuteChannel_", i), iMAINMIXMUTECHANNEL, i);
        bind.Raw(Numbered("MainMixSoloChannel_", i), iMAINMIXSOLOCHANNEL, i);
        bind.Level(Numbered("MainMixLevelChannel_", i), iMAINMIXLEVELCHANNEL, i);
        bind.Mapped(Numbered("MainMixPanChannel_", i), iMAINMIXPANCHANNEL, i);
        bind.Raw(Numbered("MainMixChanShow_", i), iMAINMIXCHANSHOW, i);
        bind.Raw(Numbered("CueMixMuteChannel_", i), iCUEMIXMUTECHANNEL, i);
        bind.Raw(Numbered("CueMixSoloChannel_", i), iCUEMIXSOLOCHANNEL, i);
        bind.Level(Numbered("CueMixLevelChannel_", i), iCUEMIXLEVELCHANNEL, i);
        bind.Mapped(Numbered("CueMixPanChannel_", i), iCUEMIXPANCHANNEL, i);
        bind.Raw(Numbered("CueMixChanShow_", i), iCUEMIXCHANSHOW, i);
        for (int aux = 0; aux < 4; ++aux)
            bind.Level(Numbered("SendChannelAux" + std::to_string(aux + 1) + "_", i), sends[aux], i);
        for (int aux = 0; aux < 4; ++aux)
            bind.Raw(Numbered("MuteChannelAux" + std::to_string(aux + 1) + "_", i), sendMutes[aux], i);
    }
    for (int i = 0; i < 32; ++i) {
        bind.Raw(Numbered("MainMixChanStereoShow_", i), iMAINMIXCHANSTEREOSHOW, i);
        bind.Raw(Numbered("CueMixChanStereoShow_", i), iCUEMIXCHANSTEREOSHOW, i);
    }
    bind.Level("MasterLevelMainMix", iMASTERLEVELMAINMIX, 0);
    bind.Level("MasterLevelCueMix", iMASTERLEVELCUEMIX, 0);
    for (int i = 0; i < 4; ++i) {
        bind.Raw(Numbered("LinkStereoAux_", i), iLINKSTEREOAUX, i);
        bind.Raw(Numbered("PrePostChannelAux_", i), iPREPOSTCHANNELAUX, i);
    }
    static const Ts16Fw::tsss_state_param_index_e masters[] = {iMASTERLEVELAUX1, iMASTERLEVELAUX2,
                                                               iMASTERLEVELAUX3, iMASTERLEVELAUX4};
    for (int aux = 0; aux < 4; ++aux)
        bind.Level(Numbered("MasterLevelAux", aux + 1), masters[aux], 0);
    for (int i = 0; i < 4; ++i)
        bind.Raw(Numbered("AuxBusMute_", i), iAUXBUSMUTE, i);
    bind.Raw("MonoSpeakers", iMONOSPEAKERS, 0);
    bind.Raw("DimSpeakers", iDIMSPEAKERS, 0);
    bind.Discrete("DimValSpeakers", iDIMVALSPEAKERS, 0);
    bind.Discrete("DimValPhones", iDIMVALPHONES, 0);
    bind.Discrete("AltSpkEnable", iALTSPKENABLE, 0);
    bind.Discrete("AltSpkFeatureEnable", iALTSPKFEATUREENABLE, 0);
    bind.Level("AltSpkTrim", iALTSPKTRIM, 0);
    bind.Discrete("AltSpkDest", iALTSPKDEST, 0);
    bind.Raw("GroundLiftOutputs", iGROUNDLIFTOUTPUTS, 0);
    // The phones mode of the front output links the first output pair; the line mode shows the link
    // the unit holds.
    StateBinding& frontMode = bind.Discrete("FrontOutputMode", iFRONTOUTPUTMODE, 0);
    // The accessor gives this binding a second field to read under the name AnalogOut3_4. The
    // apply rule below needs it to find the link in the record, because the parameter OutputLink_0
    // may be showing the forced 1 of the phones mode.
    frontMode.AddAccessor(Param("OutputLink_0"), iOUTPUTLINK, "AnalogOut3_4");
    // This replaces the apply rule that Discrete installed, so it has to send the mode word
    // itself. bind is captured by value because the rule lives on in the handler after this
    // function and its local bind are gone.
    frontMode.apply = [this, bind](StateBinding* binding) {
        const USBParameter& mode = bind.Bound(binding);
        Show(Param("OutputLink_0"),
             ValueOf(mode) > 0.9f ? 1.0f
                                  : static_cast<float>(mHandlers.state.ReadValue(*binding, "AnalogOut3_4")));
        bind.Send(binding, static_cast<std::uint16_t>(static_cast<int>(mode.GetScaledValue(ValueOf(mode)))));
    };
    for (int i = 0; i < 8; ++i)
        bind.Level(Numbered("OutputGain_", i), iOUTPUTGAIN, i);
    // As with the back inputs, one parameter covers sub-indices 2i and 2i + 1. OutputLink_0 is
    // also set by the FrontOutputMode rule above, which shows it without sending it.
    for (int i = 0; i < 4; ++i) {
        bind.Raw(Numbered("OutputLink_", i), iOUTPUTLINK, 2 * i);
        bind.Raw(Numbered("OutputLink_", i), iOUTPUTLINK, 2 * i + 1);
    }
    bind.Raw("CueModeEnabled", iCUEMODEENABLED, 0);
    BindMidiSources();
    bind.Raw("MidiPreferredMode", iMIDIPREFERREDMODE, 0);
    bind.Discrete("MidiUsbHostCableNumberDiscrete", iMIDIUSBHOSTCABLENUMBER, 0);
    bind.Discrete("MidiDinClockMode", iMIDIDINCLOCKMODE, 0);
    bind.Discrete("MonitoringButtonMode", iMONITORINGBUTTONMODE, 0);
    bind.Discrete("ImpedanceWordClock", iIMPEDANCEWORDCLOCK, 0);
    bind.Discrete("ForceDoubleSmux", iFORCEDOUBLESMUX, 0);
    bind.Discrete("PassThruWordClock", iPASSTHRUWORDCLOCK, 0);
    bind.Discrete("ClockSrcSelected", iCLOCKSRCSELECTED, 0);
    // The unit takes a while to set up the immersive mode the first control switches.
    bind.AfterApply(bind.Raw("ImmersiveControls_0", iIMMERSIVECONTROLS, 0),
                    [this] { ShowLoadingScreen(kImmersiveLoadingScreenMs); });
    // Starts at 1 because ImmersiveControls_0 is bound just above with its loading screen.
    for (int i = 1; i < 6; ++i)
        bind.Raw(Numbered("ImmersiveControls_", i), iIMMERSIVECONTROLS, i);
    for (int i = 0; i < 12; ++i)
        bind.Raw(Numbered("ImmersiveGroupsControls_", i), iIMMERSIVEGROUPSCONTROLS, i);
    bind.Level("BassManagementMixLevel", iBASSMANAGEMENTMIXLEVEL, 0);
    bind.Discrete("ImmersiveLfeCutoffFrequency", iIMMERSIVELFECUTOFFFREQUENCY, 0);
    bind.Level("ImmersiveAvDelay", iIMMERSIVEAVDELAY, 0);
    for (int i = 0; i < 16; ++i)
        bind.Level(Numbered("AdatOutputGain_", i), iADATOUTPUTGAIN, i);
    bind.Raw("MonitorLevelLock", iMONITORLEVELLOCK, 0);
    bind.Level("MonitorReferenceLevel", iMONITORREFERENCELEVEL, 0, true);
}

void TessaroRack16StateController::BindRouting()
{
    BindingKinds<StateBinding> bind{*this, mHandlers.state};
    StateRecordHandler& state = mHandlers.state;
    for (const NamedId& destination : Destinations()) {
        const int d = destination.id;
        // The output's source and its matrix buttons, one per source: the device's source sets the
        // buttons; a newly pressed button, or a new selection, is sent; releasing the selected
        // source's button, or selecting the current source again, clears the output.
        StateBinding& output = state.Bind(
            Param(Numbered("OutputSourceSelection_", d)), iOUTPUTSOURCESELECTION, d,
            [this, bind, d](StateBinding* binding) {
                const std::uint16_t v = bind.Read(binding);
                // While the user is changing the selection, its own parameter is left alone. The
                // matrix buttons and the immersive channels below still follow the unit. The
                // selection holds the source's id itself, not a normalised value, so v is shown
                // unconverted.
                if (!bind.Moved(binding))
                    ShowIfChanged(bind.Bound(binding), v);
                for (const NamedId& source : Sources())
                    ShowIfChanged(*binding->GetNamedParam(source.name), v == source.id ? 1.0f : 0.0f);
                ShowImmersiveSources(static_cast<std::uint16_t>(d), v);
            },
            [this, bind, d](StateBinding* binding) {
                // The record still holds the source from before this change, and that is what
                // tells a new press from the button that was already lit. With source 5 routed,
                // pressing the button of 8 leaves both on; the loop skips 5 and picks 8. If
                // several new buttons are on, the first in the order of Sources() wins.
                const std::uint16_t current = bind.Read(binding);
                std::uint16_t selected = kNoSource;
                for (const NamedId& source : Sources()) {
                    if (source.id != current && ValueOf(*binding->GetNamedParam(source.name)) > 0.5f) {
                        selected = source.id;
                        break;
                    }
                }
                USBParameter& selection = bind.Bound(binding);
                if (selected == kNoSource) {
                    // No new button is on, so either the selection itself was changed or the lit
                    // button was released. Adding 0.5 before the cut rounds to the nearest id:
                    // 4.9999 becomes 5. After a release the selection still equals the current
                    // source, so selected stays kNoSource and the output is cleared. An id that
                    // SourceName does not know ends the same way.
                    const auto requested =
                        static_cast<std::uint16_t>(static_cast<int>(ValueOf(selection) + 0.5f));
                    if (requested != current && SourceName(requested))
                        selected = requested;
                }
                // Makes the buttons exclusive again: after pressing 8 over 5, the button of 5 goes
                // out. These values are shown without being sent, so setting a button here does
                // not count as another press.
                for (const NamedId& source : Sources())
                    ShowIfChanged(*binding->GetNamedParam(source.name), source.id == selected ? 1.0f : 0.0f);
                Show(selection, selected);
                // The new source is passed along as an argument because the record does not hold
                // it before the Send below.
                ShowImmersiveSources(static_cast<std::uint16_t>(d), selected);
                bind.Send(binding, selected);
            });
        // Both rules look the buttons up by source name and dereference the result unchecked, so
        // each entry of Sources() needs its button registered here under the same name.
        for (const NamedId& source : Sources())
            output.AddNamedParam(source.name, &Param("Matrix_" + destination.name + "_" + source.name));
        for (const auto& [side, index] : {std::pair{"L", iCUESELECTIONL}, std::pair{"R", iCUESELECTIONR}}) {
            StateBinding& cue = state.Bind(
                Param(Numbered(std::string("CueSelection") + side + "_", d)), index, d,
                [this, bind](StateBinding* binding) {
                    const std::uint16_t v = bind.Read(binding);
                    if (!bind.Moved(binding))
                        ShowIfChanged(bind.Bound(binding), v);
                    ShowIfChanged(*binding->GetNamedParam("MatrixButtonParam"), v);
                },
                [this, bind](StateBinding* binding) {
                    // The button has the say in this rule: its state overwrites the selection
                    // parameter and is what gets sent.
                    const auto c =
                        static_cast<std::uint16_t>(ValueOf(*binding->GetNamedParam("MatrixButtonParam")));
                    ShowIfChanged(bind.Bound(binding), c);
                    bind.Send(binding, c);
                });
            cue.AddNamedParam("MatrixButtonParam", &Param("Matrix_" + destination.name + "_Cue" + side));
        }
    }
    // The cue selections also as plain values, after their button rules: a change of the selection
    // itself ends with its own value on the unit.
    for (const NamedId& destination : Destinations()) {
        bind.Raw(Numbered("CueSelectionL_", destination.id), iCUESELECTIONL, destination.id);
        bind.Raw(Numbered("CueSelectionR_", destination.id), iCUESELECTIONR, destination.id);
    }
}

void TessaroRack16StateController::BindImmersiveChannels()
{
    BindingKinds<StateBinding> bind{*this, mHandlers.state};
    StateRecordHandler& state = mHandlers.state;
    // The source feeding an output as the unit holds it (none for the outputs the immersive channels
    // do not offer): the parameter of the routing may not show a change of the same update yet.
    const auto sourceOf = [this](std::uint16_t destination) {
        // kNoSource is not looked up as an output anywhere; ImmersiveSourcePosition turns it into
        // position 0 unless the source list contains it.
        if (destination > kLastImmersiveDestination)
            return kNoSource;
        return mHandlers.state.ReadWord(iOUTPUTSOURCESELECTION, destination);
    };
    for (int i = 0; i < kImmersiveChannels; ++i) {
        bind.Discrete(Numbered("ImmersiveChannelType_", i), iIMMERSIVECHANNELTYPE, i);
        // The channel's output as a list position, with the source that output takes; choosing a new
        // output sends it, choosing a source for the same output routes that output.
        StateBinding& channel = state.Bind(
            Param(Numbered("ImmersiveChannelDestination_", i)), iIMMERSIVECHANNELDESTINATION, i,
            [this, bind, sourceOf](StateBinding* binding) {
                const std::uint16_t v = bind.Read(binding);
                USBParameter& destination = *binding->GetNamedParam("DiscreteDestParam");
                USBParameter& source = *binding->GetNamedParam("DiscreteSourceParam");
                // The record holds an output id, while this parameter holds a position in
                // ImmersiveDestinationList, normalised. An id that is not in the list shows as
                // position 0.
                ShowIfChanged(destination, destination.GetNormalisedValue(static_cast<float>(
                                               PositionIn(ImmersiveDestinationList(), v).value_or(0))));
                Show(source, source.GetNormalisedValue(ImmersiveSourcePosition(sourceOf(v))));
                if (!bind.Moved(binding))
                    ShowIfChanged(bind.Bound(binding), v);
            },
            [this, bind, sourceOf](StateBinding* binding) {
                USBParameter& destination = *binding->GetNamedParam("DiscreteDestParam");
                USBParameter& source = *binding->GetNamedParam("DiscreteSourceParam");
                const auto k = static_cast<std::size_t>(destination.GetScaledValue(ValueOf(destination)));
                const auto j = static_cast<std::size_t>(source.GetScaledValue(ValueOf(source)));
                // The bound parameter keeps the raw output id last shown, in contrast to the list
                // position in DiscreteDestParam. Comparing the two is how the rule finds out which
                // of the two choices the user changed.
                const auto current = static_cast<std::uint16_t>(ValueOf(bind.Bound(binding)));
                const std::vector<std::uint16_t>& destinations = ImmersiveDestinationList();
                // A position past the end of the list falls back to output 0 instead of reading
                // outside the vector.
                const std::uint16_t h = k < destinations.size() ? destinations[k] : 0;
                // The output is unchanged, so the source must be what the user picked. If position
                // 2 stands for output 6 and the channel is already on 6, the chosen source is
                // routed to output 6 and nothing is written to the channel's own field.
                if (h == current) {
                    const std::vector<std::uint16_t>& sources = ImmersiveSourceList();
                    // Passes false where Show passes true, so that this change is handled like one
                    // of the user's. The rule of OutputSourceSelection then sends the source and
                    // updates the matrix buttons and the immersive channels on that output.
                    if (j < sources.size() && h <= kLastImmersiveDestination)
                        Host().SetParameterInGuiThread(Param(Numbered("OutputSourceSelection_", h)).mId, "",
                                                       false, sources[j]);
                    return;
                }
                // Moving a channel to another output does not carry its source along: the source
                // choice is reset to what the new output already takes, and the routing stays as
                // it is.
                Show(source, source.GetNormalisedValue(ImmersiveSourcePosition(sourceOf(h))));
                Show(bind.Bound(binding), h);
                bind.Send(binding, h);
            });
        channel.AddNamedParam("DiscreteDestParam", &Param(Numbered("ImDst", i)));
        channel.AddNamedParam("DiscreteSourceParam", &Param(Numbered("ImSrc", i)));
        bind.Level(Numbered("ImmersiveChannelTrim_", i), iIMMERSIVECHANNELTRIM, i);
        // The delay with the distance it stands for: a new delay is written and moves the distance; a
        // new distance only shows its delay.
        StateBinding& delay = state.Bind(
            Param(Numbered("ImmersiveChannelDelay_", i)), iIMMERSIVECHANNELDELAY, i,
            [this, bind](StateBinding* binding) {
                const USBParameter& ms = bind.Bound(binding);
                const USBParameter& metres = *binding->GetNamedParam("MetersParam");
                // Converted even while the delay itself is guarded, because the distance below is
                // computed from it.
                const float shown = LevelToNormalised(ms, bind.Read(binding));
                if (!bind.Moved(binding))
                    ShowIfChanged(ms, shown);
                // The distance has a guard of its own, since it has no field and its parameter can
                // be moved independently of the delay. Arming it after showing keeps the reports
                // that follow shortly from moving it again.
                if (!IsRecentlyMoved(metres.mId)) {
                    Show(metres, metres.GetNormalisedValue(ms.GetScaledValue(shown) * kMetresPerMs));
                    mRecentlyMoved.Arm(metres.mId);
                }
            },
            [this, bind](StateBinding* binding) {
                const USBParameter& ms = bind.Bound(binding);
                const USBParameter& metres = *binding->GetNamedParam("MetersParam");
                const std::uint16_t word = LevelToWord(ms, false);
                // The delay still matches the record, so the distance must be what moved. Setting
                // 3.43 m shows a delay of 10 ms and returns with nothing sent.
                if (word == bind.Read(binding)) {
                    Show(ms, ms.GetNormalisedValue(metres.GetScaledValue(ValueOf(metres)) * kMsPerMetre));
                    return;
                }
                bind.Send(binding, word);
                // The distance follows the new delay, 20 ms giving 6.86 m. Send has armed the
                // guard of the delay alone, so the distance is armed here as well; otherwise the
                // next report could move it while the user is still dragging.
                Show(metres, metres.GetNormalisedValue(ms.GetScaledValue(ValueOf(ms)) * kMetresPerMs));
                mRecentlyMoved.Arm(metres.mId);
            });
        delay.AddNamedParam("MetersParam", &Param(Numbered("ImmersiveChannelDelayMeters_", i)));
        bind.Discrete(Numbered("ImmersiveBassManagementMode_", i), iIMMERSIVEBASSMANAGEMENTMODE, i);
        bind.Mapped(Numbered("ImmersiveBassManagementFrequency_", i), iIMMERSIVEBASSMANAGEMENTFREQUENCY, i);
    }
}

void TessaroRack16StateController::ShowImmersiveSources(std::uint16_t destination, std::uint16_t source)
{
    if (destination > kLastImmersiveDestination)
        return;
    // The loop does not stop at the first match, because several channels can be set to the same
    // output and each shows its source. The channel's output is taken from the record, not from
    // the GUI, where a choice may not have been sent yet.
    for (int i = 0; i < kImmersiveChannels; ++i) {
        if (mHandlers.state.ReadWord(iIMMERSIVECHANNELDESTINATION, i) != destination)
            continue;
        const USBParameter& shown = Param(Numbered("ImSrc", i));
        Show(shown, shown.GetNormalisedValue(ImmersiveSourcePosition(source)));
    }
}

void TessaroRack16StateController::BindOtherRecords()
{
    BindingKinds<VolatilesBinding> volatiles{*this, mHandlers.volatiles};
    volatiles.Discrete("ClockFreqInternal", iCLOCKFREQINTERNAL, 0);
    volatiles.Discrete("ClockFreqADAT", iCLOCKFREQADAT, 0);
    volatiles.Discrete("ClockFreqWCLK", iCLOCKFREQWCLK, 0);
    BindInputDetection();
    volatiles.Raw("MuteSpeakers", iMUTESPEAKERS, 0);
    volatiles.Level("TrimPhones", iTRIMPHONES, 0);
    // The activity of each MIDI port, one bit each.
    mHandlers.volatiles.Bind(
        Param("MidiActivity"), iMIDIACTIVITY, 0,
        [this, volatiles](VolatilesBinding* binding) {
            // Bit numbers in the activity word; bits 6 and 7 are not mapped to a parameter. A word
            // of 0x0101 has bits 0 and 8 set and lights MidiOutActivity_UsbDevice and
            // MidiInActivity_UsbDevice, while the other ports go to 0. The binding gets no apply
            // rule, so these parameters are for display.
            static const std::pair<int, const char*> ports[] = {
                {0, "MidiOutActivity_UsbDevice"}, {1, "MidiOutActivity_UsbHost"},
                {2, "MidiOutActivity_Din1"},      {3, "MidiOutActivity_Din2"},
                {4, "MidiOutActivity_ClkSync"},   {5, "MidiOutActivity_TsRack16Mix"},
                {8, "MidiInActivity_UsbDevice"},  {9, "MidiInActivity_UsbHost"},
                {10, "MidiInActivity_Din1"},      {11, "MidiInActivity_TsRack16Mix"}};
            if (volatiles.Moved(binding))
                return;
            const std::uint16_t activity = volatiles.Read(binding);
            for (const auto& [bit, name] : ports) {
                const USBParameter& port = Param(name);
                Show(port, port.GetNormalisedValue(static_cast<float>((activity >> bit) & 1)));
            }
        },
        nullptr);
    for (int i = 0; i < 102; ++i)
        volatiles.Reported(Numbered("ClippingStates_", i), iCLIPPINGSTATES, i);
    volatiles.Level("ImmersiveSpeakersLevelLimit", iIMMERSIVESPEAKERSLEVELLIMIT, 0);
    volatiles.Raw("ImmersiveEnableReference", iIMMERSIVEENABLEREFERENCE, 0);
    for (int i = 0; i < 16; ++i) {
        volatiles.Reported(Numbered("ImmersiveClippingStates_", i), iIMMERSIVECLIPPINGSTATES, i);
        volatiles.Raw(Numbered("ImmersiveChannelTest_", i), iIMMERSIVECHANNELTEST, i);
    }

    BindingKinds<GlobalsBinding> globals{*this, mHandlers.globals};
    globals.Level("LevelSpeakers", iLEVELSPEAKERS, 0);
    // A new name reaches the device list: at once when the user wrote it, after the notifies of an
    // update (a name changes word by word) when the unit reported it.
    globals.Text(
        "DeviceName", iDEVICENAME, [this](const std::string&) { mDeviceNameShown = true; },
        [this] {
            if (mRefreshDeviceList)
                mRefreshDeviceList();
        });
    globals.Text("SerialNumber", iSERIALNUMBER);
    BindPresets();
    BindMidiMixControl();
    globals.Discrete("ClippingReset", iCLIPPINGRESET, 0);
    globals.Discrete("PeakmeterOrangeThreshold", iPEAKMETERORANGETHRESHOLD, 0);
    globals.Raw("MuteButtonMode", iMUTEBUTTONMODE, 0);
    globals.Raw("AfterPowerCut", iAFTERPOWERCUT, 0);
    globals.Level("ImmersiveSpeakersLevel", iIMMERSIVESPEAKERSLEVEL, 0, true);
    globals.Raw("ImmersiveMuteSpeakers", iIMMERSIVEMUTESPEAKERS, 0);
    for (int i = 0; i < 16; ++i)
        globals.Raw(Numbered("DeviceOptions_", i), iDEVICEOPTIONS, i);

    BindingKinds<NamesBinding> names{*this, mHandlers.names};
    const auto bindName = [&names](const std::string& parameter, const std::string& field) {
        // The fields are found by their names at run time, such as iANALOGINNAME7 for
        // AnalogInName7. If the lookup has no index for a field, its parameter stays unbound and
        // no error is raised.
        if (const std::optional<std::uint16_t> index = ParamIndexFromName(field))
            names.Text(parameter, static_cast<tsss_names_state_param_index_e>(*index));
    };
    for (int n = 1; n <= 16; ++n) {
        bindName(Numbered("AnalogInName", n), Numbered("iANALOGINNAME", n));
        bindName(Numbered("ADATInName", n), Numbered("iADATINNAME", n));
        bindName(Numbered("ADATOutName", n), Numbered("iADATOUTNAME", n));
        bindName(Numbered("ImmersiveChannelName", n), Numbered("iIMMERSIVECHANNELNAME", n));
    }
    for (int n = 1; n <= 12; ++n)
        bindName(Numbered("AnalogOutName", n), Numbered("iANALOGOUTNAME", n));
}

void TessaroRack16StateController::RefreshAll()
{
    RequestAllStates();
}

void TessaroRack16StateController::RegisterPollingTasks(const std::shared_ptr<TessaroLib::LegacyDevice>&)
{
    // The device argument goes unused. ReadSampleRate and ReadMeters lock the device anew on each
    // run and return if it is gone; a task that held the pointer would keep the device object
    // alive.
    AddPollingTask([this] { RunUpdateCycle(); }, kUpdatePeriodMs);
    AddPollingTask([this] { ReadSampleRate(); }, kSampleRatePeriodMs);
    AddPollingTask([this] { ReadClockSource(); }, kClockPeriodMs);
    AddPollingTask([this] { ReadClockLabels(); }, kClockPeriodMs);
    AddPollingTask([this] { ReadMeters(); }, kMeterPeriodMs);
}

void TessaroRack16StateController::OnStatesNotified()
{
    // The exchange stands first so that the flag is cleared even without a refresh callback.
    // However many words of the name changed in one update, the list is refreshed once. Because
    // the read and the reset are one atomic step, a name change arriving in between is not lost.
    if (mDeviceNameShown.exchange(false) && mRefreshDeviceList)
        mRefreshDeviceList();
}

bool TessaroRack16StateController::HandleParamChange(std::int32_t id, float value, const std::string& text)
{
    // The base class gets the first look, so the checks below see just the parameters it did not
    // take. Each of them returns true once it has recognised its parameter, and false at the end
    // tells the caller that nobody did.
    if (GenericMultistateController::HandleParamChange(id, value, text))
        return true;
    if (id == Param("Take Screenshot").mId) {
        // The button reports its release as well. Any value other than 1 is consumed without
        // taking a picture, so one click saves one file.
        if (value == 1.0f)
            SaveScreenshot();
        return true;
    }
    if (HandlePresetChange(id, value))
        return true;
    const std::string& name = Parameters().GetParam(id).mName;
    if (HandleMidiChange(name, value))
        return true;
    if (name.find("SN Edit Text") != std::string::npos) {
        // The serial number is read from the parameter's own value, not from the text argument,
        // and is written to the globals record.
        std::string serial = Param(name).GetValueAsString();
        WriteStateText(iSERIALNUMBER, serial, GlobalsBinding::kStateId);
        return true;
    }
    return false;
}

void TessaroRack16StateController::ReadSampleRate()
{
    const auto device = LockDevice();
    if (!device)
        return;
    const auto rate = static_cast<float>(device->GetCurrentSampleRate());
    // A last rate of 0 means that none has been shown yet, so the first reading always passes.
    // While the device reports 0, the value is shown again on each poll.
    if (mLastSampleRate != 0.0f && mLastSampleRate == rate)
        return;
    USBParameter& parameter = Parameters().GetSampleRateParam(0, 40);
    Show(parameter, parameter.GetNormalisedValue(rate));
    mLastSampleRate = rate;
    // The rate group and the first mono and stereo channels it leaves out.
    struct Group {
        std::uint32_t rates[2];
        float group;
        int firstHidden;
        int firstStereoHidden;
    };
    // At 96000 Hz the group is 1, and the shows of channels 24 to 31 and of stereo channels 12 to
    // 15 are switched off. At 44100 or 48000 the limits equal the loop ends, so nothing is hidden.
    // A rate outside the table changes neither the group nor the channels.
    static const Group groups[] = {
        {{44100, 48000}, 0.0f, 32, 16}, {{88200, 96000}, 1.0f, 24, 12}, {{176400, 192000}, 2.0f, 8, 4}};
    const auto hz = static_cast<std::uint32_t>(rate);
    for (const Group& g : groups) {
        if (hz != g.rates[0] && hz != g.rates[1])
            continue;
        USBParameter& group = Param("SampleRateGroup");
        Show(group, group.GetNormalisedValue(g.group));
        // Show does not send, so hiding a channel here leaves the show flags in the unit's record
        // untouched.
        for (int n = g.firstHidden; n < 32; ++n)
            Show(Param(Numbered("MainMixChanShow_", n)), 0.0f);
        for (int n = g.firstStereoHidden; n < 16; ++n)
            Show(Param(Numbered("MainMixChanStereoShow_", n)), 0.0f);
    }
}

void TessaroRack16StateController::ReadMeters()
{
    // The position in this list is the position of the word in the device's reply, so the order
    // must not change. The inputs come in two blocks: 0 to 31 are words 0 to 31, and 32 to 63 are
    // words 68 to 99. The entries add up to kMeterWords, 118; a shorter list would make names[w]
    // read past its end.
    static const std::vector<std::string> names = [] {
        std::vector<std::string> list;
        const auto add = [&list](const std::string& prefix, int first, int last, const std::string& suffix) {
            for (int n = first; n <= last; ++n)
                list.push_back(prefix + std::to_string(n) + suffix);
        };
        add("Input ", 0, 31, " Vu");
        add("Analog Output ", 0, 7, " Vu");
        list.insert(list.end(),
                    {"Speakers Left Vu", "Speakers Right Vu", "Phones Left Vu", "Phones Right Vu"});
        add("ADAT Output ", 0, 15, " Vu");
        list.insert(list.end(), {"Mixer Output Main Vu L", "Mixer Output Main Vu R"});
        add("Mixer Aux Bus ", 0, 3, " Vu");
        list.insert(list.end(), {"Mixer Output Cue Vu L", "Mixer Output Cue Vu R"});
        add("Input ", 32, 63, " Vu");
        list.insert(list.end(), {"Loopback Left Vu", "Loopback Right Vu"});
        add("Immersive Channel ", 0, 15, " Vu");
        return list;
    }();
    const auto device = LockBulkDevice();
    if (!device)
        return;
    std::vector<std::uint8_t> bytes(2 * kMeterWords, 0);
    std::uint32_t received = 0;
    // A reply shorter than the 236 bytes asked for is dropped whole. The buffer starts out zeroed,
    // so using a partial reply would make the missing meters fall to silence for one poll.
    if (!device->ReceiveVendorRequest(kMeterRequest, 0, 0, static_cast<std::uint16_t>(bytes.size()),
                                      bytes.data(), &received) ||
        received < bytes.size())
        return;
    // Taken after the transfer, so that a slow device does not hold the lock. It is kept through
    // Post, so concurrent reads hand over their batches in the order in which they updated
    // mMeters.
    std::lock_guard<std::mutex> lock(mMeterMutex);
    MeterBatch changed;
    for (std::size_t w = 0; w < kMeterWords; ++w) {
        // The low byte comes first: 0xFF followed by 0x7F is 0x7FFF, or 32767, which shows as full
        // scale, 1.0.
        const auto word = static_cast<std::uint16_t>(bytes[2 * w] | (bytes[2 * w + 1] << 8));
        // An entry of mMeters is empty until its first read, and an empty optional differs from
        // any word. The first reply therefore shows all meters, including those at 0.
        if (mMeters[w] == word)
            continue;
        mMeters[w] = word;
        changed.Set(Param(names[w]).mId, static_cast<float>(word) * (1.0f / 32767.0f));
    }
    std::move(changed).Post(Host());
}

std::string ScreenshotFileName(const std::tm& localTime)
{
    std::ostringstream name;
    // The fields run from year to second and are padded with zeros, so sorting the files by name
    // also sorts them by time. Two screenshots within the same second get the same name.
    name << "tscc_screenshot_" << std::put_time(&localTime, "%Y-%m-%d-%H-%M-%S") << ".png";
    return name.str();
}

void TessaroRack16StateController::SaveScreenshot()
{
    StateScreenshot shot;
    if (!TakeScreenshot(shot))
        return;
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills the caller's struct, whereas localtime returns a buffer shared by the
    // whole process that another thread could overwrite.
    localtime_r(&now, &local);
    std::string folder;
    // The profile folder is the fallback when the system does not give a Downloads folder.
    if (!PathTools::GetKnownFolderPath(PathTools::kDownloads, folder))
        PathTools::GetKnownFolderPath(PathTools::kProfile, folder);
    const std::filesystem::path path = std::filesystem::path(folder) / ScreenshotFileName(local);
    if (!mSaveScreenshot(shot, path))
        LOG_WARNING("state", "Cannot write the screenshot ", path.string());
}

USBParameter& TessaroRack16StateController::Param(const std::string& name)
{
    return GetParam(name);
}

void TessaroRack16StateController::Show(const USBParameter& parameter, float value)
{
    // The true is what keeps a shown value from being sent back to the unit. The value has to be
    // in the parameter's own form: normalised for most converted ones, a raw id for the
    // selections.
    Host().SetParameterInGuiThread(parameter.mId, "", true, value);
}

void TessaroRack16StateController::ShowIfChanged(const USBParameter& parameter, float value)
{
    // The comparison is exact, with no tolerance. It spares the GUI thread needless updates: when
    // a matrix row changes from source 5 to 8, just those two buttons are set.
    if (ValueOf(parameter) != value)
        Show(parameter, value);
}

void TessaroRack16StateController::Send(const USBParameter& parameter, std::uint16_t index, std::uint16_t sub,
                                        std::uint16_t word, std::uint8_t stateId)
{
    // The write is skipped when no device can be locked. stateId names the record that index and
    // sub refer to, and the word's address is that of the local copy.
    if (const auto device = LockBulkDevice())
        device->SetParam(index, sub, &word, stateId);
    // Armed whether or not the write took place. Until the guard runs out, the notify rules leave
    // this parameter alone, so a report that still carries the old value does not pull a fader
    // back under the user's hand.
    mRecentlyMoved.Arm(parameter.mId);
}

}  // namespace Velmara::Tessaro::TsRack16
