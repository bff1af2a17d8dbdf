#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Shows panel `shown` of a list and hides the others; a panel index outside the list is logged
// under the action's title and changes nothing.
void ShowOnePanel(const std::vector<DeclarativeUI::SmartComponent*>& panels, int shown,
                  const std::string& title);

// The action of an "envelopepanelmanager" element: several envelopes ("nb-env") share three
// panels ("panel" children by "name"). Parameters ("param" list): the selector (item s edits
// envelope s, 1-based), then each envelope's kind, whose item is the panel shown while that
// envelope is edited. Without exactly three panels nothing is shown or hidden; a selector item
// past the envelopes or a kind past the panels is logged and changes nothing. Message thread only.
class EnvelopePanelManager : public ActionRegistries,
                             public DeclarativeUI::IViewControlled,
                             public DeclarativeUI::ISmartComponentListener {
public:
    static constexpr std::size_t kPanelCount = 3;

    // A parameter count other than envelopes + 1 throws CException.
    EnvelopePanelManager(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                         const std::vector<int>& paramIds, int envelopeCount);

    // CException for an unknown component or a fourth panel.
    static std::unique_ptr<EnvelopePanelManager> Create(const DeclarativeUI::ActionCreation& creation);

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void onAllGUILoaded() override;

    int GetEditedEnvelope() const { return mEditedEnvelope; }
    int GetShownPanel() const { return mShownPanel; }

private:
    void AddPanel(XmlNode& child, DeclarativeUI::SShared& shared);
    int ItemAt(int position);
    void ShowPanel(int panel);

    std::vector<int> mParamIds;
    int mEnvelopeCount;
    int mEditedEnvelope = 0;
    int mShownPanel = 0;
    std::vector<DeclarativeUI::SmartComponent*> mPanels;  // not owned
};

// The action of an "env_tabbed_group" element: one envelope's kind parameter ("param", first)
// shows panel 0, 1 or 2 ("envelope" children by "component"; four at most). With
// "synced-param" (the default) a second parameter, at 0.5 or more, swaps kind 2's free panel (2)
// for its tempo-synced one (3). A kind past the panels is logged and changes nothing. Message
// thread only.
class EnvelopeTabbedGroup : public ActionRegistries,
                            public DeclarativeUI::IViewControlled,
                            public DeclarativeUI::ISmartComponentListener {
public:
    static constexpr std::size_t kPanelCount = 4;

    // A parameter count other than 2 (synced) or 1 throws CException.
    EnvelopeTabbedGroup(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                        const std::vector<int>& paramIds, bool synced);

    // CException for an unknown component.
    static std::unique_ptr<EnvelopeTabbedGroup> Create(const DeclarativeUI::ActionCreation& creation);

    void UpdateViewFromModel(std::uint32_t paramId) override;
    void onAllGUILoaded() override;

    int GetCurrentKind() const { return mCurrentKind; }

private:
    void AddPanel(XmlNode& child, DeclarativeUI::SShared& shared);
    void ShowKind(int kind);
    void ShowSyncedPanel();

    std::vector<int> mParamIds;
    bool mSynced;
    bool mSyncOn = false;
    int mCurrentKind = 0;
    std::vector<DeclarativeUI::SmartComponent*> mPanels;  // not owned
};

}  // namespace Velmara::JuceVelmaraLib
