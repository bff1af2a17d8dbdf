#pragma once

#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/actions/SignalDispatcher/DispatchKind.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>
#include <variant>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The action of a "signal_dispatcher" element: receives signals on slots of its own and forwards
// them, reshaped by its kind ("slot_transfered"), to the slots of its "target" children: to the
// target at an index, to every target, with an index added ("nb-generated-slots" slots) or dropped,
// with the index translated through "arguments", or as the AND / OR of several inputs. Slot
// "Enable" (int) mutes it at 0 or below. Targets without a registry (a "target" without "title")
// keep their index and receive nothing. Message thread only.
class SignalDispatcher : public DeclarativeUI::Signals,
                         public DeclarativeUI::Slots,
                         public DeclarativeUI::ISmartComponentListener {
public:
    using String = const std::string&;
    // The signal a target is called through, of the kind's target signature; empty until
    // Configure connected it.
    using TargetSignal = std::variant<std::monostate, std::unique_ptr<boost::signals2::signal<void()>>,
                                      std::unique_ptr<boost::signals2::signal<void(int)>>,
                                      std::unique_ptr<boost::signals2::signal<void(int, int)>>,
                                      std::unique_ptr<boost::signals2::signal<void(String)>>,
                                      std::unique_ptr<boost::signals2::signal<void(String, int)>>,
                                      std::unique_ptr<boost::signals2::signal<void(double)>>,
                                      std::unique_ptr<boost::signals2::signal<void(double, int)>>,
                                      std::unique_ptr<boost::signals2::signal<void(double, double)>>>;

    struct DispatchTarget {
        DeclarativeUI::Slots* slots = nullptr;  // null for a placeholder; not owned
        std::string title;
        std::string slotName;  // may carry an adapter argument list
        TargetSignal signal;
    };

    // kind is the "slot_transfered" name; it is checked by Configure.
    SignalDispatcher(const std::string& title, std::string kind, std::uint32_t nbGeneratedSlots,
                     std::vector<std::string> arguments);
    ~SignalDispatcher() override;

    // Reads the element, adds its targets, configures and connects "signal" of "src" to the slot
    // named by the whole "slot_transfered" text; configuration faults throw CException.
    static std::unique_ptr<SignalDispatcher> Create(const DeclarativeUI::ActionCreation& creation);

    // Appends a target; slots null makes a placeholder.
    void AddTarget(DeclarativeUI::Slots* slots, const std::string& title, const std::string& slotName);
    // Checks the kind against the targets, "arguments" and "nb-generated-slots", connects the
    // targets and registers the kind's slots; throws CException on a fault. Called once, after
    // the last AddTarget.
    void Configure();
    // And/Or kinds: send the result on every input, also when it did not change.
    void SetAlwaysEvaluateAndSignal(bool always) { mAlwaysEvaluateAndSignal = always; }

    bool IsEnabled() const { return mEnabled; }
    const std::vector<DispatchTarget>& GetTargets() const { return mTargets; }

private:
    void ConnectTargets();
    bool ConnectTarget(DispatchTarget& target, int number);
    void RegisterKindSlots();
    void RegisterTransferSlots();
    void RegisterAddIndexSlots();
    void RegisterSignalAllSlots();
    void RegisterLogicSlots();
    void RegisterReindexSlots();
    void RegisterDropSlots();
    template <typename... Args>
    void RegisterSignalAll(const std::string& name, bool withReemit);
    bool HasChild(int index) const;
    bool Reindex(int index, int& mapped) const;
    void SetInput(std::size_t input, int value);
    template <typename Sig, typename... Args>
    void SendTo(std::size_t index, Args&&... args);
    template <typename Sig, typename... Args>
    void SendAll(const Args&... args);

    std::string mKindName;
    DispatchKind mKind = DispatchKind::SignalAllVoid;
    std::uint32_t mNbGeneratedSlots;
    std::vector<std::string> mArguments;
    std::vector<ReindexEntry> mReindexTable;
    std::vector<DispatchTarget> mTargets;
    // And/Or: the inputs, then the last output (kNoOutput before the first).
    std::vector<std::int32_t> mLogic;
    bool mEnabled = true;
    bool mAlwaysEvaluateAndSignal = false;
};

}  // namespace Velmara::JuceVelmaraLib
