/*
 * Turns the raw float blocks of the bound parameters into paths and a gradient, and strokes them.
 * Parameter ids are sorted into roles at construction, and the point count and history length are
 * fixed once the children are loaded. After that, each model update rebuilds the curve, the trails
 * and the tracking gradient from fresh copies of the data, and Draw uses only these stored
 * results. The geometry comes from CurveView with x in curve indices and y in pixels, so x is
 * scaled to the width here.
 */
#include "jucevelmaralib/src/widgets/ShapeScreens/CurveSmallView.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Velmara::JuceVelmaraLib {
namespace {

// The order must match the Role enum: the position of a title in this table is used as the index
// into mRoleIds.
constexpr std::array<const char*, CurveSmallView::kRoles> kTitles{"Curve", "Tracking", "Remanence",
                                                                  "Quantization", "Active"};

// Keeps five sevenths of each channel's distance to 255, so 0 becomes 72 and 255 stays; alpha is
// unchanged.
juce::Colour Lightened(juce::Colour colour)
{
    const auto lighten = [](juce::uint8 c) {
        return static_cast<juce::uint8>(255.0f - static_cast<float>(255 - c) * 0.71428573f);
    };
    return juce::Colour(lighten(colour.getRed()), lighten(colour.getGreen()), lighten(colour.getBlue()),
                        colour.getAlpha());
}

// Each polyline becomes its own subpath, so separate stretches are not joined. A line needs at
// least one point, because front() is read unchecked.
juce::Path ToPath(const std::vector<CurveView::Polyline>& lines)
{
    juce::Path path;
    for (const CurveView::Polyline& line : lines) {
        path.startNewSubPath(line.front().x, line.front().y);
        for (std::size_t i = 1; i < line.size(); ++i)
            path.lineTo(line[i].x, line[i].y);
    }
    return path;
}

}  // namespace

CurveSmallView::CurveSmallView(const std::string& name,
                               DeclarativeUI::IParameterControllerGenerator* generator,
                               const std::vector<int>& ids, const std::vector<std::string>& titles,
                               juce::Colour colour)
    : SmartComponent(name),
      IViewControlled(generator, ids, this),
      mColour(colour),
      mTrailColour(Lightened(colour))
{
    // -1 marks a role without a parameter, and the other methods test for it.
    mRoleIds.fill(-1);
    // Titles are matched to the last ids: with 3 ids and 2 titles, the first title gets the second
    // id. With fewer ids than titles, the surplus titles are ignored. If a title occurs twice, the
    // later id wins.
    const std::size_t offset = ids.size() >= titles.size() ? ids.size() - titles.size() : 0;
    for (std::size_t i = 0; i < titles.size() && offset + i < ids.size(); ++i) {
        const auto* found = std::find(kTitles.begin(), kTitles.end(), titles[i]);
        if (found == kTitles.end())
            LOG_ERROR("parameters", "Invalid param name for curve view");
        else
            mRoleIds[static_cast<std::size_t>(found - kTitles.begin())] = ids[offset + i];
    }
}

CurveSmallView::~CurveSmallView() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> CurveSmallView::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    const XmlNode* style = DeclarativeUI::GetPredefinedStyleNode(creation.shared, &creation.node);
    const juce::Colour colour = AColour::ReadColourAttribute(&creation.node, "color", style,
                                                             juce::Colour(0xffffffffu), creation.shared);
    return std::make_unique<CurveSmallView>(creation.title, parameters.builder, parameters.paramIds,
                                            parameters.paramNames, colour);
}

// Returns a copy, empty if the role has no controller or its data is null. Bytes that do not fill
// a whole float are dropped, so 10 bytes give 2 values.
std::vector<float> CurveSmallView::ReadFloats(Role role)
{
    IParameterController* controller = RoleController(role);
    const IParameterController::RawValue raw = controller ? controller->GetRawValue()
                                                          : IParameterController::RawValue{};
    std::vector<float> values(raw.data != nullptr ? raw.size / sizeof(float) : 0);
    if (!values.empty())
        std::memcpy(values.data(), raw.data, values.size() * sizeof(float));
    return values;
}

void CurveSmallView::UpdateAfterChildrenLoading()
{
    SmartComponent::UpdateAfterChildrenLoading();
    if (mRoleIds[kCurve] == -1)
        VELMARA_THROW("Not curve param id for curve-small-view " + getName().toStdString());
    // Later updates accept the curve only while it still has this many points. It must be set
    // before mTracking is sized from it.
    mPointCount = static_cast<int>(ReadFloats(kCurve).size());
    if (IParameterController* remanence = RoleController(kRemanence))
        mHistoryLength = static_cast<int>(static_cast<float>(remanence->GetRawValue().size) * 0.0078125f);
    if (mRoleIds[kTracking] != -1)
        mTracking.Resize(mPointCount);
    // The height at loading is the scale 1 for the dots; StoreRemanence compares later heights
    // with it.
    mReferenceHeight = getHeight();
}

bool CurveSmallView::IsCurveParamDataValid()
{
    IParameterController* curve = RoleController(kCurve);
    if (curve == nullptr)
        return false;
    const IParameterController::RawValue raw = curve->GetRawValue();
    if (raw.data == nullptr) {
        LOG_ERROR("parameters", "Data not found for parameter");
        return false;
    }
    // The lower bound rejects an empty block even when mPointCount is 0, which keeps the division
    // by mPointCount in UpdateViewFromModel away from zero.
    if (raw.size < 4 || static_cast<int>(raw.size / 4) != mPointCount) {
        LOG_ERROR("parameters", "Data number incorrect", curve->GetName());
        return false;
    }
    return true;
}

// Without a bound parameter the divisor stays 0, which means a step of 1 and no snapping.
void CurveSmallView::UpdateQuantization()
{
    if (IParameterController* quantization = RoleController(kQuantization))
        mDivisor = CurveView::QuantizationDivisor(quantization->GetDiscreteIndex());
}

// The id is ignored, so a change of one parameter rebuilds everything. Invalid curve data leaves
// the curve path empty and the trails, dots and gradient as they were.
void CurveSmallView::UpdateViewFromModel(std::uint32_t)
{
    UpdateQuantization();
    mCurvePath.clear();
    if (!IsCurveParamDataValid())
        return;
    const float height = static_cast<float>(getHeight());
    mCurvePath = ToPath({CurveView::CurvePoints(ReadFloats(kCurve), Step(), height)});
    // Only x is scaled, as y is already in pixels: 20 points in a width of 200 put index 3 at x
    // 30.
    mCurvePath.applyTransform(
        juce::AffineTransform::scale(static_cast<float>(getWidth()) / mPointCount, 1.0f));
    UpdateRemanence();
    UpdateGradient();
    repaint();
}

void CurveSmallView::UpdateRemanence()
{
    if (mRoleIds[kRemanence] == -1)
        return;
    // Cleared before the size check, so old trails vanish when there is no history. The check on
    // mPointCount also protects the division in StoreRemanence.
    mRemanencePaths.clear();
    mDots.clear();
    if (mHistoryLength == 0 || mPointCount == 0)
        return;
    const std::vector<float> rows = ReadFloats(kRemanence);
    if (rows.empty()) {
        LOG_ERROR("parameters", "Data not found for parameter",
                  " Velmara::JuceVelmaraLib::CurveSmallView::UpdateRemanence ", __LINE__);
        return;
    }
    StoreRemanence(CurveView::BuildRemanence(rows, mHistoryLength, ReadFloats(kCurve), Step(),
                                             static_cast<float>(getHeight())));
}

void CurveSmallView::StoreRemanence(const CurveView::Remanence& remanence)
{
    const float height = static_cast<float>(getHeight());
    // A view loaded at height 100 and now 150 high gives 1.5, so dots are 24 pixels wide instead
    // of 16. A height of 0 at loading falls back to 1.
    const float l = mReferenceHeight > 0 ? height / static_cast<float>(mReferenceHeight) : 1.0f;
    const float o = static_cast<float>(getWidth()) / static_cast<float>(mPointCount);
    // Only the centre is scaled in x, as scaling the finished shape would stretch the circle into
    // an oval.
    for (const CurveView::Point& dot : remanence.dots)
        mDots.addEllipse(dot.x * o - 8.0f * l, dot.y - 8.0f * l, 16.0f * l, 16.0f * l);
    // One path is stored per history step, even an empty one, because Draw derives the fading from
    // the position in this list.
    for (const auto& trail : remanence.trails) {
        mRemanencePaths.push_back(ToPath(trail));
        mRemanencePaths.back().applyTransform(juce::AffineTransform::scale(o, 1.0f));
    }
}

void CurveSmallView::UpdateGradient()
{
    if (mRoleIds[kTracking] == -1)
        return;
    if (IParameterController* active = RoleController(kActive))
        mActive = active->GetValue() > 0.0f;
    // Returning before mTracking.Update freezes the ages while the line is hidden.
    if (!mActive)
        return;
    // Ages count calls of this method, not elapsed time.
    mTracking.Update(RoleController(kTracking) ? RoleController(kTracking)->GetDisplayValue() : 0.0f);
    const std::vector<int>& ages = mTracking.Ages();
    const auto colour = [this](int alpha) { return mColour.withAlpha(static_cast<juce::uint8>(alpha)); };
    if (mTracking.Direction() == 0 || ages.empty()) {
        mGradient = juce::ColourGradient(colour(255), 0.0f, 0.0f, colour(255), static_cast<float>(getWidth()),
                                         0.0f, false);
        return;
    }
    mGradient = juce::ColourGradient(colour(CurveView::AgeAlpha(ages.front())), 0.0f, 0.0f,
                                     colour(CurveView::AgeAlpha(ages.back())), static_cast<float>(getWidth()),
                                     0.0f, false);
    // For travel to the left the stops come in falling position; that works because addColour
    // inserts them by position.
    for (const auto& [position, alpha] : CurveView::TrackingStops(ages, mTracking.Direction()))
        mGradient.addColour(position, colour(alpha));
}

void CurveSmallView::Draw(juce::Graphics& g)
{
    if (mRoleIds[kRemanence] != -1) {
        int alpha = 255;
        for (const juce::Path& path : mRemanencePaths) {
            g.setColour(mTrailColour.withAlpha(static_cast<juce::uint8>(alpha)));
            g.strokePath(
                path, juce::PathStrokeType(1.5f, juce::PathStrokeType::mitered, juce::PathStrokeType::butt));
            // Gives 255, 204, 163, 130 and so on. The path of step 0 is empty, so the first
            // visible trail has alpha 204.
            alpha = std::min(255, juce::roundToInt(static_cast<float>(alpha) * 0.8f));
        }
    }
    if (mRoleIds[kTracking] == -1)
        g.setColour(mColour);
    else if (!mActive)
        return;
    else
        g.setGradientFill(mGradient);
    g.strokePath(mCurvePath, juce::PathStrokeType(1.0f));
}

}  // namespace Velmara::JuceVelmaraLib
