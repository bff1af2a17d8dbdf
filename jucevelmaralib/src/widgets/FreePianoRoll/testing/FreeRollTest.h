#pragma once

// Test support of the free piano roll: a builder whose parameters come from a model, with the
// roll's six parameters (1 running, 2 position, 3 the note block, 4 track length of 32 values,
// 5 scale of 18, 6 scale mode of 4), the roll's elements registered and note blocks to write.

#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeNoteList.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRollComponents.h"

#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"

#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class FreeRollTest : public ModelBuilderTest {
protected:
    FreeRollTest()
    {
        model.Add(1);
        model.Add(2);
        model.AddData(3);
        model.parameters[3].dataSize = static_cast<int>(kFreeNoteBlockSize);
        model.Add(4, 32);
        model.Add(5, 18);
        model.Add(6, 4);
    }

    void RegisterElements(ModelBuilder& builder) override
    {
        RegisterFreePianoRollComponents(builder.GetFactory());
    }
    // A roll named "Roll" of 12 rows from C3 and 16 steps, 10 pixels a step and a row.
    static std::string RollElement(const std::string& attributes = R"(rows-count="12" min-midi-note="60")")
    {
        return R"(<freepianoroll title="Roll" x="0" y="0" w="160" h="120" track-max-length="16" )" +
               attributes +
               R"(><multiple_params title="IsRunning" param="1"/><multiple_params title="CurentPosition" param="2"/>)"
               R"(<multiple_params title="Data" param="3"/><multiple_params title="TrackLength" param="4"/>)"
               R"(<multiple_params title="Scale" param="5"/><multiple_params title="ScaleMode" param="6"/>)"
               R"(</freepianoroll>)";
    }
    void WriteBlock(const FreePianoRollNoteList& notes)
    {
        const std::vector<std::uint8_t> block = EncodeNoteBlock(notes);
        model.SetText(3, std::string(block.begin(), block.end()));
    }
    FreePianoRollNoteList Stored() const
    {
        const std::string& text = model.parameters.at(3).text;
        const std::vector<std::uint8_t> block(text.begin(), text.end());
        return DecodeNoteBlock(block, {128, 0, 16}).value_or(FreePianoRollNoteList{});
    }
    static FreePianoRollNote Note(float start, float length, int pitch)
    {
        FreePianoRollNote note;
        note.start = start;
        note.length = length;
        note.pitch = note.placedPitch = static_cast<std::uint8_t>(pitch);
        return note;
    }
};

}  // namespace Velmara::JuceVelmaraLib::Testing
