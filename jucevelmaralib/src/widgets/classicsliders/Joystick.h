#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "basictools/math/mapping/MappedRange.h"
#include "declarativecore/SShared.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class IMidiAssignmentManager;
}

// The settings of a joystick, read from its element by Joystick::ReadJoystickAttributes.
struct JoystickAttribute {
    std::string image;
    int imageNb = 0;
    std::optional<MappingTools::MappedRange> mappedRange;
    int precision = -1;
    bool rotate = false;
};

// A pad (element "joystick") that edits two parameters, X and Y (the first two listed), by dragging
// anywhere on it (250 pixels for the whole range, 4000 with Ctrl or the right button). It shows
// the frame of a square grid of images that the (X, Y) position selects, read straight (frame 1 at
// X 0, Y 1) or, with "rotate", through a 45 degree rotation.
class Joystick : public DeclarativeUI::SmartComponent, public DeclarativeUI::IViewControlled {
public:
    // Fewer than two parameter ids throw CException.
    Joystick(const std::string& title, const JoystickAttribute& attributes,
             DeclarativeUI::IParameterControllerGenerator* generator, const std::vector<int>& paramIds);
    ~Joystick() override;

    static std::unique_ptr<Joystick> Create(const XmlNode* node, const std::string& title,
                                            DeclarativeUI::IMidiAssignmentManager* midiManager,
                                            DeclarativeUI::SShared* shared);
    static JoystickAttribute ReadJoystickAttributes(const XmlNode* node, DeclarativeUI::SShared& shared);

    // The frame (1-based) of a position; 1 without a grid.
    int GetFrameIndex(float x, float y) const;
    // Maps a position of the pad's normalised space to parameter space.
    virtual void ToParamSpace(float& x, float& y) const;

    int GetFrameIndex() const { return mFrameIndex; }
    int GetImageNb() const { return mImageNb; }
    void SetImageNb(int count);
    bool GetRotate() const { return mRotate; }
    void SetRotate(bool rotate);
    const AttributeTable& GetAttributesTable() const override;

    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void mouseDoubleClick(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;
    void FitSizeToImage(const std::string& attribute) override;

    void UpdateViewFromModel(std::uint32_t paramId) override;
    // Axis 0 is X, any other axis Y: its value mapped by its range, at its precision.
    void GetParamValueAsString(std::string& text, int axis) override;
    void DescribeParameterWithValue(std::vector<DeclarativeUI::ParameterDescription>& descriptions) override;

private:
    bool IsInactive() const { return !ReactsToMouse(); }
    bool IsLearning() { return GetMidiAssignable(-1).IsLearning(); }
    IParameterController& X() { return *GetParamController(mParamIds[0]); }
    IParameterController& Y() { return *GetParamController(mParamIds[1]); }
    void UpdateFrame();

    int mImageNb = 0;
    float mGuiOldValueNormalizedX = 0.5f;
    float mGuiOldValueNormalizedY = 0.5f;
    int mFrameIndex = 1;
    std::vector<int> mParamIds;
    MappingTools::MappedRange mMappedRangeX;
    MappingTools::MappedRange mMappedRangeY;
    bool mRotate = false;
};

}  // namespace Velmara::JuceVelmaraLib
