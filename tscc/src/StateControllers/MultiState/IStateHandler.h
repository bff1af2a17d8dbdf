#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace Velmara::Tessaro {

// One change of a record as a GET_UPDATE reply carries it.
struct UpdateEntry {
    std::uint16_t ParamId = 0;
    std::uint16_t SubIdx = 0;
    std::uint16_t Value = 0;
};

// One state record of a multi-state device with its parameter bindings, as the multi-state
// controller drives it. A handler guards its records itself: every operation may be called from any
// thread, and none calls a binding's function while holding the handler's lock. The handlers are
// members of the model controller and are never deleted through this interface.
class IStateHandler {
public:
    virtual std::uint8_t GetStateId() const = 0;
    // Bytes of the record.
    virtual std::size_t GetStateSize() const = 0;
    // A copy of the current record's bytes.
    virtual std::vector<std::uint8_t> GetState() const = 0;
    // The current record becomes the previous one, the reference of the next NotifyChanges.
    virtual void CommitState() = 0;
    // The received bytes replace the start of the current record; bytes beyond them keep theirs.
    virtual void StoreState(std::span<const std::uint8_t> bytes) = 0;
    // Stores the value in every binding of (ParamId, SubIdx) and notifies each; a text field takes
    // the entry of any of its words.
    virtual void ApplyUpdate(const UpdateEntry& entry) = 0;
    // The value of the parameter's last binding; false when the parameter has none.
    virtual bool GetParamValue(std::int32_t paramId, std::uint16_t& value) = 0;
    // Notifies every binding (notifyAll) or those whose fields differ from the previous record.
    virtual void NotifyChanges(bool notifyAll) = 0;
    // Runs the apply function of each binding of the parameter; false when it has none or one failed.
    virtual bool HandleParam(std::int32_t paramId) = 0;

protected:
    ~IStateHandler() = default;
};

}  // namespace Velmara::Tessaro
