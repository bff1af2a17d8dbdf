#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/StateControllers/TsRack16/TessaroRack16StateController.h"
#include "tscc/src/StateControllers/TsRack16/Ts16BindingKinds.h"

// The input pairs' detection, kinds and links, and the phantom power they depend on.
namespace Velmara::Tessaro::TsRack16 {

namespace {

using namespace Ts16Fw;

// The jacks of the detection word: a two-bit state or a flag.
struct Detection {
    const char* name;
    int shift;
    std::uint16_t mask;
};
constexpr Detection kFrontInput0{"FrontInput0_Detect", 0, 3};
constexpr Detection kFrontInput1{"FrontInput1_Detect", 5, 3};
constexpr Detection kFrontInput23{"FrontInput23_Detect", 4, 1};
constexpr Detection kDetections[] = {
    kFrontInput0, {"OutReamp0_Detect", 2, 1}, {"OutReamp1_Detect", 3, 1}, kFrontInput23, kFrontInput1};

int DetectedState(std::uint16_t word, const Detection& detection)
{
    return (word >> detection.shift) & detection.mask;
}

}  // namespace

void TessaroRack16StateController::BindInputDetection()
{
    BindingKinds<VolatilesBinding> volatiles{*this, mHandlers.volatiles};
    for (int i = 0; i < 4; ++i)
        volatiles.AfterNotify(volatiles.Switch(Numbered("Act48VFrontMic_", i), iACT48VFRONTMIC, i),
                              [this] { UpdateInputLinks(); });
    // Which jacks are in use, shown at every report.
    mHandlers.volatiles.Bind(
        Param("DetectsStatus"), iDETECTSSTATUS, 0,
        [this, volatiles](VolatilesBinding* binding) {
            const std::uint16_t word = volatiles.Read(binding);
            for (const Detection& detection : kDetections) {
                const USBParameter& parameter = Param(detection.name);
                Show(parameter,
                     parameter.GetNormalisedValue(static_cast<float>(DetectedState(word, detection))));
            }
            UpdateInputLinks();
        },
        nullptr);
}

// Computed from the records, not from the parameters: their new values may still be on their way to
// the GUI thread.
void TessaroRack16StateController::UpdateInputLinks()
{
    std::uint16_t detected = 0;
    mHandlers.volatiles.GetParamValue(Param("DetectsStatus").mId, detected);
    const auto isSet = [this](auto& handler, const char* name) {
        std::uint16_t value = 0;
        handler.GetParamValue(Param(name).mId, value);
        return value != 0 ? 1 : 0;
    };
    // A pair with a jack in use is of kind 0, else of the kind its force bit chooses.
    const auto kindOf = [this, detected, &isSet](const Detection& detection, const std::string& force) {
        if (DetectedState(detected, detection) > 0)
            return 0;
        const USBParameter& forced = Param(force);
        return static_cast<int>(
            forced.GetScaledValue(static_cast<float>(isSet(mHandlers.state, force.c_str()))));
    };
    const int kind0 = kindOf(kFrontInput0, "ForceRearInput_0");
    const int kind1 = kindOf(kFrontInput1, "ForceRearInput_1");
    const USBParameter& link = Param("CurrentInputLink_12");
    const auto linked = [&link](int kind, int x) {
        return link.GetNormalisedValue(static_cast<float>(2 * kind + x));
    };
    constexpr float kNotLinkable = 1.0f;
    int x = 0;
    if (kind0 != kind1) {
        Show(link, kNotLinkable);
    } else if (kind0 == 1) {
        x = isSet(mHandlers.state, "InputLinkFrontLine");
        Show(link, linked(kind0, x));
    } else if (kind0 == 2) {
        x = isSet(mHandlers.state, "InputLinkFrontMic");
        const bool phantomOnOneOnly = isSet(mHandlers.volatiles, "Act48VFrontMic_0") !=
                                      isSet(mHandlers.volatiles, "Act48VFrontMic_1");
        Show(link, phantomOnOneOnly ? kNotLinkable : linked(kind0, x));
    } else {
        x = isSet(mHandlers.state, "InputLinkBack_0");
        Show(link, linked(kind0, x));
    }
    for (const auto& [name, kind] :
         {std::pair{"CurrentInputType_0", kind0}, std::pair{"CurrentInputType_1", kind1}}) {
        const USBParameter& type = Param(name);
        Show(type, type.GetNormalisedValue(static_cast<float>(2 * kind + x)));
    }
    const USBParameter& type23 = Param("CurrentInputType_23");
    Show(type23, type23.GetNormalisedValue(static_cast<float>(kindOf(kFrontInput23, "ForceRearInput_2"))));
}

}  // namespace Velmara::Tessaro::TsRack16
