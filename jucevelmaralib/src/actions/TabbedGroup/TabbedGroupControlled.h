#pragma once

#include "jucevelmaralib/src/DeclarativeUI/BindingOwner.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/actions/TabbedGroup/TabbedGroup.h"

#include <string>

namespace Velmara::JuceVelmaraLib {

// A tabbed group whose active page follows one discrete parameter (page i of n items is the
// value i / (n - 1)); clicks write the parameter. Page-selecting slots only re-read it; slots
// "ActivateParameter" (int), "ActivateParameterIdx_<i>", "ResetParameter", "RefreshParameter".
class TabbedGroupControlled : public TabbedGroup,
                              private BindingOwner,
                              public DeclarativeUI::IViewControlled {
public:
    TabbedGroupControlled(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                          int paramId);

    void Init(XmlNode& node, const std::string& name, BasicShared& shared) override;
    void SetActive(int index, bool byClick) override;
    void SelectByButton(DeclarativeUI::SmartComponent* component) override;
    // One page needs a two-item parameter, several one item per page (CException otherwise).
    void Validate() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void onAllGUILoaded() override;

    // clamp(trunc(n * value), 0, n - 1); 0 without items.
    int GetParamPageIndex();

private:
    bool Frozen() const { return mLoaded && mNoChangeAfterInit; }
    // Writes the value between a begin and an end of change.
    void WriteParameter(float value);
    float ValueOfPage(int index);

    int mParamId;
    bool mLoaded = false;
    bool mNoChangeAfterInit = false;
};

}  // namespace Velmara::JuceVelmaraLib
