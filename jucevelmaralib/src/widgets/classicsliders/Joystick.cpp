/*
 * Controls two parameters with one pad, drawn as a square grid of frames indexed by both values. A
 * press stores the two normalised values, a drag adds the pointer offset to them and writes both
 * parameters, and model updates choose the frame through UpdateFrame. GetFrameIndex maps values to
 * the grid and ToParamSpace maps pad movement back to values, so the two must stay inverse to each
 * other. Text output goes through the mapped ranges, which do not affect dragging.
 */
#include "jucevelmaralib/src/widgets/classicsliders/Joystick.h"

#include "jucevelmaralib/src/SmartComponent/LearnHighlight.h"
#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSlider.h"
#include "jucevelmaralib/src/widgets/classicsliders/FrameCount.h"
#include "jucevelmaralib/src/widgets/sliders/MappingAttributes.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/math/mapping/FormatFloat.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace Velmara::JuceVelmaraLib {

namespace {

// The grid's rotation: -theta and 1/sqrt(2) from the pad to the grid, theta and sqrt(2) back.
constexpr float kTheta = 0.785379f;
const float kSqrt2 = static_cast<float>(std::sqrt(2.0));

// Turns the point around the pad's centre (0.5, 0.5) and scales its distance from there. Both
// differences are taken before x is overwritten, since y needs the old x. With -kTheta and
// 1/sqrt(2) the corner (1, 1) lands at about (1, 0.5), so the square of values becomes a diamond
// that fits the grid.
void Rotate(float& x, float& y, float theta, float scale)
{
    const float dx = x - 0.5f;
    const float dy = y - 0.5f;
    x = 0.5f + scale * (std::cos(theta) * dx - std::sin(theta) * dy);
    y = 0.5f + scale * (std::sin(theta) * dx + std::cos(theta) * dy);
}

// Runs in the initialiser list, so too short a list throws before the controllers are set up.
// Later code indexes mParamIds[0] and mParamIds[1] without a check.
const std::vector<int>& RequireTwo(const std::vector<int>& ids, const std::string& title)
{
    if (ids.size() < 2)
        throw CException(title + ": a joystick needs two parameters, X and Y",
                         "Velmara::JuceVelmaraLib::Joystick::Joystick", __LINE__);
    return ids;
}

// True when at least one of the given flags is set, not when all of them are.
bool HasModifier(const juce::MouseEvent& e, int flags)
{
    return (e.mods.getRawFlags() & flags) != 0;
}

}  // namespace

Joystick::Joystick(const std::string& title, const JoystickAttribute& attributes,
                   DeclarativeUI::IParameterControllerGenerator* generator, const std::vector<int>& paramIds)
    : SmartComponent(title),
      IViewControlled(generator, RequireTwo(paramIds, title), this),
      mImageNb(attributes.imageNb),
      mParamIds(paramIds),
      mRotate(attributes.rotate)
{
    SetClickOnMouseDown(true);
    mMappedRangeX = X().GetMappedRange();
    mMappedRangeY = Y().GetMappedRange();
    mGuiOldValueNormalizedX = X().GetNormalizedValue();
    mGuiOldValueNormalizedY = Y().GetNormalizedValue();
    // Needs the frame count and the rotation, which the initialiser list has set by now.
    UpdateFrame();
    // One mapping from the element replaces the ranges of both axes; without it each axis keeps
    // its controller's range.
    if (attributes.mappedRange) {
        mMappedRangeX = *attributes.mappedRange;
        mMappedRangeY = *attributes.mappedRange;
    }
    // A precision of -1 means none was given. This has to follow the assignments above, which
    // would overwrite it.
    if (attributes.precision != -1)
        for (MappingTools::MappedRange* range : {&mMappedRangeX, &mMappedRangeY}) {
            range->mPrecision = attributes.precision;
            range->mFinePrecision = 1;
        }
}

Joystick::~Joystick() = default;

JoystickAttribute Joystick::ReadJoystickAttributes(const XmlNode* node, DeclarativeUI::SShared& shared)
{
    const XmlNode* style = shared.GetPredefinedStyleNode(node);
    JoystickAttribute out;
    if (const XmlAttribute* image = FindStyledAttribute(style, node, "image")) {
        out.image = shared.ResolveConstants(xml_tools::ValueOf(*image));
        // A count in the file name wins: "pad_64.png" gives 64 and "image-nb" is not looked at.
        // Without such a number the attribute is required.
        if (const std::optional<int> fromName = FrameCountFromFileName(out.image)) {
            out.imageNb = *fromName;
        } else {
            const XmlAttribute* count = FindStyledAttribute(style, node, "image-nb");
            XMLUtils::GetAttributeRequired("widgets/classicsliders/Joystick", __LINE__, count, "image-nb",
                                           {});
            out.imageNb = std::atoi(std::string(xml_tools::ValueOf(*count)).c_str());
        }
    }
    out.mappedRange = ReadMappingAttributes(node, style, Slider::DefaultMappingName());
    if (const XmlAttribute* precision = FindStyledAttribute(style, node, "mapping-precision"))
        out.precision = std::atoi(std::string(xml_tools::ValueOf(*precision)).c_str());
    out.rotate = GetStyledPlainBoolAttribute(node, style, "rotate", out.rotate);
    return out;
}

std::unique_ptr<Joystick> Joystick::Create(const XmlNode* node, const std::string& title,
                                           DeclarativeUI::IMidiAssignmentManager* midiManager,
                                           DeclarativeUI::SShared* shared)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(*node, parameters, title, *shared, "param");
    std::vector<int> ids = parameters.paramIds;
    // A single parameter goes in front as X unless it is there already: 7 with the list {8} gives
    // {7, 8}, and 7 with {7, 8} changes nothing.
    if (parameters.paramId != -1 && (ids.empty() || ids.front() != parameters.paramId))
        ids.insert(ids.begin(), parameters.paramId);
    const JoystickAttribute attributes = ReadJoystickAttributes(node, *shared);
    auto joystick = std::make_unique<Joystick>(title, attributes, shared->controllerGenerator, ids);
    // An element without an image is accepted and simply has no frame to draw, but a named image
    // that fails to load is an error.
    if (!attributes.image.empty() && !joystick->SetImageAttributeFromPath(attributes.image, "image"))
        throw CException("Can't find image " + attributes.image + " for joystick " + title,
                         "Velmara::JuceVelmaraLib::Joystick::Create", __LINE__);
    joystick->FitSizeToImage("image");
    joystick->InitMidiAssignables(midiManager, joystick.get());
    DeclarativeUI::RegisterParamTooltip(*joystick, *joystick, parameters, *shared);
    return joystick;
}

const AttributesHolder::AttributeTable& Joystick::GetAttributesTable() const
{
    // Built on the first call and shared by all joysticks, so it must not hold the state of one
    // instance. The captured pointer serves to reach the base class table.
    static const AttributeTable table = [this] {
        AttributeTable built(SmartComponent::GetAttributesTable(), "joystick");
        built.AddIntAttribute<Joystick>("image-nb", &Joystick::GetImageNb, &Joystick::SetImageNb, 0);
        built.AddBoolAttribute<Joystick>("rotate", &Joystick::GetRotate, &Joystick::SetRotate, false);
        return built;
    }();
    return table;
}

void Joystick::SetImageNb(int count)
{
    if (count != mImageNb) {
        mImageNb = count;
        repaint();
    }
}

void Joystick::SetRotate(bool rotate)
{
    if (rotate != mRotate) {
        mRotate = rotate;
        repaint();
    }
}

// Frames are numbered from 1, row by row from the top, in a grid of m by m. With 64 frames m is 8,
// and the values (0.5, 0.5) give column 4 and row 4, so frame 1 + 4 + 8 * 4 = 37. For a count that
// is not a square the rest is unused: 10 frames make a 3 x 3 grid.
int Joystick::GetFrameIndex(float x, float y) const
{
    const int m = static_cast<int>(std::sqrt(static_cast<float>(mImageNb)));
    if (m < 1)
        return 1;
    if (mRotate)
        Rotate(x, y, -kTheta, 1.0f / kSqrt2);
    else
        y = 1.0f - y;
    // A value of 1 would give column m, one past the last, so both indices are clamped.
    const int column = std::clamp(static_cast<int>(static_cast<float>(m) * x), 0, m - 1);
    const int row = std::clamp(static_cast<int>(static_cast<float>(m) * y), 0, m - 1);
    return 1 + column + m * row;
}

// Screen y grows downwards while the value grows upwards, hence the flip. The rotated grid uses
// the inverse turn instead, without a flip.
void Joystick::ToParamSpace(float& x, float& y) const
{
    if (mRotate)
        Rotate(x, y, kTheta, kSqrt2);
    else
        y = 1.0f - y;
}

void Joystick::UpdateFrame()
{
    const int frame = GetFrameIndex(X().GetNormalizedValue(), Y().GetNormalizedValue());
    // Small value changes often stay in the same grid cell, and these cause no repaint.
    if (frame > 0 && frame != mFrameIndex) {
        mFrameIndex = frame;
        repaint();
    }
}

void Joystick::UpdateViewFromModel(std::uint32_t)
{
    // Either parameter can change the frame, so the argument is ignored and both values are read
    // again.
    UpdateFrame();
}

void Joystick::mouseDown(const juce::MouseEvent& e)
{
    if (IsInactive())
        return;
    // One drag writes both parameters, so both gestures open here, and mouseUp closes both. They
    // open before the learning check because mouseUp has no such check and would otherwise end
    // gestures that had not begun.
    X().BeginChangeGesture();
    Y().BeginChangeGesture();
    (e.mods.isShiftDown() ? Y() : X()).HandleMouseDown(e.mods.isRightButtonDown() ? 1 : 0);
    if (IsLearning())
        return;
    // Drags are measured from these values, so they must hold until the button is released.
    mGuiOldValueNormalizedX = X().GetNormalizedValue();
    mGuiOldValueNormalizedY = Y().GetNormalizedValue();
    SmartComponent::mouseDown(e);
}

void Joystick::mouseDrag(const juce::MouseEvent& e)
{
    if (IsInactive() || IsLearning())
        return;
    // A full sweep takes 250 pixels, or 4000 with Ctrl or the right button for fine control.
    const float range =
        HasModifier(e, juce::ModifierKeys::ctrlModifier | juce::ModifierKeys::rightButtonModifier) ? 4000.0f
                                                                                                   : 250.0f;
    const juce::Point<float> moved = e.position - e.mouseDownPosition;
    // The offset maps through the linear part of ToParamSpace: an unmoved axis stays where it was.
    float dx = static_cast<float>(juce::roundToInt(moved.x));
    float dy = static_cast<float>(juce::roundToInt(moved.y));
    float originX = 0.0f;
    float originY = 0.0f;
    // Without rotation, 50 pixels up maps y from -50 to 51 and the origin to 1, which leaves 50,
    // or 0.2 of the range. With rotation, 100 pixels to the right raise both values by about 0.4.
    ToParamSpace(dx, dy);
    ToParamSpace(originX, originY);
    dx -= originX;
    dy -= originY;
    // The sum starts from the press values each time, so overshoot counts: a pointer dragged past
    // the limit must come back by as much before the value moves.
    const float x = std::clamp(mGuiOldValueNormalizedX + dx / range, 0.0f, 1.0f);
    const float y = std::clamp(mGuiOldValueNormalizedY + dy / range, 0.0f, 1.0f);
    SetParamValue(mParamIds[0], x, true);
    SetParamValue(mParamIds[1], y, true);
    LOG_NOTICE("gui_event", "Joystick::MouseDrag mGuiOldValueNormalizedX=", mGuiOldValueNormalizedX,
               " - mParamFloatValue=", X().GetNormalizedValue(), "\n[LOG] ## sensitivity = ", range,
               "\n[LOG] ## mouseDiffX = ", dx / range, "\n[LOG] ## offsetX = ", dx);
    LOG_NOTICE("gui_event", "Joystick::MouseDrag mGuiOldValueNormalizedY=", mGuiOldValueNormalizedY,
               " - mParamFloatValue=", Y().GetNormalizedValue(), "\n[LOG] ## sensitivity = ", range,
               "\n[LOG] ## mouseDiffY = ", dy / range, "\n[LOG] ## offsetY = ", dy);
    SmartComponent::mouseDrag(e);
}

void Joystick::mouseUp(const juce::MouseEvent& e)
{
    if (IsInactive())
        return;
    X().EndChangeGesture();
    Y().EndChangeGesture();
    SmartComponent::mouseUp(e);
}

void Joystick::mouseDoubleClick(const juce::MouseEvent& e)
{
    // Both axes must be resettable; otherwise neither is changed.
    if (IsLearning() || !X().IsResetable() || !Y().IsResetable())
        return;
    // With Ctrl the current values are written back with the last argument false, and nothing is
    // reset.
    if (e.mods.isCtrlDown()) {
        SetParamValue(mParamIds[0], X().GetNormalizedValue(), false);
        SetParamValue(mParamIds[1], Y().GetNormalizedValue(), false);
        return;
    }
    // The reset goes to the middle of the normalised range on both axes, not to a default of the
    // parameters.
    SetParamValue(mParamIds[0], 0.5f, true);
    SetParamValue(mParamIds[1], 0.5f, true);
}

void Joystick::Draw(juce::Graphics& g)
{
    const juce::Image frame = GetImageVariantFromAttribute("image", mFrameIndex);
    if (!frame.isValid() || mImageNb <= 0)
        return;
    const int w = getWidth();
    const int h = getHeight();
    g.drawImage(frame, 0, 0, w, h, 0, 0, frame.getWidth(), frame.getHeight());
    // The final true makes drawImage use the frame's alpha as a mask for the current brush, so the
    // highlight follows the picture's shape. The hover colour below works the same way.
    if (DeclarativeUI::PaintLearnHighlight(GetMidiAssignable(-1), g))
        g.drawImage(frame, 0, 0, w, h, 0, 0, frame.getWidth(), frame.getHeight(), true);
    const juce::Colour hover = HoverDrawable().Background().GetColour();
    if (isEnabled() && isMouseOver(false) && hover.getAlpha() != 0) {
        g.setColour(hover);
        g.drawImage(frame, 0, 0, w, h, 0, 0, frame.getWidth(), frame.getHeight(), true);
    }
}

void Joystick::FitSizeToImage(const std::string& attribute)
{
    const juce::Image frame = GetImageVariantFromAttribute(attribute, mFrameIndex);
    if (!frame.isValid())
        return;
    // A width or height already above zero is kept, so a size set beforehand wins over the image.
    const int width = getWidth() > 0 ? getWidth() : frame.getWidth();
    int height = getHeight();
    if (height <= 0)
        height = mImageNb < 2 ? frame.getHeight() : frame.getHeight() / mImageNb;
    setBounds(getX(), getY(), width, height);
}

void Joystick::GetParamValueAsString(std::string& text, int axis)
{
    if (axis == 0)
        text = FormatFloat(mMappedRangeX.ToValue(X().GetNormalizedValue()), mMappedRangeX.mPrecision);
    else if (axis == 1)
        text = FormatFloat(mMappedRangeY.ToValue(Y().GetNormalizedValue()), mMappedRangeY.mPrecision);
    else
        text = FormatFloat(0.0f, mMappedRangeX.mPrecision);
}

void Joystick::DescribeParameterWithValue(std::vector<DeclarativeUI::ParameterDescription>& descriptions)
{
    std::vector<DeclarativeUI::ParameterDescription> own;
    IViewControlled::DescribeParameterWithValue(own);
    descriptions.clear();
    // The base class entries are collected apart and the first is kept, so the pad shows as one
    // parameter whose text holds both axes. With no entries a blank description is used.
    DeclarativeUI::ParameterDescription entry = own.empty() ? DeclarativeUI::ParameterDescription{}
                                                            : own.front();
    char text[30];
    // Three decimals are fixed here, whatever the precision of the ranges. Text beyond 29
    // characters is cut off rather than written past the buffer.
    std::snprintf(text, sizeof text, "X:%.3f, Y:%.3f", mMappedRangeX.ToValue(X().GetNormalizedValue()),
                  mMappedRangeY.ToValue(Y().GetNormalizedValue()));
    entry.valueText = text;
    descriptions.push_back(std::move(entry));
}

}  // namespace Velmara::JuceVelmaraLib
