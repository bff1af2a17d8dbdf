#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlledWithParamList.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/DiscreteSampleViewer.h"
#include "jucevelmaralib/src/widgets/SampleWidgets/SamplerMarks.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The bar viewer of a sampler's editing view (element "creative-sampler-visualizer"). Its titled
// parameters "playhead", "trim-start", "trim-stop", "loop-start", "loop-stop" (fractions of the
// sample), "loop-mode" (an item index, 0 for no loop), "loop-fade" (a fraction of the loop's
// length) and "reverse" (an index above 0) draw, behind the bars, the loop region ("loop-color",
// orange) with its crossfade ramps ("loop-fade-color", red), the bars outside the trim range in
// "curve-color-out-of-trim" (grey) and, over them, the playhead ("playhead-color", black). A
// parameter the element does not declare keeps its default; another title fails the creation.
class CreativeSamplerVisualizer : public DiscreteSampleViewer,
                                  public DeclarativeUI::IViewControlledWithParamList {
public:
    enum class Role : std::size_t {
        playhead,
        trimStart,
        trimStop,
        loopStart,
        loopStop,
        loopMode,
        loopFade,
        reverse
    };

    // The role titles, in role order.
    static std::vector<std::string> RoleNames();

    CreativeSamplerVisualizer(const std::string& name, MultiSampleMemory* memory, int slot,
                              DeclarativeUI::IParameterControllerGenerator* generator,
                              const DeclarativeUI::ParamList& params);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    const SamplerMarks& GetMarks() const { return mMarks; }

protected:
    // The trim bands: the curve colour inside the trim range, the out-of-trim colour outside.
    std::vector<CoverBand> CoverBands() const override;
    void PaintBackground(juce::Graphics& g) override;
    void DrawBackground() override;
    void PaintForeground(juce::Graphics& g) override;
    void DrawForeground() override;

private:
    // Takes the role's value from its controller; true when the view must be drawn again.
    bool Apply(Role role, const IParameterController& controller);
    std::optional<juce::Rectangle<float>> PlayheadBounds() const;

    SamplerMarks mMarks;
    juce::Colour mPlayheadColour{0xFF000000};
    juce::Colour mOutOfTrimColour{0xFF808080};
    StateColour mLoopColour;
    StateColour mLoopFadeColour;
};

}  // namespace Velmara::JuceVelmaraLib
