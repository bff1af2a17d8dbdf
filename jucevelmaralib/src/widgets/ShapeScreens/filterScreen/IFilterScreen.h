#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/AxisDrag.h"
#include "jucevelmaralib/src/widgets/ShapeScreens/filterScreen/FilterResponses.h"

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class GlowRenderer;
class OpenGLGraphicalUtility;

// The base of the filter-response screens: the response of a filter over a logarithmic frequency
// axis, two points per pixel, drawn as a line over a fading fill, with a zero line. The "param"
// list is positional: 0 the cutoff shown (Hz through its range), 1 the cutoff a horizontal drag
// edits, 2 the resonance shown, 3 the resonance a vertical drag edits; the screens' own entries
// follow. An entry may be NO_PARAM or missing: it is then skipped. Attributes "draw-shadows",
// "draw-glow", "dB-scale-max", "dB-scale-min", "adaptative-y-axis" (the top follows the peak),
// "freq-min", "freq-max", "default-cutoff-mapping" (20 .. 20000 Hz), "line-thickness",
// "pretty-alpha-amount" (the fill's opacity at the top), "alpha-color" (the fill; the "fg-"
// colour when unset); slot "SetAlphaColor". A response that is not finite is drawn as the zero
// line. Paints in Draw; through OpenGL when its view has a context, the glow then blurred in a
// frame buffer. Message thread only; RenderOpenGL runs under the message thread's lock.
class IFilterScreen : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    enum Entry { kCutoffDisplay = 0, kCutoffEdit, kResonanceDisplay, kResonanceEdit };

    IFilterScreen(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                  const std::vector<int>& paramIds);
    ~IFilterScreen() override;

    // One value per frequency into `out` (filled with 0), in dB unless the screen shows phase.
    virtual void ComputeResponse(Frequencies frequencies, Response out) = 0;
    // A parameter of the list other than entries 0 to 3 changed; `changed` set when it matters.
    virtual void OnFilterParameterChanged(int paramId, bool& changed) = 0;
    // The ids the drags write; -1 for none.
    virtual int GetHorizontalDragParamId() { return Entry(kCutoffEdit); }
    virtual int GetVerticalDragParamId() { return Entry(kResonanceEdit); }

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
    void OnOpenGLContextClosing() override;

    // The dB axis becomes min .. max when max is above min.
    void SetDbRange(float min, float max);

    // The id at the entry; -1 when the list is shorter or the entry is NO_PARAM.
    int Entry(std::size_t index) const;
    float GetCutoff() const { return mCutoff; }
    float GetResonance() const { return mResonance; }
    const MappingTools::MappedRange& GetCutoffRange() const { return mCutoffRange; }
    const MappingTools::MappedRange& GetDbAxis() const { return mDbAxis; }
    const std::vector<float>& GetFrequencyGrid() const { return mGrid; }
    bool ShowsPhase() const { return mShowPhase; }
    // The curve after a rebuild: x in half pixels, y up from the bottom edge.
    const std::vector<juce::Point<float>>& GetCurve();

protected:
    // The resonance through the range Q values are read from it.
    float ResonanceAsQ(const MappingTools::MappedRange& qRange) const;
    void SetShowPhase(bool show) { mShowPhase = show; }
    void SetAdaptiveAxis(bool adaptive) { mAdaptive = adaptive; }
    // The adaptive top is computed again at the next rebuild, when the axis is adaptive.
    void RequestReRange();
    // Marks the curve for a rebuild and asks for a frame.
    void RefreshCurve();
    float NormalisedValue(int paramId);
    int DiscreteIndex(int paramId);
    // The range of the parameter's controller; null for an unbound id.
    const MappingTools::MappedRange* RangeOf(int paramId);

private:
    void ReadAxes(const XmlNode& element, const XmlNode* style, DeclarativeUI::SShared& shared);
    void ReadCutoffRange(bool useDefault);
    void ReadResonanceRange();
    void RebuildIfDirty();
    void RebuildCurve();
    juce::Colour Foreground() const;
    juce::Colour FillColour() const;
    juce::uint8 TopAlpha() const;
    float ZeroLineHeight() const;
    juce::Path CurvePath(std::size_t stride) const;
    void DrawFill(juce::Graphics& g) const;
    void DrawCurve(juce::Graphics& g) const;
    void RenderGlow(OpenGLGraphicalUtility& gl, float width, float height);

    std::vector<int> mIds;
    bool mCurveDirty = false;
    std::vector<float> mGrid;
    float mCutoff = 1.0f;
    MappingTools::MappedRange mCutoffRange;
    float mResonance = 1.0f;
    MappingTools::MappedRange mResonanceRange;
    std::vector<juce::Point<float>> mCurve;
    juce::Colour mAlphaColour{0x00FFFFFFu};
    MappingTools::MappedRange mDbAxis;
    MappingTools::MappedRange mPhaseAxis;
    bool mAdaptive = false;
    float mAdaptiveBase = 60.0f;
    bool mReRangePending = true;
    bool mShowPhase = false;
    float mFrequencyMin = 20.0f;
    float mFrequencyMax = 20000.0f;
    AxisDrag mDrag;
    bool mDrawShadows = false;
    bool mDrawGlow = false;
    float mLineThickness = 4.0f;
    float mPrettyAlphaAmount = 0.4f;
    std::unique_ptr<GlowRenderer> mGlow;
};

// Reads the element's positional parameters and builds the screen from them and `extra`.
template <typename Screen, typename... Extra>
std::unique_ptr<Screen> CreateFilterScreen(const DeclarativeUI::ComponentCreation& creation, Extra&&... extra)
{
    DeclarativeUI::ParametersAttributes attributes;
    DeclarativeUI::ReadParametersAttributes(creation.node, attributes, creation.title, creation.shared);
    auto screen = std::make_unique<Screen>(creation.title, attributes.builder, attributes.paramIds,
                                           std::forward<Extra>(extra)...);
    screen->InitFromAttributes(creation.title, creation.node, creation.shared, attributes, false);
    return screen;
}

// The index of the name in a mode table; -1 when it is not there.
int FindMode(std::span<const char* const> names, std::string_view name);

}  // namespace Velmara::JuceVelmaraLib
