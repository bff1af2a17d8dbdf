#include "tscc/src/Controller/params/MixerPresetWatch.h"

#include "tscc/src/Controller/params/MixerPresetFile.h"
#include "tscc/src/Controller/params/USBParameterSet.h"

#include <utility>

namespace Velmara::Tessaro {

MixerPresetWatch::MixerPresetWatch(USBParameterSet& parameters, std::function<void()> changed)
    : mParameters(parameters), mChanged(std::move(changed))
{
    for (const USBParameter* parameter : MixerPresetParameters(mParameters)) {
        mSeen.emplace(parameter->mId, ValueOf(parameter->mId));
        mParameters.AttachView(parameter->mId, this);
    }
}

MixerPresetWatch::~MixerPresetWatch()
{
    for (const auto& entry : mSeen)
        mParameters.DetachViewIfPresent(entry.first, this);
}

void MixerPresetWatch::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto seen = mSeen.find(static_cast<std::int32_t>(paramId));
    if (seen == mSeen.end())
        return;
    Value value = ValueOf(seen->first);
    if (value == seen->second)
        return;
    seen->second = std::move(value);
    mChanged();
}

void MixerPresetWatch::GetParamValueAsString(std::string& text, int paramId)
{
    text = mParameters.GetValueAsString(paramId);
}

MixerPresetWatch::Value MixerPresetWatch::ValueOf(std::int32_t id)
{
    const USBParameter& parameter = mParameters.GetParam(id);
    if (parameter.mValue.GetType() == ParamValue::kType_Float)
        return parameter.mValue.GetFloat();
    return mParameters.GetValueAsString(id);
}

}  // namespace Velmara::Tessaro
