/*
 * Answers which unit is open and brings parameter writes from other threads to the GUI thread. The
 * unit is held weakly beside its identifier, both guarded by mCurrentMutex, which is held just
 * long enough to copy, replace or clear them and not while the unit itself is called. Writes are
 * either handed to CallInGuiThread() or run through mHandshake, which makes the caller wait for
 * them.
 */
#include "tscc/src/Controller/core/TessaroController.h"

#include "basictools/log/CLog.h"
#include "velmarausblib/src/devices/LegacyDevice.h"

#include <stdexcept>

// The open unit, and the services through which the state controllers' threads write parameters
// on the GUI thread.

namespace Velmara::Tessaro {

USB::UniqueDeviceIdentifier TessaroController::GetCurrentIdentifier() const
{
    std::lock_guard<std::mutex> lock(mCurrentMutex);
    return mCurrentIdentifier;
}

void TessaroController::SetCurrentIdentifier(const USB::UniqueDeviceIdentifier& identifier)
{
    std::lock_guard<std::mutex> lock(mCurrentMutex);
    mCurrentIdentifier = identifier;
}

// The caller shares ownership, so the unit stays alive for as long as the result is held. The
// result is null once the unit is gone or forgotten.
std::shared_ptr<TessaroLib::LegacyDevice> TessaroController::LockCurrentDevice() const
{
    std::lock_guard<std::mutex> lock(mCurrentMutex);
    return mCurrentDevice.lock();
}

bool TessaroController::IsCurrentDeviceOpen() const
{
    // Copied under the lock and asked after it, so that other threads do not wait for the mutex
    // while the unit is queried.
    std::weak_ptr<TessaroLib::LegacyDevice> device;
    {
        std::lock_guard<std::mutex> lock(mCurrentMutex);
        device = mCurrentDevice;
    }
    return TessaroLib::IsAudioInterfaceAvailable(device);
}

void TessaroController::ForgetCurrentDevice()
{
    // Off its unit's listeners first, outside the owner's lock: the unit's poll thread may be
    // calling it and must never meet it half destroyed.
    if (IDeviceStateController* current = mStateController.Peek())
        current->DetachFromDevice();
    mStateController.Reset();
    std::lock_guard<std::mutex> lock(mCurrentMutex);
    // The identifier stays as it was; a caller that wants no unit chosen clears it afterwards with
    // SetCurrentIdentifier({}).
    mCurrentDevice.reset();
}

// Ends the unit's calls to the state controller but leaves that object alive. Without a unit or a
// controller there is nothing to do.
void TessaroController::DetachStateController(const std::shared_ptr<TessaroLib::LegacyDevice>& device)
{
    IDeviceStateController* current = mStateController.Peek();
    if (device && current != nullptr)
        device->WithAudioInterface(
            [current](const std::shared_ptr<USB::AudioInterface>& audio) { audio->RemoveListener(current); });
}

// Turns the exception for an unknown name into an empty result, for parameters that not every
// model has.
std::optional<std::int32_t> TessaroController::FindParameterId(const std::string& name)
{
    try {
        return mParameters.GetParam(name).mId;
    } catch (const std::out_of_range&) {
        return std::nullopt;
    }
}

void TessaroController::SetTextParameterInGuiThread(std::int32_t id, const std::string& text)
{
    // The text is captured by value, because the call may run after this function has returned.
    CallInGuiThread([this, id, text] {
        mParameters.SetTextValue(id, text, true);
        return true;
    });
}

void TessaroController::SetTextParameterAndWait(std::int32_t id, const std::string& text)
{
    mHandshake.RunAndWait([this, id, text] { mParameters.SetTextValue(id, text, true); });
}

void TessaroController::SetParameterAndWait(float value, std::int32_t id, const std::string& text)
{
    mHandshake.RunAndWait([this, value, id, text] {
        // The type is looked up inside the call, where the set is in the hands of the GUI thread.
        // A float parameter takes the value and any other the text, so callers pass both.
        if (mParameters.GetParam(id).mValue.GetType() == ParamValue::kType_Float)
            mParameters.SetFloatValue(id, value, true);
        else
            mParameters.SetTextValue(id, text, true);
    });
}

void TessaroController::UpdateClockSourceList(const USBParameter& clockParameter,
                                              std::vector<std::string> names)
{
    // Ids are copied rather than the parameter captured: the set may have been reloaded by the
    // time the call runs. An id that is gone then ends in the catch below.
    const std::int32_t id = clockParameter.mId;
    const std::uint32_t iface = clockParameter.mAddress.mInterfaceId;
    const std::uint32_t unit = clockParameter.mAddress.mEntityId;
    CallInGuiThread([this, id, iface, unit, names = std::move(names)]() mutable {
        try {
            const USBParameter& parameter = mParameters.GetParam(id);
            const float value = parameter.mValue.GetFloat();
            const auto selected = static_cast<std::size_t>(parameter.GetScaledValue(value));
            if (selected < names.size()) {
                // The selected source is shown without its remark in brackets: "Word Clock
                // (locked)" becomes "Word Clock ", with the blank kept.
                const std::size_t bracket = names[selected].find('(');
                if (bracket != std::string::npos)
                    names[selected].erase(bracket);
            }
            // Compared after the shortening, so that an unchanged list is not written again.
            if (names == parameter.mItems)
                return true;
            mParameters.SetClockValues(iface, unit, names);
            // Writes back the value read before the list was replaced, so the selection keeps its
            // position.
            SetParameterInGuiThread(id, "", true, value);
        } catch (const std::out_of_range& error) {
            LOG_ERROR("parameters", "Clock source list not updated: ", error.what());
        }
        return true;
    });
}

}  // namespace Velmara::Tessaro
