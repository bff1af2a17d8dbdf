#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/WidgetTimer.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/Pads/XYGeometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// The glide of an XY parameter pin: every 20 ms of the widget clock it moves the component
// linearly from where the glide started towards its target, arriving after the glide time.
class XYParameterPinTimer {
public:
    XYParameterPinTimer(juce::Component& pin, int glideMs);

    // (Re)starts a glide from `from` to `to` now.
    void Start(XYPoint from, XYPoint to);
    void Stop() { mTimer->Stop(); }
    bool IsRunning() const { return mTimer->IsRunning(); }

    static constexpr int kPeriodMs = 20;

private:
    void Tick();

    juce::Component& mPin;
    int mGlideMs;
    XYPoint mFrom;
    XYPoint mTo;
    std::uint32_t mStartMs = 0;
    std::unique_ptr<DeclarativeUI::IWidgetTimer> mTimer;
};

// A draggable pin (element "xyparameterpin") bound to X and Y: it stands inside its parent where
// (X, Y) says, X from the left and Y from the bottom, and a drag moves it by the mouse's
// displacement and writes both. With "time-ms" a change that comes from the parameters glides the
// pin there over that time (the first placement is immediate). "reset-from-parent": a double click
// on the parent resets both to their defaults, as a double click on the pin does.
class XYParameterPin : public DeclarativeUI::SmartComponent,
                       public DeclarativeUI::IViewControlled,
                       public DeclarativeUI::ISmartComponentListener {
public:
    // Fewer than two parameter ids throw CException.
    XYParameterPin(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                   const std::vector<int>& paramIds);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Places the pin where the parameters say: gliding when asked, a glide time is set and the pin
    // was placed before; at once otherwise (which also ends a glide).
    void UpdatePinPosition(bool animate);

    XYValues GetValues() const { return mValues; }
    bool IsGliding() const { return mTimer != nullptr && mTimer->IsRunning(); }

    void InitAfterAllGUILoaded(DeclarativeUI::SShared& shared) override;
    void LayoutOwnedChildren() override;
    juce::Point<int> GetPopupPosition() const override;
    void parentSizeChanged() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;
    void DescribeParameterWithValue(std::vector<DeclarativeUI::ParameterDescription>& descriptions) override;
    void ComponentDoubleClicked(DeclarativeUI::SmartComponent* component, const juce::MouseEvent& e) override;

    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;

private:
    void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    IParameterController& Axis(std::size_t index) { return *GetParamController(mParamIds[index]); }
    SmartComponent* FindParent();
    void ResetToDefaults();

    std::vector<int> mParamIds;
    std::unique_ptr<XYParameterPinTimer> mTimer;
    SmartComponent* mParent = nullptr;
    XYValues mValues;
    int mGlideMs = 0;
    bool mPositioned = false;
    juce::Point<int> mDragOrigin;
    bool mResetFromParent = false;
};

}  // namespace Velmara::JuceVelmaraLib
