/*
 * Receives calls on slots chosen by the configured kind and forwards them, reshaped, to the
 * targets through one signal per target. Targets are added first; Configure then validates the
 * shape, connects a signal of the kind's signature to each target that has slots, and registers
 * the input slots. Those slots funnel into SendTo, directly or through SendAll, where the enabled
 * flag is tested. The signature used for sending must match the one MakeTargetSignal chose, or
 * nothing is sent.
 */
#include "jucevelmaralib/src/actions/SignalDispatcher/SignalDispatcher.h"

#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"

#include <algorithm>
#include <limits>
#include <optional>
#include <span>
#include <tuple>

namespace Velmara::JuceVelmaraLib {

namespace {

// Marks that no logic result exists yet. It differs from the stored results 0 and 1, so the first
// evaluation is not taken for a repeat.
constexpr std::int32_t kNoOutput = std::numeric_limits<std::int32_t>::min();

template <typename Sig>
SignalDispatcher::TargetSignal MakeSignalOf()
{
    return std::make_unique<boost::signals2::signal<Sig>>();
}

// A new signal of the signature the kind's targets are called with.
SignalDispatcher::TargetSignal MakeTargetSignal(DispatchKind kind)
{
    // Each signature here must equal the Sig that the kind's slots pass to SendTo, which looks the
    // signal up by type and skips a mismatch. The default covers the kinds whose targets take no
    // argument: TransfertVoidToChildren, SignalAllVoid, AndVoid, OrVoid and the Drop kinds.
    switch (kind) {
        case DispatchKind::TransfertIntToChildren:
        case DispatchKind::VoidAddIdx:
        case DispatchKind::SignalAllInt:
        case DispatchKind::And:
        case DispatchKind::Or:
        case DispatchKind::ReindexVoid:
            return MakeSignalOf<void(int)>();
        case DispatchKind::TransfertStringToChildren:
        case DispatchKind::SignalAllString:
            return MakeSignalOf<void(SignalDispatcher::String)>();
        case DispatchKind::StringAddIdx:
        case DispatchKind::SignalAllStringInt:
        case DispatchKind::ReindexString:
            return MakeSignalOf<void(SignalDispatcher::String, int)>();
        case DispatchKind::DoubleAddIdx:
            return MakeSignalOf<void(double, int)>();
        case DispatchKind::SignalAllDouble:
            return MakeSignalOf<void(double)>();
        case DispatchKind::SignalAllDoubleDouble:
            return MakeSignalOf<void(double, double)>();
        case DispatchKind::ReindexInt1:
        case DispatchKind::ReindexInt2:
            return MakeSignalOf<void(int, int)>();
        default:
            return MakeSignalOf<void()>();
    }
}

}  // namespace

SignalDispatcher::SignalDispatcher(const std::string& title, std::string kind, std::uint32_t nbGeneratedSlots,
                                   std::vector<std::string> arguments)
    : ISmartComponentListener(title),
      mKindName(std::move(kind)),
      mNbGeneratedSlots(nbGeneratedSlots),
      mArguments(std::move(arguments))
{
    // Disabling blocks only the sending. Logic inputs and the values kept for "Reemit" are still
    // updated meanwhile.
    RegisterSlot<void(int)>("Enable", [this](int enable) { mEnabled = enable > 0; });
}

SignalDispatcher::~SignalDispatcher() = default;

// The order of calls fixes the index by which a target is addressed. Targets must be added before
// Configure, which counts and connects them.
void SignalDispatcher::AddTarget(DeclarativeUI::Slots* slots, const std::string& title,
                                 const std::string& slotName)
{
    mTargets.push_back(DispatchTarget{.slots = slots, .title = title, .slotName = slotName, .signal = {}});
}

void SignalDispatcher::Configure()
{
    const DispatchShape shape{.title = GetListenerName(),
                              .kindName = mKindName,
                              .targetCount = mTargets.size(),
                              .generatedSlots = mNbGeneratedSlots,
                              .arguments = mArguments};
    // Throws on a bad shape before a signal or kind slot is registered. mKind has to be set first,
    // as the steps below all read it.
    mKind = CheckDispatchShape(shape);
    if (FamilyOf(mKind) == DispatchFamily::Reindex)
        mReindexTable = ParseReindexTable(shape);
    ConnectTargets();
    RegisterKindSlots();
}

void SignalDispatcher::ConnectTargets()
{
    bool connected = true;
    int number = 0;
    // Only targets with slots take a number. With the second of three lacking slots, the signals
    // are "__1" and "__2", while the third target keeps index 2 for sending.
    for (DispatchTarget& target : mTargets)
        if (target.slots)
            connected = ConnectTarget(target, ++number) && connected;
    if (!connected)
        VELMARA_THROW("SignalDispatcher " + GetListenerName() + ": failed to connect to children slots.");
}

bool SignalDispatcher::ConnectTarget(DispatchTarget& target, int number)
{
    const std::string name = "__" + std::to_string(number);
    // The target owns the signal, and RegisterSignal gets a raw pointer to it, so it must be
    // created and stored first.
    target.signal = MakeTargetSignal(mKind);
    std::visit(
        [this, &name](auto& signal) {
            // The empty alternative has no get(), so this has to be decided at compile time.
            if constexpr (!std::is_same_v<std::decay_t<decltype(signal)>, std::monostate>)
                RegisterSignal(name, signal.get());
        },
        target.signal);
    if (DeclarativeUI::SignalConnector(this, target.slots).Connect(name, target.slotName))
        return true;
    // The signal stays registered under its name, so it stays alive; it reaches no slot.
    LOG_ERROR("gui", "SignalDispatcher ", GetListenerName(), ": Can't connect ", mKindName, " to slot ",
              target.slotName, " of component ", target.title);
    return false;
}

void SignalDispatcher::RegisterKindSlots()
{
    switch (FamilyOf(mKind)) {
        case DispatchFamily::Transfer:
            return RegisterTransferSlots();
        case DispatchFamily::AddIndex:
            return RegisterAddIndexSlots();
        case DispatchFamily::SignalAll:
            return RegisterSignalAllSlots();
        case DispatchFamily::Logic:
            return RegisterLogicSlots();
        case DispatchFamily::Reindex:
            return RegisterReindexSlots();
        case DispatchFamily::Drop:
            return RegisterDropSlots();
    }
}

void SignalDispatcher::RegisterTransferSlots()
{
    // In all three forms the index comes last and picks the target; it is not passed on. An index
    // without a target is logged and the call dropped.
    if (mKind == DispatchKind::TransfertVoidToChildren)
        RegisterSlot<void(int)>(mKindName, [this](int index) {
            if (HasChild(index))
                SendTo<void()>(index);
        });
    else if (mKind == DispatchKind::TransfertIntToChildren)
        RegisterSlot<void(int, int)>(mKindName, [this](int value, int index) {
            if (HasChild(index))
                SendTo<void(int)>(index, value);
        });
    else
        RegisterSlot<void(String, int)>(mKindName, [this](String text, int index) {
            if (HasChild(index))
                SendTo<void(String)>(index, text);
        });
}

void SignalDispatcher::RegisterAddIndexSlots()
{
    // The slot's number becomes the index sent: a call on "Void_AddIdx_2" sends 2. Target 0 is the
    // only one, as the shape check demands exactly one.
    for (std::uint32_t slot = 0; slot < mNbGeneratedSlots; ++slot) {
        const std::string name = mKindName + "_" + std::to_string(slot);
        const int index = static_cast<int>(slot);
        if (mKind == DispatchKind::VoidAddIdx)
            RegisterSlot<void()>(name, [this, index] { SendTo<void(int)>(0, index); });
        else if (mKind == DispatchKind::StringAddIdx)
            RegisterSlot<void(String)>(
                name, [this, index](String text) { SendTo<void(String, int)>(0, text, index); });
        else
            RegisterSlot<void(double)>(
                name, [this, index](double value) { SendTo<void(double, int)>(0, value, index); });
    }
}

// Args are the parameters of the slot and of the target signals alike. The stored tuple uses
// decayed types, so it holds values, not references to a caller's arguments.
template <typename... Args>
void SignalDispatcher::RegisterSignalAll(const std::string& name, bool withReemit)
{
    // The last values received, shared by the slot and "Reemit".
    auto last = std::make_shared<std::optional<std::tuple<std::decay_t<Args>...>>>();
    RegisterSlot<void(Args...)>(name, [this, last](Args... values) {
        *last = std::make_tuple(values...);
        SendAll<void(Args...)>(values...);
    });
    if (withReemit)
        RegisterSlot<void()>("Reemit", [this, last] {
            // Until a first call has come in there is nothing to repeat, and "Reemit" does
            // nothing.
            if (*last)
                std::apply([this](const auto&... values) { this->SendAll<void(Args...)>(values...); },
                           **last);
        });
}

void SignalDispatcher::RegisterSignalAllSlots()
{
    switch (mKind) {
        case DispatchKind::SignalAllVoid:
            // With no value to remember, this kind gets no "Reemit" slot.
            return RegisterSignalAll<>(mKindName, false);
        case DispatchKind::SignalAllInt:
            return RegisterSignalAll<int>(mKindName, true);
        case DispatchKind::SignalAllString:
            return RegisterSignalAll<String>(mKindName, true);
        case DispatchKind::SignalAllStringInt:
            return RegisterSignalAll<String, int>(mKindName, true);
        case DispatchKind::SignalAllDouble:
            return RegisterSignalAll<double>(mKindName, true);
        default:
            return RegisterSignalAll<double, double>(mKindName, true);
    }
}

void SignalDispatcher::RegisterLogicSlots()
{
    // One entry per input plus the last result at the end; two slots give 0, 0, kNoOutput. Inputs
    // therefore count as false until set.
    mLogic.assign(std::size_t{mNbGeneratedSlots} + 1, 0);
    mLogic.back() = kNoOutput;
    const std::string prefix = mKind == DispatchKind::And || mKind == DispatchKind::AndVoid ? "And" : "Or";
    for (std::uint32_t input = 0; input < mNbGeneratedSlots; ++input) {
        const std::string number = std::to_string(input);
        // The plain and the "Not" slot of a number write the same entry, so the later call wins.
        RegisterSlot<void(int)>(prefix + "_" + number, [this, input](int value) { SetInput(input, value); });
        RegisterSlot<void(int)>(prefix + "Not_" + number,
                                [this, input](int value) { SetInput(input, value == 0 ? 1 : 0); });
    }
}

void SignalDispatcher::SetInput(std::size_t input, int value)
{
    mLogic[input] = value;
    // Leaves out the last entry, which is the previous result and not an input.
    const auto inputs = std::span(mLogic).first(mLogic.size() - 1);
    const auto isTrue = [](std::int32_t entry) { return entry > 0; };
    const bool result = mKind == DispatchKind::And || mKind == DispatchKind::AndVoid
                            ? std::all_of(inputs.begin(), inputs.end(), isTrue)
                            : std::any_of(inputs.begin(), inputs.end(), isTrue);
    std::int32_t& last = mLogic.back();
    // Sends on changes only, unless mAlwaysEvaluateAndSignal is set. For And with two inputs,
    // setting the first to 1 sends 0 as the first result, setting the second to 1 sends 1, and
    // setting it to 5 sends nothing.
    if (last != kNoOutput && result == (last > 0) && !mAlwaysEvaluateAndSignal)
        return;
    // Recorded for false results too, although the void kinds stay silent on them; that lets the
    // next true count as a change.
    last = result ? 1 : 0;
    if (mKind == DispatchKind::And || mKind == DispatchKind::Or)
        SendAll<void(int)>(last);
    else if (result)
        SendAll<void()>();
}

// The kinds differ in which argument is the index: the first for ReindexInt1, the second for
// ReindexInt2 and ReindexString. The other argument passes through unchanged.
void SignalDispatcher::RegisterReindexSlots()
{
    if (mKind == DispatchKind::ReindexVoid)
        RegisterSlot<void(int)>(mKindName, [this](int index) {
            if (int mapped = 0; Reindex(index, mapped))
                SendTo<void(int)>(0, mapped);
        });
    else if (mKind == DispatchKind::ReindexInt1)
        RegisterSlot<void(int, int)>(mKindName, [this](int index, int value) {
            if (int mapped = 0; Reindex(index, mapped))
                SendTo<void(int, int)>(0, mapped, value);
        });
    else if (mKind == DispatchKind::ReindexInt2)
        RegisterSlot<void(int, int)>(mKindName, [this](int value, int index) {
            if (int mapped = 0; Reindex(index, mapped))
                SendTo<void(int, int)>(0, value, mapped);
        });
    else
        RegisterSlot<void(String, int)>(mKindName, [this](String text, int index) {
            if (int mapped = 0; Reindex(index, mapped))
                SendTo<void(String, int)>(0, text, mapped);
        });
}

void SignalDispatcher::RegisterDropSlots()
{
    // Takes any arguments and ignores them, so one lambda serves all four signatures. The shape
    // check guarantees target 0.
    const auto drop = [this](auto&&...) { SendTo<void()>(0); };
    if (mKind == DispatchKind::DropInt)
        RegisterSlot<void(int)>(mKindName, drop);
    else if (mKind == DispatchKind::DropIntInt)
        RegisterSlot<void(int, int)>(mKindName, drop);
    else if (mKind == DispatchKind::DropString)
        RegisterSlot<void(String)>(mKindName, drop);
    else
        RegisterSlot<void(String, int)>(mKindName, drop);
}

bool SignalDispatcher::HasChild(int index) const
{
    if (index >= 0 && static_cast<std::size_t>(index) < mTargets.size())
        return true;
    LOG_ERROR("gui", "The SignalDispatcher ", GetListenerName(), " doesnt have children index ", index);
    return false;
}

// False means send nothing, and mapped is then left untouched. An index outside the table or a
// dispatcher without targets is logged; a "_" entry drops the call silently.
bool SignalDispatcher::Reindex(int index, int& mapped) const
{
    if (index < 0 || static_cast<std::size_t>(index) >= mReindexTable.size() || mTargets.empty()) {
        LOG_ERROR("gui", "Index ", index, " out of range for SignalDispatcher ", GetListenerName(), " in ",
                  mKind == DispatchKind::ReindexInt1 ? "Reindex_IdxFirst" : "Reindex", " mode.");
        return false;
    }
    const ReindexEntry& entry = mReindexTable[static_cast<std::size_t>(index)];
    if (entry)
        mapped = *entry;
    return entry.has_value();
}

template <typename Sig, typename... Args>
void SignalDispatcher::SendTo(std::size_t index, Args&&... args)
{
    using Pointer = std::unique_ptr<boost::signals2::signal<Sig>>;
    if (!mEnabled || index >= mTargets.size())
        return;
    // get_if gives null when the target holds another signal type or none, as for a target without
    // slots, and the call is then skipped.
    if (auto* signal = std::get_if<Pointer>(&mTargets[index].signal); signal && *signal)
        (**signal)(std::forward<Args>(args)...);
}

// Takes the arguments by const reference and does not forward them, because the same values go to
// several targets.
template <typename Sig, typename... Args>
void SignalDispatcher::SendAll(const Args&... args)
{
    for (std::size_t index = 0; index < mTargets.size(); ++index)
        SendTo<Sig>(index, args...);
}

}  // namespace Velmara::JuceVelmaraLib
