/*
 * Keeps a clipboard of parameter blocks and writes it back to the same or other blocks. The
 * clipboard is one flat run of entries, mCount of them in use, so stored block n begins at entry n
 * * blockSize; values and byte buffers have separate arrays, chosen by dataMode. The copy slots
 * set mCount back to 0 before storing, and pastes only read, so one copy can be pasted repeatedly.
 * The index arithmetic assumes the binding order selectors, blocks, current-block parameter.
 */
#include "jucevelmaralib/src/actions/ParamBlocks/ParamCopier.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include "basictools/log/CLog.h"

#include <utility>

namespace Velmara::JuceVelmaraLib {

// The clipboard has room for every block once, for example 4 blocks of 12 give 48 entries, and
// isn't enlarged later. Its size is read from mConfig, which is declared first, because the config
// argument has been moved from.
ParamCopier::ParamCopier(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                         const std::vector<int>& boundIds, ParamCopierConfig config, IPresetManager* presets)
    : ISmartComponentListener(title),
      BindingOwner(title, *this, *this),
      IViewControlled(generator, boundIds, this),
      mConfig(std::move(config)),
      mPresets(presets),
      mValues(static_cast<std::size_t>(mConfig.selectorCount * mConfig.blockSize), 0.0f),
      mBuffers(mValues.size())
{
    RegisterSignal("CopySignal", &mCopySignal);
    RegisterSignal("PasteSignal", &mPasteSignal);
    RegisterSignal("CopySignalVoid", &mCopySignalVoid);
    RegisterSignal("PasteSignalVoid", &mPasteSignalVoid);
    RegisterSlots();
}

void ParamCopier::RegisterSlots()
{
    RegisterSlot<void()>("Copy", [this] { CopySelected(mConfig.copyAsReset); });
    RegisterSlot<void()>("CopyAsReset", [this] { CopySelected(true); });
    RegisterSlot<void(int)>("CopyAtIndex", [this](int block) { CopyOnly(block, mConfig.copyAsReset); });
    RegisterSlot<void(int)>("CopyAtIndexAsReset", [this](int block) { CopyOnly(block, true); });
    RegisterSlot<void()>("Paste", [this] { PasteAtCurrent(); });
    RegisterSlot<void()>("PasteFirst", [this] {
        // The step is opened before the paste so that it includes the changes. It stays open for
        // further "Paste" calls until "PasteLast" has done its own paste and closes it.
        BeginUndoStep();
        PasteAtCurrent();
    });
    RegisterSlot<void()>("PasteLast", [this] {
        PasteAtCurrent();
        EndUndoStep();
    });
    RegisterSlot<void(int)>("PasteAtIndex", [this](int block) { Paste(block, true); });
}

void ParamCopier::CopyOnly(int block, bool asReset)
{
    // Checked before mCount is reset, so a wrong index keeps the previous clipboard.
    if (block < 0 || block >= mConfig.selectorCount) {
        LogError("parameters", "[Param Copier] : no block " + std::to_string(block) + " to copy (" +
                                   std::to_string(mConfig.selectorCount) + " blocks)");
        return;
    }
    mCount = 0;
    CopyAtIndex(block, asReset, true);
}

int ParamCopier::BlockParamId(int block, int k) const
{
    // With 3 selectors and blocks of 4, parameter 2 of block 1 has binding index 3 + 4 * 1 + 2 =
    // 9.
    return GetParamIdFromIdx(mConfig.selectorCount + mConfig.blockSize * block + k);
}

bool ParamCopier::StoreEntry(int block, int k, bool asReset)
{
    const IParameterController* controller = GetParamController(BlockParamId(block, k));
    const auto entry = static_cast<std::size_t>(mCount);
    // The second test stops repeated CopyAtIndex calls, which append, from writing past the
    // arrays.
    if (controller->IsRawData() != mConfig.dataMode || entry >= mValues.size())
        return false;
    if (mConfig.dataMode) {
        const IParameterController::RawValue raw = controller->GetRawValue();
        if (raw.size > kMaxDataBytes) {
            LogError("parameters",
                     "[Param Copier] : param data is bigger than max allowed : " + std::to_string(raw.size));
            return false;
        }
        // The bytes are copied, so later changes to the parameter don't reach the clipboard.
        mBuffers[entry].assign(raw.data, raw.data + raw.size);
    } else {
        // A reset copy takes the default only from resetable parameters; the others still give
        // their current value.
        mValues[entry] = asReset && controller->IsResetable() ? controller->GetDefaultValue()
                                                              : controller->GetValue();
    }
    ++mCount;
    return true;
}

bool ParamCopier::CopyAtIndex(int block, bool asReset, bool signalVoid)
{
    for (int k = 0; k < mConfig.blockSize; ++k)
        if (!StoreEntry(block, k, asReset))
            return false;
    mCopySignal(block);
    if (signalVoid)
        mCopySignalVoid();
    return true;
}

bool ParamCopier::IsSelected(int block)
{
    return GetParamControllerAt(block)->GetValue() == 1.0f;
}

void ParamCopier::CopySelected(bool asReset)
{
    // Selected blocks are packed in ascending order: with blocks 0 and 2 selected, block 2 becomes
    // stored block 1. With none selected the clipboard ends up empty. The void signal is sent once
    // for the whole copy, hence the false above it.
    mCount = 0;
    for (int block = 0; block < mConfig.selectorCount; ++block)
        if (IsSelected(block))
            CopyAtIndex(block, asReset, false);
    mCopySignalVoid();
}

void ParamCopier::PasteEntry(int block, int k, int entry)
{
    const int id = BlockParamId(block, k);
    const auto at = static_cast<std::size_t>(entry);
    if (!mConfig.dataMode) {
        SetParamValue(id, mValues[at], true);
        return;
    }
    // data() of an empty vector may be null, so an empty buffer is passed as a valid pointer with
    // size 0.
    static const std::uint8_t kNothing = 0;
    const std::vector<std::uint8_t>& bytes = mBuffers[at];
    GetParamController(id)->SetRawValue(bytes.empty() ? &kNothing : bytes.data(),
                                        static_cast<std::uint32_t>(bytes.size()), true);
}

void ParamCopier::Paste(int start, bool signalVoid)
{
    // Integer division counts complete blocks only: 6 entries with a block size of 4 are one
    // block.
    const int stored = mCount / mConfig.blockSize;
    for (int block = 0; block < mConfig.selectorCount; ++block) {
        if (mConfig.pasteInSelected ? GetParamControllerAt(block)->GetValue() == 0.0f : block < start)
            continue;
        if (!mConfig.pasteInSelected && block >= start + stored)
            break;
        // With start 1 and two stored blocks, block 1 gets stored block 0, block 2 gets stored
        // block 1, and block 3 ends the loop. When pasting into the selection, each target gets
        // the first stored block.
        const int source = mConfig.pasteInSelected ? 0 : block - start;
        for (int k = 0; k < mConfig.blockSize; ++k)
            PasteEntry(block, k, source * mConfig.blockSize + k);
        mPasteSignal(block);
    }
    if (signalVoid)
        mPasteSignalVoid();
}

int ParamCopier::CurrentIndex()
{
    // The current-block parameter follows all selectors and blocks: for 3 selectors and blocks of
    // 4 it is index 3 * 5 = 15, right after 0 to 14.
    return GetParamControllerAt(mConfig.selectorCount * (mConfig.blockSize + 1))->GetDiscreteIndex();
}

void ParamCopier::PasteAtCurrent()
{
    // Less than one complete block means there is nothing to paste, and no signal is sent.
    if (mCount < mConfig.blockSize)
        return;
    // Unless notEmpty is set, item 0 means none, so item 1 is block 0.
    Paste(mConfig.notEmpty ? CurrentIndex() : CurrentIndex() - 1, false);
    mPasteSignalVoid();
}

void ParamCopier::BeginUndoStep()
{
    // Without a preset manager or undo system no step is opened, yet the paste still takes place.
    IUndoSystem* undo = mPresets ? mPresets->GetUndoSystem() : nullptr;
    if (!undo)
        return;
    std::string name = mConfig.transactionName.empty() ? GetListenerName() : mConfig.transactionName;
    // The position found in transactionName is valid in name too, because name is a copy of it
    // whenever it isn't empty. The number is 1-based in both modes: block 0 is item 0 with
    // notEmpty and item 1 without, and both give 1.
    if (const std::size_t at = mConfig.transactionName.find('@'); at != std::string::npos)
        name.replace(at, 1, std::to_string(mConfig.notEmpty ? CurrentIndex() + 1 : CurrentIndex()));
    undo->BeginTransaction(name, true);
    mUndoStepOpen = true;
}

// Only the step "PasteFirst" opened is closed.
void ParamCopier::EndUndoStep()
{
    IUndoSystem* undo = mPresets ? mPresets->GetUndoSystem() : nullptr;
    if (undo && mUndoStepOpen)
        undo->EndTransaction(false);
    // Cleared in either case, so a second "PasteLast" can't end a transaction that someone else
    // opened.
    mUndoStepOpen = false;
}

}  // namespace Velmara::JuceVelmaraLib
