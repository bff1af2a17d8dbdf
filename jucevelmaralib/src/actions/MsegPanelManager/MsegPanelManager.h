#pragma once

#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The "msegpanelmanager" action: of two envelope panels ("panel" children, by "name") and their
// optional companions ("presets" children), shows the second when the envelope on screen is a
// multi-segment one. Parameters ("param" list): the selector (discrete, index 1 to "nb-envs"
// names the envelope), then one per envelope, above 0 for a multi-segment envelope. A selector
// index past the envelopes changes nothing. Message thread only.
class MsegPanelManager : public ActionRegistries,
                         public DeclarativeUI::IViewControlled,
                         public DeclarativeUI::ISmartComponentListener {
public:
    // A parameter count other than envelopes + 1 throws CException.
    MsegPanelManager(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                     const std::vector<int>& paramIds, int envelopeCount);

    // CException for an unknown component or a third panel or companion.
    static std::unique_ptr<MsegPanelManager> Create(const DeclarativeUI::ActionCreation& creation);

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void onAllGUILoaded() override;

    // Shows panel and companion p (0 or 1) and hides the others; nothing without two panels.
    void ShowPanel(int p);
    int GetShownPanel() const { return mShownPanel; }
    int GetCurrentEnvelope() const { return mCurrentEnvelope; }

private:
    void AddChild(XmlNode& child, DeclarativeUI::SShared& shared);
    float ValueAt(int position);

    std::vector<int> mParamIds;
    int mEnvelopeCount;
    int mCurrentEnvelope = 0;
    std::vector<DeclarativeUI::SmartComponent*> mPanels;      // not owned
    std::vector<DeclarativeUI::SmartComponent*> mCompanions;  // not owned
    int mShownPanel = 0;
};

}  // namespace Velmara::JuceVelmaraLib
