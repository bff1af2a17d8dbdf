#pragma once

#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/widgets/EnvelopeEditors/CurveGeometry.h"
#include "jucevelmaralib/src/widgets/classicsliders/DraggablePoint.h"

#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A polyline through draggable points (element "basiccurveeditor"): a left press on an empty spot
// adds a point and drags it, a point drags between its neighbours, a right press removes it (never
// the first or the last). "firstxaxisfixed" and "lastxaxisfixed" (1 pins the end points to the
// edges), "gap-size" (pixels left out of the line around every point at the first height),
// "seqxaxisconstraint" (kept without effect) and the point style. Its "bg-image" is the points'
// picture; its width is the point size at the first height (50 without one). The line glows in the
// fill colour over a gradient down to the bottom.
class BasicCurveEditor : public DeclarativeUI::SmartComponent, public DraggablePoint::Owner {
public:
    struct Flags {
        bool sequentialX = false;
        bool firstFixed = false;
        bool lastFixed = false;
        int gapSize = 0;
    };
    static constexpr int kDefaultMaxPoints = 32;

    BasicCurveEditor(const std::string& name, Flags flags);
    ~BasicCurveEditor() override;

    static std::unique_ptr<DeclarativeUI::SmartComponent> Create(
        const DeclarativeUI::ComponentCreation& creation);
    // The four attributes, read from the element itself: the leading decimal digits (1 is on).
    static Flags ReadFlags(const XmlNode& node);

    // Adds a point centred at (x, y) pixels; answers its position in x order.
    virtual int AddPoint(int x, int y);
    // Removes the point at `position`; nothing for the first, the last or one that is not there.
    virtual void RemovePoint(int position);
    virtual void UpdatePaths();
    // Two points: bottom left and top right.
    virtual void Reset();
    // Moves the point within its allowed range and the height; nothing for a bad position.
    void ConstrainPoint(int position, int x, int y);
    void ConstrainAllPoints();
    void DeleteAllPoints();

    int GetPointCount() const { return static_cast<int>(mPoints.size()); }
    CurvePixel GetPointCentre(int position) const;
    DraggablePoint& GetPoint(int position) const { return *mPoints.at(static_cast<std::size_t>(position)); }
    int GetMaxPoints() const { return mMaxPoints; }
    void SetMaxPoints(int maxPoints) { mMaxPoints = maxPoints; }
    // The point side at the present height.
    int ScaledPointSize() const;
    int GetPointSize() const { return mPointSize; }
    int GetInitialHeight() const { return mInitialHeight; }
    const juce::Path& GetCurvePath() const { return mCurvePath; }
    const juce::Path& GetAreaPath() const { return mAreaPath; }

    void UpdateAfterChildrenLoading() override;
    void LayoutOwnedChildren() override;
    void Draw(juce::Graphics& g) override;
    void mouseDown(const juce::MouseEvent& e) override;
    void mouseDrag(const juce::MouseEvent& e) override;
    void mouseUp(const juce::MouseEvent& e) override;
    void OnPointDragged(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;
    void OnPointPressed(DraggablePoint& point, int index, int x, int y, const juce::MouseEvent& e) override;

protected:
    bool IsValidPosition(int position) const { return position >= 0 && position < GetPointCount(); }
    std::vector<CurvePixel> Centres() const;

private:
    void Renumber();
    float HeightScale() const;

    Flags mFlags;
    int mMaxPoints = kDefaultMaxPoints;
    std::deque<std::unique_ptr<DraggablePoint>> mPoints;
    int mInitialHeight = 0;
    juce::Rectangle<int> mLastBounds;
    int mPointSize = 50;
    int mAdding = -1;
    juce::Path mCurvePath;
    juce::Path mAreaPath;
};

}  // namespace Velmara::JuceVelmaraLib
