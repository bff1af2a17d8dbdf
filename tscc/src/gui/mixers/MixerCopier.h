#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include "declarativecore/SShared.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>

namespace Velmara::Tessaro {

// The action of a "mixer-copier" element: when its TargetMixer parameter changes while IsInit is
// exactly 1, it emits "CopyMix" with the current and the target mix numbers.
class MixerCopier : public JuceVelmaraLib::ActionRegistries,
                    public JuceVelmaraLib::DeclarativeUI::IViewControlled,
                    public JuceVelmaraLib::DeclarativeUI::ISmartComponentListener {
public:
    MixerCopier(const std::string& name, int currentMixer, int targetMixer, int isInit,
                JuceVelmaraLib::DeclarativeUI::SShared& shared);

    // The element's three parameters, titled CurrentMixer, TargetMixer and IsInit; CException
    // otherwise.
    static std::unique_ptr<MixerCopier> Create(JuceVelmaraLib::XmlNode& node, const std::string& name,
                                               JuceVelmaraLib::DeclarativeUI::SShared& shared);

    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    int mCurrentMixer;
    int mTargetMixer;
    int mIsInit;
    boost::signals2::signal<void(int, int)> mCopyMix;
};

}  // namespace Velmara::Tessaro
