#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IDrawableComponent.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveDrawing.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveSmallView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// What the "curve-editor" element reads: "color" (ffffffff, its text kept), "glow-size" and
// "alpha-value" (1.0 each; text that is no number gives 0).
struct CurveEditorAttributes {
    std::string colourText;
    juce::Colour colour{0xFFFFFFFF};
    float glowSize = 1.0f;
    float alphaValue = 1.0f;
};

// A curve small view the user draws on (element "curve-editor"). The tool comes from the slot
// "SetActive" (int): 0 freehand, 1 line, 2 exponential, 3 sine, 4 noise, 5 square, 6 erase, 7 the
// curvature of the last exponential stroke (a press turns it back into 2); any other draws
// nothing. Freehand writes and sends the curve at every drag, erase writes it; the segment tools
// compute into a work buffer and write it at release, keeping the press point's value. Every
// recorded change is an undo state; "Undo" and "Redo" step through them (sent with source 1).
// Drawn with glows, the fill at "alpha-value" x 0.3; disabled, only faintly. While drawing is not
// allowed (a range selector over the editor drags a handle) drags and releases are ignored.
class CurveEditor : public CurveSmallView, public DeclarativeUI::IDrawableComponent {
public:
    CurveEditor(const std::string& name, const std::vector<int>& ids, const std::vector<std::string>& titles,
                const CurveEditorAttributes& attributes,
                DeclarativeUI::IParameterControllerGenerator* generator);
    ~CurveEditor() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    static CurveEditorAttributes ReadAttributes(DeclarativeUI::SShared& shared, const XmlNode& node);

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void Draw(juce::Graphics& g) override;

    void ApplyTool(float x, float y);
    void Undo();
    void Redo();

    int GetMode() const { return mMode; }
    float GetCurvature() const { return mCurvature; }
    const std::vector<float>& GetWork() const { return mWork; }
    const CurveDrawing::History& GetHistory() const { return mHistory; }
    const juce::Path& GetFillPath() const { return mFillPath; }
    const juce::Path& GetSegmentPath() const { return mSegmentPath; }

private:
    struct Segment {
        float x0 = 0.0f, x1 = 0.0f, y0 = 0.0f, y1 = 0.0f;
    };

    void RegisterEditorSlots();
    juce::Point<float> Normalised(const juce::MouseEvent& e) const;
    float IndexScale() const { return static_cast<float>(GetPointCount() - 1) * 0.5f; }
    int Lo() const { return CurveDrawing::IndexOf(mSegment.x0, IndexScale()); }
    int Hi() const { return CurveDrawing::IndexOf(mSegment.x1, IndexScale()); }
    std::vector<float> CurveValues();
    void WriteCurve(const std::vector<float>& values);
    void SendCurve(bool source);
    void ApplyFreehand(float x, float y);
    void ApplyErase(float x, float y);
    void ApplySegmentTool(float y);
    void CommitSegment();
    void PushUndoState();
    void ApplyState(const std::vector<float>* state);
    void BuildPaths();
    // Pixel of index m from `source`, its value taken at the quantized index.
    juce::Point<float> PointOf(const std::vector<float>& source, int m) const;
    void DrawEnabled(juce::Graphics& g, float stroke, float glow);
    void DrawDisabled(juce::Graphics& g, float stroke);
    void EndEdit(bool begin);

    juce::Path mSegmentPath;
    juce::Path mFillPath;
    int mMode = 0;
    float mCurvature = 1.0f;
    juce::Colour mSegmentColour{0xFFFF00FF};
    bool mSegmentActive = false;
    bool mFreehandPending = false;
    bool mHistoryApplying = false;
    juce::Point<float> mPrevious;
    juce::Point<float> mPress;
    std::vector<float> mWork;
    CurveDrawing::History mHistory;
    Segment mSegment;
    Segment mSaved;  // x0, x1 and the release point as y0, y1
    std::uint32_t mNoiseState = 0;
    bool mLaidOut = false;
    float mGlowSize;
    float mAlphaValue;
};

}  // namespace Velmara::JuceVelmaraLib
