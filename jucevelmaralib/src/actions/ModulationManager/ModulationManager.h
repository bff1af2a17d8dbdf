#pragma once

#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/actions/ModulationManager/ModulationManagerAttributes.h"
#include "jucevelmaralib/src/actions/ModulationManager/ModulationMatrix.h"

#include <boost/signals2/signal.hpp>

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class SignalDispatcher;
namespace DeclarativeUI {
class IWidgetTimer;
}

// The action of a "modulationmanager" element: ties a modulation matrix kept in parameters to the
// widgets of a modulation screen. Its "param" list is positional: the amount matrix, the current
// source selector (both required), the current destination selector, the activation matrix, the
// per-destination parameter base, the side-chain source and amount matrices and the matrix set to
// 1 on removal ("NO_PARAM" leaves one out). Children "src" (source buttons, amount, "sc-amount",
// "sidechain" and "activated" widgets, "group", "only-assign-to-groups"), "dest" (display widgets
// by "title", "select" widgets, "group" of up to three, "only-one-src"), "misc"; attributes
// "src-color-assigned", "src-color-default", "hover-on-src", "signal-assigned-to-dst",
// "allow-rm-popup". The destination widgets show the focused source's amounts; the source side
// shows the current (or hovered) destination. Signals "FocusedSrc" and "HoveredDest" (index + 1,
// 0 for none), with "signal-assigned-to-dst" also "SrcAssignedToCurrentDst" (flag, source) and
// "AtLeastOneSrcAssignedToCurrentDst"; slots "NotifyFocusedSrc", "UnselectModSrc",
// "SrcAmountChanged", "SrcSCAmountChanged", "SrcSCChanged" (param id, value), "LockSrc" (source,
// locked), "SetCurrentSrcHovered" (source). Hover changes show after 50 ms. Message thread only.
class ModulationManager : public ActionRegistries,
                          public DeclarativeUI::IViewControlled,
                          public DeclarativeUI::ISmartComponentListener {
public:
    // The positions of the "param" list.
    enum Role {
        kAmount = 0,
        kCurrentSource = 1,
        kCurrentDestination = 2,
        kActivation = 3,
        kDestinationBase = 4,
        kSidechainSource = 5,
        kSidechainAmount = 6,
        kRemoved = 7,
        kRoleCount = 8
    };
    static constexpr int kHoverDelayMs = 50;

    // Checks the parameters against the widgets and wires them; faults throw CException whose
    // message starts with the title.
    ModulationManager(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                      const std::vector<int>& paramIds, ModulationManagerAttributes attributes);
    ~ModulationManager() override;

    static std::unique_ptr<ModulationManager> Create(const DeclarativeUI::ActionCreation& creation);

    // Reacts to the current source and destination selectors; other ids are ignored.
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void ComponentClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseEntered(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void MouseExited(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;
    void ComponentDeleted(DeclarativeUI::SmartComponent* component) override;

    // The cell of a matrix (base from the "param" list); -1, logged, outside the matrix.
    int GetMatrixParamId(int base, int source, int destination) const;
    // The base id of a role; -1 when absent.
    int GetBaseId(Role role) const { return mBases[static_cast<std::size_t>(role)]; }
    // The normalised amount of the source on the destination; the destination's neutral amount
    // when the cell does not exist.
    float ReadAmount(int source, int destination);
    // The amount that means "not modulated" on the destination: its widget's default, 0.5 without.
    float NeutralAmount(int destination) const;
    int GetCurrentSource() const { return mHover.currentSource; }
    int GetCurrentDestination() const { return mHover.currentDestination; }
    const ModulationManagerAttributes& GetAttributes() const { return mAttributes; }
    // A "slot" child: a slot "title" on the manager that calls "slot" (of "type" "void", "int" or
    // "string") on every member of the "transfer-to-group" groups. Faults throw CException.
    void AddGroupSlot(XmlNode& child, DeclarativeUI::SShared& shared);
    // A "signal" child: a signal "title" (int) carrying the "Or" or "And" ("combine") of the int
    // signal "signal" of every member of the "from-group" groups, and a slot "title" that emits it.
    void AddGroupSignal(XmlNode& child, DeclarativeUI::SShared& shared);

private:
    void BuildDestinationTable();
    void CheckParameters();
    void WireSourceButtons();
    void WireSourceWidgets();
    void WireDestinations();
    void WireSelects();
    void RegisterSignalsAndSlots();
    void ConnectAmountSignals(const std::vector<ModulationSourceWidget>& widgets, const std::string& slot,
                              const std::string& error);

    void OnCurrentSourceChanged();
    void OnCurrentDestinationChanged();
    void UpdateSourceDisplays(int source, int destinationFilter);
    void UpdateDestinationDisplays(int destination);
    void ShowNoDestination();
    // The destination's first widget; null outside the table or without one.
    const ModulationDestinationEntry* TableEntry(int destination) const;
    void ShowDestinationOnSourceWidgets(int destination, const std::vector<bool>& allowed);
    SourceCell ReadSourceCell(int source, int destination, float neutral);
    void ColourSourceButtons(int source, bool assigned);
    void UpdateAssignedFlags(int destination, float neutral);
    bool SidechainTestApplies() const;
    bool CanAssign(int source, const ModulationDestinationEntry& entry);
    void OnSourceAmountChanged(int paramId, float value);
    void OnSidechainChanged(Role role, int paramId);
    void LockSource(int source, int locked);
    void OnTimer(int timer);
    void StartTimers(const ModulationHover::Timers& timers);
    void EmitFocusedSource(int source);
    void ClearOtherSources(const ModulationDestinationEntry& entry);
    void ShowRemovalMenu(const ModulationSelectEntry& entry);
    void RemoveSource(int source, int destination, float neutral);
    std::vector<DeclarativeUI::SmartComponent*> ReadGroupMembers(XmlNode& child,
                                                                 DeclarativeUI::SShared& shared,
                                                                 const char* attribute) const;
    std::vector<int> AssignedSourcesOf(int destination, float neutral);

    // Cell access through the list entry of the role: null for -1 or a cell without controller.
    IParameterController* CellController(Role role, int cellId);
    void WriteCell(Role role, int cellId, float value, bool notify);
    int CurrentSelector(Role role);
    void WriteSelector(Role role, float value);

    ModulationDestinationEntry* FindDestination(const DeclarativeUI::SmartComponent* widget) const;
    const ModulationSelectEntry* FindSelect(const DeclarativeUI::SmartComponent* widget) const;
    const ModulationSourceButton* FindSourceButton(const DeclarativeUI::SmartComponent* widget) const;
    const ModulationSourceWidget* FindAmount(const DeclarativeUI::SmartComponent* widget) const;

    ModulationManagerAttributes mAttributes;
    ModulationMatrix mMatrix;
    std::array<int, kRoleCount> mBases{};
    std::size_t mListSize = 0;
    ModulationHover mHover;
    AssignmentRules mRules;
    std::vector<ModulationDestinationEntry*> mDestinationTable;  // by destination; null when none
    std::array<std::unique_ptr<DeclarativeUI::IWidgetTimer>, ModulationHover::kTimerCount> mTimers;
    // Those of the "slot" and "signal" children.
    std::vector<std::unique_ptr<SignalDispatcher>> mDispatchers;
    std::map<std::string, std::unique_ptr<boost::signals2::signal<void(int)>>> mDeclaredSignals;
    boost::signals2::signal<void(int)> mFocusedSource;
    boost::signals2::signal<void(int)> mHoveredDestination;
    boost::signals2::signal<void(int, int)> mSourceAssignedToCurrentDestination;
    boost::signals2::signal<void(int)> mAnySourceAssignedToCurrentDestination;
};

}  // namespace Velmara::JuceVelmaraLib
