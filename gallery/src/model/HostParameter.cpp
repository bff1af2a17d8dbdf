/*
 * Forwards a widget's reads and writes to one parameter of the host, using a copy of that
 * parameter's spec for everything but the value. With a view, the constructor registers a listener
 * whose number serves twice: the destructor removes it, and silent writes name it so that the host
 * passes it over.
 */
#include "gallery/src/model/HostParameter.h"

#include "declarativecore/IParameterView.h"

#include <algorithm>

namespace Velmara::Gallery {

HostParameter::HostParameter(ParameterHost& host, std::uint32_t id,
                             JuceVelmaraLib::DeclarativeUI::IParameterView* view)
    : mHost(host), mId(id), mSpec(host.GetSpec(id)), mView(view)
{
    SetRange();
    if (mView)
        mListener = mHost.AddListener([this](std::uint32_t changed) {
            // A view hears of its own parameters only: one bound to others throws for an id it lacks.
            if (changed == mId)
                mView->UpdateViewFromModel(changed);
        });
}

void HostParameter::SetRange()
{
    mRange = {};
    if (mSpec.items.empty()) {
        mRange.mMin = static_cast<float>(mSpec.min);
        mRange.mMax = static_cast<float>(mSpec.max);
    } else {
        // Items are addressed by index, so three give 0 to 2. A single item still gets 0 to 1,
        // which keeps the range from having zero width.
        mRange.mMax = static_cast<float>(mSpec.items.size() > 1 ? mSpec.items.size() - 1 : 1);
    }
}

void HostParameter::Rebind(std::uint32_t id)
{
    // The listener compares against mId at each call, so it follows the new parameter without
    // being registered again.
    mId = id;
    mSpec = mHost.GetSpec(id);
    SetRange();
}

HostParameter::~HostParameter()
{
    // The listener captures this, so it must not stay in the host any longer.
    if (mListener != 0)
        mHost.RemoveListener(mListener);
}

void HostParameter::SetValue(float value, bool notify)
{
    mHost.SetNormalised(mId, value, notify ? 0 : mListener);
}

JuceVelmaraLib::IParameterController::RawValue HostParameter::GetRawValue() const
{
    std::vector<std::uint8_t>& data = mHost.GetData(mId);
    if (data.empty())
        return {};
    // The result points into the host's own bytes, not a copy.
    return {data.data(), static_cast<std::uint32_t>(data.size())};
}

std::string HostParameter::GetValueAsString() const
{
    if (!mSpec.IsData())
        return {};
    const std::vector<std::uint8_t>& data = mHost.GetData(mId);
    return {data.begin(), std::find(data.begin(), data.end(), std::uint8_t{0})};
}

bool HostParameter::IsStreamAvailable() const
{
    return !mSpec.stream.empty() && mHost.GetData(mId).size() >= sizeof(void*);
}

int HostParameter::GetDataSize() const
{
    if (!mSpec.bytes.empty())
        return static_cast<int>(mSpec.bytes.size());
    return mSpec.path ? kPathCapacity : static_cast<int>(mSpec.floats.size() * sizeof(float));
}

void HostParameter::SetRawValue(const void* bytes, std::uint32_t size, bool notify)
{
    if (IsRawData())
        mHost.SetData(mId, bytes, size, notify ? 0 : mListener);
}

}  // namespace Velmara::Gallery
