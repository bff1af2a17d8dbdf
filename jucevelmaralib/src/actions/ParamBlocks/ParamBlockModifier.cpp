/*
 * Carries out reset, copy, move and swap on whole parameter blocks when a slot is called. An
 * operation validates its indices, pairs the two blocks' kinds by position, expands them into runs
 * of parameter ids through the layout, and reads and writes through the parameter controllers.
 * Reset, copy and move write with the notify flag set, while a swap queues its reads first and
 * writes with the flag clear. A copy or move also measures the source's buffers before the first
 * write, so a refused call leaves the parameters as they were.
 */
#include "jucevelmaralib/src/actions/ParamBlocks/ParamBlockModifier.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <cstdint>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Returns a copy, so the bytes outlive a later write to the same controller, which a swap depends
// on. A null data pointer gives an empty vector.
Bytes ReadBytes(const IParameterController& controller)
{
    const IParameterController::RawValue raw = controller.GetRawValue();
    return raw.data ? Bytes(raw.data, raw.data + raw.size) : Bytes();
}

void WriteBytes(IParameterController& controller, const Bytes& bytes, bool notify)
{
    // data() of an empty vector may be null, so a size of zero is passed with a pointer to a real
    // byte instead.
    static const std::uint8_t kNothing = 0;
    controller.SetRawValue(bytes.empty() ? &kNothing : bytes.data(), static_cast<std::uint32_t>(bytes.size()),
                           notify);
}

// Whether id is in the sorted list, searching from the previous hit on.
bool Ignored(const std::vector<int>& list, std::size_t& from, int id)
{
    // Entries before from are not looked at again, so one hint must be used with ids in ascending
    // order. With list {12, 15}, id 11 leaves from at 0, id 12 hits at 0, and id 13 moves it to 1.
    const auto found = std::lower_bound(list.begin() + static_cast<std::ptrdiff_t>(from), list.end(), id);
    from = static_cast<std::size_t>(found - list.begin());
    return found != list.end() && *found == id;
}

}  // namespace

// Base classes are initialised before members, so BoundIds() reads the layout while it is still
// whole; the move into mLayout comes last.
ParamBlockModifier::ParamBlockModifier(const std::string& title,
                                       DeclarativeUI::IParameterControllerGenerator* generator,
                                       BlockLayout layout)
    : ISmartComponentListener(title),
      BindingOwner(title, *this, *this),
      IViewControlled(generator, layout.BoundIds(), this),
      mLayout(std::move(layout))
{
    RegisterSlot<void(int)>("ResetBlock", [this](int index) { ResetBlock(index); });
    RegisterSlot<void(int, int)>("CutPasteBlock", [this](int from, int to) { MoveBlock(from, to); });
    RegisterSlot<void(int, int)>("CopyPasteBlock", [this](int from, int to) { CopyBlock(from, to); });
    RegisterSlot<void(int, int)>("SwapBlock", [this](int left, int right) { SwapBlocks(left, right); });
}

bool ParamBlockModifier::RegisterSignalOnDemand(const std::string& name)
{
    if (name != "BeforePaste" && name != "AfterPaste" && name != "BeforeSwap" && name != "AfterSwap")
        return false;
    auto& signal = mSignals[name];
    signal = std::make_unique<boost::signals2::signal<void()>>();
    RegisterSignal(name, signal.get());
    return true;
}

void ParamBlockModifier::Emit(const std::string& name)
{
    // find() is used because operator[] would insert a null pointer for a signal nobody asked for,
    // and the call would then dereference it.
    if (const auto found = mSignals.find(name); found != mSignals.end())
        (*found->second)();
}

bool ParamBlockModifier::CheckIndex(int index) const
{
    if (mLayout.IsValidIndex(index))
        return true;
    LogError("gui", "Trying to reset slot: " + std::to_string(index) +
                        " whereas mMaxIndex=" + std::to_string(mLayout.GetMaxIndex()));
    return false;
}

bool ParamBlockModifier::CheckPair(int source, int destination, const char* sourceName,
                                   const char* destinationName) const
{
    // The short circuit means a bad call logs one line, even when both indices are out of range.
    if (!CheckIndex(source) || !CheckIndex(destination))
        return false;
    if (source != destination)
        return true;
    LogError("gui", std::string(sourceName) + ": " + std::to_string(source) + "must be different than " +
                        destinationName + ":" + std::to_string(destination));
    return false;
}

void ParamBlockModifier::ResetParameter(int paramId)
{
    IParameterController* controller = GetParamController(paramId);
    if (!controller->IsResetable())
        return;
    // The reset state of raw data is an empty buffer; the default value applies to plain
    // parameters.
    if (controller->IsRawData())
        WriteBytes(*controller, {}, true);
    else
        SetParamValue(paramId, controller->GetDefaultValue(), true);
}

void ParamBlockModifier::ResetBlock(int index)
{
    if (!CheckIndex(index))
        return;
    for (const ParamBlock& kind : mLayout.KindsAt(index))
        for (int id : mLayout.RunAt(kind, index))
            ResetParameter(id);
}

bool ParamBlockModifier::DataFits(int index)
{
    // The whole source block is measured, ignored parameters included, because a check made during
    // the copy could stop it half way. A buffer of 1280 bytes passes and one of 1281 is refused.
    for (const ParamBlock& kind : mLayout.KindsAt(index))
        for (int id : mLayout.RunAt(kind, index))
            if (const IParameterController* controller = GetParamController(id);
                controller->IsRawData() && controller->GetRawValue().size > kMaxDataBytes) {
                LogError("gui", "[ParamBlockModifier] block " + std::to_string(index) +
                                    ": data of parameter " + std::to_string(id) +
                                    " is bigger than max allowed : " +
                                    std::to_string(controller->GetRawValue().size));
                return false;
            }
    return true;
}

void ParamBlockModifier::CopyBlock(int source, int destination)
{
    if (!CheckPair(source, destination, "inSrcIdx", "inDestIdx") || !DataFits(source))
        return;
    // Emitted after the checks, so listeners hear neither signal for a refused copy.
    Emit("BeforePaste");
    CopyRuns(source, destination, false);
    Emit("AfterPaste");
}

void ParamBlockModifier::MoveBlock(int source, int destination)
{
    if (CheckPair(source, destination, "inSrcIdx", "inDestIdx") && DataFits(source))
        CopyRuns(source, destination, true);
}

void ParamBlockModifier::CopyRuns(int source, int destination, bool resetSource)
{
    const auto& sourceKinds = mLayout.KindsAt(source);
    const auto& destinationKinds = mLayout.KindsAt(destination);
    // Kinds correspond by position, and the shorter list sets how many are copied when two groups
    // name different numbers of blocks.
    for (std::size_t p = 0; p < sourceKinds.size() && p < destinationKinds.size(); ++p)
        CopyRun(sourceKinds[p], destinationKinds[p], source, destination, resetSource);
}

// A moved run's source is reset whole, its ignored parameters too.
void ParamBlockModifier::CopyRun(const ParamBlock& from, const ParamBlock& to, int source, int destination,
                                 bool resetSource)
{
    const std::vector<int> sourceIds = mLayout.RunAt(from, source);
    const std::vector<int> destinationIds = mLayout.RunAt(to, destination);
    std::size_t hint = 0;
    for (std::size_t k = 0; k < sourceIds.size() && k < destinationIds.size(); ++k) {
        // Ignore lists hold ids of the block the kind was declared with, so an id from another
        // block is translated first. With three-parameter blocks starting at 11 and 14, id 15 is
        // looked up as 12.
        if (!Ignored(from.copyIgnore, hint, mLayout.CanonicalId(from, source, sourceIds[k])))
            CopyValue(sourceIds[k], destinationIds[k]);
        // The reset follows the copy, since the other order would hand the destination the default
        // value.
        if (resetSource)
            ResetParameter(sourceIds[k]);
    }
}

void ParamBlockModifier::CopyValue(int fromId, int toId)
{
    const IParameterController* controller = GetParamController(fromId);
    if (controller->IsRawData())
        WriteBytes(*GetParamController(toId), ReadBytes(*controller), true);
    else
        SetParamValue(toId, controller->GetValue(), true);
}

void ParamBlockModifier::SwapBlocks(int left, int right)
{
    if (!CheckPair(left, right, "inLIdx", "inRIdx"))
        return;
    Emit("BeforeSwap");
    const auto& leftKinds = mLayout.KindsAt(left);
    const auto& rightKinds = mLayout.KindsAt(right);
    for (std::size_t p = 0; p < leftKinds.size() && p < rightKinds.size(); ++p)
        SwapRuns(leftKinds[p], rightKinds[p], left, right);
    Emit("AfterSwap");
}

// Every read of the run happens before its writes: the values first, then the buffers.
void ParamBlockModifier::SwapRuns(const ParamBlock& left, const ParamBlock& right, int leftIndex,
                                  int rightIndex)
{
    const std::vector<int> from = mLayout.RunAt(left, leftIndex);
    const std::vector<int> to = mLayout.RunAt(right, rightIndex);
    SwapWrites writes;
    std::size_t hint = 0;
    // The left kind's list alone decides, and a hit leaves both parameters of the pair untouched.
    for (std::size_t k = 0; k < from.size() && k < to.size(); ++k)
        if (!Ignored(left.swapIgnore, hint, mLayout.CanonicalId(left, leftIndex, from[k])))
            QueueExchange(writes, from[k], to[k]);
    for (const auto& [id, value] : writes.values)
        SetParamValue(id, value, false);
    for (const auto& [id, bytes] : writes.buffers)
        WriteBytes(*GetParamController(id), bytes, false);
}

void ParamBlockModifier::QueueExchange(SwapWrites& writes, int leftId, int rightId)
{
    IParameterController* left = GetParamController(leftId);
    IParameterController* right = GetParamController(rightId);
    if (left->IsRawData()) {
        writes.buffers.emplace_back(rightId, ReadBytes(*left));
        writes.buffers.emplace_back(leftId, ReadBytes(*right));
    } else {
        // Values are queued under the opposite id: with 0.11 in id 11 and 0.14 in id 14, the queue
        // gets (14, 0.11) and (11, 0.14).
        writes.values.emplace_back(rightId, left->GetValue());
        writes.values.emplace_back(leftId, right->GetValue());
    }
}

}  // namespace Velmara::JuceVelmaraLib
