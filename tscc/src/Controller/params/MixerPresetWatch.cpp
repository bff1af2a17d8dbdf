#include "tscc/src/Controller/params/MixerPresetWatch.h"

#include "tscc/src/Controller/params/MixerPresetFile.h"
#include "tscc/src/Controller/params/USBParameterSet.h"

#include <stdexcept>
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
    // After a model switch a parameter may be gone: there is nothing to detach from then.
    for (const auto& entry : mSeen) {
        try {
            if (mParameters.GetParamOrDummy(entry.first).mId != -1)
                mParameters.DetachView(entry.first, this);
        } catch (const std::out_of_range&) {
        }
    }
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
