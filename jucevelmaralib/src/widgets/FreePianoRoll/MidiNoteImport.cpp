/*
 * Reads a MIDI file from memory or disk into a note list measured in quarter notes. Both entry
 * points open a stream and hand it to ReadStream, which checks the file and then has AddTrackNotes
 * append each track to one list. A result carries either notes or an error, and a valid file
 * without notes has neither.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/MidiNoteImport.h"

#include <juce_audio_basics/juce_audio_basics.h>

#include <algorithm>
#include <cstdint>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kMaxMidiDataByte = 127;

constexpr const char* kMissing = ". The file may be missing.";
constexpr const char* kCorrupted = ". The file may be corrupted.";
constexpr const char* kNotMidi = ". The file is not a valid MIDI file.";

// The list is shared by the tracks, so its capacity limits the whole file and not each track.
void AddTrackNotes(const juce::MidiMessageSequence& track, double ticks, int trackMax,
                   FreePianoRollNoteList& notes)
{
    for (const juce::MidiMessageSequence::MidiEventHolder* event : track) {
        const juce::MidiMessage& on = event->message;
        // JUCE keeps a file's data bytes as they are: a pitch above 127 has no key.
        if (!on.isNoteOn() || event->noteOffObject == nullptr || notes.size() >= kFreeNoteCapacity ||
            on.getNoteNumber() > kMaxMidiDataByte)
            continue;
        const double begin = on.getTimeStamp() / ticks;
        const double end = event->noteOffObject->message.getTimeStamp() / ticks;
        // A note that reaches the end is dropped whole, not cut. With 96 ticks and a trackMax of
        // 32, an end at tick 3072 is out and one at 3071 is in.
        if (end >= trackMax)
            continue;
        FreePianoRollNote note;
        note.start = static_cast<float>(begin);
        note.length = static_cast<float>(end - begin);
        note.pitch = note.placedPitch = static_cast<std::uint8_t>(on.getNoteNumber());
        // The explicit int is needed because the two arguments differ in type.
        note.velocity = static_cast<std::uint8_t>(std::min<int>(on.getVelocity(), kMaxMidiDataByte));
        note.channel = static_cast<std::uint8_t>(on.getChannel());
        notes.push_back(note);
    }
}

MidiNoteImport ReadStream(juce::InputStream& stream, int trackMax)
{
    juce::MidiFile file;
    // JUCE pairs note-ons with their note-offs while reading, which AddTrackNotes relies on. A
    // negative time format means SMPTE and zero would be a division by zero later, so both stop
    // here.
    if (!file.readFrom(stream) || file.getTimeFormat() <= 0)
        return {{}, kNotMidi};
    MidiNoteImport result;
    for (int t = 0; t < file.getNumTracks(); ++t)
        AddTrackNotes(*file.getTrack(t), file.getTimeFormat(), trackMax, result.notes);
    return result;
}

}  // namespace

MidiNoteImport ReadMidiNotes(const void* bytes, std::size_t size, int trackMax)
{
    // The stream reads the caller's bytes without copying them, which is enough because it ends
    // with this call.
    juce::MemoryInputStream stream(bytes, size, false);
    return ReadStream(stream, trackMax);
}

MidiNoteImport ReadMidiNoteFile(const std::string& path, int trackMax)
{
    // A relative path is taken from the working directory; an absolute one stands as it is.
    const juce::File file =
        juce::File::getCurrentWorkingDirectory().getChildFile(juce::String::fromUTF8(path.c_str()));
    if (path.empty() || !file.existsAsFile())
        return {{}, kMissing};
    juce::FileInputStream stream(file);
    if (!stream.openedOk())
        return {{}, kCorrupted};
    return ReadStream(stream, trackMax);
}

}  // namespace Velmara::JuceVelmaraLib
