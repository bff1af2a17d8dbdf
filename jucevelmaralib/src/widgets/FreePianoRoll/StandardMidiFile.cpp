/*
 * Writes notes as the bytes of a MIDI file: a header chunk, then one chunk for each track. Track
 * sorts a track's note-ons and note-offs by time and turns their ticks into the distances between
 * events that the format stores. Pitch and velocity go out as given, without a range check, so a
 * file with damaged data bytes can be made too.
 */
#include "jucevelmaralib/src/widgets/FreePianoRoll/StandardMidiFile.h"

#include <algorithm>
#include <map>

namespace Velmara::JuceVelmaraLib {

namespace {

// The highest byte goes first, as the format wants: 6 in four bytes is 00 00 00 06.
void PutBig(std::string& out, std::uint32_t value, int bytes)
{
    for (int i = bytes - 1; i >= 0; --i)
        out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

// Seven bits a byte, with the top bit set on each byte but the last: 200 becomes 81 48.
void PutVariable(std::string& out, std::uint32_t value)
{
    std::string bytes(1, static_cast<char>(value & 0x7F));
    while ((value >>= 7) != 0)
        bytes.insert(bytes.begin(), static_cast<char>(0x80 | (value & 0x7F)));
    out += bytes;
}

std::string Track(const std::vector<SmfNote>& notes)
{
    std::multimap<int, std::string> events;  // note-offs of a tick before its note-ons
    for (const SmfNote& note : notes) {
        const char channel = static_cast<char>(note.channel - 1);
        // The key is twice the tick, plus one for a note-on. At tick 96 a note-off gets 192 and a
        // note-on 193, so a repeated pitch ends before it starts again, and halving the key gives
        // the tick back.
        events.emplace(note.on * 2 + 1,
                       std::string{static_cast<char>(0x90 | channel), static_cast<char>(note.pitch),
                                   static_cast<char>(note.velocity)});
        if (note.off >= 0)
            events.emplace(note.off * 2,
                           std::string{static_cast<char>(0x80 | channel), static_cast<char>(note.pitch), 0});
    }
    std::string body;
    int tick = 0;
    for (const auto& [key, bytes] : events) {
        PutVariable(body, static_cast<std::uint32_t>(key / 2 - tick));
        tick = key / 2;
        body += bytes;
    }
    // A distance of 0 and the end-of-track event. The length is spelled out because the text
    // contains zeros, and the event goes in before the chunk's size is taken.
    body += std::string("\x00\xFF\x2F\x00", 4);
    std::string chunk = "MTrk";
    PutBig(chunk, static_cast<std::uint32_t>(body.size()), 4);
    return chunk + body;
}

}  // namespace

std::string StandardMidiFile(const std::vector<std::vector<SmfNote>>& tracks, std::uint16_t division)
{
    std::string file = "MThd";
    // The header's size: the three two-byte fields that follow.
    PutBig(file, 6, 4);
    PutBig(file, 1, 2);
    PutBig(file, static_cast<std::uint32_t>(tracks.size()), 2);
    PutBig(file, division, 2);
    for (const std::vector<SmfNote>& notes : tracks)
        file += Track(notes);
    return file;
}

}  // namespace Velmara::JuceVelmaraLib
