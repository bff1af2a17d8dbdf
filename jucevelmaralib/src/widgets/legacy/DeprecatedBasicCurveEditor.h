#pragma once

#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/BasicCurveEditor.h"

#include <deque>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The older curve editor kept for older layouts: the polyline of BasicCurveEditor through points
// placed by their top-left corners, added at normalised positions (a press adds one under the
// pointer without grabbing it). Point size at the first height: the "bg-image" width, 40 without.
class DeprecatedBasicCurveEditor : public DeclarativeUI::SmartComponent {
public:
    // A point of the older editor: it reports presses and moves its owner by the pointer's travel;
    // held, it shows the owner's "bg-image-hover" when there is one.
    class DeprecatedBasicPoint : public DeclarativeUI::SmartComponent {
    public:
        DeprecatedBasicPoint(const std::string& name, DeprecatedBasicCurveEditor& owner, int index);
        void SetIndex(int index) { mIndex = index; }
        int GetIndex() const { return mIndex; }
        bool IsPressed() const { return mPressed; }

        void mouseEnter(const juce::MouseEvent&) override { repaint(); }
        void mouseExit(const juce::MouseEvent&) override { repaint(); }
        void mouseDown(const juce::MouseEvent& e) override;
        void mouseDrag(const juce::MouseEvent& e) override;
        void mouseUp(const juce::MouseEvent& e) override;
        void Draw(juce::Graphics& g) override;

    private:
        DeprecatedBasicCurveEditor& mOwner;
        int mIndex;
        juce::Point<int> mPressCorner;
        bool mPressed = false;
    };

    DeprecatedBasicCurveEditor(const std::string& name, BasicCurveEditor::Flags flags);
    ~DeprecatedBasicCurveEditor() override;

    // Moves the point to the top-left corner (x, y) within its allowed range.
    virtual void MovePoint(int position, int x, int y);
    // A right press removes the point.
    virtual void OnPointPressed(int position, const juce::MouseEvent& e);
    // Adds a point with its corner at (nx, ny) of (width - size, height - size).
    virtual void AddPoint(float nx, float ny);
    // Nothing for the first, the last or a position that is not there.
    virtual void RemovePoint(int position);
    virtual void UpdatePaths();
    // The bottom-left and top-right points.
    virtual void Reset();
    void ConstrainAllPoints();
    void DeleteAllPoints();

    int GetPointCount() const { return static_cast<int>(mPoints.size()); }
    const DeprecatedBasicPoint& GetPoint(int position) const
    {
        return *mPoints.at(static_cast<std::size_t>(position));
    }
    DeprecatedBasicPoint& GetPoint(int position) { return *mPoints.at(static_cast<std::size_t>(position)); }
    int GetMaxPoints() const { return mMaxPoints; }
    void SetMaxPoints(int maxPoints) { mMaxPoints = maxPoints; }
    int GetPointSize() const { return mPointSize; }
    int GetInitialHeight() const { return mInitialHeight; }
    // The point side at the present height.
    int ScaledPointSize() const;
    const juce::Path& GetCurvePath() const { return mCurvePath; }

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;

protected:
    bool IsValidPosition(int position) const { return position >= 0 && position < GetPointCount(); }
    // Each point's corner plus half its size.
    std::vector<CurvePixel> Centres() const;

private:
    void ConstrainPoint(int position, int x, int y);
    void Renumber();
    float HeightScale() const;

    BasicCurveEditor::Flags mFlags;
    int mMaxPoints = BasicCurveEditor::kDefaultMaxPoints;
    std::deque<std::unique_ptr<DeprecatedBasicPoint>> mPoints;
    int mInitialHeight = 0;
    juce::Rectangle<int> mLastBounds;
    int mPointSize = 40;
    juce::Path mCurvePath;
    juce::Path mAreaPath;
};

}  // namespace Velmara::JuceVelmaraLib
