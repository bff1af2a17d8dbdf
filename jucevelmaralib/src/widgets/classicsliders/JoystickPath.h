#pragma once

#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"

#include "declarativecore/SShared.h"

#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
class IMidiAssignmentManager;
}

// A path of up to b points in two dimensions (element "joystick-path"), each a DraggablePoint with
// its own X, Y and two rate parameters. A click adds the next point, the right button removes the
// last one; one point at a time is edited and mirrored into the "Edited ..." parameters, and a dot
// moves along the segments as the two feedback parameters say.
class JoystickPath : public DraggablePoint::Owner,
                     public DeclarativeUI::SmartComponent,
                     public DeclarativeUI::IViewControlled {
public:
    // The id table: X, Y, rate synced and rate unsynced of each point, then these slots.
    enum Slot : int {
        kLastActivePoint = 0,
        kFeedbackNextPoint,
        kFeedbackPosition,
        kEditedPoint,
        kEditedX,
        kEditedY,
        kEditedRateSynced,
        kEditedRateUnsynced,
        kSlotCount
    };

    // The most points "nb-points" may give: each is a component with four parameters.
    static constexpr int kMaxPointCount = 64;

    JoystickPath(int pointCount, const std::string& title,
                 DeclarativeUI::IParameterControllerGenerator* generator, const std::vector<int>& paramIds);
    ~JoystickPath() override;

    // "nb-points" below 1 throws CException; above the maximum it is limited and logged.
    static std::unique_ptr<JoystickPath> Create(const XmlNode* node, const std::string& title,
                                                DeclarativeUI::IMidiAssignmentManager* midiManager,
                                                DeclarativeUI::SShared* shared);
    // The 4b + 8 ids from the listed parameters' titles; throws std::logic_error when an X, a Y
    // or a feedback parameter is missing.
    static std::vector<int> BuildParamIds(int pointCount,
                                          const DeclarativeUI::ParametersAttributes& parameters);

    void ClampPosition(float& x, float& y) const;
    int GetPointSize() const;
    int GetLastActivePoint() const { return mLastActivePoint; }
    int GetEditedPoint() const { return mEditedPoint; }
    DraggablePoint& GetPoint(int index) { return *mPoints[static_cast<std::size_t>(index)]; }
    // The feedback dot's centre; none while it is not shown.
    std::optional<juce::Point<float>> GetFeedbackDotCentre() const;
    void RemoveLastPoint();
    // Back to the fewest points, every rate at its default.
    void ResetPath();
    // A random number of points (at least two) at random places with random rates.
    void GenerateRandomPath();

    // DraggablePoint::Owner.
    void OnPointDragged(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointPressed(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointDoubleClicked(DraggablePoint& point, int index, const juce::MouseEvent& e) override;

    void mouseDown(const juce::MouseEvent& e) override;
    void Draw(juce::Graphics& g) override;
    void LayoutOwnedChildren() override;
    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    void ReadPathAttributes(const XmlNode* node, DeclarativeUI::SShared& shared);
    int IdOf(Slot slot) const { return mParamIds[static_cast<std::size_t>(4 * mNbPoints + slot)]; }
    int XId(int point) const { return mParamIds[static_cast<std::size_t>(point)]; }
    int YId(int point) const { return mParamIds[static_cast<std::size_t>(mNbPoints + point)]; }
    int RateId(int point, bool synced) const
    {
        return mParamIds[static_cast<std::size_t>((synced ? 2 : 3) * mNbPoints + point)];
    }
    // An unbound id (-1) reads as 0 and takes no write.
    float Value(int id)
    {
        const IParameterController* controller = FindBoundController(id);
        return controller ? controller->GetNormalizedValue() : 0.0f;
    }
    int ItemIndex(int id)
    {
        const IParameterController* controller = FindBoundController(id);
        return controller ? controller->GetDiscreteIndex() : 0;
    }
    void Write(int id, float value, bool notify)
    {
        if (IParameterController* controller = FindBoundController(id))
            controller->SetNormalizedValue(value, notify);
    }
    float IndexValue(int index) const
    {
        return mNbPoints > 1 ? static_cast<float>(index) / static_cast<float>(mNbPoints - 1) : 0.0f;
    }
    juce::Point<float> ToValues(int px, int py) const;
    void PlacePoint(int index);
    void SelectEditedPoint(int index);
    juce::Point<int> PointCentre(int index) const;

    int mNbPoints;
    bool mInvertY = true;
    bool mDrawAxes = true;
    int mMinPoints = 1;
    int mLastActivePoint = 0;
    int mEditedPoint = 0;
    int mFeedbackNextPoint = 0;
    float mFeedbackPosition = 0.0f;
    juce::Colour mSegmentColour{0xFF358ABEu};
    std::vector<std::unique_ptr<DraggablePoint>> mPoints;
    std::vector<int> mParamIds;
    float mDotSize = 25.0f;
    float mPointScale = 1.0f;
    // The path's own generator, seeded with the time at construction.
    std::minstd_rand mRandom;
};

}  // namespace Velmara::JuceVelmaraLib
