#pragma once

#include "simulator/models/Rack16Layout.h"
#include "simulator/src/SimUnit.h"
#include "velmarausblib/src/protocol/StateProtocol.h"

#include <array>
#include <chrono>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Simulator::Rack16 {

namespace StateRequest = USB::Protocol::StateRequest;

// One change of a record as a GET_UPDATE reply carries it.
struct Change {
    std::uint16_t index;
    std::uint16_t sub;
    std::uint16_t value;
    bool operator==(const Change&) const = default;
};

// What the rack keeps: its four records, the changes of each that the host has not fetched, the
// update index it expects next, its preset slots and its meters. Every change of a record, from
// the host or the front panel, is queued for the host; see docs/simulator.md for the replies.
class RackUnit final : public SimModelState {
public:
    static constexpr std::size_t QueueCapacity = 64;  // changes per record before the host must read it whole

    // The factory state: names, identity (the unit's serial and product text), an empty mixer with
    // every channel shown, the immersive crossovers at 80 Hz.
    explicit RackUnit(const SimUnit& unit);

    std::vector<std::uint8_t> RecordBytes(std::uint8_t stateId) const;
    // The value at (index, sub) by the field's addressing; nothing where the record has none.
    std::optional<std::uint16_t> Value(std::uint8_t stateId, std::uint16_t index, std::uint16_t sub) const;
    // Stores and queues the change; false (nothing changed) where the record has no such value.
    bool SetValue(std::uint8_t stateId, std::uint16_t index, std::uint16_t sub, std::uint16_t value);
    // The text of a text field, up to its first NUL.
    std::optional<std::string> Text(std::uint8_t stateId, std::uint16_t index) const;
    // The field's bytes, up to length.
    std::optional<std::vector<std::uint8_t>> TextBytes(std::uint8_t stateId, std::uint16_t index,
                                                       std::size_t length) const;
    // Stores the text (bytes up to the first NUL, at most the field's bytes; the rest cleared) and
    // queues every word of the field; false for a field that is not text or a text too long.
    bool SetText(std::uint8_t stateId, std::uint16_t index, const std::vector<std::uint8_t>& bytes);

    // GET_STATE: the whole record; its queued changes are dropped and the update index restarts.
    std::vector<std::uint8_t> ReadState(std::uint8_t stateId);
    // GET_UPDATE of a record with the host's update index.
    std::vector<std::uint8_t> ReadUpdate(std::uint8_t stateId, std::uint16_t updateIndex);

    // A user slot (1-8) takes the main record; the factory slot (0) cannot be stored.
    bool StorePreset(std::uint16_t slot);
    // Slot 0 restores the factory main record, a user slot what was last stored there.
    bool RecallPreset(std::uint16_t slot);

    // The changes of the record are lost: the next GET_UPDATE of it answers flag 17.
    void LoseUpdates(std::uint8_t stateId);
    // The next GET_UPDATE of the record answers the flag (16-19).
    void AnswerNextUpdateWith(std::uint8_t stateId, std::uint8_t flag);
    std::size_t PendingChanges(std::uint8_t stateId) const { return mRecords[stateId].pending.size(); }
    // The clock frequency fields of the sources whose signal is valid show the unit's rate; a field
    // that changes is queued as a panel change is.
    void ShowClockRates(const SimUnit& unit);
    // Applies the unit's panel events that are due: the clock of the first call starts their time.
    void RunDueEvents(const std::vector<SimPanelEvent>& events, std::chrono::milliseconds now);
    // Makes the event now, whatever its time; false when it does not apply.
    bool MakePanelEvent(const SimPanelEvent& event);

    std::optional<std::vector<std::uint16_t>> meters;  // fixed meters, else they move (SimMeters.h)
    bool alwaysMore = false;  // every GET_UPDATE reply says more, naming the record after the one asked

private:
    struct Record {
        std::vector<std::uint16_t> words;
        std::deque<Change> pending;
        std::uint8_t flagDue = 0;  // answered by the next GET_UPDATE instead of changes
    };

    void Queue(std::uint8_t stateId, const Change& change);
    void StoreWord(std::uint8_t stateId, std::size_t word, std::uint16_t value);
    // The record after stateId (wrapping round to it) that has something for the host.
    std::optional<std::uint8_t> NextWithWork(std::uint8_t stateId) const;
    // The header and the changes; with no change the header and one spare word.
    static std::vector<std::uint8_t> Reply(StateRequest::UpdateReplyHeader header,
                                           const std::vector<Change>& changes);
    // The header's more and next state id from what the records have left.
    StateRequest::UpdateReplyHeader Header(std::uint8_t flag, std::uint8_t stateId) const;
    void MarkPresetState(std::uint16_t slot);

    std::array<Record, StateRequest::StateCount> mRecords;
    std::array<std::vector<std::uint16_t>, StateRequest::UserPresets + 1> mPresets;  // by slot
    std::uint16_t mExpectedIndex = 0;
    std::optional<std::chrono::milliseconds> mEventsStart;
    std::size_t mNextEvent = 0;
};

// The rack state of a unit, made on first use.
RackUnit& RackOf(SimUnit& unit);

}  // namespace Velmara::Simulator::Rack16
