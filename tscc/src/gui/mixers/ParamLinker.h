#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include "declarativecore/SShared.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::Tessaro {

// The action of a "param_linker" element: a change of any bound parameter is written into the
// linked ones (titles beginning with "Param"), while the modifier "key" ("alt", "ctrl", "shift";
// empty: always) is held. The slot "EnableOrDisableParam" (position, enable) leaves a linked
// parameter out of the group and takes it back. Message thread only.
class ParamLinker : public JuceVelmaraLib::ActionRegistries,
                    public JuceVelmaraLib::DeclarativeUI::IViewControlled,
                    public JuceVelmaraLib::DeclarativeUI::ISmartComponentListener {
public:
    ParamLinker(const std::string& name,
                JuceVelmaraLib::DeclarativeUI::IParameterControllerGenerator* generator,
                const std::vector<int>& paramIds, const std::vector<std::string>& titles, std::string key);

    static std::unique_ptr<ParamLinker> Create(JuceVelmaraLib::XmlNode& node, const std::string& name,
                                               JuceVelmaraLib::DeclarativeUI::SShared& shared);

    void UpdateViewFromModel(std::uint32_t paramId) override;
    bool IsLinkKeyDown() const;
    const std::vector<int>& LinkedIds() const { return mLinked; }

private:
    void EnableOrDisable(int position, int enable);

    std::vector<int> mLinked;
    std::vector<int> mDisabled;
    std::string mKey;
    bool mUpdating = false;
};

}  // namespace Velmara::Tessaro
