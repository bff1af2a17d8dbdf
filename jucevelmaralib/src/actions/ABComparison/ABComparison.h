#pragma once

#include "jucevelmaralib/src/DeclarativeUI/BindingOwner.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IPresetManager;
class IPresetUndoRecorder;

namespace DeclarativeUI {
struct ActionCreation;
}

// The "abcomparison" action: two complete states of the compared parameters. The parameters hold
// the state being heard and the action keeps the other; slot "SwitchStates" exchanges them,
// "DuplicateState" copies the heard state into the other. Signal "StartSwitchingStates" (int): 1
// before a switch writes the parameters, 0 after. A data parameter's stored state has the size of
// its own value. The last bound parameter is the "ABView" one, never stored. Each switch or
// duplication is an undo step when the preset manager keeps an undo history. Message thread only.
class ABComparison : public DeclarativeUI::ISmartComponentListener,
                     public DeclarativeUI::Slots,
                     public DeclarativeUI::Signals,
                     private BindingOwner,
                     public DeclarativeUI::IViewControlled {
public:
    // paramIds: the compared parameters, then the "ABView" one. presetManager may be null.
    ABComparison(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                 const std::vector<int>& paramIds, IPresetManager* presetManager);

    // Compares every parameter from 0 to "LastVSTParam" and from 0x80000000 to "LastInternalParam"
    // (both named in the "param" list, with "ABView") that the builder has a valid controller for.
    // A missing name throws CException.
    static std::unique_ptr<ABComparison> Create(const DeclarativeUI::ActionCreation& creation);

    // A compared parameter's change updates the heard state, except during a switch.
    void UpdateViewFromModel(std::uint32_t paramId) override;
    // Both states start equal to the loaded parameters.
    void onAllGUILoaded() override;
    void SwitchStates();
    void DuplicateState();

private:
    using Block = std::vector<std::uint8_t>;
    struct Snapshot {
        std::map<int, float> values;
        std::map<int, Block> data;
    };

    void RecordStep(const char* name, std::function<void()> redo, std::function<void()> undo);
    void Exchange();
    void ExchangeValues();
    void ExchangeData();
    void CopyHeardIntoOther();
    void ToggleView();
    Block PresentBytes(int paramId);
    std::size_t PresentSize(int paramId);

    int mViewId;
    IPresetManager* mPresetManager;
    std::map<int, float> mCurrentValues;
    std::map<int, float> mOtherValues;
    std::map<int, Block> mCurrentData;
    std::map<int, Block> mOtherData;
    std::map<int, Block> mCurrentDataCopy;
    bool mSwitching = false;
    bool mReplaying = false;
    boost::signals2::signal<void(int)> mStartSwitchingStates;
};

}  // namespace Velmara::JuceVelmaraLib
