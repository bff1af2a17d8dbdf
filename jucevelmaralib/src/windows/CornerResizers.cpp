/*
 * Lets the user resize a parent component by dragging a grip in its corner. The base class finds
 * the parent after loading, follows its size and sends each new size through one constrainer; the
 * two derived grips decide the limits and what a release does. A drag depends on its press:
 * mouseDown stores the starting bounds in mStart and sets the limits for the current scale and
 * displays, and mouseDrag adds the mouse offset to mStart. On release the scale grip picks a
 * resolution from the builder, while the other grip keeps the dragged size.
 */
#include "jucevelmaralib/src/windows/CornerResizers.h"

#include "jucevelmaralib/src/windows/Timing.h"
#include "jucevelmaralib/src/windows/WindowResizer.h"

#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>
#include <cmath>
#include <limits>
#include <sstream>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

// Means that no display bounds the height. It is so large that std::min(room, height) then yields
// the height for ordinary sizes.
constexpr int kNoLimit = 0x3fffffff;

// Empty parts are dropped but spaces are kept: "a,,b" gives "a" and "b", while "a, b" gives "a"
// and " b", which is a different component name.
std::vector<std::string> SplitAtCommas(const std::string& text)
{
    std::vector<std::string> names;
    std::stringstream stream(text);
    for (std::string name; std::getline(stream, name, ',');)
        if (!name.empty())
            names.push_back(name);
    return names;
}

}  // namespace

CornerResizer::CornerResizer(const std::string& name)
    : SmartComponent(name), ISmartComponentListener(name + "_Listener")
{}

CornerResizer::~CornerResizer()
{
    // The parent holds a raw pointer to this listener, so it has to be withdrawn before the grip
    // goes. mParent is null if loading never finished or the parent is no SmartComponent.
    if (mParent)
        mParent->RemoveListener(this);
}

void CornerResizer::UpdateAfterChildrenLoading()
{
    // The constructor runs before the grip has a parent, so the lookup waits until now. Under a
    // plain JUCE parent the cast gives null and the grip neither follows nor drags.
    mParent = dynamic_cast<SmartComponent*>(getParentComponent());
    if (mParent)
        mParent->AddListener(this);
}

// Only the position changes, the grip keeps its own size: a 20 x 20 grip in a parent that becomes
// 700 x 650 moves to 680, 630.
void CornerResizer::Resized(SmartComponent* component)
{
    if (component == mParent && mParent)
        setBounds(mParent->getWidth() - getWidth(), mParent->getHeight() - getHeight(), getWidth(),
                  getHeight());
}

// Asks for the current parent on each call, unlike mParent, which is the one the listener was
// added to.
SmartComponent* CornerResizer::ParentSmartComponent() const
{
    return dynamic_cast<SmartComponent*>(getParentComponent());
}

int CornerResizer::JuceDisplayBottom()
{
    const auto& displays = juce::Desktop::getInstance().getDisplays().displays;
    if (displays.isEmpty())
        return kNoLimit;
    // Starts empty, which a union ignores, so the result is the lowest edge of any display, not a
    // sum of heights: two screens side by side with bottoms at 1080 and 1200 give 1200.
    juce::Rectangle<int> all;
    for (const auto& display : displays)
        all = all.getUnion(display.totalArea);
    return all.getBottom();
}

// The parent must exist; callers check that first. The no-limit value is passed on without
// subtracting the parent's position, so it stays recognisable.
int CornerResizer::RoomBelowParent() const
{
    const int bottom = mDisplayBottom();
    return bottom == kNoLimit ? kNoLimit : bottom - ParentSmartComponent()->getScreenY();
}

void CornerResizer::SetParentBounds(juce::Rectangle<int> bounds)
{
    // No edge is marked as stretched, so with a fixed ratio the constrainer itself chooses which
    // side to correct: from 500 x 400, a request for 600 x 410 becomes 600 x 480.
    mConstrainer.setBoundsForComponent(ParentSmartComponent(), bounds, false, false, false, false);
}

juce::Point<int> CornerResizer::DragOffset(const juce::MouseEvent& e)
{
    // This is the whole offset since the press, not since the last event, so callers must add it
    // to mStart and not to the parent's current size.
    return (e.position - e.mouseDownPosition).roundToInt();
}

ScaleCornerComponent::ScaleCornerComponent(const std::string& name, DeclarativeUI::UIBuilder* builder,
                                           std::vector<std::string> resizerNames, float minimumScale)
    : CornerResizer(name),
      mMinimumScale(minimumScale),
      mBuilder(builder),
      mResizerNames(std::move(resizerNames))
{
    setMouseCursor(juce::MouseCursor::BottomRightCornerResizeCursor);
}

std::unique_ptr<ScaleCornerComponent> ScaleCornerComponent::Create(XmlNode& node, const std::string& name,
                                                                   DeclarativeUI::SShared& shared,
                                                                   DeclarativeUI::UIBuilder& builder)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    std::vector<std::string> names;
    if (const XmlAttribute* resizers = node.first_attribute("resizers"))
        names = SplitAtCommas(shared.ResolveConstants(ValueOf(*resizers)));
    const float minimumScale = XMLUtils::GetBoundedFloatAttribute(
        &node, style, "min-scale", 0.25f, std::numeric_limits<float>::max(), shared.numericConstants);
    return std::make_unique<ScaleCornerComponent>(name, &builder, std::move(names), minimumScale);
}

void ScaleCornerComponent::UpdateAfterChildrenLoading()
{
    CornerResizer::UpdateAfterChildrenLoading();
    SmartComponent* parent = ParentSmartComponent();
    if (!parent)
        return;
    // The search starts at the builder's root, so the resizers can sit anywhere in the interface.
    // Names that are not found or are no IWindowResizer are skipped, and the pointers kept are not
    // owned.
    if (mBuilder && mBuilder->GetRoot())
        for (const std::string& name : mResizerNames)
            if (auto* resizer =
                    dynamic_cast<IWindowResizer*>(mBuilder->GetRoot()->FindOwnedChild(name, true)))
                mResizers.push_back(resizer);
    // Taken once at load, before any drag changes the width, because mouseUp measures the dragged
    // width against it.
    mBaseWidth = static_cast<float>(parent->getWidth());
}

void ScaleCornerComponent::mouseDown(const juce::MouseEvent&)
{
    SmartComponent* parent = ParentSmartComponent();
    if (!parent)
        return;
    mStart = parent->getBounds();
    auto& constrainer = GetConstrainer();
    // A ratio of 0 switches the fixed ratio off, which also avoids a division by a zero height.
    constrainer.setFixedAspectRatio(mStart.getHeight() > 0 ? mStart.toDouble().getAspectRatio() : 0.0);
    parent->SetPaintFromBuffer(true);
    parent->repaint();
    const int room = RoomBelowParent();
    const float s = GetScaleFactor();
    const float width = static_cast<float>(mStart.getWidth());
    const float height = static_cast<float>(mStart.getHeight());
    // Dividing by the scale gives the unscaled size. A 500 x 400 parent at scale 0.5 is 1000 x 800
    // unscaled, so with a minimum scale of 0.25 it can shrink to 250 x 200 and grow to 800 high;
    // the fixed ratio then holds the width to 1000.
    constrainer.setMinimumWidth(static_cast<int>(width / s * mMinimumScale));
    // The minimum is cut to the room as well, or it could demand more height than the displays
    // have.
    constrainer.setMinimumHeight(std::min(room, static_cast<int>(height / s * mMinimumScale)));
    constrainer.setMaximumHeight(std::min(room, static_cast<int>(height / s)));
}

void ScaleCornerComponent::mouseDrag(const juce::MouseEvent& e)
{
    if (!ParentSmartComponent())
        return;
    const juce::Point<int> d = DragOffset(e);
    // Only the size comes from the press; the parent is placed at 0, 0.
    SetParentBounds({0, 0, mStart.getWidth() + d.x, mStart.getHeight() + d.y});
}

std::size_t ScaleCornerComponent::ClosestResolution(
    const std::vector<DeclarativeUI::ResolutionEntry>& resolutions, float baseWidth, float ratio)
{
    // An empty list also returns 0, so the caller must rule that out before using the index.
    std::size_t best = 0;
    float bestDistance = std::numeric_limits<float>::max();
    for (std::size_t i = 0; i < resolutions.size(); ++i) {
        const float distance = std::abs(static_cast<float>(resolutions[i].width) / baseWidth - ratio);
        // The strict comparison keeps the earlier entry on a tie. For base width 1000 and ratio
        // 0.625, widths 750 and 500 are both 0.125 away and the one listed first wins.
        if (distance < bestDistance) {
            best = i;
            bestDistance = distance;
        }
    }
    return best;
}

void ScaleCornerComponent::mouseUp(const juce::MouseEvent&)
{
    SmartComponent* parent = ParentSmartComponent();
    if (!parent || !mBuilder || mBuilder->GetResolutions().empty())
        return;
    // Switched-on resizers add their width to the full-size width. With a base of 1000 and 200
    // from a resizer, a parent dragged to 900 has the ratio 900 / 1200 = 0.75.
    float total = mBaseWidth;
    for (IWindowResizer* resizer : mResizers)
        if (resizer->GetResizerToggleState())
            total += static_cast<float>(resizer->widthResize);
    const float ratio = static_cast<float>(parent->getWidth()) / total;
    const auto& resolutions = mBuilder->GetResolutions();
    const std::size_t chosen = ClosestResolution(resolutions, mBaseWidth, ratio);
    const int k = chosen == 0 ? 10 : -10;
    // This still goes through the constrainer with the limits of the last press, so the size
    // reached can differ from the one asked for.
    SetParentBounds({0, 0, parent->getWidth() + k, parent->getHeight() + k});
    parent->SetPaintFromBuffer(false);
    mBuilder->SetResolution(resolutions[chosen].name);
    CTiming("Reload Cache after ScaleCornerComponent change", ELogLevel::info, 0, "timing");
}

void ScaleCornerComponent::Draw(juce::Graphics& g)
{
    const float width = static_cast<float>(getWidth());
    const float height = static_cast<float>(getHeight());
    const float d = GetScaleFactor() * width * 0.25f;
    for (int n = 1; n <= 3; ++n) {
        const float step = static_cast<float>(n) * d;
        g.setColour(juce::Colour(0xff555555u));
        g.drawLine(width - step, height, width, height - step);
        g.setColour(juce::Colour(0xffd3d3d3u));
        g.drawLine(width - step - 1.0f, height, width, height - step - 1.0f);
    }
}

ResizableCornerComponent::ResizableCornerComponent(const std::string& name, Mode mode, int minimumWidth,
                                                   int minimumHeight, int maximumHeight)
    : CornerResizer(name),
      mMode(mode),
      mMinimumWidth(minimumWidth),
      mMinimumHeight(minimumHeight),
      mMaximumHeight(maximumHeight)
{
    if (mode == Mode::horizontal)
        setMouseCursor(juce::MouseCursor::RightEdgeResizeCursor);
    else if (mode == Mode::vertical)
        setMouseCursor(juce::MouseCursor::BottomEdgeResizeCursor);
    // These are the unscaled minimums; mouseDown replaces them with scaled ones at each press.
    GetConstrainer().setMinimumWidth(minimumWidth);
    GetConstrainer().setMinimumHeight(minimumHeight);
}

std::unique_ptr<ResizableCornerComponent> ResizableCornerComponent::Create(XmlNode& node,
                                                                           const std::string& name,
                                                                           DeclarativeUI::SShared& shared)
{
    // The value may be an expression with constants, such as "20*5" for 100; a fraction in the
    // result is cut off. The fallback applies only when the attribute is absent.
    const auto expression = [&](const char* attribute, int fallback) {
        const XmlAttribute* found = node.first_attribute(attribute);
        return found ? static_cast<int>(DeclarativeUI::EvaluateExpression(
                           &shared.numericConstants, shared.ResolveConstants(ValueOf(*found))))
                     : fallback;
    };
    const XmlAttribute* modeAttribute = node.first_attribute("mode");
    const std::string mode = modeAttribute ? std::string(ValueOf(*modeAttribute)) : std::string();
    // The match is exact, and a missing or unknown mode gives free.
    const Mode parsed = mode == "uniform"      ? Mode::uniform
                        : mode == "vertical"   ? Mode::vertical
                        : mode == "horizontal" ? Mode::horizontal
                                               : Mode::free;
    return std::make_unique<ResizableCornerComponent>(name, parsed, expression("resize-min-width", 0),
                                                      expression("resize-min-height", 0),
                                                      expression("resize-max-height", kNoLimit));
}

void ResizableCornerComponent::mouseDown(const juce::MouseEvent&)
{
    SmartComponent* parent = ParentSmartComponent();
    if (!parent)
        return;
    mStart = parent->getBounds();
    auto& constrainer = GetConstrainer();
    if (mMode == Mode::uniform)
        constrainer.setFixedAspectRatio(mStart.getHeight() > 0 ? mStart.toDouble().getAspectRatio() : 0.0);
    const int room = RoomBelowParent();
    const float s = GetScaleFactor();
    // The limits are given for scale 1, so they are multiplied here: at scale 2 a minimum width of
    // 100 becomes 200. No maximum width is set.
    constrainer.setMinimumWidth(static_cast<int>(static_cast<float>(mMinimumWidth) * s));
    constrainer.setMinimumHeight(std::min(room, static_cast<int>(static_cast<float>(mMinimumHeight) * s)));
    constrainer.setMaximumHeight(std::min(room, static_cast<int>(static_cast<float>(mMaximumHeight) * s)));
}

void ResizableCornerComponent::mouseDrag(const juce::MouseEvent& e)
{
    if (!ParentSmartComponent())
        return;
    const juce::Point<int> d = DragOffset(e);
    // Starting from mStart keeps the position and the side that the mode leaves alone. In uniform
    // mode both sides change and the constrainer restores the ratio.
    juce::Rectangle<int> bounds = mStart;
    if (mMode != Mode::vertical)
        bounds.setWidth(mStart.getWidth() + d.x);
    if (mMode != Mode::horizontal)
        bounds.setHeight(mStart.getHeight() + d.y);
    SetParentBounds(bounds);
}

void ResizableCornerComponent::mouseUp(const juce::MouseEvent&)
{
    CTiming("Reload Cache after ResizableCornerComponent change", ELogLevel::info, 0, "timing");
}

void ResizableCornerComponent::Draw(juce::Graphics& g)
{
    getLookAndFeel().drawCornerResizer(g, getWidth(), getHeight(), isMouseOverOrDragging(),
                                       isMouseButtonDown());
}

}  // namespace Velmara::JuceVelmaraLib
