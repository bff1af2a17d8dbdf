// The free piano roll: a software repaint at 1200 x 800 pixels of a 128-row, 64-step roll holding
// 1,024 notes (goal: under 4 ms), the import of a MIDI file of 1,024 notes (under 20 ms) and the
// scale applied to 1,024 notes (under 1 ms).

#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRoll.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRollComponents.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/MidiNoteImport.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/StandardMidiFile.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include "basictools/testing/TestEnvironment.h"
#include "bench/JuceBenchmarkMain.h"

#include <benchmark/benchmark.h>

#include <string>

namespace {

using namespace Velmara::JuceVelmaraLib;

// Also written as the literal track-max-length="64" in the GUI text below; the two have to agree.
constexpr int kTrackMax = 64;

FreePianoRollNoteList ManyNotes()
{
    FreePianoRollNoteList notes;
    for (int i = 0; i < 1024; ++i) {
        FreePianoRollNote note;
        // Starts run from 0 to 63.75 in quarter steps, so with a length of 0.25 the last note ends
        // exactly at step 64. The 1024 notes pass over the track four times, which puts four notes
        // at each start.
        note.start = static_cast<float>(i % 256) / 4.f;
        note.length = 0.25f;
        // Pitches stay within 24 to 103. The four notes sharing a start differ in pitch: notes 0,
        // 256, 512 and 768 get 24, 56, 88 and 40, so none hides another.
        note.pitch = note.placedPitch = static_cast<std::uint8_t>(24 + (i * 7) % 80);
        // 1 to 127, never 0, which MIDI reads as a note-off.
        note.velocity = static_cast<std::uint8_t>(1 + i % 127);
        note.flags = i % 5 == 0 ? kNoteSelected : 0;
        notes.push_back(note);
    }
    return notes;
}

// The roll built once from a GUI file over fake parameters, its notes written in.
struct ShownRoll {
    ShownRoll()
    {
        model.Add(1);
        model.Add(2);
        model.AddData(3);
        model.parameters[3].dataSize = static_cast<int>(kFreeNoteBlockSize);
        model.Add(4, kTrackMax, 1.f);
        model.Add(5, 18);
        model.Add(6, 4);
        root.setSize(1200, 800);
        RegisterFreePianoRollComponents(builder.GetFactory());
        const std::string gui = folder.WriteFile(
            "gui.xml",
            DeclarativeUI::Testing::GuiFile(
                R"(<components><freepianoroll title="R" x="0" y="0" w="1200" h="800" track-max-length="64">)"
                R"(<multiple_params title="IsRunning" param="1"/><multiple_params title="CurentPosition" param="2"/>)"
                R"(<multiple_params title="Data" param="3"/><multiple_params title="TrackLength" param="4"/>)"
                R"(<multiple_params title="Scale" param="5"/><multiple_params title="ScaleMode" param="6"/>)"
                R"(</freepianoroll></components>)"));
        // Leaves `roll` null, and the benchmark then reports the builder's last error.
        if (!builder.BuildUI(gui))
            return;
        // The cast also gives null for a roll built with another capacity, as that is a different
        // type.
        roll = dynamic_cast<FreePianoRoll<kFreeNoteCapacity>*>(builder.FindComponent("R"));
        const std::vector<std::uint8_t> block = EncodeNoteBlock(ManyNotes());
        // Built from the byte range and not from a C string, so zero bytes within the block do not
        // cut it short.
        model.SetText(3, std::string(block.begin(), block.end()));
        // 18 values spread evenly over 0 to 1 lie 1/17 apart, so 3/17 falls exactly on the one
        // with index 3.
        model.Set(5, 3.f / 17);
    }

    Velmara::Testing::TempFolder folder;
    Testing::ParameterModel model;
    DeclarativeUI::SmartComponent root{"root"};
    Testing::ModelBuilder builder{&root, model};
    FreePianoRoll<kFreeNoteCapacity>* roll = nullptr;
    juce::Image image{juce::Image::ARGB, 1200, 800, true};
};

// Built on first use, inside a benchmark started from main, and not during static initialisation.
ShownRoll& Shown()
{
    static ShownRoll shown;
    return shown;
}

void BM_RepaintOfFreeRollWith1024Notes(benchmark::State& state)
{
    ShownRoll& shown = Shown();
    if (shown.roll == nullptr) {
        state.SkipWithError(("the roll did not build: " + shown.builder.GetLastError()).c_str());
        return;
    }
    for (auto _ : state) {
        // Notes and grid would otherwise be drawn over the picture of the iteration before. The
        // clear counts towards the time.
        shown.image.clear(shown.image.getBounds());
        juce::Graphics g(shown.image);
        shown.roll->paintEntireComponent(g, false);
        benchmark::DoNotOptimize(shown.image.getPixelAt(600, 400));
    }
}
BENCHMARK(BM_RepaintOfFreeRollWith1024Notes)->Unit(benchmark::kMillisecond);

void BM_ImportOf1024NoteMidiFile(benchmark::State& state)
{
    std::vector<SmfNote> notes;
    // Each note lasts 20 ticks of a 24-tick spacing, so it ends before the next begins and no two
    // overlap; the last ends at tick 1023 * 24 + 20 = 24572. The file is put together before the
    // loop, so only reading it is timed.
    for (int i = 0; i < 1024; ++i)
        notes.push_back({.on = i * 24, .off = i * 24 + 20, .pitch = 36 + i % 48, .velocity = 1 + i % 127});
    const std::string bytes = StandardMidiFile({notes});
    for (auto _ : state) {
        const MidiNoteImport read = ReadMidiNotes(bytes.data(), bytes.size(), 1024);
        benchmark::DoNotOptimize(read.notes.size());
    }
}
BENCHMARK(BM_ImportOf1024NoteMidiFile)->Unit(benchmark::kMillisecond);

void BM_ApplyScaleOver1024Notes(benchmark::State& state)
{
    const FreePianoRollNoteList notes = ManyNotes();
    for (auto _ : state) {
        // A fresh copy for each iteration, so that every run starts from the same notes and not
        // from the result of the last. The copying is included in the time.
        FreePianoRollNoteList copy = notes;
        ApplyScale(copy, kTrackMax);
        benchmark::DoNotOptimize(copy.data());
    }
}
BENCHMARK(BM_ApplyScaleOver1024Notes)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    return RunBenchmarksWithJuce(argc, argv);
}
