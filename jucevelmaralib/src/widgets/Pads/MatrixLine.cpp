/*
 * Shows one parameter's bits as a row of on and off cells and toggles a bit when its cell is
 * clicked. Create reads the attributes and images, layout derives cell size and step, and Draw and
 * mouseDown use both. The bits are not cached: drawing and clicking ask the bound controller each
 * time, so a change in the model needs only a repaint.
 */
#include "jucevelmaralib/src/widgets/Pads/MatrixLine.h"

#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"
#include "jucevelmaralib/src/widgets/Pads/MatrixGeometry.h"
#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr const char* kImageOn = "img-on";
constexpr const char* kImageOff = "img-off";

}  // namespace

MatrixLine::MatrixLine(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                       int paramId)
    : SmartComponent(name), IViewControlled(generator, {paramId}, this), mParamId(paramId)
{}

std::unique_ptr<DeclarativeUI::SmartComponent> MatrixLine::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    // Read before construction, because the line is bound to its parameter id in the constructor.
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    auto line =
        std::make_unique<MatrixLine>(creation.title, creation.shared.controllerGenerator, parameters.paramId);
    line->ReadAttributes(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node),
                         creation.shared);
    line->InitMidiAssignables(creation.builder.GetMidiAssignmentManager(), line.get());
    DeclarativeUI::RegisterParamTooltip(*line, *line, parameters, creation.shared);
    return line;
}

// "img-path" names both images and "img-on" or "img-off" then replaces its own one: "cell" gives
// cellOn.png and cellOff.png, and adding img-off="gone.png" changes only the second.
void MatrixLine::ReadAttributes(const XmlNode& node, const XmlNode* style, DeclarativeUI::SShared& shared)
{
    std::string on;
    std::string off;
    if (const XmlAttribute* path = FindStyledAttribute(style, &node, "img-path")) {
        const std::string prefix = shared.ResolveConstants(xml_tools::ValueOf(*path));
        on = prefix + "On.png";
        off = prefix + "Off.png";
    }
    if (const XmlAttribute* image = FindStyledAttribute(style, &node, kImageOn))
        on = shared.ResolveConstants(xml_tools::ValueOf(*image));
    if (const XmlAttribute* image = FindStyledAttribute(style, &node, kImageOff))
        off = shared.ResolveConstants(xml_tools::ValueOf(*image));
    if (const XmlAttribute* columns = FindStyledAttribute(nullptr, &node, "nb-column"))
        mColumnCount = std::stoi(std::string(xml_tools::ValueOf(*columns)));
    // Has to follow "nb-column", since the mask is cut to that count: with 8 columns 0x1FF becomes
    // 0xFF, with the default 24 it would keep nine bits.
    ReadMask(node, style);
    mMouseToParent =
        GetStyledBoolAttribute(&node, style, "mouse-to-parent", mMouseToParent, shared.numericConstants);
    SetImage(on, kImageOn);
    SetImage(off, kImageOff);
}

void MatrixLine::ReadMask(const XmlNode& node, const XmlNode* style)
{
    const XmlAttribute* mask = FindStyledAttribute(style, &node, "mask");
    // The mask then stays 0, so no column exists: nothing is drawn and a click writes nothing.
    if (mask == nullptr)
        return;
    const std::string_view text = xml_tools::ValueOf(*mask);
    mMask = ParseMask(text);
    if (mMask == 0)
        LOG_WARNING("description", "unknown mask :", text);
    mMask = KeepMaskColumns(mMask, mColumnCount);
}

// An empty name means that no image was given and is accepted; Draw skips cells without a valid
// image.
void MatrixLine::SetImage(const std::string& imageName, const std::string& attribute)
{
    if (!imageName.empty() && !SetImageAttribute(imageName, false, attribute))
        throw CException("Can't find image " + imageName + " for matrixline " + GetName(),
                         "Velmara::JuceVelmaraLib::MatrixLine::Create", __LINE__);
}

int MatrixLine::GetBits()
{
    IParameterController* controller = FindBoundController(mParamId);
    // The value is a float, which holds every whole number of up to 24 bits exactly, so no
    // column's bit is lost.
    return controller == nullptr ? 0 : static_cast<int>(controller->GetValue());
}

// Needs the line to be placed in its parent already. A parent that is not also a listener is
// simply not told about the mouse.
void MatrixLine::UpdateAfterChildrenLoading()
{
    if (!mMouseToParent)
        return;
    if (auto* parent = dynamic_cast<DeclarativeUI::SmartComponent*>(getParentComponent()))
        if (auto* listener = dynamic_cast<DeclarativeUI::ISmartComponentListener*>(parent))
            AddListener(listener);
}

void MatrixLine::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    mCellSize = getHeight();
    mStep = MatrixLineStep(getWidth(), getHeight(), mColumnCount);
    repaint();
}

void MatrixLine::UpdateViewFromModel(std::uint32_t)
{
    repaint();
}

void MatrixLine::Draw(juce::Graphics& g)
{
    const int bits = GetBits();
    const int columns = std::min(mColumnCount, kMatrixMaxColumns);
    for (int i = 0; i < columns; ++i) {
        if (!HasColumn(i))
            continue;
        const juce::Image image = GetImageFromAttribute(((bits >> i) & 1) != 0 ? kImageOn : kImageOff);
        if (!image.isValid())
            continue;
        // Truncated per column from the fractional step, so rounding errors do not add up along
        // the row.
        const int x = static_cast<int>(static_cast<float>(i) * mStep);
        // Narrows a cell that would cross the right edge. At 80 x 11 with 8 columns the step is
        // 10, and the last cell at 70 gets 10 pixels instead of 11.
        const int width = x + mCellSize > getWidth() ? getWidth() - x : mCellSize;
        g.drawImage(image, x, 0, width, mCellSize, 0, 0, image.getWidth(), image.getHeight());
    }
}

void MatrixLine::mouseDown(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    const int column = MatrixColumnAt(e.position.x, mCellSize, mStep);
    // The column is within 0..31, so the shift is valid; columns outside the mask are left alone.
    // With bits 5, a press in column 1 writes 5 ^ 2 = 7.
    if (HasColumn(column)) {
        SetAllParamsValue(static_cast<float>(GetBits() ^ (1 << column)), true);
    }
    SmartComponent::mouseDown(e);
}

void MatrixLine::mouseMove(const juce::MouseEvent& e)
{
    if (ReactsToMouse())
        SmartComponent::mouseMove(e);
}

void MatrixLine::mouseEnter(const juce::MouseEvent& e)
{
    // With "mouse-to-parent" off, entering and leaving are not passed on, and no parent was
    // registered as a listener either.
    if (mMouseToParent)
        SmartComponent::mouseEnter(e);
}

void MatrixLine::mouseExit(const juce::MouseEvent& e)
{
    if (mMouseToParent)
        SmartComponent::mouseExit(e);
}

}  // namespace Velmara::JuceVelmaraLib
