#pragma once

#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicMultiPointEnvelopEditor.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/LoopBounds.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/LooperPin.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The multi-segment editor with a loop (element "loopablemultisegment"): its start and end points
// are two discrete parameters, found by name among the bound ones ("Loop Start", and "Sustain
// Point" for the end); "Display Sust Point" shows the loop. Shown, two pins above the boundaries
// move them and the region between is drawn; hidden, the end is the sustain point, marked on its
// point and moved there by a double click. Points inserted or removed by the user keep the
// boundaries on their points. The pins work only in the editing status (3). Attributes: the
// multi-segment editor's and those of LooperPinAttributes.
class LoopableMultipointEnvelopEditor : public BasicMultiPointEnvelopEditor, public LooperPin::Owner {
public:
    LoopableMultipointEnvelopEditor(const std::string& name,
                                    DeclarativeUI::IParameterControllerGenerator* generator,
                                    const std::vector<int>& paramIds, IPresetManager* presetManager);
    ~LoopableMultipointEnvelopEditor() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    void InitFromNode(const XmlNode& node, DeclarativeUI::SShared& shared);

    int InsertPoint(int x, int y, float curveBefore, float curveAfter, bool notify) override;
    void RemovePoint(int index, bool notify) override;
    void SetStatus(int status) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void UpdatePoint(int index) override;
    void OnPointDoubleClicked(DraggablePoint& point, int index, const juce::MouseEvent& e) override;

    void OnPinGrabbed(int pin) override;
    int OnPinReleased(int pin) override;
    void OnPinMoved(int pin, int x, int y) override;

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void DrawOverlay(juce::Graphics& g) override;

    const LoopBounds& GetLoop() const { return mLoop; }
    bool IsLoopShown() const { return mLoopShown; }
    LooperPin& GetPin(int pin) { return pin == 0 ? mStartPin : mEndPin; }

private:
    int LastEnd() const { return LastLoopEnd(GetPointCount(), mPins.rules); }
    int Span() const { return mPins.rules.supportEmptyLoop ? 0 : 1; }
    int ReadIndex(int paramId);
    // Writes a loop index as its normalised value, within 0..1.
    void WriteIndex(int paramId, int index);
    void LoopEndChanged();
    void LoopStartChanged();
    void SetLoopEnd(int index, bool notify);
    void SetLoopEnabled(bool on);
    void MarkSustainPoint();
    void ShowPins(bool shown);
    void PlacePin(int pin);
    // Writes the boundaries that changed and moves their pins.
    void ApplyLoop(const LoopBounds& loop);

    LooperPinAttributes mPins;
    LooperPin mStartPin;
    LooperPin mEndPin;
    int mHeldPin = -1;
    int mLoopStartParam = -1;
    int mSustainParam = -1;
    int mDisplayParam = -1;
    LoopBounds mLoop;
    bool mLoopShown = false;
};

}  // namespace Velmara::JuceVelmaraLib
