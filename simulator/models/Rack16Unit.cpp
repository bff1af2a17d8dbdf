/*
 * Keeps the simulated rack's records as 16-bit words and turns each edit into changes the host can
 * fetch. SetValue and SetText find the field, store its words and queue the change; ReadUpdate
 * hands the queued changes out in batches, while ReadState hands out a whole record and starts
 * afresh. When changes can no longer be told one by one, the record's flagDue makes its next
 * update reply carry a flag instead. One update index serves all records: it restarts at ReadState
 * and advances with each update reply that carries no flag. Presets are plain copies of the main
 * record's words.
 */
#include "simulator/models/Rack16Unit.h"

#include "simulator/models/SimWords.h"
#include "simulator/models/Tessaro4Registers.h"

#include <algorithm>
#include <utility>

namespace Velmara::Simulator::Rack16 {

namespace {

constexpr std::size_t BitsPerWord = 16;
constexpr std::uint8_t NormalReply = 0;

// Texts of the factory state, each within its field.
std::string FactoryName(std::uint16_t field)
{
    struct Group {
        std::uint16_t count;
        const char* prefix;
    };
    static constexpr Group Groups[] = {
        {16, "AN IN "}, {12, "AN OUT "}, {16, "ADAT IN "}, {16, "ADAT OUT "}, {16, "IMM "}};
    // Walks the groups, taking off each count passed: field 30 becomes 14 after the first group
    // and 2 after the second, which gives "ADAT IN 3".
    for (const Group& group : Groups) {
        if (field < group.count)
            return group.prefix + std::to_string(field + 1);
        field = static_cast<std::uint16_t>(field - group.count);
    }
    // Past the 76 names of the groups the text is empty, which SetText stores as zeros.
    return {};
}

std::vector<std::uint8_t> TextOf(const std::string& text)
{
    return {text.begin(), text.end()};
}

}  // namespace

RackUnit::RackUnit(const SimUnit& unit)
{
    // The words must have their full size before any text is set, since StoreWord writes into them
    // by position and does not grow them.
    for (std::uint8_t id = 0; id < StateRequest::StateCount; ++id)
        mRecords[id].words.assign(RecordWords(id), 0);
    for (std::uint16_t field = 0; field < Fields(NamesState).size(); ++field)
        SetText(NamesState, field, TextOf(FactoryName(field)));
    // SetText refuses a text that is too long instead of cutting it, so the serial is cut to the
    // field's bytes (two per word) here.
    const std::size_t serialBytes = 2u * Fields(GlobalsState)[SerialNumberField].words;
    SetText(GlobalsState, SerialNumberField, TextOf(unit.serial.substr(0, serialBytes)));
    SetText(GlobalsState, DeviceNameField, TextOf(unit.product.empty() ? "TSRack16" : unit.product));
    // Slots count from 1 and fields from 0, so slot 1 is named in PresetNameField itself. The
    // factory slot 0 gets no name here.
    for (std::uint16_t slot = 1; slot <= StateRequest::UserPresets; ++slot)
        SetText(GlobalsState, static_cast<std::uint16_t>(PresetNameField + slot - 1),
                TextOf("Preset " + std::to_string(slot)));
    for (const std::uint16_t shows : {MainMixShowField, CueMixShowField}) {
        const FieldPlace place = *FindField(MainState, shows);
        std::fill_n(mRecords[MainState].words.begin() + static_cast<std::ptrdiff_t>(place.firstWord),
                    place.shape.words, std::uint16_t{0xFFFF});  // every channel shown in both mixers
    }
    // The main record is filled directly rather than by SetValue, which would also set
    // PresetHasChangedField to 1 in a rack fresh from the factory.
    const FieldPlace crossovers = *FindField(MainState, BassManagementFrequencyField);
    std::fill_n(mRecords[MainState].words.begin() + static_cast<std::ptrdiff_t>(crossovers.firstWord),
                crossovers.shape.words, FactoryBassManagementHz);
    // Must follow the last write to the main record: slot 0 keeps this copy for good, and user
    // slots hold it until something is stored in them.
    mPresets.fill(mRecords[MainState].words);
    // The SetText calls above have queued their words as changes. A new rack has nothing to
    // report, so the queues and flags they left are cleared.
    for (Record& record : mRecords) {
        record.pending.clear();
        record.flagDue = 0;
    }
}

std::vector<std::uint8_t> RackUnit::RecordBytes(std::uint8_t stateId) const
{
    return WordsToBytes(mRecords[stateId].words);
}

std::optional<std::uint16_t> RackUnit::Value(std::uint8_t stateId, std::uint16_t index,
                                             std::uint16_t sub) const
{
    const std::optional<FieldPlace> field = FindField(stateId, index);
    if (!field)
        return std::nullopt;
    const std::vector<std::uint16_t>& words = mRecords[stateId].words;
    // In a bit field sub counts bits across the words, lowest bit first: sub 18 is bit 2 of the
    // field's second word. In other fields sub counts words.
    if (field->shape.kind == FieldKind::Bits) {
        if (sub >= field->shape.words * BitsPerWord)
            return std::nullopt;
        return (words[field->firstWord + sub / BitsPerWord] >> (sub % BitsPerWord)) & 1;
    }
    if (sub >= field->shape.words)
        return std::nullopt;
    return words[field->firstWord + sub];
}

// Queues the change even if the value is the one already stored. Callers that want to report real
// changes only compare first, as ShowClockRates and MarkPresetState do.
bool RackUnit::SetValue(std::uint8_t stateId, std::uint16_t index, std::uint16_t sub, std::uint16_t value)
{
    const std::optional<FieldPlace> field = FindField(stateId, index);
    // Value is asked only for its range check on sub; past this point the word lies inside the
    // field.
    if (!field || !Value(stateId, index, sub))
        return false;
    if (field->shape.kind == FieldKind::Bits) {
        const std::size_t word = field->firstWord + sub / BitsPerWord;
        const auto bit = static_cast<std::uint16_t>(1u << (sub % BitsPerWord));
        const std::uint16_t old = mRecords[stateId].words[word];
        StoreWord(stateId, word, static_cast<std::uint16_t>(value != 0 ? old | bit : old & ~bit));
    } else {
        StoreWord(stateId, field->firstWord + sub, value);
    }
    Queue(stateId, {index, sub, value});
    // The first edit of the main record marks the preset as changed. The test for 0 keeps later
    // edits from queueing the same mark again, and the inner call edits the globals record, so it
    // does not recurse further.
    if (stateId == MainState && Value(GlobalsState, PresetHasChangedField, 0) == 0)
        SetValue(GlobalsState, PresetHasChangedField, 0, 1);
    return true;
}

void RackUnit::ShowClockRates(const SimUnit& unit)
{
    // The family's rate index, as the 0xE504 model's registers hold it.
    const std::uint16_t index = Tessaro4::RateIndex(unit.sampleRate);
    // A rate without an index leaves the fields showing what they showed before.
    if (index == Tessaro4::NoRate)
        return;
    constexpr std::size_t kFrequencyFields = 3;
    for (std::size_t source = 0; source < std::min(kFrequencyFields, unit.clockSources.size()); ++source) {
        const auto field = static_cast<std::uint16_t>(ClockFrequencyField + source);
        // The comparison lets this run repeatedly without filling the queue. A source without a
        // valid signal keeps the index it last showed.
        if (unit.clockSources[source].valid && Value(VolatilesState, field, 0) != index)
            SetValue(VolatilesState, field, 0, index);
    }
}

void RackUnit::StoreWord(std::uint8_t stateId, std::size_t word, std::uint16_t value)
{
    mRecords[stateId].words[word] = value;
}

std::optional<std::vector<std::uint8_t>> RackUnit::TextBytes(std::uint8_t stateId, std::uint16_t index,
                                                             std::size_t length) const
{
    const std::optional<FieldPlace> field = FindField(stateId, index);
    if (!field || field->shape.kind != FieldKind::Text)
        return std::nullopt;
    const std::vector<std::uint8_t> bytes = RecordBytes(stateId);
    // Fields are placed in words, hence twice the word position in bytes.
    const auto first = bytes.begin() + static_cast<std::ptrdiff_t>(2 * field->firstWord);
    return std::vector<std::uint8_t>(
        first, first + static_cast<std::ptrdiff_t>(std::min<std::size_t>(length, 2u * field->shape.words)));
}

std::optional<std::string> RackUnit::Text(std::uint8_t stateId, std::uint16_t index) const
{
    // TextBytes limits the length to the field's size, so SIZE_MAX asks for all of it.
    const auto bytes = TextBytes(stateId, index, SIZE_MAX);
    if (!bytes)
        return std::nullopt;
    // A text that fills its field has no NUL; find then answers the end and the whole field is the
    // text.
    return std::string(bytes->begin(), std::find(bytes->begin(), bytes->end(), 0));
}

bool RackUnit::SetText(std::uint8_t stateId, std::uint16_t index, const std::vector<std::uint8_t>& bytes)
{
    const std::optional<FieldPlace> field = FindField(stateId, index);
    if (!field || field->shape.kind != FieldKind::Text)
        return false;
    const auto end = std::find(bytes.begin(), bytes.end(), 0);
    std::vector<std::uint8_t> text(bytes.begin(), end);
    // Measured without the NUL, so a field of 8 words takes 16 characters and refuses 17.
    if (text.size() > 2u * field->shape.words)
        return false;
    // The zeros overwrite the tail of a longer text stored before.
    text.resize(2u * field->shape.words, 0);
    std::vector<std::uint16_t> words(field->shape.words);
    WordsFromBytes(text, words);
    // Each word becomes a change of its own with its position as sub, whether it differs or not,
    // so a text of 8 words takes 8 places in the queue.
    for (std::uint16_t k = 0; k < words.size(); ++k) {
        StoreWord(stateId, field->firstWord + k, words[k]);
        Queue(stateId, {index, k, words[k]});
    }
    return true;
}

void RackUnit::Queue(std::uint8_t stateId, const Change& change)
{
    Record& record = mRecords[stateId];
    // FlagUnknownState does not ask for a new read of the record, so changes still have to be
    // queued behind it.
    if (record.flagDue != 0 && record.flagDue != StateRequest::FlagUnknownState)
        return;  // the host reads the record whole
    // The 65th waiting change drops the whole queue. No value is lost, because the words are
    // stored before Queue is called and the host gets them by reading the record again.
    if (record.pending.size() == QueueCapacity) {
        record.pending.clear();
        record.flagDue = StateRequest::FlagReadStateAgain;
        return;
    }
    record.pending.push_back(change);
}

std::vector<std::uint8_t> RackUnit::ReadState(std::uint8_t stateId)
{
    Record& record = mRecords[stateId];
    record.pending.clear();
    record.flagDue = 0;
    // The index is shared, so reading any one record restarts it for all of them.
    mExpectedIndex = 0;
    return RecordBytes(stateId);
}

std::optional<std::uint8_t> RackUnit::NextWithWork(std::uint8_t stateId) const
{
    // Starts after the record asked for and comes to that record last: with four records, 2 looks
    // at 3, 0, 1, 2. A busy record thus can't hide the others, and the remainder keeps even an
    // unknown stateId in range.
    for (std::uint8_t step = 1; step <= StateRequest::StateCount; ++step) {
        const auto id = static_cast<std::uint8_t>((stateId + step) % StateRequest::StateCount);
        if (!mRecords[id].pending.empty() || mRecords[id].flagDue != 0)
            return id;
    }
    return std::nullopt;
}

StateRequest::UpdateReplyHeader RackUnit::Header(std::uint8_t flag, std::uint8_t stateId) const
{
    StateRequest::UpdateReplyHeader header;
    header.flag = flag;
    // Looks at what is still waiting, so ReadUpdate must take its changes and its flag out of the
    // record before it asks for the header.
    if (const std::optional<std::uint8_t> next = NextWithWork(stateId)) {
        header.more = 1;
        header.nextStateId = *next;
    } else if (alwaysMore) {
        header.more = 1;
        header.nextStateId = static_cast<std::uint8_t>((stateId + 1) % StateRequest::StateCount);
    }
    return header;
}

std::vector<std::uint8_t> RackUnit::Reply(StateRequest::UpdateReplyHeader header,
                                          const std::vector<Change>& changes)
{
    std::vector<std::uint16_t> words{header.Encode()};
    // Three words per change after the header: two changes make 7 words, or 14 bytes.
    for (const Change& change : changes)
        words.insert(words.end(), {change.index, change.sub, change.value});
    if (changes.empty())
        words.push_back(0);
    return WordsToBytes(words);
}

std::vector<std::uint8_t> RackUnit::ReadUpdate(std::uint8_t stateId, std::uint16_t updateIndex)
{
    // Answered before the index is compared, so a request for an unknown record neither disturbs
    // the queues nor moves the index.
    if (stateId >= StateRequest::StateCount)
        return Reply(Header(StateRequest::FlagUnknownState, stateId), {});
    // The expected index is not moved to the host's. Updates with another index keep flagging all
    // records until ReadState restarts the count at 0.
    if (updateIndex != mExpectedIndex) {
        // A reply went astray: the host may lack any change sent since, so every record is read again.
        for (Record& record : mRecords) {
            record.pending.clear();
            // A flag already waiting, such as one from AnswerNextUpdateWith, is kept.
            if (record.flagDue == 0)
                record.flagDue = StateRequest::FlagReadStateAgain;
        }
    }
    Record& record = mRecords[stateId];
    // The exchange clears the flag, so it is answered once. A flagged reply carries no changes and
    // leaves the index where it is; after FlagUnknownState the queued changes go out with the next
    // update.
    if (const std::uint8_t flag = std::exchange(record.flagDue, 0); flag != 0) {
        if (flag != StateRequest::FlagUnknownState)
            record.pending.clear();
        return Reply(Header(flag, stateId), {});
    }
    std::vector<Change> changes;
    while (!record.pending.empty() && changes.size() < StateRequest::MaxUpdateEntries) {
        changes.push_back(record.pending.front());
        record.pending.pop_front();
    }
    // After ReadState the host asks with 0, then 1 and so on, also when a reply had no changes.
    // The index wraps from 65535 to 0.
    ++mExpectedIndex;
    return Reply(Header(NormalReply, stateId), changes);
}

bool RackUnit::StorePreset(std::uint16_t slot)
{
    if (slot == StateRequest::FactoryPreset || slot >= mPresets.size())
        return false;
    mPresets[slot] = mRecords[MainState].words;
    MarkPresetState(slot);
    return true;
}

bool RackUnit::RecallPreset(std::uint16_t slot)
{
    if (slot >= mPresets.size())
        return false;
    Record& main = mRecords[MainState];
    // A recall can alter any word, so the host is told to read the record whole. If the words are
    // equal already, changes still queued stay valid and are kept.
    if (main.words != mPresets[slot]) {
        main.words = mPresets[slot];
        main.pending.clear();
        main.flagDue = StateRequest::FlagReadStateAgain;
    }
    MarkPresetState(slot);
    return true;
}

void RackUnit::MarkPresetState(std::uint16_t slot)
{
    // Both fields are compared first so that storing or recalling the same slot twice queues
    // nothing new.
    if (Value(GlobalsState, CurrentPresetField, 0) != slot)
        SetValue(GlobalsState, CurrentPresetField, 0, slot);
    if (Value(GlobalsState, PresetHasChangedField, 0) != 0)
        SetValue(GlobalsState, PresetHasChangedField, 0, 0);
}

void RackUnit::LoseUpdates(std::uint8_t stateId)
{
    AnswerNextUpdateWith(stateId, StateRequest::FlagReadStateAgain);
}

void RackUnit::AnswerNextUpdateWith(std::uint8_t stateId, std::uint8_t flag)
{
    Record& record = mRecords[stateId];
    if (flag != StateRequest::FlagUnknownState)
        record.pending.clear();
    record.flagDue = flag;
}

void RackUnit::RunDueEvents(const std::vector<SimPanelEvent>& events, std::chrono::milliseconds now)
{
    if (!mEventsStart)
        mEventsStart = now;
    // Events run in list order and each runs once. The loop stops at the first that is not due, so
    // one at 400 ms listed after one at 500 ms waits for it. An event that does not apply is
    // passed over.
    for (; mNextEvent < events.size() &&
           now - *mEventsStart >= std::chrono::milliseconds(events[mNextEvent].afterMs);
         ++mNextEvent) {
        MakePanelEvent(events[mNextEvent]);
    }
}

bool RackUnit::MakePanelEvent(const SimPanelEvent& event)
{
    if (event.state >= StateRequest::StateCount)
        return false;
    switch (event.kind) {
        case SimPanelEvent::Kind::Value:
            return SetValue(event.state, event.index, event.sub, event.value);
        case SimPanelEvent::Kind::Text:
            return SetText(event.state, event.index,
                           std::vector<std::uint8_t>(event.text.begin(), event.text.end()));
        case SimPanelEvent::Kind::LoseUpdates:
            LoseUpdates(event.state);
            return true;
        case SimPanelEvent::Kind::Overflow:
            // These edits fill even an empty queue, so the one after them overflows it and leaves
            // the record flagged, with event.value as the value stored last.
            for (std::size_t i = 0; i < QueueCapacity; ++i)
                SetValue(event.state, event.index, event.sub, static_cast<std::uint16_t>(i));
            return SetValue(event.state, event.index, event.sub, event.value);
    }
    return false;
}

RackUnit& RackOf(SimUnit& unit)
{
    // The cast gives null both for a unit without state and for one holding another model's state;
    // either way a new rack takes its place. The rack belongs to the unit, so the reference holds
    // only while modelState does.
    auto* rack = dynamic_cast<RackUnit*>(unit.modelState.get());
    if (!rack) {
        auto made = std::make_shared<RackUnit>(unit);
        rack = made.get();
        unit.modelState = std::move(made);
    }
    return *rack;
}

}  // namespace Velmara::Simulator::Rack16
