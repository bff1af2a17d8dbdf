/*
 * Shows one panel out of several according to discrete envelope parameters. Both classes here are
 * built by a static Create, which reads the parameter ids, constructs the object and then adds the
 * child panels. From then on UpdateViewFromModel turns a parameter change into a panel index, and
 * onAllGUILoaded calls it for the first display. The switching itself goes through ShowOnePanel,
 * which both share.
 */
#include "jucevelmaralib/src/actions/EnvelopePanels/EnvelopePanelManager.h"

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

std::string ElementName(const XmlNode& node)
{
    return {node.name(), node.name_size()};
}

void CheckParamCount(const std::vector<int>& paramIds, std::size_t expected, const std::string& tag)
{
    if (paramIds.size() != expected)
        VELMARA_THROW(tag + " Wrong number of parameters, expected : " + std::to_string(expected) +
                      ", actual : " + std::to_string(paramIds.size()));
}

std::vector<int> ReadParamIds(const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    return parameters.paramIds;
}

// A parameter without a controller counts as index 0.
int DiscreteIndexOf(DeclarativeUI::IViewControlled& bound, int paramId)
{
    IParameterController* controller = bound.GetParamController(paramId);
    return controller == nullptr ? 0 : controller->GetDiscreteIndex();
}

}  // namespace

// Tests the index before touching a component, so a bad one is logged and leaves the panels as
// they were. Otherwise the chosen panel gets 1 and the rest get 0.
void ShowOnePanel(const std::vector<SmartComponent*>& panels, int shown, const std::string& title)
{
    if (shown < 0 || shown >= static_cast<int>(panels.size())) {
        LOG_ERROR("gui", "[", title, "] no panel ", shown, " (", panels.size(), " panels)");
        return;
    }
    for (std::size_t panel = 0; panel < panels.size(); ++panel)
        panels[panel]->ShowIfPositive(static_cast<int>(panel) == shown ? 1 : 0);
}

EnvelopePanelManager::EnvelopePanelManager(const std::string& title,
                                           DeclarativeUI::IParameterControllerGenerator* generator,
                                           const std::vector<int>& paramIds, int envelopeCount)
    : ActionRegistries(title),
      IViewControlled(generator, paramIds, this),
      ISmartComponentListener(title),
      mParamIds(paramIds),
      mEnvelopeCount(envelopeCount)
{
    // The list holds the envelope selector first and then one parameter per envelope, so 3
    // envelopes need 4 ids. std::max keeps a negative sum from turning into a huge size_t.
    CheckParamCount(paramIds, static_cast<std::size_t>(std::max(0, envelopeCount + 1)),
                    "[Envelope Panel Manager]");
}

std::unique_ptr<EnvelopePanelManager> EnvelopePanelManager::Create(
    const DeclarativeUI::ActionCreation& creation)
{
    const std::string count =
        XMLUtils::GetAttributeString(creation.shared, "nb-env", &creation.node, nullptr, "0");
    // std::atoi gives 0 for text without a leading number; the constructor then expects just the
    // selector.
    auto manager = std::make_unique<EnvelopePanelManager>(creation.title, creation.shared.controllerGenerator,
                                                          ReadParamIds(creation), std::atoi(count.c_str()));
    DeclarativeUI::ForEachChildNode(creation.node, creation.shared, DeclarativeUI::kNoControlNodeFlags,
                                    [&](XmlNode* child) { manager->AddPanel(*child, creation.shared); });
    return manager;
}

// Elements other than "panel" are skipped. The order of the panels matters, as a parameter's index
// picks a panel by its position.
void EnvelopePanelManager::AddPanel(XmlNode& child, DeclarativeUI::SShared& shared)
{
    if (ElementName(child) != "panel")
        return;
    const std::string name = XMLUtils::GetAttributeString(shared, "name", &child, nullptr, "");
    SmartComponent* component = shared.FindComponentNow(name);
    if (component == nullptr)
        VELMARA_THROW("[Env Panel Manager] Component " + name + " does not exist.");
    if (mPanels.size() == kPanelCount)
        VELMARA_THROW("[Envelope Panel Manager] Trying to have more than 3 panels.");
    mPanels.push_back(component);
}

// The position counts within mParamIds, 0 being the selector; it is not a parameter id. Callers
// must keep it within the list.
int EnvelopePanelManager::ItemAt(int position)
{
    return DiscreteIndexOf(*this, mParamIds[static_cast<std::size_t>(position)]);
}

// A change of the selector shows the panel given by the selected envelope's own parameter; a
// change of an envelope's parameter matters only while that envelope is selected. With ids {10,
// 20, 21, 22} and the selector at 2, mEditedEnvelope becomes 1 and parameter 21 gives the panel. A
// later change of 21 is at position 2 = 1 + 1 and is shown, while 20 and 22 are passed over.
void EnvelopePanelManager::UpdateViewFromModel(std::uint32_t paramId)
{
    const auto found = std::find(mParamIds.begin(), mParamIds.end(), static_cast<int>(paramId));
    if (found == mParamIds.end())
        return;
    const auto position = static_cast<int>(found - mParamIds.begin());
    if (position == 0) {
        const int selected = ItemAt(0);
        // mParamIds ends at position mEnvelopeCount, so a larger selection has to stop before
        // ItemAt(selected).
        if (selected > mEnvelopeCount) {
            LOG_ERROR("gui", "[", GetListenerName(), "] no envelope ", selected, " (", mEnvelopeCount,
                      " envelopes)");
            return;
        }
        mEditedEnvelope = selected - 1;
        ShowPanel(ItemAt(selected));
    } else if (position == mEditedEnvelope + 1) {
        ShowPanel(ItemAt(position));
    }
}

void EnvelopePanelManager::onAllGUILoaded()
{
    UpdateViewFromModel(static_cast<std::uint32_t>(mParamIds.front()));
}

// Does nothing unless the set of panels is complete. mShownPanel follows only an index in range,
// in step with ShowOnePanel, which switches nothing for the others.
void EnvelopePanelManager::ShowPanel(int panel)
{
    if (mPanels.size() != kPanelCount)
        return;
    ShowOnePanel(mPanels, panel, GetListenerName());
    if (panel >= 0 && panel < static_cast<int>(kPanelCount))
        mShownPanel = panel;
}

EnvelopeTabbedGroup::EnvelopeTabbedGroup(const std::string& title,
                                         DeclarativeUI::IParameterControllerGenerator* generator,
                                         const std::vector<int>& paramIds, bool synced)
    : ActionRegistries(title),
      IViewControlled(generator, paramIds, this),
      ISmartComponentListener(title),
      mParamIds(paramIds),
      mSynced(synced)
{
    // A synced group takes the envelope kind first and the sync switch last; otherwise the kind
    // stands alone.
    CheckParamCount(paramIds, synced ? 2 : 1, "[Envelope tabbed group]");
}

std::unique_ptr<EnvelopeTabbedGroup> EnvelopeTabbedGroup::Create(
    const DeclarativeUI::ActionCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    const bool synced =
        GetStyledBoolAttribute(&creation.node, style, "synced-param", true, creation.shared.numericConstants);
    auto group = std::make_unique<EnvelopeTabbedGroup>(creation.title, creation.shared.controllerGenerator,
                                                       ReadParamIds(creation), synced);
    DeclarativeUI::ForEachChildNode(creation.node, creation.shared, DeclarativeUI::kNoControlNodeFlags,
                                    [&](XmlNode* child) { group->AddPanel(*child, creation.shared); });
    return group;
}

void EnvelopeTabbedGroup::AddPanel(XmlNode& child, DeclarativeUI::SShared& shared)
{
    if (ElementName(child) != "envelope")
        return;
    const std::string name = XMLUtils::GetAttributeString(shared, "component", &child, nullptr, "");
    SmartComponent* component = shared.FindComponentNow(name);
    if (component == nullptr)
        VELMARA_THROW("[EnvTabbedGroup] Component " + name + " does not exist.");
    // Panels beyond kPanelCount are ignored without an error, though their component must still
    // exist.
    if (mPanels.size() < kPanelCount)
        mPanels.push_back(component);
}

void EnvelopeTabbedGroup::UpdateViewFromModel(std::uint32_t paramId)
{
    if (static_cast<int>(paramId) == mParamIds.front()) {
        ShowKind(DiscreteIndexOf(*this, mParamIds.front()));
    } else if (mSynced && static_cast<int>(paramId) == mParamIds.back()) {
        IParameterController* controller = GetParamController(mParamIds.back());
        // Sync counts as on from 0.5. The state is stored whatever the kind, but switches panels
        // only when mCurrentKind is 2 or 3, the two forms of the synced kind; otherwise it waits
        // for ShowKind.
        mSyncOn = controller != nullptr && controller->GetValue() >= 0.5f;
        if (mCurrentKind >= 2)
            ShowSyncedPanel();
    }
}

void EnvelopeTabbedGroup::onAllGUILoaded()
{
    // The sync state is read first because ShowKind uses mSyncOn to choose between panels 2 and 3.
    if (mSynced)
        UpdateViewFromModel(static_cast<std::uint32_t>(mParamIds.back()));
    UpdateViewFromModel(static_cast<std::uint32_t>(mParamIds.front()));
}

void EnvelopeTabbedGroup::ShowKind(int kind)
{
    // Kinds 0 to 2; the synced group's kind 2 has two panels.
    if (kind > 2 || kind >= static_cast<int>(mPanels.size())) {
        LOG_ERROR("gui", "[", GetListenerName(), "] no panel for the envelope kind ", kind);
        return;
    }
    if (mSynced && kind == 2) {
        mCurrentKind = mSyncOn ? 3 : 2;
        ShowSyncedPanel();
        return;
    }
    // A synced group switches its first four panels, so that showing kind 0 or 1 also turns off
    // the sync panel at 3; an unsynced one switches three and leaves further panels alone.
    // std::min keeps the copy within the list when fewer were added.
    const std::size_t switched = std::min<std::size_t>(mSynced ? 4 : 3, mPanels.size());
    const std::vector<SmartComponent*> shown(mPanels.begin(),
                                             mPanels.begin() + static_cast<std::ptrdiff_t>(switched));
    ShowOnePanel(shown, kind, GetListenerName());
    mCurrentKind = kind;
}

void EnvelopeTabbedGroup::ShowSyncedPanel()
{
    ShowOnePanel(mPanels, mSyncOn ? 3 : 2, GetListenerName());
}

}  // namespace Velmara::JuceVelmaraLib
