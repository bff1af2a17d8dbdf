/*
 * Shades the part of a child keyboard that lies outside a zone and lets the mouse move the zone's
 * two ends. The ends are not stored here: drawing, grabbing and dragging read them from the
 * parameter controllers through EndValue, and WriteEnd sends changes back. Create gathers the
 * parameter ids in the order the constructor expects, and the child is found later, in
 * UpdateAfterChildrenLoading. From then on its mouse events arrive here too, and a drag runs from
 * mouseDown to mouseUp with mDragged naming the end that moves.
 */
#include "jucevelmaralib/src/widgets/Keyboard/RangeSelector.h"

#include "jucevelmaralib/src/DeclarativeUI/IDrawableComponent.h"
#include "jucevelmaralib/src/graphics/AColour.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cmath>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

constexpr const char* kRangeSource = "Velmara::JuceVelmaraLib::RangeSelector::RangeSelector";
const juce::Colour kShade = juce::Colour(0xFF555555u).withAlpha(static_cast<juce::uint8>(128));

// Returns the id for a parameter named in an attribute. An optional attribute that is absent gives
// -1, but one that is present and names no known parameter throws, whether it is required or not.
int ReadParamName(const DeclarativeUI::ComponentCreation& creation, const XmlNode* style,
                  const char* attribute, bool required)
{
    std::string name = XMLUtils::GetAttributeString(creation.shared, attribute, &creation.node, style, {});
    if (name.empty() && !required)
        return -1;
    // Only a missing required name gets here. The second read is made for the error it raises
    // about the attribute.
    if (name.empty())
        name = XMLUtils::GetRequiredStringAttribute(creation.shared, attribute, &creation.node, style,
                                                    creation.title);
    const int id = DeclarativeUI::ResolveParamId(creation.title, creation.shared, name);
    if (id < 0)
        throw CException(creation.title + ": unknown parameter " + name, kRangeSource, __LINE__);
    return id;
}

}  // namespace

RangeSelector::RangeSelector(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                             const std::vector<int>& paramIds)
    : SmartComponent(name), IViewControlled(generator, paramIds, this)
{
    // Create adds the split ids as a pair or not at all, so the list has either two or four
    // entries.
    if (paramIds.size() > 3) {
        mSplitStopId = paramIds[2];
        mSplitStartId = paramIds[3];
    }
    CheckEnds();
}

RangeSelector::~RangeSelector()
{
    // Without this the child would keep a pointer to a listener that no longer exists.
    if (mChild != nullptr)
        mChild->removeMouseListener(this);
}

std::unique_ptr<SmartComponent> RangeSelector::Create(const DeclarativeUI::ComponentCreation& creation)
{
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    std::vector<int> ids = {ReadParamName(creation, style, "param-id-start", true),
                            ReadParamName(creation, style, "param-id-stop", true)};
    // A split parameter that is not given is none (-1), never parameter 0.
    const int splitStop = ReadParamName(creation, style, "split-param-stop", false);
    const int splitStart = ReadParamName(creation, style, "split-param-start", false);
    // If just one of the two is given, the other goes in as -1, so that each id keeps the position
    // the constructor reads it from.
    if (splitStop >= 0 || splitStart >= 0)
        ids.insert(ids.end(), {splitStop, splitStart});
    DeclarativeUI::IParameterControllerGenerator* generator = creation.shared.controllerGenerator;
    auto selector = std::make_unique<RangeSelector>(creation.title, generator, ids);
    selector->ReadAttributes(creation.node, style, creation.shared);
    return selector;
}

void RangeSelector::ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    for (const char* attribute : {"selector-img-path1", "selector-img-path2"}) {
        const std::string image = XMLUtils::GetAttributeString(shared, attribute, &node, style, {});
        // The images are registered as "handle0" and "handle1", names that DrawHandle builds again
        // from its index. An image that cannot be set is not counted.
        if (!image.empty() && SetImageAttribute(image, true, "handle" + std::to_string(mHandleImages.size())))
            mHandleImages.push_back(image);
    }
    mMarkerColour = AColour::ReadColourAttribute(&node, "selector-color", style, mMarkerColour, shared);
}

void RangeSelector::CheckEnds()
{
    const auto check = [this](RangeEnd end) {
        const float value = EndValue(end);
        // Written as a negated range test so that NaN, which fails every comparison, is refused as
        // well.
        if (!(value >= 0.0f && value <= 1.0f))
            throw CException("Param Value should be normalized " + std::to_string(value), kRangeSource,
                             __LINE__);
    };
    check(RangeEnd::Start);
    // Equal ends pass, making an empty zone. A start of 0.6 with a stop of 0.4 throws. As the
    // start is already known to be in range, a negative stop is reported here as wrong order, and
    // the last check is left to catch a stop above 1 or NaN.
    if (EndValue(RangeEnd::Start) > EndValue(RangeEnd::Stop))
        throw CException("Value param " + std::to_string(EndId(RangeEnd::Stop)) +
                             " is lower than value param " + std::to_string(EndId(RangeEnd::Start)),
                         kRangeSource, __LINE__);
    check(RangeEnd::Stop);
}

int RangeSelector::EndId(RangeEnd end) const
{
    // Index 0 is the start and 1 the stop, as Create lists them. RangeEnd::None would be taken for
    // the start.
    return GetParamIdFromIdx(end == RangeEnd::Stop ? 1 : 0);
}

float RangeSelector::EndValue(RangeEnd end)
{
    IParameterController* controller = GetParamController(EndId(end));
    if (controller == nullptr)
        throw CException(GetName() + ": unknown parameter " + std::to_string(EndId(end)), kRangeSource,
                         __LINE__);
    return controller->GetValue();
}

RangeAxis RangeSelector::Axis() const
{
    // Without a child the default axis, 1 pixel wide at x 0, puts every value at x 0.
    return mChild == nullptr ? RangeAxis{} : RangeAxis{mChild->getX(), mChild->getWidth()};
}

void RangeSelector::UpdateAfterChildrenLoading()
{
    const std::string name = GetName() + "_Child";
    mChild = FindOwnedChild(name);
    if (mChild == nullptr)
        throw CException("Midi Zone should have a keyboard child name " + name, kRangeSource, __LINE__);
    // The second argument includes nested components, so presses on single keys within the child
    // are heard too.
    mChild->addMouseListener(this, true);
}

void RangeSelector::InitAfterAllGUILoaded(DeclarativeUI::SShared& shared)
{
    SmartComponent::InitAfterAllGUILoaded(shared);
    // The width once the interface is loaded is the one at which the tolerance is 10 pixels. It is
    // at least 1 because LayoutOwnedChildren divides by it.
    mReferenceWidth = std::max(1, getWidth());
    // Replaces whatever an earlier layout computed while the reference width was still its initial
    // 1.
    mGrabTolerance = 10;
}

void RangeSelector::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // Integer arithmetic: a widget grown from 300 to 450 pixels gets 450 * 10 / 300 = 15.
    mGrabTolerance = getWidth() * 10 / mReferenceWidth;
}

void RangeSelector::DrawOverlay(juce::Graphics& g)
{
    SmartComponent::DrawOverlay(g);
    if (mChild == nullptr)
        return;
    // For a child at x 10 that is 101 pixels wide and ends at 0.2 and 0.7, the shade covers 0 to
    // 30 and 80 to the right edge. The handles come after it so that they are not dimmed.
    const RangeAxis axis = Axis();
    const float startX = axis.XOf(EndValue(RangeEnd::Start));
    const float stopX = axis.XOf(EndValue(RangeEnd::Stop));
    const float height = static_cast<float>(getHeight());
    g.setColour(kShade);
    g.fillRect(0.0f, 0.0f, startX, height);
    g.fillRect(stopX, 0.0f, static_cast<float>(getWidth()) - stopX, height);
    DrawHandle(g, 0, startX);
    DrawHandle(g, 1, stopX);
}

void RangeSelector::DrawHandle(juce::Graphics& g, int index, float x)
{
    const juce::Image image = static_cast<std::size_t>(index) < mHandleImages.size()
                                  ? GetImageFromAttribute("handle" + std::to_string(index))
                                  : juce::Image();
    if (image.isValid()) {
        // The start picture has its left edge on the end and the stop picture its right edge, so
        // both lie inside the zone.
        const int left = static_cast<int>(index == 1 ? x - static_cast<float>(image.getWidth()) : x);
        // Keeps the picture within the widget: 20 pixels wide in a widget of 300, it goes no
        // further right than 280. The inner max covers a picture wider than the widget, since
        // std::clamp needs an upper bound that is not below the lower one.
        const int placed = std::clamp(left, 0, std::max(0, getWidth() - image.getWidth()));
        // Opaque, whatever the shade's colour left as the context's opacity.
        g.setOpacity(1.0f);
        // The picture keeps its width but is stretched to the widget's height.
        g.drawImage(image, placed, 0, image.getWidth(), getHeight(), 0, 0, image.getWidth(),
                    image.getHeight());
        return;
    }
    g.setColour(mMarkerColour);
    juce::Path marker;
    // The triangle points down to y 10, the lowest position at which GrabbedEnd still accepts a
    // press.
    marker.addTriangle(x - 7.0f, 0.0f, x + 7.0f, 0.0f, x, 10.0f);
    g.fillPath(marker);
    g.fillRect(x, 0.0f, 1.0f, static_cast<float>(getHeight()));
}

void RangeSelector::mouseDown(const juce::MouseEvent& e)
{
    // The event may come from the child or one of its keys, with coordinates relative to that
    // component, so it is converted before being compared with the ends.
    const juce::Point<int> at = e.getEventRelativeTo(this).getPosition();
    const RangeAxis axis = Axis();
    const RangeEnd grabbed = GrabbedEnd(at.x, at.y, axis.XOf(EndValue(RangeEnd::Start)),
                                        axis.XOf(EndValue(RangeEnd::Stop)), mGrabTolerance);
    // A press away from both ends changes nothing here, and the child keeps its own mouse editing.
    if (grabbed == RangeEnd::None)
        return;
    mDragged = grabbed;
    mDragging = true;
    AllowChildDrawing(false);
}

void RangeSelector::AllowChildDrawing(bool allowed)
{
    // The cast gives null for a missing child as well as for one that is not drawable, and then
    // nothing happens.
    if (auto* drawable = dynamic_cast<DeclarativeUI::IDrawableComponent*>(mChild))
        drawable->SetDrawingAllowed(allowed);
}

void RangeSelector::mouseDrag(const juce::MouseEvent& e)
{
    // Skips drags that began away from a handle, which also arrive through the listener.
    if (!mDragging)
        return;
    const double value = Axis().ValueAt(e.getEventRelativeTo(this).getPosition().x);
    // The switch is decided before writing, which keeps the ends in order. With ends 0.2 and 0.7,
    // pulling the start to 0.8 moves the stop to 0.8 and leaves the start where the drag last put
    // it.
    mDragged = DraggedEnd(mDragged, value, EndValue(RangeEnd::Start), EndValue(RangeEnd::Stop));
    LOG_NOTICE("gui", "Drag (", GetName(), ": val = ", value, " for param ", EndId(mDragged));
    WriteEnd(mDragged, value);
    repaint();
}

void RangeSelector::mouseUp(const juce::MouseEvent&)
{
    // Drawing is given back only if mouseDown took it away. mDragged keeps the last end after the
    // release, so mDragging alone tells whether a drag is running.
    if (mDragging)
        AllowChildDrawing(true);
    mDragging = false;
}

// Each write is wrapped in its own gesture, so one drag produces a gesture per mouse move. The
// method relies on both ends having a controller, which CheckEnds demands at construction.
void RangeSelector::WriteEnd(RangeEnd end, double value)
{
    IParameterController* controller = GetParamController(EndId(end));
    controller->BeginChangeGesture();
    SetParamValue(EndId(end), static_cast<float>(value), false);
    controller->EndChangeGesture();
}

void RangeSelector::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    IParameterController* controller = GetParamController(id);
    // A changed split parameter moves its end to the same value, limited to 0 to 1, so 1.3 is
    // written as 1. It also makes that end the dragged one. Any other parameter, including the
    // ends themselves, only causes a repaint.
    if (controller != nullptr && (id == mSplitStopId || id == mSplitStartId)) {
        mDragged = id == mSplitStopId ? RangeEnd::Stop : RangeEnd::Start;
        WriteEnd(mDragged, std::clamp(controller->GetValue(), 0.0f, 1.0f));
    }
    repaint();
}

}  // namespace Velmara::JuceVelmaraLib
