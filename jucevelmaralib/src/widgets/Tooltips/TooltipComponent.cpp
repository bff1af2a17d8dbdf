/*
 * Lays out, places and paints a popup beside a source widget. SetTooltipSource stores the
 * placement, SetEntries picks one item, lays its text out and sizes the popup, and UpdatePosition
 * then moves it within its parent. Draw relies on what these left behind: the layout, the arrow
 * size and the side in mOnLeft. While a template is current, SetEntries fills the template's
 * labels instead and Draw leaves the painting to the base class, so a template has to be set
 * before the entries meant for it.
 */
#include "jucevelmaralib/src/widgets/Tooltips/TooltipComponent.h"

#include "jucevelmaralib/src/UIBuilder/DeveloperMode.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

using DeclarativeUI::SmartComponent;

namespace {

// The item's attributed text (opaque black ranges in the popup's colour) when it has attributes,
// else the text in the font and colour.
juce::AttributedString LayoutText(const TooltipItem& item, const std::string& text, const juce::Font& font,
                                  juce::Colour colour)
{
    const int count = item.attributed.getNumAttributes();
    if (count == 0) {
        juce::AttributedString plain(juce::String::fromUTF8(text.c_str()));
        plain.setFont(font);
        plain.setColour(colour);
        return plain;
    }
    juce::AttributedString coloured;
    const juce::String& whole = item.attributed.getText();
    // The string is rebuilt range by range so that the item itself stays unchanged. "Low" and
    // "High" appended in turn have the ranges 0 to 3 and 3 to 7, with the end excluded.
    for (int i = 0; i < count; ++i) {
        const juce::AttributedString::Attribute& attribute = item.attributed.getAttribute(i);
        coloured.append(whole.substring(attribute.range.getStart(), attribute.range.getEnd()), attribute.font,
                        attribute.colour == juce::Colours::black ? colour : attribute.colour);
    }
    coloured.setJustification(item.attributed.getJustification());
    return coloured;
}

// Same text, ranges, fonts and colours.
bool SameAttributedText(const juce::AttributedString& a, const juce::AttributedString& b)
{
    // Equal attribute counts are needed before the loop, which uses one index for both strings.
    if (a.getText() != b.getText() || a.getNumAttributes() != b.getNumAttributes())
        return false;
    for (int i = 0; i < a.getNumAttributes(); ++i) {
        const juce::AttributedString::Attribute& x = a.getAttribute(i);
        const juce::AttributedString::Attribute& y = b.getAttribute(i);
        if (x.range != y.range || x.font != y.font || x.colour != y.colour)
            return false;
    }
    return true;
}

}  // namespace

// The delay timer's callback stops the timer, so it runs for one interval per start and a running
// timer means that the delay is still pending. The developer mode is read once here: a popup keeps
// the mode it was built with.
TooltipComponent::TooltipComponent(const std::string& name)
    : OpenGLRenderedSmartComponent(name),
      mTooltipMode(DeclarativeUI::IsDeveloperModeEnabled("tooltip")),
      mDelayTimer(DeclarativeUI::MakeWidgetTimer([this] { mDelayTimer->Stop(); }))
{}

TooltipComponent::~TooltipComponent()
{
    // The callback uses this object, so it must not fire during destruction.
    mDelayTimer->Stop();
}

void TooltipComponent::SetTemplate(SmartComponent* templateComponent)
{
    // The outgoing template stays a child of the popup and is only hidden, ready to be shown
    // again.
    if (mCurrentTemplate != nullptr && mCurrentTemplate->component != templateComponent)
        mCurrentTemplate->component->setVisible(false);
    if (templateComponent == nullptr) {
        mCurrentTemplate = nullptr;
        return;
    }
    // Shown before its labels are looked up: a hidden container's children are built once it shows.
    templateComponent->setVisible(true);
    const std::string& name = templateComponent->GetName();
    auto found = mTemplates.find(name);
    if (found == mTemplates.end())
        found = mTemplates
                    .emplace(name, Template{templateComponent,
                                            templateComponent->FindOwnedChild(name + "_param_name", true),
                                            templateComponent->FindOwnedChild(name + "_param_value", true)})
                    .first;
    // Adding the template here takes it away from its former parent, so it moves and shows with
    // the popup.
    if (templateComponent->getParentComponent() != this)
        addAndMakeVisible(*templateComponent);
    // Map elements keep their address when others are inserted, so this pointer stays valid as
    // more templates are added.
    mCurrentTemplate = &found->second;
}

void TooltipComponent::SetTooltipSource(SmartComponent* source, float offsetXLeft, float offsetX,
                                        float offsetY, int pointX, int pointY, bool onLeft)
{
    mSource = source;
    mOffsetXLeft = offsetXLeft;
    mOffsetX = offsetX;
    mOffsetY = offsetY;
    mPointX = pointX;
    mPointY = pointY;
    // mSourceOnLeft keeps the side asked for, while mOnLeft is the side in use and can change with
    // the room available.
    mSourceOnLeft = onLeft;
    mOnLeft = onLeft;
    mNewSource = true;
    UpdatePosition();
}

void TooltipComponent::SetEntries(const std::vector<TooltipItem>& items)
{
    // The text, size and position of the last item stay as they were.
    if (items.empty())
        return;
    const auto highlighted =
        std::find_if(items.begin(), items.end(), [](const TooltipItem& item) { return item.highlight != 0; });
    const TooltipItem& item = highlighted != items.end() ? *highlighted : items.front();

    if (mCurrentTemplate != nullptr) {
        setSize(mCurrentTemplate->component->getWidth(), mCurrentTemplate->component->getHeight());
        // A template may lack either label; its pointer is then null and that part of the item is
        // not shown.
        if (mCurrentTemplate->name != nullptr)
            mCurrentTemplate->name->SetText(item.title);
        if (mCurrentTemplate->value != nullptr)
            mCurrentTemplate->value->SetText(item.text);
        UpdatePosition();
        // Forgetting the bubble's text makes the comparison below see a change when the same text
        // comes back without a template.
        mText.clear();
        mAttributed = {};
        Background().SetColour(juce::Colour(0x00FFFFFFu));
        repaint();
        return;
    }
    const juce::Colour colour = item.colour == juce::Colour(0x00FFFFFFu) ? mDefaultTextColour : item.colour;
    std::string text = item.text;
    if (mTooltipMode && !item.valueText.empty())
        text += " [" + item.paramName + ":" + item.valueText + "]";
    // A rich text can change while the value text stays (another knob of the same value).
    if (text == mText && SameAttributedText(item.attributed, mAttributed))
        return;
    mText = text;
    mAttributed = item.attributed;
    // The limits are far larger than any usual tooltip, so lines are in practice not wrapped.
    mLayout.createLayout(LayoutText(item, text, Text().GetFont(), colour), 10000.0f, 10000000.0f);
    // At scale 1, a layout of 100 by 20 gives a height of 30, an arrow of 10 and a width of max(21
    // + 100, 60) + 10 = 131. A text only 10 wide gets the minimum, 60 + 10 = 70.
    mHeight = 10.0f * GetScaleFactor() + mLayout.getHeight();
    mArrowSize = mHeight / 3.0f;
    const float width = std::max(0.7f * mHeight + mLayout.getWidth(), 2.0f * mHeight) + mArrowSize;
    setSize(static_cast<int>(width), static_cast<int>(mHeight));
    // For a new source the side is chosen afresh from the room on the right. Later texts of the
    // same source start from the side in use, so the popup does not jump across as its width
    // changes.
    if (mNewSource) {
        mOnLeft = false;
        mNewSource = false;
    }
    UpdatePosition();
    SetRoundedCornersSize(0.15f * mHeight);
    repaint();
}

void TooltipComponent::UpdatePosition()
{
    juce::Component* parent = getParentComponent();
    // Without a parent or a source there are no coordinates to work in, and the popup stays where
    // it is.
    if (parent == nullptr || mSource == nullptr)
        return;
    const int w = getWidth();
    const int h = getHeight();
    const juce::Rectangle<int> source = parent->getLocalArea(mSource, mSource->getLocalBounds());
    if (mPointX != kUnset || mPointY != kUnset) {
        const float scale = GetScaleFactor();
        if (mCurrentTemplate != nullptr) {
            const juce::Point<int> point = parent->getLocalPoint(mSource, juce::Point<int>(mPointX, mPointY));
            // The popup is centred vertically on the point and starts at it. If it would pass the
            // parent's right edge it goes left by its own and the source's width: with no offsets,
            // a parent of 400, a point at 350, a source 40 wide and a popup 120 wide, x is 350 -
            // 40 - 120 = 190.
            int x = point.x + static_cast<int>(mOffsetX);
            if (parent->getWidth() < static_cast<int>(mOffsetX) + w + point.x)
                x = point.x + static_cast<int>(mOffsetXLeft) - source.getWidth() - w;
            setTopLeftPosition(x, point.y - h / 2);
        } else {
            // Without a template the point is unscaled and counts from the source's top left
            // corner: a source at (100, 50) with the point (10, 20) at scale 2 gives (120, 90).
            setTopLeftPosition(source.getX() + static_cast<int>(static_cast<float>(mPointX) * scale),
                               source.getY() + static_cast<int>(static_cast<float>(mPointY) * scale));
        }
        return;
    }
    // Five pixels separate popup and source. A source from x 100 to 140 and a popup 80 wide give
    // right = 145 and left = 15 without offsets. The left value already holds its offset; the
    // right one gets its own where it is used.
    const int right = source.getRight() + 5;
    const int left = source.getX() - 5 + static_cast<int>(mOffsetXLeft) - w;
    const int y = source.getY() + source.getHeight() / 2 + static_cast<int>(mOffsetY) - h / 2;
    int x;
    // A popup already on the left stays there until it would start before the parent's left edge.
    if (mOnLeft) {
        if (left < 0) {
            x = right + static_cast<int>(mOffsetX);
            mOnLeft = false;
        } else {
            x = left;
        }
    } else if (parent->getWidth() >= static_cast<int>(mOffsetX) + right + w) {
        // The right side has room, so the side asked for decides.
        mOnLeft = mSourceOnLeft;
        x = mOnLeft ? left : right + static_cast<int>(mOffsetX);
    } else {
        x = left;
        mOnLeft = true;
    }
    setTopLeftPosition(x, y);
}

void TooltipComponent::Draw(juce::Graphics& g)
{
    if (mCurrentTemplate != nullptr) {
        SmartComponent::Draw(g);
        return;
    }
    // The arrow's strip lies on the side facing the source and is not part of the box. With a
    // width of 131 and an arrow of 10, the box covers 0 to 121 with the tip at 131, or 10 to 131
    // with the tip at 0.
    const float width = static_cast<float>(getWidth()) - mArrowSize;
    const float height = static_cast<float>(getHeight());
    const juce::Rectangle<float> box(mOnLeft ? 0.0f : mArrowSize, 0.0f, width, height);
    juce::Path path;
    path.addRoundedRectangle(box, GetRoundedCornersSize());
    const float middle = height / 2.0f;
    if (mOnLeft)
        path.addTriangle(width, middle - mArrowSize / 2.0f, width + mArrowSize, middle, width,
                         middle + mArrowSize / 2.0f);
    else
        path.addTriangle(mArrowSize, middle - mArrowSize / 2.0f, 0.0f, middle, mArrowSize,
                         middle + mArrowSize / 2.0f);
    g.setColour(Background().GetColour());
    g.fillPath(path);
    // Centred in the box and not in the whole component, so the arrow's strip does not shift the
    // text.
    mLayout.draw(g, box.withSizeKeepingCentre(mLayout.getWidth(), mLayout.getHeight()));
}

}  // namespace Velmara::JuceVelmaraLib
