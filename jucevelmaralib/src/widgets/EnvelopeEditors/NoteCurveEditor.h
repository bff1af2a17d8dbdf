#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/IMultiPointEnvelopeEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/NoteCurveBlock.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/NoteGlows.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class IWidgetTimer;
}

// A curve over the 128 MIDI notes (element "notecurveeditor"), kept as a 384-byte block in a
// data parameter. The "param" list: the 128 per-note parameters, the curve's data parameter and,
// with "send-to-processor" (an expression, on above 0, default on), the output data parameter
// that every edit fills with the curve's value at each note (512 bytes). A stored block of
// another size, or with a point count outside 2..min(32, "max-points"), is logged once as
// corrupted and written back repaired. A per-note parameter that fires (any value but 0) lights a
// glow at its note that fades over 20 ticks of 60 ms; dashed lines and labels mark the octaves.
class NoteCurveEditor : public IMultiPointEnvelopeEditor, public DeclarativeUI::IViewControlled {
public:
    NoteCurveEditor(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                    const std::vector<int>& paramIds);
    ~NoteCurveEditor() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // Throws CException "Note curve editor - Wrong number of parameters" for a short list.
    void InitFromNode(const XmlNode& node, DeclarativeUI::SShared& shared);

    int GetNumberOfPoints() override { return static_cast<int>(mCurve.count); }
    float GetPointX(int index) override { return mCurve.x.at(static_cast<std::size_t>(index)); }
    float GetPointY(int index) override { return mCurve.y.at(static_cast<std::size_t>(index)); }
    float GetSegmentCurve(int index) override;
    float PixelToX(int x, int previousIndex) override;
    float PixelToY(int y) override;
    int PointXToPixel(int index) override;
    int PointYToPixel(int index) override;
    void WritePoint(int /*index*/) override { WriteData(); }
    void WritePointCount() override {}
    void WriteSegmentCurve(int /*index*/) override { WriteData(); }
    void WriteAllFrom(int /*index*/) override { WriteData(); }

    void UpdateViewFromModel(std::uint32_t paramId) override;

    // The curve and, when sent, the note values, written to their parameters.
    void WriteData();
    const NoteGlows& GetGlows() const { return mGlows; }
    bool IsGlowing() const { return mGlowTimer->IsRunning(); }

private:
    int CurveParam() const { return mParamIds.at(kNoteCount); }
    // Reads the curve parameter's block, repairing it when it is corrupted.
    void LoadCurve();
    void OnNoteFired(int note);
    void TickGlows();
    void DrawUnderCurve(juce::Graphics& g) override;
    void DrawOctaves(juce::Graphics& g) const;
    void DrawGlows(juce::Graphics& g) const;

    std::vector<int> mParamIds;
    bool mSendToProcessor = true;
    bool mWriting = false;  // own writes, which come back as parameter changes
    NoteCurve mCurve;
    NoteGlows mGlows;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mGlowTimer;
};

}  // namespace Velmara::JuceVelmaraLib
