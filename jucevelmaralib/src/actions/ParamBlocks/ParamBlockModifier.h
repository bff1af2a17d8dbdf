#pragma once

#include "jucevelmaralib/src/DeclarativeUI/BindingOwner.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/actions/ParamBlocks/BlockLayout.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ActionCreation;
}

// The "param_block_modifier" action: whole-block operations over numbered runs of parameters
// (envelopes, LFOs, steps), found from the first parameter's name with "BLOCK_IDX" in place of the
// block number ("block-start-param", "block" children), "max-block" blocks, an optional
// "block-size", "copy_ignore"/"swap_ignore" lists and "group" children. Slots "ResetBlock" (index),
// "CopyPasteBlock", "CutPasteBlock" and "SwapBlock" (two indices); signals "BeforePaste",
// "AfterPaste" (around a copy), "BeforeSwap", "AfterSwap", made when first asked for. An index
// outside the blocks, equal indices, or a data value above kMaxDataBytes is logged and changes
// nothing. Message thread only.
class ParamBlockModifier : public DeclarativeUI::ISmartComponentListener,
                           private BindingOwner,
                           public DeclarativeUI::IViewControlled,
                           public DeclarativeUI::Slots,
                           public DeclarativeUI::Signals {
public:
    static constexpr std::uint32_t kMaxDataBytes = 1280;

    ParamBlockModifier(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                       BlockLayout layout);

    // Configuration faults throw CException with the title.
    static std::unique_ptr<ParamBlockModifier> Create(const DeclarativeUI::ActionCreation& creation);

    void ResetBlock(int index);
    void CopyBlock(int source, int destination);
    void MoveBlock(int source, int destination);
    void SwapBlocks(int left, int right);

    void UpdateViewFromModel(std::uint32_t) override {}
    bool RegisterSignalOnDemand(const std::string& name) override;
    using IViewControlled::RegisterSignalOnDemand;

private:
    bool CheckIndex(int index) const;
    bool CheckPair(int source, int destination, const char* sourceName, const char* destinationName) const;
    bool DataFits(int index);
    void Emit(const std::string& name);
    void ResetParameter(int paramId);
    void CopyRuns(int source, int destination, bool resetSource);
    void CopyRun(const ParamBlock& from, const ParamBlock& to, int source, int destination, bool resetSource);
    void CopyValue(int fromId, int toId);
    // The writes of a swap, queued while the run is read.
    struct SwapWrites {
        std::vector<std::pair<int, float>> values;
        std::vector<std::pair<int, std::vector<std::uint8_t>>> buffers;
    };
    void SwapRuns(const ParamBlock& left, const ParamBlock& right, int leftIndex, int rightIndex);
    void QueueExchange(SwapWrites& writes, int leftId, int rightId);

    BlockLayout mLayout;
    std::map<std::string, std::unique_ptr<boost::signals2::signal<void()>>> mSignals;
};

}  // namespace Velmara::JuceVelmaraLib
