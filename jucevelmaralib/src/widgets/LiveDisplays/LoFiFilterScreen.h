#pragma once

#include "jucevelmaralib/src/graphics/StateColour.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/LoFiGeometry.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/Spectrum.h"

#include <array>

namespace Velmara::JuceVelmaraLib {

// The display of a lo-fi effect (element "filterscreen_lofi"): a spectrum of the effect's two
// streams (parameters "audio-input", "audio-output") under its pre- and post-filter curves and a
// marker at the reduced Nyquist frequency ("freq" x 0.5). Parameters "pre-filter-on",
// "pre-filter-freq", "post-filter-on", "post-filter-freq" shape the curves; horizontal drags move
// "freq-cont", vertical ones "jitter", locked to an axis. Attributes of the spectrum plus
// "nyquist-color", "nyquist-thickness", "filter-curve-color", "filter-curve-thickness". Slots
// "SetDisplayMode" ("idle" after 300 ms, "pre-filter", "post-filter"), "SetNyquistColor",
// "SetFilterCurveColor". Message thread only; RenderOpenGL runs under the message thread's lock.
class LoFiFilterScreen : public Spectrum {
public:
    // Indexes of the filter parameters, in their binding order.
    enum Filter { kFreq, kFreqCont, kJitter, kPreOn, kPreFreq, kPostOn, kPostFreq, kFilterCount };
    enum class Mode { Idle, PreFilter, PostFilter };

    LoFiFilterScreen(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                     const std::vector<int>& streamIds, const std::array<int, kFilterCount>& filterIds);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void LayoutOwnedChildren() override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;

    Mode GetMode() const { return mMode; }
    float GetNyquist() const { return mNyquist; }
    bool IsPreFilterOn() const { return mPreOn; }
    bool IsPostFilterOn() const { return mPostOn; }
    float GetPreFilterPosition() const { return mPrePosition; }
    bool ShowsNyquistMarker() const { return mShowNyquist; }

protected:
    void Tick() override;

private:
    struct Layer {
        std::vector<juce::Point<float>> line;  // y up from the bottom edge
        std::uint32_t colour = 0;
        bool filled = false;
    };
    void RegisterSlots();
    float Normalised(Filter filter);
    bool UpdateFilter(std::uint32_t paramId);
    void Rebuild();
    std::vector<juce::Point<float>> Curve(float position) const;
    std::vector<Layer> Layers() const;
    juce::Rectangle<float> NyquistMarker() const;

    std::array<int, kFilterCount> mFilterIds;
    Mode mMode = Mode::Idle;
    float mNyquist = 22050.0f;
    bool mPreOn = false;
    float mPrePosition = 0.0f;
    bool mPostOn = false;
    float mPostPosition = 0.0f;
    bool mShowNyquist = false;
    bool mDirty = true;
    StateColour mNyquistColour;
    float mNyquistThickness = 1.5f;
    StateColour mFilterColour;
    float mFilterThickness = 2.0f;
    std::vector<juce::Point<float>> mPreCurve;
    std::vector<juce::Point<float>> mPostCurve;
    std::uint32_t mIdleRequestedAt = 0;
    bool mIdlePending = false;
    LoFiDrag mDrag;
};

}  // namespace Velmara::JuceVelmaraLib
