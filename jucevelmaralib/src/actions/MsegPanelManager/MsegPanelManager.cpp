/*
 * Chooses which of two panels is visible from a selector parameter and one parameter per envelope.
 * Create reads the parameter ids, the envelope count and the child nodes; later changes arrive
 * through UpdateViewFromModel, which works with positions in the id list: 0 is the selector and n
 * is envelope n. The current envelope, in contrast, is stored counting from zero, so the two
 * differ by one. Every change of visibility goes through ShowPanel.
 */
#include "jucevelmaralib/src/actions/MsegPanelManager/MsegPanelManager.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "basictools/core/CException.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

// The count may come from the node itself or from its style and is "0" when neither gives it. Text
// that does not start with a number also reads as 0, and the constructor then accepts the selector
// parameter alone.
int ReadEnvelopeCount(const DeclarativeUI::ActionCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const std::string text = GetStyledStringAttribute(&creation.node, "nb-envs", style, "0");
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}

}  // namespace

MsegPanelManager::MsegPanelManager(const std::string& title,
                                   DeclarativeUI::IParameterControllerGenerator* generator,
                                   const std::vector<int>& paramIds, int envelopeCount)
    : ActionRegistries(title),
      IViewControlled(generator, paramIds, this),
      ISmartComponentListener(title),
      mParamIds(paramIds),
      mEnvelopeCount(envelopeCount)
{
    // UpdateViewFromModel relies on this match: with it, each position from 0 to the envelope
    // count is a valid index into mParamIds.
    if (static_cast<int>(paramIds.size()) != envelopeCount + 1)
        VELMARA_THROW("[Envelope Panel Manager] Wrong number of parameters, expected : " +
                      std::to_string(envelopeCount + 1) + ", actual : " + std::to_string(paramIds.size()));
}

std::unique_ptr<MsegPanelManager> MsegPanelManager::Create(const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    auto manager = std::make_unique<MsegPanelManager>(creation.title, creation.shared.controllerGenerator,
                                                      parameters.paramIds, ReadEnvelopeCount(creation));
    DeclarativeUI::ForEachChildNode(creation.node, creation.shared, DeclarativeUI::kNoControlNodeFlags,
                                    [&](XmlNode* child) { manager->AddChild(*child, creation.shared); });
    return manager;
}

void MsegPanelManager::AddChild(XmlNode& child, DeclarativeUI::SShared& shared)
{
    const std::string element(child.name(), child.name_size());
    const bool panel = element == "panel";
    // Other elements are passed over without an error, because the parameter nodes are children of
    // the same node.
    if (!panel && element != "presets")
        return;
    const std::string name = XMLUtils::GetAttributeString(shared, "name", &child, nullptr, "");
    SmartComponent* component = shared.FindComponentNow(name);
    if (component == nullptr)
        VELMARA_THROW("[Mseg Panel Manager] Component " + name + " does not exist.");
    std::vector<SmartComponent*>& list = panel ? mPanels : mCompanions;
    if (list.size() == 2)
        VELMARA_THROW(std::string("[Envelope Panel Manager] Trying to have more than 2 ") +
                      (panel ? "panels." : "presets."));
    // The order of declaration gives the index: the first "presets" child follows the first panel,
    // the second one the second panel.
    list.push_back(component);
}

float MsegPanelManager::ValueAt(int position)
{
    auto* controller = GetParamController(mParamIds[static_cast<std::size_t>(position)]);
    // A parameter without a controller counts as 0, which leads to the first panel.
    return controller == nullptr ? 0.0f : controller->GetValue();
}

void MsegPanelManager::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto found = std::find(mParamIds.begin(), mParamIds.end(), static_cast<int>(paramId));
    if (found == mParamIds.end())
        return;
    const auto position = static_cast<int>(found - mParamIds.begin());
    if (position == 0) {
        auto* selector = GetParamController(mParamIds.front());
        const int envelope = selector == nullptr ? 0 : selector->GetDiscreteIndex();
        // Checked before anything is stored, so the current envelope and the panel stay as they
        // were. It also keeps ValueAt within the list: with 3 envelopes the positions end at 3,
        // and an index of 4 would lie past it.
        if (envelope > mEnvelopeCount)
            return;
        // With selector index 2 the current envelope becomes 1 and the value at position 2
        // decides. Index 0 stores -1, which no envelope position matches in the branch below until
        // another one is selected.
        mCurrentEnvelope = envelope - 1;
        ShowPanel(ValueAt(envelope) > 0.0f ? 1 : 0);
    } else if (position <= mEnvelopeCount && position == mCurrentEnvelope + 1) {
        // Reached only for the envelope on screen. A change to another one is ignored here, since
        // its value is read afresh when it gets selected.
        ShowPanel(ValueAt(position) > 0.0f ? 1 : 0);
    }
}

void MsegPanelManager::onAllGUILoaded()
{
    // Runs the selector branch once, so the panels match the parameters before the first change
    // arrives.
    if (!mParamIds.empty())
        UpdateViewFromModel(static_cast<std::uint32_t>(mParamIds.front()));
}

void MsegPanelManager::ShowPanel(int p)
{
    if (mPanels.size() != 2)
        return;
    for (std::size_t i = 0; i < 2; ++i) {
        const int shown = static_cast<int>(i) == p ? 1 : 0;
        mPanels[i]->ShowIfPositive(shown);
        // There may be fewer companions than panels, so each index is checked. A lone companion is
        // shown with panel 0 and hidden with panel 1.
        if (i < mCompanions.size())
            mCompanions[i]->ShowIfPositive(shown);
    }
    mShownPanel = p;
}

}  // namespace Velmara::JuceVelmaraLib
