/*
 * Shows five points joined by four segments and lets the user drag them, with positions held in
 * bound parameters and mirrored in mPoints. Model positions live in a unit square that the screen
 * shows as a diamond, so Pointer converts from pixels to the square and Pixel converts back;
 * picking and dragging work in the square. Create loads the handle images,
 * UpdateAfterChildrenLoading then derives their scale, and drawing relies on both. Slots switch
 * segment highlights on and off independently of the mouse.
 */
#include "jucevelmaralib/src/widgets/SmallEditors/EnvelopeMixer.h"

#include "jucevelmaralib/src/widgets/Tooltips/ParamTooltipRegistration.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {

namespace {

constexpr int kFirstWeight = 10;
// Compared with positions in the unit square, since both the points and the converted pointer are
// in that space.
constexpr float kMixerReach = 0.013f;

// Even indices hold the Off image of handle index / 2 and odd ones its On image: 6 is handle 3
// Off, 7 is handle 3 On.
std::string ImageAttribute(int index)
{
    return "img-path" + std::to_string(index);
}

}  // namespace

EnvelopeMixer::EnvelopeMixer(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                             const std::vector<int>& paramIds)
    : SmartComponent(name), IViewControlled(generator, paramIds, this), mIds(paramIds)
{
    SetClickOnMouseDown(true);
    // Only the ten coordinates are required; the weights after them may be absent. Entry 9 is
    // reported as Y4, being odd with 9 / 2 = 4.
    for (int entry = 0; entry < 10; ++entry)
        if (Id(entry) == -1)
            throw CException("EnvelopeMixer::Create : unable to find parameter attached to " +
                                 std::string(entry % 2 == 0 ? "X" : "Y") + std::to_string(entry / 2),
                             "EnvelopeMixer::EnvelopeMixer", __LINE__);
    RegisterHighlightSlots();
    ReadPoints();
}

std::unique_ptr<DeclarativeUI::SmartComponent> EnvelopeMixer::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared);
    auto mixer =
        std::make_unique<EnvelopeMixer>(creation.title, parameters.builder, ElementParamIds(parameters));
    const XmlNode* style = creation.shared.GetPredefinedStyleNode(&creation.node);
    mixer->mPrecision.Read(creation.node, style, creation.shared.numericConstants);
    mixer->mComputeWeights = GetStyledBoolAttribute(&creation.node, style, "compute-coeff", false,
                                                    creation.shared.numericConstants);
    mixer->mLineColour = ReadColour(creation, "line-color", 0);
    mixer->mHighlightColour = ReadColour(creation, "hl-line-color", 0);
    const std::string prefix = GetStyledStringAttribute(&creation.node, "img-path", style, "");
    // An empty prefix skips the loading, and the mixer then shows its segments without handles.
    // With a prefix, one image that fails to load ends the build: n = 7 asks for the prefix
    // followed by 3On.png.
    for (int n = 0; !prefix.empty() && n < 10; ++n) {
        const std::string path = creation.shared.ResolveConstants(prefix) + std::to_string(n / 2) +
                                 (n % 2 == 0 ? "Off.png" : "On.png");
        if (!mixer->SetImageAttributeFromPath(path, ImageAttribute(n)))
            throw CException("Can't find image " + path + " for envelopemixer " + creation.title,
                             "EnvelopeMixer::Create", __LINE__);
    }
    DeclarativeUI::RegisterParamTooltip(*mixer, *mixer, parameters, creation.shared);
    return mixer;
}

void EnvelopeMixer::RegisterHighlightSlots()
{
    for (std::size_t k = 0; k < 4; ++k) {
        const std::string segment = "segment-" + std::to_string(k + 1);
        for (const bool on : {true, false})
            RegisterSlot<void()>(segment + (on ? "-hl" : "-no-hl"), [this, k, on] {
                mHighlighted[k] = on;
                repaint();
            });
    }
}

// Gives -1 for entries past the end of the list, which is how absent weights are recognised. The
// entry must not be negative; the mouse handlers ensure this by testing Active before they use the
// handle index.
int EnvelopeMixer::Id(int entry) const
{
    return entry < static_cast<int>(mIds.size()) ? mIds[static_cast<std::size_t>(entry)] : -1;
}

void EnvelopeMixer::ReadPoints()
{
    // Coordinates alternate in the list, so point 3 takes entries 6 and 7.
    for (std::size_t k = 0; k < 5; ++k)
        mPoints[k] = {BoundValue(*this, Id(static_cast<int>(2 * k))),
                      BoundValue(*this, Id(static_cast<int>(2 * k + 1)))};
}

void EnvelopeMixer::UpdateViewFromModel(std::uint32_t)
{
    ReadPoints();
    repaint();
}

// Stores the size of the first Off image relative to the widget, so that handles scale with it
// later: a 10 pixel image in a widget 100 wide gives 0.1, and at 200 wide the handle is drawn 20
// wide. The same ratio serves all ten images.
void EnvelopeMixer::UpdateAfterChildrenLoading()
{
    const juce::Image image = GetImageFromAttribute(ImageAttribute(0));
    // The builder may place the widget only at the first layout: the size the element declared.
    const juce::Rectangle<int> size = getWidth() > 0 ? getLocalBounds() : GetDeclaredBounds();
    // Guards the divisions below; without a valid image or a size the ratios are 0.
    const bool sized = image.isValid() && size.getWidth() > 0 && size.getHeight() > 0;
    mImageWidthRatio = sized ? static_cast<float>(image.getWidth()) / static_cast<float>(size.getWidth())
                             : 0.0f;
    mImageHeightRatio = sized ? static_cast<float>(image.getHeight()) / static_cast<float>(size.getHeight())
                              : 0.0f;
}

// The lowest flagged segment wins, whatever order the slots were called in. The other flags are
// kept and show once the lower ones are cleared.
int EnvelopeMixer::GetHighlightedSegment() const
{
    for (std::size_t k = 0; k < 4; ++k)
        if (mHighlighted[k])
            return static_cast<int>(k) + 1;
    return 0;
}

HandlePosition EnvelopeMixer::Pointer(const juce::MouseEvent& e) const
{
    // The conversion turns the axes, so a purely vertical move on screen changes both X and Y.
    return DiamondFromView(kWindow.FromPointer(e.position.x, e.position.y, getWidth(), getHeight()));
}

void EnvelopeMixer::mouseDown(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    const HandlePosition pointer = Pointer(e);
    mDrag.handle = NearestHandle(mPoints, pointer, kMixerReach);
    if (mDrag.Active()) {
        ChangeGestures(*this, {Id(2 * mDrag.handle), Id(2 * mDrag.handle + 1)}, true);
        // Start and press point are kept together, so each later event can derive the position
        // from the total travel.
        mDrag.start = mPoints[static_cast<std::size_t>(mDrag.handle)];
        mDrag.precision = mPrecision.ForPress(e);
        mDrag.press = pointer;
        repaint();
    }
    SmartComponent::mouseDown(e);
}

void EnvelopeMixer::mouseDrag(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    if (mDrag.Active()) {
        const HandlePosition pointer = Pointer(e);
        const int x = 2 * mDrag.handle;
        const HandlePosition moved{DraggedValue(mDrag.start.x, pointer.x - mDrag.press.x, mDrag.precision),
                                   DraggedValue(mDrag.start.y, pointer.y - mDrag.press.y, mDrag.precision)};
        SetParamValue(Id(x), moved.x, false);
        SetParamValue(Id(x + 1), moved.y, false);
        // Refreshes mPoints for drawing from what the parameters now report, which may differ from
        // the values just sent.
        ReadPoints();
        if (mComputeWeights) {
            // The position just written, whether or not the parameters report it back yet.
            const std::array<float, 4> weights = MixWeights(moved);
            for (int k = 0; k < 4; ++k)
                if (Id(kFirstWeight + k) != -1)
                    SetParamValue(Id(kFirstWeight + k), weights[static_cast<std::size_t>(k)], false);
        }
        repaint();
    }
    SmartComponent::mouseDrag(e);
}

void EnvelopeMixer::mouseUp(const juce::MouseEvent& e)
{
    if (!ReactsToMouse())
        return;
    if (mDrag.Active())
        ChangeGestures(*this, {Id(2 * mDrag.handle), Id(2 * mDrag.handle + 1)}, false);
    mDrag = {};
    // Needed because the released handle changes back from its Off to its On image.
    repaint();
    SmartComponent::mouseUp(e);
}

juce::Point<float> EnvelopeMixer::Pixel(HandlePosition model) const
{
    const std::array<int, 2> p = kWindow.ToPixel(DiamondToView(model), getWidth(), getHeight());
    return {static_cast<float>(p[0]), static_cast<float>(p[1])};
}

void EnvelopeMixer::Draw(juce::Graphics& g)
{
    const int highlighted = GetHighlightedSegment();
    const float thickness = 0.007f * static_cast<float>(getHeight());
    for (std::size_t k = 0; k < 4; ++k) {
        // Segment numbers start at 1, so k = 0 is segment 1, and a result of 0 from
        // GetHighlightedSegment matches none.
        g.setColour(static_cast<int>(k) + 1 == highlighted ? mHighlightColour : mLineColour);
        g.drawLine({Pixel(mPoints[k]), Pixel(mPoints[k + 1])}, thickness);
    }
    g.setOpacity(1.0f);  // images take the opacity of the last colour set
    // Handles come after the segments so that they cover the line ends.
    for (int n = 0; n < 5; ++n)
        DrawHandle(g, n);
}

void EnvelopeMixer::DrawHandle(juce::Graphics& g, int n) const
{
    // No handle matches while mDrag is inactive, so all five then use their On image.
    const juce::Image image = GetImageFromAttribute(ImageAttribute(n == mDrag.handle ? 2 * n : 2 * n + 1));
    if (!image.isValid())
        return;
    const int w = static_cast<int>(static_cast<float>(getWidth()) * mImageWidthRatio);
    const int h = static_cast<int>(static_cast<float>(getHeight()) * mImageHeightRatio);
    const juce::Point<int> centre = Pixel(mPoints[static_cast<std::size_t>(n)]).toInt();
    g.drawImage(image, centre.x - w / 2, centre.y - h / 2, w, h, 0, 0, image.getWidth(), image.getHeight());
}

}  // namespace Velmara::JuceVelmaraLib
