/*
 * Keeps an editable path of numbered points in step with a table of parameter ids. Create sizes
 * that table from the point count, builds the points and then reads the styling. The mouse
 * handlers turn pixels into values in 0..1 and write them to parameters; UpdateViewFromModel looks
 * a changed id up in the table and moves, shows or selects points accordingly. mLastActivePoint is
 * shared by both directions, and the handlers that add or remove a point change it before they
 * write, because the check on the edited index compares with it. The edited point and its mirror
 * slots copy to each other, and copies towards a mirror are written with notify false so that the
 * exchange ends.
 */
#include "jucevelmaralib/src/widgets/classicsliders/JoystickPath.h"

#include "jucevelmaralib/src/graphics/AColour.h"

#include "declarativecore/XMLUtils.h"

#include "basictools/core/CException.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <stdexcept>
#include <string>

namespace Velmara::JuceVelmaraLib {

namespace {

// Side of a point's square component in pixels at scale 1; GetPointSize applies the scale.
constexpr int kPointComponentSize = 80;
// Measured in parameter values (0..1) and on each axis separately, so the snap zone is a box
// around the first point, whatever the pixel size of the pad.
constexpr float kSnapDistance = 0.05f;

// Name fragments in the order they are tested; the first four bind a run of b ids.
struct IdRule {
    // Matched as a case-sensitive substring, so a parameter name may carry other text before or
    // after it.
    const char* fragment;
    int start;  // in units of b for runs, else 4b + start
    bool run;
};
// A name is bound by the first fragment it contains and by no later one, so an entry whose text
// contains another entry's text must stand before it.
constexpr std::array<IdRule, 12> kIdRules{{
    {"First Point X", 0, true},
    {"First Point Y", 1, true},
    {"First Point Rate Synced", 2, true},
    {"First Point Rate UnSynced", 3, true},
    {"Last Active Point Index", JoystickPath::kLastActivePoint, false},
    {"Edited Point", JoystickPath::kEditedPoint, false},
    {"Edited X", JoystickPath::kEditedX, false},
    {"Edited Y", JoystickPath::kEditedY, false},
    {"Edited Rate Synced", JoystickPath::kEditedRateSynced, false},
    {"Edited Rate UnSynced", JoystickPath::kEditedRateUnsynced, false},
    {"Feedback Next Point", JoystickPath::kFeedbackNextPoint, false},
    {"Feedback Position In Segment", JoystickPath::kFeedbackPosition, false},
}};

// The attribute's number as atoi reads it; none when absent.
std::optional<int> StyledInt(const XmlNode* node, const XmlNode* style, const char* name)
{
    // A present attribute without a leading number gives 0, not nullopt, so a caller's value_or
    // default applies to an absent attribute only.
    const XmlAttribute* attribute = FindStyledAttribute(style, node, name);
    if (attribute == nullptr)
        return std::nullopt;
    return std::atoi(std::string(ValueOf(*attribute)).c_str());
}

// "nb-points": a path needs a first point; above the maximum it is limited (each point is a
// component with four parameters).
int ReadPointCount(const XmlNode* node, const XmlNode* style, const std::string& title)
{
    // An absent attribute becomes 0 here and so fails the same test as an explicit 0.
    const int count = StyledInt(node, style, "nb-points").value_or(0);
    if (count < 1)
        throw CException(title + ": nb-points must be at least 1, not " + std::to_string(count),
                         "Velmara::JuceVelmaraLib::JoystickPath::Create", __LINE__);
    return static_cast<int>(XMLUtils::ClampAttributeNumber(count, 1, JoystickPath::kMaxPointCount,
                                                           "nb-points",
                                                           "each point is a component with four parameters"));
}

}  // namespace

// Every entry starts as -1, meaning unbound. A run name gives the id of point 0 and the other
// points take the ids that follow: with b = 4, "First Point Y" at id 20 fills entries 4 to 7 with
// 20 to 23. The parameters of a run must therefore have consecutive ids. If two names match the
// same rule, the later one overwrites the earlier.
std::vector<int> JoystickPath::BuildParamIds(int b, const DeclarativeUI::ParametersAttributes& parameters)
{
    std::vector<int> ids(static_cast<std::size_t>(4 * b + kSlotCount), -1);
    // Names and ids are paired by position; a surplus in either list is ignored.
    const std::size_t count = std::min(parameters.paramNames.size(), parameters.paramIds.size());
    for (std::size_t i = 0; i < count; ++i) {
        const std::string& name = parameters.paramNames[i];
        const int id = parameters.paramIds[i];
        for (const IdRule& rule : kIdRules) {
            if (name.find(rule.fragment) == std::string::npos)
                continue;
            if (rule.run)
                for (int k = 0; k < b; ++k)
                    ids[static_cast<std::size_t>(rule.start * b + k)] = id + k;
            else
                ids[static_cast<std::size_t>(4 * b + rule.start)] = id;
            break;
        }
    }
    // The first 2b entries are the X and Y runs. Rates, the last active point and the edited slots
    // may stay at -1, which is why other methods test for it before use.
    if (std::any_of(ids.begin(), ids.begin() + 2 * b, [](int id) { return id == -1; }))
        throw std::logic_error("JoystickPath mandatory X or Y param missing");
    if (ids[static_cast<std::size_t>(4 * b + kFeedbackNextPoint)] == -1 ||
        ids[static_cast<std::size_t>(4 * b + kFeedbackPosition)] == -1)
        throw std::logic_error("JoystickPath mandatory feedback param missing");
    return ids;
}

// All points are created up front and stay hidden; UpdateViewFromModel shows those up to the last
// active one. paramIds must have the layout of BuildParamIds for the same pointCount, since the id
// accessors index it without a check.
JoystickPath::JoystickPath(int pointCount, const std::string& title,
                           DeclarativeUI::IParameterControllerGenerator* generator,
                           const std::vector<int>& paramIds)
    : SmartComponent(title),
      IViewControlled(generator, paramIds, this),
      mNbPoints(pointCount),
      mParamIds(paramIds)
{
    for (int i = 0; i < mNbPoints; ++i) {
        auto point = std::make_unique<DraggablePoint>(*this, i, kPointComponentSize, std::to_string(i));
        point->setVisible(false);
        // A point takes the clicks that fall on it, and these come back through the Owner
        // callbacks; mouseDown of the path handles clicks on the free area.
        point->setInterceptsMouseClicks(true, true);
        point->SetColour(juce::Colour(0xFFD3D3D3u));
        addChildComponent(*point);
        // mPoints owns the points, as a JUCE parent does not own its children.
        mPoints.push_back(std::move(point));
    }
    mRandom.seed(static_cast<std::minstd_rand::result_type>(std::time(nullptr)));
    RegisterSlot<void()>("ResetPath", [this] { ResetPath(); });
    RegisterSlot<void()>("GenerateRandomPath", [this] { GenerateRandomPath(); });
}

JoystickPath::~JoystickPath() = default;

// The point count must be known before the ids, because it fixes the table's size and offsets.
// Both steps can throw, and they do so before a component is built.
std::unique_ptr<JoystickPath> JoystickPath::Create(const XmlNode* node, const std::string& title,
                                                   DeclarativeUI::IMidiAssignmentManager*,
                                                   DeclarativeUI::SShared* shared)
{
    const XmlNode* style = shared->GetPredefinedStyleNode(node);
    const int b = ReadPointCount(node, style, title);
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(*node, parameters, title, *shared, "param");
    const std::vector<int> ids = BuildParamIds(b, parameters);
    auto path = std::make_unique<JoystickPath>(b, title, shared->controllerGenerator, ids);
    path->GetStyleFromXML(node, *shared);
    path->ReadPathAttributes(node, *shared);
    return path;
}

void JoystickPath::ReadPathAttributes(const XmlNode* node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    // Limited to 1..mNbPoints: with 8 points, "20" gives 8 and "0" gives 1. The lower limit keeps
    // mMinPoints - 1 a valid point index.
    mMinPoints = std::clamp(StyledInt(node, style, "min-points").value_or(mMinPoints), 1, mNbPoints);
    if (const std::optional<int> k = StyledInt(node, style, "pt-img-index")) {
        // An index outside the path is ignored, and no point gets the image.
        if (*k >= 0 && *k < mNbPoints) {
            GetPoint(*k).SetImage(true);
            GetPoint(*k).SetImageAttribute(GetPointStyle().image, false, "bg-image");
        }
    }
    mSegmentColour = AColour::ReadColourAttribute(node, "segment-color", style, mSegmentColour, shared);
}

void JoystickPath::ClampPosition(float& x, float& y) const
{
    x = std::clamp(x, 0.0f, 1.0f);
    y = std::clamp(y, 0.0f, 1.0f);
}

int JoystickPath::GetPointSize() const
{
    return static_cast<int>(mPointScale * static_cast<float>(kPointComponentSize));
}

// The inverse of PlacePoint. A point's centre can travel from ps/2 to the width less ps/2, so that
// the point stays wholly inside. With width 480 and ps 80, px 40 gives 0, 240 gives 0.5 and 440
// gives 1. Positions nearer the edge give values outside 0..1, so callers have to clamp.
juce::Point<float> JoystickPath::ToValues(int px, int py) const
{
    const float ps = static_cast<float>(GetPointSize());
    float x = (static_cast<float>(px) - ps / 2.0f) / (static_cast<float>(getWidth()) - ps);
    float y = (static_cast<float>(py) - ps / 2.0f) / (static_cast<float>(getHeight()) - ps);
    if (mInvertY)
        y = 1.0f - y;
    return {x, y};
}

void JoystickPath::PlacePoint(int index)
{
    float x = Value(XId(index));
    float y = Value(YId(index));
    // Pixels grow downwards while values grow upwards; ToValues must flip in the same way or a
    // dragged point would land mirrored.
    if (mInvertY)
        y = 1.0f - y;
    ClampPosition(x, y);
    const float ps = static_cast<float>(GetPointSize());
    // With width 480 and ps 80, X 0.25 puts the centre at 400 * 0.25 + 40 = 140.
    GetPoint(index).SetCentre(static_cast<int>((static_cast<float>(getWidth()) - ps) * x + ps / 2.0f),
                              static_cast<int>((static_cast<float>(getHeight()) - ps) * y + ps / 2.0f));
}

void JoystickPath::LayoutOwnedChildren()
{
    // Stored first because GetPointSize, and through it PlacePoint and ToValues, works from
    // mPointScale.
    mPointScale = GetScaleFactor();
    const int ps = GetPointSize();
    for (int i = 0; i < mNbPoints; ++i) {
        GetPoint(i).setSize(ps, ps);
        PlacePoint(i);
    }
    repaint();
}

// The caller must have checked that more than mMinPoints points are active; nothing is tested
// here. The edited point moves to the new last point, so it does not stay on the removed one.
void JoystickPath::RemoveLastPoint()
{
    --mLastActivePoint;
    const float v = IndexValue(mLastActivePoint);
    Write(IdOf(kLastActivePoint), v, true);
    if (IdOf(kEditedPoint) != -1)
        Write(IdOf(kEditedPoint), v, true);
}

void JoystickPath::ResetPath()
{
    // The fewest points end at index mMinPoints - 1: with 5 points and a minimum of 3 the value is
    // 2 / 4 = 0.5. Positions are left as they are.
    Write(IdOf(kLastActivePoint), IndexValue(mMinPoints - 1), true);
    for (const bool synced : {false, true}) {
        // A run is bound as a whole, so the id of point 0 tells whether all its rates exist.
        if (mNbPoints == 0 || RateId(0, synced) == -1)
            continue;
        for (int i = 0; i < mNbPoints; ++i)
            Write(RateId(i, synced), GetParamDefaultValue(RateId(i, synced)), false);
    }
}

// Point 0 keeps its position and rates; the points from 1 to the drawn last index get new ones.
void JoystickPath::GenerateRandomPath()
{
    // With a single point the modulo below would divide by zero.
    if (mNbPoints < 2)
        return;
    std::uniform_int_distribution<int> draw(0, 32767);
    const auto next = [&] { return static_cast<float>(draw(mRandom)) / 32767.0f; };
    // With 5 points this is draw % 4 + 1, an index from 1 to 4, hence two to five active points.
    const int last = draw(mRandom) % (mNbPoints - 1) + 1;
    Write(IdOf(kLastActivePoint), IndexValue(last), true);
    for (int i = 1; i <= last; ++i) {
        Write(XId(i), next(), true);
        Write(YId(i), next(), true);
        // One draw serves both rate parameters, so synced and unsynced get the same normalised
        // value.
        const float rate = next();
        for (const bool synced : {true, false})
            if (RateId(i, synced) != -1)
                Write(RateId(i, synced), rate, true);
    }
}

void JoystickPath::mouseDown(const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown()) {
        if (mLastActivePoint > mMinPoints - 1)
            RemoveLastPoint();
        return;
    }
    // A full path takes no further point.
    if (!e.mods.isLeftButtonDown() || mLastActivePoint >= mNbPoints - 1)
        return;
    // Raised before the writes, because UpdateViewFromModel sends an edited index above
    // mLastActivePoint back to it. With 5 points and index 1 last, a click gives n = 2 and v =
    // 0.5.
    const int n = ++mLastActivePoint;
    const float v = IndexValue(n);
    if (IdOf(kEditedPoint) != -1)
        Write(IdOf(kEditedPoint), v, true);
    Write(IdOf(kLastActivePoint), v, true);
    juce::Point<float> p = ToValues(e.getPosition().x, e.getPosition().y);
    ClampPosition(p.x, p.y);
    Write(XId(n), p.x, true);
    Write(YId(n), p.y, true);
}

// Writes parameters only; the component itself moves when UpdateViewFromModel calls PlacePoint.
void JoystickPath::OnPointDragged(DraggablePoint&, int index, int px, int py, const juce::MouseEvent& e)
{
    juce::Point<float> p = ToValues(px, py);
    const float x0 = Value(XId(0));
    const float y0 = Value(YId(0));
    // Near the first point the dragged one takes its exact position, which closes the path; Shift
    // turns this off. With the first point at (0.5, 0.5), (0.53, 0.46) snaps but (0.53, 0.56) does
    // not, as both axes must be within the distance. Point 0 is excluded because it would be
    // compared with its own position and small moves would be undone.
    if (!e.mods.isShiftDown() && index != 0 && std::abs(x0 - p.x) < kSnapDistance &&
        std::abs(y0 - p.y) < kSnapDistance)
        p = {x0, y0};
    else
        ClampPosition(p.x, p.y);
    Write(XId(index), p.x, true);
    Write(YId(index), p.y, true);
}

// The right button removes the last point of the path, whichever point was pressed; the left
// button makes the pressed point the edited one.
void JoystickPath::OnPointPressed(DraggablePoint&, int index, int, int, const juce::MouseEvent& e)
{
    if (e.mods.isRightButtonDown() && mLastActivePoint > mMinPoints - 1)
        RemoveLastPoint();
    else if (e.mods.isLeftButtonDown() && IdOf(kEditedPoint) != -1)
        Write(IdOf(kEditedPoint), IndexValue(index), true);
}

void JoystickPath::OnPointDoubleClicked(DraggablePoint&, int index, const juce::MouseEvent&)
{
    // Only the first point reacts, and it returns to the middle of the pad.
    if (index != 0)
        return;
    Write(XId(0), 0.5f, true);
    Write(YId(0), 0.5f, true);
}

void JoystickPath::SelectEditedPoint(int index)
{
    // The old point is deselected while mEditedPoint still names it. The index must then change
    // before the mirrors are written, since a change of a mirror is applied to whatever point
    // mEditedPoint names.
    GetPoint(mEditedPoint).SetSelected(false);
    GetPoint(index).SetSelected(true);
    mEditedPoint = index;
    const std::array<std::pair<Slot, int>, 4> mirrors{{{kEditedX, XId(index)},
                                                       {kEditedY, YId(index)},
                                                       {kEditedRateSynced, RateId(index, true)},
                                                       {kEditedRateUnsynced, RateId(index, false)}}};
    for (const auto& [slot, source] : mirrors)
        if (IdOf(slot) != -1 && source != -1)
            Write(IdOf(slot), Value(source), false);
}

// The position of the id in the table tells what changed: entries below 4b belong to points, the
// rest are slots. With b = 5, entry 12 is the synced rate of point 2 (12 % 5 and 12 / 5), and
// entry 24 is slot 4, kEditedX.
void JoystickPath::UpdateViewFromModel(std::uint32_t changed)
{
    const int paramId = static_cast<int>(changed);
    const auto found = std::find(mParamIds.begin(), mParamIds.end(), paramId);
    // -1 has to be ruled out separately, because find would match it with the first unbound entry.
    if (paramId == -1 || found == mParamIds.end()) {
        repaint();
        return;
    }
    const int entry = static_cast<int>(found - mParamIds.begin());
    const int b = mNbPoints;
    const bool editedBound = IdOf(kEditedPoint) != -1;
    if (entry >= 4 * b) {
        switch (entry - 4 * b) {
            case kLastActivePoint: {
                // The view never shows fewer than mMinPoints points, even if the parameter asks
                // for less: with a minimum of 3, index 0 becomes 2 and points 0 to 2 are visible.
                mLastActivePoint = std::clamp(ItemIndex(paramId), mMinPoints - 1, b - 1);
                for (int i = 0; i < b; ++i)
                    GetPoint(i).setVisible(i <= mLastActivePoint);
                if (editedBound) {
                    // A lone point is the edited one; once there are more, an edited index of 0
                    // moves on to point 1.
                    if (mLastActivePoint == 0)
                        Write(IdOf(kEditedPoint), 0.0f, true);
                    else if (mEditedPoint == 0)
                        Write(IdOf(kEditedPoint), IndexValue(1), true);
                }
                break;
            }
            case kEditedPoint: {
                const int i = ItemIndex(paramId);
                // A hidden point cannot be edited. The index is written back as the last active
                // one and the selection stays untouched on this pass; the corrected value passes
                // both tests, so it is not written again.
                if (mLastActivePoint != 0 && i > mLastActivePoint) {
                    Write(paramId, IndexValue(mLastActivePoint), true);
                    return;
                }
                if (mLastActivePoint == 0 && i != 0) {
                    Write(paramId, 0.0f, true);
                    return;
                }
                if (i != mEditedPoint && i >= 0 && i < b)
                    SelectEditedPoint(i);
                break;
            }
            case kEditedX:
                // Notifies, so that the point's own parameter change moves its component; the copy
                // back to the mirror at the end of this method is silent, which stops the loop.
                Write(XId(mEditedPoint), Value(paramId), true);
                break;
            case kEditedY:
                Write(YId(mEditedPoint), Value(paramId), true);
                break;
            case kEditedRateSynced:
                Write(RateId(mEditedPoint, true), Value(paramId), true);
                break;
            case kEditedRateUnsynced:
                Write(RateId(mEditedPoint, false), Value(paramId), true);
                break;
            case kFeedbackNextPoint:
                mFeedbackNextPoint = ItemIndex(paramId);
                break;
            case kFeedbackPosition:
                mFeedbackPosition = Value(paramId);
                break;
            default:
                break;
        }
        repaint();
        return;
    }
    const int point = entry % b;
    const int kind = entry / b;  // 0 X, 1 Y, 2 rate synced, 3 rate unsynced
    if (kind < 2) {
        PlacePoint(point);
        const Slot mirror = kind == 0 ? kEditedX : kEditedY;
        // Other points do not touch the mirrors, which follow the edited point alone.
        if (point == mEditedPoint && IdOf(mirror) != -1)
            Write(IdOf(mirror), Value(paramId), false);
    } else {
        const Slot mirror = kind == 2 ? kEditedRateSynced : kEditedRateUnsynced;
        if (point == mEditedPoint && IdOf(mirror) != -1)
            Write(IdOf(mirror), Value(paramId), false);
    }
    repaint();
}

juce::Point<int> JoystickPath::PointCentre(int index) const
{
    const DraggablePoint& point = *mPoints[static_cast<std::size_t>(index)];
    // The width serves for both axes because LayoutOwnedChildren makes the points square.
    return {point.getX() + point.getWidth() / 2, point.getY() + point.getWidth() / 2};
}

// The next point is the end of the segment being travelled and the position is the fraction
// covered. With next point 2, position 0.25 and centres (100, 100) and (200, 300), the dot is at
// (125, 150).
std::optional<juce::Point<float>> JoystickPath::GetFeedbackDotCentre() const
{
    const int i = mFeedbackNextPoint;
    const float t = mFeedbackPosition;
    // Point 0 has no segment leading to it, and position 0 on the first segment counts as standing
    // at the start, so neither shows a dot.
    if (i <= 0 || i >= mNbPoints || (i == 1 && t == 0.0f))
        return std::nullopt;
    return PointCentre(i - 1).toFloat() * (1.0f - t) + PointCentre(i).toFloat() * t;
}

void JoystickPath::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    const float k = GetScaleFactor();
    const auto w = static_cast<float>(getWidth());
    const auto h = static_cast<float>(getHeight());
    if (mDrawAxes) {
        // The literal has no alpha byte and would be fully transparent; withAlpha makes it 89 of
        // 255, about a third opaque. The axes cross where both values are 0.5.
        g.setColour(juce::Colour(0xD3D3D3u).withAlpha(static_cast<juce::uint8>(89)));
        g.drawLine(w / 2.0f, 0.0f, w / 2.0f, h, 4.0f * k);
        g.drawLine(0.0f, h / 2.0f, w, h / 2.0f, 4.0f * k);
    }
    g.setColour(mSegmentColour);
    // One segment fewer than there are active points: last index 2 draws 0-1 and 1-2. The colour
    // set above also fills the dot.
    for (int i = 0; i < mLastActivePoint && i + 1 < mNbPoints; ++i)
        g.drawLine(juce::Line<int>(PointCentre(i), PointCentre(i + 1)).toFloat(), 4.0f * k);
    if (const auto dot = GetFeedbackDotCentre()) {
        const float d = mDotSize * k;
        // fillEllipse takes the top left corner, hence the shift by half the diameter.
        g.fillEllipse(dot->x - d / 2.0f, dot->y - d / 2.0f, d, d);
    }
}

}  // namespace Velmara::JuceVelmaraLib
