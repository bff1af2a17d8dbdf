#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreePianoRollListener.h"
#include "jucevelmaralib/src/widgets/FreePianoRoll/FreeRollEditor.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IMessagePopup;

// The colours of a free roll and of its velocity roll, read from the element (ARGB defaults).
struct FreeRollColours {
    juce::Colour barEven{0xFF4C4C4C};
    juce::Colour barOdd{0xFF545454};
    juce::Colour inactive{0xFF404040};
    juce::Colour lines{0xFF404040};
    juce::Colour notes{0xFF202020};
    juce::Colour edited{0xFFFFFFFF};
    juce::Colour trackLength{0xFFFFFFFF};
    juce::Colour playhead{0xFFFF4040};
    juce::Colour cursor{0xFFFFFFFF};
};

// Shared drawing of the roll and its velocity roll: the colour of a note of velocity v (0..1), the
// base colour more saturated (from `saturationFloor` up) and brighter; the track-length line at x
// with the inactive area after it; the playhead line.
juce::Colour FreeRollVelocityColour(juce::Colour base, float v, float saturationFloor);
void DrawFreeRollTrackEnd(juce::Graphics& g, juce::Rectangle<int> bounds, float x, float scale,
                          juce::Colour line, juce::Colour inactive);
// The colour attribute on the element or its style, else the colour kept.
void ReadFreeRollColour(const DeclarativeUI::ComponentCreation& creation, const char* name,
                        juce::Colour& colour);

// A piano roll of free notes (element "freepianoroll"): floating starts and lengths on a time axis
// of "track-max-length" steps, "rows-count" pitch rows from "min-midi-note". Its parameters, by
// title: "IsRunning", "CurentPosition", "Data" (the 12292-byte note block), "TrackLength", "Scale",
// "ScaleMode". Slots "clear", "duplicate", "legato", "applyscale", "transpose" (int), "loadfile"
// (path); signal "HoveredNote" (int, -1 when the pointer leaves).
template <>
class FreePianoRoll<kFreeNoteCapacity> : public DeclarativeUI::SmartComponent,
                                         public DeclarativeUI::IViewControlledWithParamList,
                                         public juce::Timer,
                                         private FreeRollEvents {
public:
    using Listener = FreePianoRollListener<kFreeNoteCapacity>;

    // Throws CException when the data parameter does not hold a 12292-byte block.
    FreePianoRoll(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                  const DeclarativeUI::ParamList& params, const FreeRollGrid& grid);
    ~FreePianoRoll() override;
    // Throws CException for rows outside 1..128, a lowest note below 0 or too high for the rows,
    // or a negative track length.
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // The colour of a note of velocity v (0..1): the notes colour, more saturated and brighter.
    virtual juce::Colour GetVelocityColour(float v) const;
    // Replaces the notes with those of a standard MIDI file, one quarter note a step; a file that
    // cannot be read leaves them and opens the interface's "MessagePopup" with the reason.
    void LoadMidiFile(const std::string& path);

    void AddListener(Listener* listener);
    void RemoveListener(Listener* listener);
    FreeRollEditor& GetEditor() { return mEditor; }
    const FreeRollColours& GetColours() const { return mColours; }
    bool IsPlaying() const { return mPlaying; }
    float GetPlayhead() const { return mPlayhead; }

    void Draw(juce::Graphics& g) override;
    void UpdateAfterChildrenLoading() override;
    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void resized() override;
    void timerCallback() override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;

private:
    friend Listener;

    void ReadColours(const DeclarativeUI::ComponentCreation& creation);
    void RegisterRollSlots();
    void CheckDataParameter();
    void ReadNoteData();
    void ReadScale();
    float StepWidth() const;
    void RepaintStrip(float step);
    void UpdateCursor();
    void ShowError(const std::string& message);
    void DrawBackground(juce::Graphics& g) const;
    void DrawGrid(juce::Graphics& g) const;
    void DrawCursorAndGuide(juce::Graphics& g) const;
    void DrawNotes(juce::Graphics& g) const;
    void DrawTrackEnd(juce::Graphics& g) const;
    void DrawSelectionRectangle(juce::Graphics& g) const;
    void ShowPreview(const FreePianoRollNoteList& notes, const Listener* from);
    void ShareRange(const float range[2], const Listener* from);
    void EndPreview(const Listener* from);
    void CommitCompanionNotes(const FreePianoRollNoteList& notes, const Listener* from);
    void NotifyOthers(const FreePianoRollNoteList& notes, const Listener* from);

    void WriteNotes(const FreePianoRollNoteList& notes) override;
    void NotesChanged(const FreePianoRollNoteList& notes) override;
    void RangeChanged(FreeRange range) override;
    void TrackLengthChanged(int steps) override;
    void HoveredPitch(int pitch) override;

    FreeRollEditor mEditor;
    FreeRollColours mColours;
    std::vector<Listener*> mListeners;
    std::vector<std::uint8_t> mWrittenBlock;
    bool mPlaying = false;
    float mPlayhead = 0.f;
    DeclarativeUI::SmartComponent* mRoot = nullptr;
    IMessagePopup* mPopup = nullptr;
    boost::signals2::signal<void(int)> mHoveredNote;
};

}  // namespace Velmara::JuceVelmaraLib
