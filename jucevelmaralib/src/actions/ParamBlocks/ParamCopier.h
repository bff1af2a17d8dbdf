#pragma once

#include "jucevelmaralib/src/DeclarativeUI/BindingOwner.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IPresetManager;

namespace DeclarativeUI {
struct ActionCreation;
}

// The shape and switches of a parameter copier.
struct ParamCopierConfig {
    int selectorCount = 0;  // also the number of blocks
    int blockSize = 1;
    bool dataMode = false;         // blocks hold byte buffers
    bool copyAsReset = false;      // the plain copy slots store default values
    bool pasteInSelected = false;  // a paste goes to every selected block
    bool notEmpty = false;         // item 0 of the current-block parameter is block 0, not none
    std::string transactionName;   // its first "@" becomes the 1-based target block
};

// The "param_copier" action: a clipboard of its own for equal blocks of parameters. Bound, in
// order: one selector per block (1.0 selected), the blocks' parameters, the current-block
// parameter. Slots "Copy", "CopyAsReset", "CopyAtIndex", "CopyAtIndexAsReset" (block), "Paste",
// "PasteFirst" (opens an undo step), "PasteLast" (closes it), "PasteAtIndex" (block); signals
// "CopySignal", "PasteSignal" (block), "CopySignalVoid", "PasteSignalVoid". A parameter of the
// wrong kind or a buffer above kMaxDataBytes stops a copy (what was stored stays); a block index
// outside the blocks is logged and changes nothing. Message thread only.
class ParamCopier : public DeclarativeUI::ISmartComponentListener,
                    private BindingOwner,
                    public DeclarativeUI::IViewControlled,
                    public DeclarativeUI::Signals,
                    public DeclarativeUI::Slots {
public:
    static constexpr std::uint32_t kMaxDataBytes = 1280;

    // boundIds as described above; presets may be null (no undo steps).
    ParamCopier(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                const std::vector<int>& boundIds, ParamCopierConfig config, IPresetManager* presets);

    // A parameter list that is not "selectors_count" + 3 long, or a last block parameter before
    // the first, throws CException.
    static std::unique_ptr<ParamCopier> Create(const DeclarativeUI::ActionCreation& creation);

    // The block's parameters appended to the clipboard; false when the copy stopped.
    bool CopyAtIndex(int block, bool asReset, bool signalVoid);
    void CopySelected(bool asReset);
    // The stored blocks from block start on (or into every selected block).
    void Paste(int start, bool signalVoid);
    void PasteAtCurrent();
    int GetStoredCount() const { return mCount; }

    void UpdateViewFromModel(std::uint32_t) override {}

private:
    void RegisterSlots();
    // The clipboard restarted with that block alone; an unknown block is logged and changes nothing.
    void CopyOnly(int block, bool asReset);
    int BlockParamId(int block, int k) const;
    bool StoreEntry(int block, int k, bool asReset);
    void PasteEntry(int block, int k, int entry);
    bool IsSelected(int block);
    int CurrentIndex();
    void BeginUndoStep();
    void EndUndoStep();

    ParamCopierConfig mConfig;
    IPresetManager* mPresets;  // not owned, may be null
    std::vector<float> mValues;
    std::vector<std::vector<std::uint8_t>> mBuffers;
    int mCount = 0;
    bool mUndoStepOpen = false;
    boost::signals2::signal<void(int)> mCopySignal;
    boost::signals2::signal<void(int)> mPasteSignal;
    boost::signals2::signal<void()> mCopySignalVoid;
    boost::signals2::signal<void()> mPasteSignalVoid;
};

}  // namespace Velmara::JuceVelmaraLib
