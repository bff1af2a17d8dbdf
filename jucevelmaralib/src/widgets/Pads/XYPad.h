#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"

#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A two-dimensional pad (element "xypad") over the parameters X, Y and an optional on/off third:
// its owned child "<name> Pin" sits where (X, Y) says, X from the left and Y from the bottom, and
// follows the mouse with its centre. "jump-to-mouse" (default true) moves the pin to a press
// anywhere, else only a press on the pin drags it; "reset-on-double-click" resets X and Y;
// "force-lock" "0" shows the pin only while the on/off parameter is not 0 (or while pressed). A
// "<name> Pin Hover" component inside the pin shows while the mouse is over the pin. Slots
// "ForceLock" and "OpenOrClosePin" (int).
class XYPad : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    // Fewer than two parameter ids throw CException.
    XYPad(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
          const std::vector<int>& paramIds);

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);

    // Writes the values of a pin centred on the point (pad coordinates) and places the pin.
    void MoveToMouse(juce::Point<int> position);
    // Places the pin where the X and Y parameters say; nothing without a pin.
    void UpdatePinPosition();
    void SetForceLock(bool on);
    // Hides the pin when it follows an on/off parameter that is 0.
    void HidePinIfOff();

    SmartComponent* GetPin() const { return mPin; }
    bool IsPinHovered() const { return mPinHovered; }

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    juce::Point<int> GetPopupPosition() const override;
    bool RegisterSlotOnDemand(const std::string& name) override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

    void mouseMove(const juce::MouseEvent& e) override;
    void mouseEnter(const juce::MouseEvent& e) override;
    void mouseExit(const juce::MouseEvent& e) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;

private:
    void ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared);
    IParameterController& Axis(std::size_t index) { return *GetParamController(mParamIds[index]); }
    IParameterController* OnOff();
    bool HitTestPin(juce::Point<int> position) const;
    void SetPinHovered(bool hovered);
    void RetestHover(const juce::MouseEvent& e);
    bool ResetAxis(std::size_t index);

    std::vector<int> mParamIds;
    bool mJumpToMouse = true;
    bool mResetOnDoubleClick = false;
    SmartComponent* mPin = nullptr;
    SmartComponent* mPinHover = nullptr;
    bool mForceLock = true;
    bool mPressedOnPin = false;
    bool mPinHovered = false;
};

}  // namespace Velmara::JuceVelmaraLib
