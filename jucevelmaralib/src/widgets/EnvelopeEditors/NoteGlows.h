#pragma once

#include <array>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The short glows of the notes whose per-note parameter fired. A fired note glows for 20 ticks,
// as high as the integer part of its value times the editor height (0 for a value below 1: only
// the fading part above shows).
class NoteGlows {
public:
    static constexpr int kNotes = 128;
    static constexpr int kTicks = 20;

    // Lights `note` for a value of `value` in an editor `height` pixels high; false (nothing lit)
    // for a value of 0 or a note outside 0..127.
    bool Fire(int note, float value, int height);
    // Every counter drops by one, not below 0; false once every note is out.
    bool Tick();
    int GetCounter(int note) const { return mCounters.at(static_cast<std::size_t>(note)); }
    int GetHeight(int note) const { return mHeights.at(static_cast<std::size_t>(note)); }

private:
    std::array<int, kNotes> mCounters{};
    std::array<int, kNotes> mHeights{};
};

// The alpha 0..255 of the glow's column `offset` (-4..4) from its note at counter `counter`:
// ((5 - |offset|) x counter)^2 / 10000, rounded, limited to 0..255.
int GlowColumnAlpha(int offset, int counter);
// An opacity 0..1 as an alpha 0..255, rounded; 0 at or below 0, 255 at or above 1.
int UnitToAlpha(float alpha);

// The label of the C at `note`: "C-2" for note 0, "C-1" for 12 ... "C8" for 120.
std::string OctaveLabel(int note);

}  // namespace Velmara::JuceVelmaraLib
