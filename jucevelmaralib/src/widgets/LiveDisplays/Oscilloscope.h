#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/LiveDisplays/ScopeModel.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A scope locked on the notes that sound (element "oscilloscope"; attribute "zoom"): its two
// parameters are the stream and a data parameter of float frequencies, whose common period the
// widget shows across its width from a level crossing. Until the stream binds, a 100 ms timer
// retries; bound, a 20 ms timer reads the samples due since the last tick. Message thread only.
class Oscilloscope : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    Oscilloscope(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                 const std::vector<int>& paramIds);
    ~Oscilloscope() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void ReadExtraAttributes(const XmlNode& element, const XmlNode* style,
                             DeclarativeUI::SShared& shared) override;
    void UpdateAfterChildrenLoading() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void LayoutOwnedChildren() override;
    void NotifyVisibilityChanged(bool showing) override;
    void Draw(juce::Graphics& g) override;

    const ScopeModel& GetModel() const { return mModel; }
    const std::vector<float>& GetDisplay() const { return mDisplay; }
    bool IsBound() const { return mStreamKey != 0; }
    float GetZoom() const { return mZoom; }

protected:
    // Draws the display as a line in software (unless the view draws through OpenGL).
    void PaintLine(juce::Graphics& g) const;
    bool RendersThroughOpenGL() const;

private:
    void Bind();
    void ReadFrequencies();
    void Tick();
    void RetryBinding();

    std::vector<int> mIds;
    std::vector<float> mDisplay;
    float mZoom = 1.0f;
    bool mForceRedraw = false;
    std::vector<float> mFrequencies;
    bool mFrequenciesChanged = false;
    std::uint64_t mStreamKey = 0;  // in the stream registry; 0 while unbound
    std::uint32_t mLastTick = 0;
    ScopeModel mModel;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mInitTimer;
};

// The same scope drawn through OpenGL as a glowing line (element "opengl_oscilloscope").
class OpenGLOscilloscope : public Oscilloscope {
public:
    OpenGLOscilloscope(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                       const std::vector<int>& paramIds);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    void Draw(juce::Graphics& g) override;
    void RenderOpenGL() override;
};

}  // namespace Velmara::JuceVelmaraLib
