/*
 * Draws a parameter's text in a polygon and opens an edit box bound to the same parameter. Create
 * reads the XML, checks the points and builds the header, whose constructor also makes the hidden
 * box and hands it to the root. The header listens to itself and to the box: its own click places
 * and opens the box, the box's text change hides it, and the box's deletion clears mEditBox. The
 * box's size and font size are kept unscaled, and layouts and clicks derive the scaled ones from
 * them.
 */
#include "tscc/src/gui/routing/MatrixHeaderTextBox.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxAttributes.h"
#include "jucevelmaralib/src/widgets/TextBoxes/TextBoxControlled.h"

#include "declarativecore/ControlNodes.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <climits>
#include <cmath>

namespace Velmara::Tessaro {

using JuceVelmaraLib::TextBoxControlled;
using JuceVelmaraLib::XmlNode;
using JuceVelmaraLib::DeclarativeUI::SmartComponent;
using JuceVelmaraLib::DeclarativeUI::SShared;

namespace {

// Marks the attributes meant for the edit box: textbox-w is its width, while plain w is the
// header's.
constexpr const char* kEditBoxPrefix = "textbox-";

// Accepts any number of points; Create checks the count, as the minimum depends on whether the
// shape is closed.
std::vector<juce::Point<float>> ReadPoints(XmlNode& node, const std::string& title, SShared& shared)
{
    std::vector<juce::Point<float>> points;
    JuceVelmaraLib::DeclarativeUI::ProcessChildNodes(
        node, shared, "point",
        [&](XmlNode* point) {
            const auto coordinate = [&](const char* name) {
                return static_cast<float>(JuceVelmaraLib::XMLUtils::GetRequiredBoundedAttribute(
                    point, nullptr, name, INT_MAX, shared.numericConstants, title));
            };
            points.emplace_back(coordinate("x"), coordinate("y"));
        },
        JuceVelmaraLib::DeclarativeUI::kNoControlNodeFlags);
    return points;
}

}  // namespace

MatrixHeaderTextBox::MatrixHeaderTextBox(const std::string& title, std::vector<juce::Point<float>> points,
                                         bool closed, int paramId,
                                         const JuceVelmaraLib::TextBoxAttributes& textBox, SShared& shared)
    : CustomShapedComponent(title, std::move(points), closed),
      IViewControlled(shared.controllerGenerator, {paramId}, this),
      ISmartComponentListener(title),
      mRoot(shared.rootComponent)
{
    AddListener(this);
    auto box =
        std::make_unique<TextBoxControlled>(title + " TextBox", textBox, paramId, shared.controllerGenerator);
    // The raw pointer is taken before the box is moved to its owner below; ComponentDeleted clears
    // it when the box goes.
    mEditBox = box.get();
    mEditFontSize = mEditBox->Text().GetFontSize();
    mEditBox->AddListener(this);
    mEditBox->setVisible(false);
    mEditBox->setAlwaysOnTop(true);
    // As a child of the root the box can lie over the whole screen and outside the header's
    // bounds. Without a root the header itself holds and owns it.
    if (mRoot != nullptr) {
        mRoot->addChildComponent(mEditBox);
        mRoot->AddOwnedChild(std::move(box));
    } else {
        addChildComponent(mEditBox);
        AddOwnedChild(std::move(box));
    }
}

MatrixHeaderTextBox::~MatrixHeaderTextBox() = default;

std::unique_ptr<SmartComponent> MatrixHeaderTextBox::Create(
    const JuceVelmaraLib::DeclarativeUI::ComponentCreation& creation)
{
    XmlNode& node = creation.node;
    SShared& shared = creation.shared;
    JuceVelmaraLib::DeclarativeUI::ParametersAttributes parameters;
    JuceVelmaraLib::DeclarativeUI::ReadParametersAttributes(node, parameters, creation.title, shared);
    const XmlNode* style = shared.GetPredefinedStyleNode(&node);
    const bool closed =
        JuceVelmaraLib::GetStyledBoolAttribute(&node, style, "closed-shape", true, shared.numericConstants);
    std::vector<juce::Point<float>> points = ReadPoints(node, creation.title, shared);
    CheckPointCount(creation.title, points.size(), closed);
    JuceVelmaraLib::TextBoxAttributes textBox =
        JuceVelmaraLib::GetTextBoxAttribute(node, creation.title, shared);
    // The edit box's looks are read (after its first layout) only from its own prefixed attributes.
    textBox.looksReadAfterLayout = JuceVelmaraLib::HasStyledAttribute(&node, style, kEditBoxPrefix);
    auto header = std::make_unique<MatrixHeaderTextBox>(creation.title, std::move(points), closed,
                                                        parameters.paramId, textBox, shared);
    header->InitFromNode(node, style, shared);
    if (JuceVelmaraLib::HasStyledAttribute(&node, style, kEditBoxPrefix))
        header->ReadEditBoxLooks(node, style, shared);
    // Hides the box again, whatever the attributes read above did to it; a click is what shows it.
    header->mEditBox->setVisible(false);
    // Fetches the current text now, so the header doesn't stay blank until the parameter next
    // changes.
    header->UpdateViewFromModel(static_cast<std::uint32_t>(parameters.paramId));
    return header;
}

void MatrixHeaderTextBox::ReadEditBoxLooks(const XmlNode& node, const XmlNode* style, SShared& shared)
{
    mEditBox->InitFromXML(&node, style, shared, kEditBoxPrefix, true);
    // Kept apart from the box's own bounds, which each opening click overwrites with a new place
    // and a scaled size.
    mEditBounds = mEditBox->GetBounds().toNearestInt();
    mEditBox->setBounds(mEditBounds);
    mEditFontSize = mEditBox->Text().GetFontSize();
}

void MatrixHeaderTextBox::LayoutOwnedChildren()
{
    // Starts from the unscaled size, so repeated layouts don't compound: 12 at scale 1.5 gives 18
    // each time.
    if (mEditBox != nullptr)
        mEditBox->SetFont(mEditBox->Text().GetFont().withHeight(mEditFontSize * GetScaleFactor()), false);
    CustomShapedComponent::LayoutOwnedChildren();
}

void MatrixHeaderTextBox::UpdateViewFromModel(std::uint32_t paramId)
{
    JuceVelmaraLib::IParameterController* controller = GetParamController(static_cast<int>(paramId));
    if (controller == nullptr)
        return;
    SetText(controller->IsRawData() ? controller->GetValueAsString() : controller->GetValueText());
    repaint();
}

void MatrixHeaderTextBox::ComponentClicked(SmartComponent* component, const juce::MouseEvent& e)
{
    // The header also listens to the edit box, so clicks reported for the box end here. After the
    // root has deleted the box there is nothing to open.
    if (component != this || mEditBox == nullptr)
        return;
    const juce::Point<int> down = e.getMouseDownPosition();
    if (!GetScaledOutline().contains(down.toFloat()))
        return;
    // Adds the position of the header and of each ancestor below the topmost component, which
    // turns the click point into that component's coordinates.
    juce::Point<int> origin = down;
    for (const juce::Component* c = this; c != nullptr && c->getParentComponent() != nullptr;
         c = c->getParentComponent())
        origin += c->getPosition();
    const float scale = GetScaleFactor();
    // The origin is already in laid-out pixels, so only the size is scaled: 80 by 16 at scale 1.5
    // becomes 120 by 24.
    mEditBox->setBounds(origin.x, origin.y,
                        static_cast<int>(static_cast<float>(mEditBounds.getWidth()) * scale),
                        static_cast<int>(static_cast<float>(mEditBounds.getHeight()) * scale));
    mEditBox->SetFont(mEditBox->Text().GetFont().withHeight(mEditFontSize * scale), false);
    mEditBox->setVisible(true);
    mEditBox->toFront(false);
    mEditBox->GetEditor().setVisible(true);
    mEditBox->SetEditing(true);
    if (mEditBox->IsEditable())
        mEditBox->BeginEditing();
    mEditBox->SetTextDisplay(false);
}

void MatrixHeaderTextBox::TextChanged(SmartComponent* component, bool)
{
    // The header's own text changes are ignored. The null test matters because a null component
    // would otherwise match a cleared mEditBox.
    if (component == mEditBox && mEditBox != nullptr)
        mEditBox->setVisible(false);
}

void MatrixHeaderTextBox::ComponentDeleted(SmartComponent* component)
{
    // From here on layouts and clicks skip the box instead of using a dangling pointer.
    if (component == mEditBox)
        mEditBox = nullptr;
}

}  // namespace Velmara::Tessaro
