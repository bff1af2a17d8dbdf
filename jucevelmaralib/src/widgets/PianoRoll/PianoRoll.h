#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/PianoRoll/StepGrid.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The colours and switches of a step roll, read from its element.
struct PianoRollLook {
    juce::Colour bgDark{0xFF4C4C4C}, bgLight{0xFF545454}, inactive{0xFF404040}, lines{0xFF404040};
    juce::Colour steps{0xFF202020}, editedNote{0xFFFFFFFF}, trackLength{0xFFFFFFFF}, playback{0xFFFF4040};
    bool stepEdit = true, paramInStep = false, showSelected = true, param1AsNote = false;
    bool param2AsVelocity = false, colourKeyRows = false, multiSelect = false, freeDraw = false;
    bool dragTop = true, halfSteps = false, deleteKey = false, selectAll = false, resizing = true;
    float param1Sensitivity = 0.004f, param2Sensitivity = 0.004f;
    int keyRowsOffset = 0;
};

// A step-sequencer grid (element "pianoroll"): "rows-count" rows by "steps-count" steps whose
// notes, lengths and two values per note live in the data parameters "SequencerState",
// "SequencerParam1State" and "SequencerParam2State" (rows x steps floats each); "IsRunning",
// "PositionPointerCurrentStep" and "PositionPointerInStep" move the playback line, "TrackLength",
// "SequencerPolyrhythm" and "OnOff" the rows' loops. Clicks add notes, right clicks erase them;
// edges resize, bodies move, the top quarter drags the values. With "param-type" "float" the
// element builds a PianoRollWithFloatParams.
class PianoRoll : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlledWithParamList {
public:
    enum class DragMode { None, StartEdge, EndEdge, Move, TrackLength, Param1, Param2, RubberBand, FreeDraw };
    enum Role : std::size_t {
        kRunning,
        kCurrentStep,
        kPositionInStep,
        kState,
        kParam1,
        kParam2,
        kTrackLength,
        kPolyrhythm,
        kOnOff,
        kRoleCount
    };

    // Throws CException when a mandatory parameter is missing or a block has the wrong size.
    PianoRoll(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
              const DeclarativeUI::ParamList& params, unsigned rows, unsigned steps, bool edit);
    ~PianoRoll() override;
    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    static const std::vector<std::string>& RoleNames();

    // Reads the look and the grid's rules; throws when free draw meets multi-select or polyphony.
    void InitFromNode(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);

    // Writes the grid (and the track lengths) to the parameters.
    virtual void WriteParameters();
    // Emits the signals describing the edited cell.
    virtual void NotifyEditedCell();
    // The divisor of a free-drawn note's row and the multiplier of param1 into a note number.
    virtual int GetParam1Scale() const { return 127; }
    // Drags a note's first value by delta from the drag's start; false outside the grid.
    virtual bool ChangeParam1(int row, int step, float delta);
    bool ChangeParam2(int row, int step, float delta);
    // The note colour for a second value (velocity) of 0..1.
    virtual juce::Colour GetNoteColour(float velocity) const;

    StepGrid& GetGrid() { return mGrid; }
    const PianoRollLook& GetLook() const { return mLook; }
    DragMode GetDragMode() const { return mMode; }
    juce::Rectangle<int> GetRubberBand() const { return mRubberBand; }

    void Show() override;
    void Draw(juce::Graphics& g) override;
    void mouseMove(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    bool keyPressed(const juce::KeyPress& key) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

protected:
    // For the subclasses whose grid is not kept in data blocks.
    struct FloatLayout {};
    PianoRoll(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
              const DeclarativeUI::ParamList& params, unsigned rows, unsigned steps, bool edit, FloatLayout);

    int RoleId(std::size_t role) const { return role < GetRoleParamIds().size() ? GetRoleParamId(role) : -1; }
    bool IsBound(std::size_t role) const { return RoleId(role) != -1; }
    bool IsData(std::size_t role);
    // The role's normalised value; 0 when unbound.
    float RoleValue(std::size_t role);
    void WriteBlock(std::size_t role, std::span<const float> values);
    // After an edit slot changed the grid: writes what holds that role's values.
    virtual void WriteEdited(Role role)
    {
        WriteBlock(role, role == kState ? mGrid.state : role == kParam1 ? mGrid.param1 : mGrid.param2);
    }
    void WriteTrackLength();
    // The role of a parameter id; kRoleCount when it is none of the nine.
    std::size_t RoleOf(int paramId) const;
    // Handles the playback roles 0 to 2; false for any other.
    bool UpdatePlayback(std::size_t role);
    // The playback roles, "OnOff" at onOffRole and the track length; false for any other role.
    bool UpdateCommonRole(std::size_t role, std::size_t onOffRole);
    // Reads "TrackLength": a block per row, or a discrete index + 1 for every row.
    void UpdateTrackLength();
    // Where the subclasses keep "TrackLength" and "OnOff" in their list, and their polyphony.
    std::size_t mTrackLengthRole = kTrackLength;
    int mDefaultStepsPerColumn = 0;

private:
    void CheckMandatory() const;
    void CheckBlockSizes();
    void CheckBlockSize(Role role, std::size_t bytes);
    void CheckFreeDraw() const;
    void ReadLook(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void ReadRules(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    void RegisterSignalsAndSlots();
    void RegisterEditSlots();
    bool UpdateGrid(std::size_t role);
    void UpdateRowVector(Role role, std::vector<float>& values, bool signal);
    void UpdatePolyrhythm();

    // Geometry and hover.
    struct Pointer {
        float x = 0, y = 0;
        int row = 0, step = 0;
        float half = 0;
    };
    Pointer PointerAt(juce::Point<float> position) const;
    float StepWidth() const;
    float RowHeight() const;
    int FindNote(const Pointer& p) const;
    DragMode HoverMode(const Pointer& p, int first, bool shift) const;
    DragMode EdgeMode(const Pointer& p, int first) const;
    DragMode ValueMode(bool shift, DragMode otherwise) const;
    void UpdateCursor();

    // Gestures.
    bool PressOutsideSelection(const Pointer& p);
    void DragByMode(const Pointer& p, const juce::MouseEvent& e);
    void DragFreeOrBand(const Pointer& p);
    void DragStartEdge(const Pointer& p);
    void DragEndEdge(const Pointer& p);
    void DragMove(const Pointer& p, const Pointer& pressed);
    void DragTrackLength(const Pointer& p);
    void ReleaseStartEdge();
    void ReleaseEndEdge(const std::vector<float>& lengths);
    void ReleaseMove(const std::vector<float>& lengths, bool copy);
    bool ReleaseClick(const juce::MouseEvent& e);
    void FinishRelease();
    bool DeleteNotes();

    // Painting.
    void DrawBackground(juce::Graphics& g) const;
    void DrawLines(juce::Graphics& g) const;
    void DrawNotes(juce::Graphics& g) const;
    void DrawNote(juce::Graphics& g, int row, int step) const;
    void DrawEditedOutline(juce::Graphics& g) const;
    void DrawTracks(juce::Graphics& g) const;
    void DrawSelection(juce::Graphics& g) const;
    juce::Rectangle<float> NoteBounds(int row, float step, float length) const;

    unsigned mRows;
    unsigned mSteps;
    bool mExternalEdit;
    StepGrid mGrid;
    PianoRollLook mLook;
    bool mOn = true;
    bool mRunning = false;
    bool mPolyrhythm = false;
    DragMode mMode = DragMode::None;
    juce::Rectangle<int> mRubberBand;
    juce::Point<int> mPressOrigin;
    boost::signals2::signal<void(int)> mEditedNoteOn;
    boost::signals2::signal<void(double)> mEditedLength;
    boost::signals2::signal<void(double)> mEditedParam1;
    boost::signals2::signal<void(double)> mEditedParam2;
    boost::signals2::signal<void(const std::string&)> mEditedStepInfo;
    boost::signals2::signal<void(int)> mCurrentStepChanged;
};

// The note name of a MIDI note: its pitch class and octave (note div 12 - 2), 60 "C3".
std::string StepRollNoteName(int note);

}  // namespace Velmara::JuceVelmaraLib
