#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRollListener.h"

#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

template <std::size_t Capacity>
class FreePianoRollRangeDisplay;

// A strip on the time axis of the free piano roll named by "free-piano-roll" (element
// "freepianoroll-rangedisplay", "track-max-length" steps): the selection range as a band, the
// insertion cursor as a marker when the range is empty, and the spans of the selected notes.
template <>
class FreePianoRollRangeDisplay<kFreeNoteCapacity> : public DeclarativeUI::SmartComponent,
                                                     public FreePianoRollListener<kFreeNoteCapacity> {
public:
    FreePianoRollRangeDisplay(const std::string& name, std::string rollName, int trackMax);
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void NotesChanged(const FreePianoRollNoteList& notes) override;
    void RangeChanged(const float range[2]) override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override { repaint(); }
    void Draw(juce::Graphics& g) override;

    const FreePianoRollNoteList& GetNotes() const { return mNotes; }

private:
    struct Look {
        juce::Colour range{0x33FFFFFF};
        float rangeHeight = 20.f;
        juce::Colour selected{0xFFFFFFFF};
        float selectedHeight = 4.f;
        juce::Colour cursor{0xFFFFFFFF};
        float cursorHeight = 20.f;
        float cursorWidth = 10.f;
    };

    void ReadLook(const DeclarativeUI::ComponentCreation& creation);
    float StepWidth() const;
    void DrawBand(juce::Graphics& g) const;
    void DrawCursor(juce::Graphics& g) const;

    std::string mRollName;
    int mTrackMax;
    FreePianoRollNoteList mNotes;
    float mRange[2] = {0.f, 0.f};
    Look mLook;
};

}  // namespace Velmara::JuceVelmaraLib
