/*
 * Turns a change of one bound parameter into a signal carrying two mix numbers. Create resolves
 * the element's parameters by title into ids, and the constructor binds those ids and publishes
 * the signal. From then on UpdateViewFromModel runs on parameter changes and decides whether to
 * emit.
 */
#include "tscc/src/gui/mixers/MixerCopier.h"

#include "basictools/core/CException.h"

namespace Velmara::Tessaro {

MixerCopier::MixerCopier(const std::string& name, int currentMixer, int targetMixer, int isInit,
                         JuceVelmaraLib::DeclarativeUI::SShared& shared)
    : ActionRegistries(name),
      IViewControlled(shared.controllerGenerator, {currentMixer, targetMixer, isInit}, this),
      ISmartComponentListener(name),
      mCurrentMixer(currentMixer),
      mTargetMixer(targetMixer),
      mIsInit(isInit)
{
    // The registry is given the member's address, so the signal has to stay in place for as long
    // as it can be looked up.
    RegisterSignal("CopyMix", &mCopyMix);
}

std::unique_ptr<MixerCopier> MixerCopier::Create(JuceVelmaraLib::XmlNode& node, const std::string& name,
                                                 JuceVelmaraLib::DeclarativeUI::SShared& shared)
{
    JuceVelmaraLib::DeclarativeUI::ParametersAttributes parameters;
    JuceVelmaraLib::DeclarativeUI::ReadParametersAttributes(node, parameters, name, shared, "param");
    if (parameters.paramIds.size() != 3)
        VELMARA_THROW(
            "MixerCopier should have exactly three parameters, CurrentMixer, TargetMixer and IsInit.");
    // These are positions in paramIds, negative when the title is absent; the id lambda below
    // turns them into parameter ids.
    const int current = parameters.GetParamIndexByName("CurrentMixer");
    const int target = parameters.GetParamIndexByName("TargetMixer");
    // Without IsInit the binding would read the first parameter in its place.
    const int isInit = parameters.GetParamIndexByName("IsInit");
    if (current < 0 || target < 0 || isInit < 0)
        VELMARA_THROW("MixerCopiern, one param havn't been found.");
    const auto id = [&](int index) { return parameters.paramIds[static_cast<std::size_t>(index)]; };
    return std::make_unique<MixerCopier>(name, id(current), id(target), id(isInit), shared);
}

void MixerCopier::UpdateViewFromModel(std::uint32_t paramId)
{
    // The comparison with 1 is exact, so a value of 0.999 still blocks the signal.
    if (static_cast<int>(paramId) != mTargetMixer || GetParamController(mIsInit)->GetValue() != 1.0f)
        return;
    mCopyMix(GetParamController(mCurrentMixer)->GetDiscreteIndex(),
             GetParamController(mTargetMixer)->GetDiscreteIndex());
}

}  // namespace Velmara::Tessaro
