#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/StateControllers/TsRack16/TessaroRack16StateController.h"
#include "tscc/src/StateControllers/TsRack16/Ts16BindingKinds.h"
#include "velmarausblib/src/AudioInterface.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/protocol/AudioControl.h"

// The clock source of the unit and the names of its sources, read once a second.
namespace Velmara::Tessaro::TsRack16 {

namespace {

constexpr unsigned int kClockTimeoutMs = 1000;

bool HasClockParam(const USBParameter& clock)
{
    return clock.mId != 0 && !clock.mName.empty();
}

}  // namespace

void TessaroRack16StateController::ReadClockSource()
{
    const auto device = LockDevice();
    if (!device)
        return;
    std::uint8_t index = 0;
    const bool read = device->CallAudioInterface([&index](const std::shared_ptr<USB::AudioInterface>& audio) {
        return audio->GetClockSourceIndex(0, USB::Protocol::ClockEntity, index, kClockTimeoutMs);
    }) == USB::DeviceStatus::Success;
    const float source = read ? static_cast<float>(index) : 0.0f;
    const USBParameter& clock = Parameters().GetClockParam();
    if (!HasClockParam(clock))
        return;
    if (mLastClockSource != source) {  // also the first read (-1)
        Show(clock, clock.GetNormalisedValue(source));
        mLastClockSource = source;
        return;
    }
    // The unit kept its source: a different choice is the user's.
    const float chosen = clock.GetScaledValue(ValueOf(clock));
    if (chosen != mLastClockSource) {
        device->SetClockSource(static_cast<std::uint8_t>(chosen), kClockTimeoutMs);
        mLastClockSource = chosen;
    }
}

void TessaroRack16StateController::ReadClockLabels()
{
    const auto device = LockDevice();
    if (!device)
        return;
    std::vector<std::string> names;
    device->CallAudioInterface([&names](const std::shared_ptr<USB::AudioInterface>& audio) {
        return audio->GetClockSources(0, USB::Protocol::ClockEntity, names);
    });
    const USBParameter& clock = Parameters().GetClockParam();
    if (names.empty() || !HasClockParam(clock))
        return;
    // The internal, ADAT and word clock sources; a shorter list leaves the missing ones out.
    static const char* const frequencies[] = {"ClockFreqInternal", "ClockFreqADAT", "ClockFreqWCLK"};
    for (std::size_t k = 0; k < std::size(frequencies) && k < names.size(); ++k)
        SetClockSourceLabel(frequencies[k], names[k]);
    // Only this task writes the list, so reading it here races with no writer.
    if (names == clock.mItems)
        return;
    Parameters().SetClockValues(clock.mAddress.mInterfaceId, clock.mAddress.mEntityId, names);
    // The choice box shows its item's text as of its last value: show the value again with the new
    // names (the rate a source runs at changes its name).
    Show(clock, ValueOf(clock));
}

void TessaroRack16StateController::SetClockSourceLabel(const std::string& frequency, std::string& text)
{
    const USBParameter& rate = Param(frequency);
    const auto k = static_cast<std::size_t>(rate.GetScaledValue(ValueOf(rate)));
    if (k >= rate.mItems.size())
        return;
    if (const std::size_t open = text.find('('); open != std::string::npos && open > 0)
        text.erase(open);
    text += "(" + rate.mItems[k] + ")";
}

}  // namespace Velmara::Tessaro::TsRack16
