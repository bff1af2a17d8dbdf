/*
 * Scrolls a text that is too wide for its label while the pointer is over it. Loading, layout and
 * a new text each lead to UpdateTextWidth, which decides whether scrolling is needed. Entering
 * starts the motion and the timer, each Tick moves the text by the offset the motion returns, and
 * leaving stops the timer and puts the text back.
 */
#include "jucevelmaralib/src/widgets/smallwidgets/AutoScrollLabel.h"

#include "basictools/log/CLog.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <cfloat>

namespace Velmara::JuceVelmaraLib {

AutoScrollLabel::AutoScrollLabel(const std::string& name)
    : SmartComponent(name), mTimer(DeclarativeUI::MakeWidgetTimer([this] { Tick(); }))
{}

AutoScrollLabel::~AutoScrollLabel()
{
    // The timer's callback uses the motion and the text, so it is stopped before any member is
    // destroyed.
    mTimer->Stop();
}

std::unique_ptr<DeclarativeUI::SmartComponent> AutoScrollLabel::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    auto label = std::make_unique<AutoScrollLabel>(creation.title);
    label->ReadAttributes(creation.node, creation.shared.GetPredefinedStyleNode(&creation.node),
                          creation.shared);
    return label;
}

void AutoScrollLabel::ReadAttributes(const XmlNode& node, const XmlNode* style,
                                     DeclarativeUI::SShared& shared)
{
    const ConstantTable& constants = shared.numericConstants;
    // An out-of-range value keeps the current one, with a warning.
    const auto read = [&](const char* attribute, const char* what, float& value, double lowest,
                          double highest) {
        // The current value is the fallback, so an absent attribute changes nothing. The limits
        // below are inclusive: a period of 10 is taken, while 5 leaves the default 60 in place.
        const double read = GetBoundedNumberAttribute(&node, style, attribute, constants, value, DBL_MAX);
        if (read < lowest || read > highest)
            LOG_WARNING("GUI", what, " for component : ", GetName(),
                        " is out of range. Using default value of ", value);
        else
            value = static_cast<float>(read);
    };
    read("scroll-period", "Scroll Period", mMotion.period, 10, 1000);
    read("scroll-delay", "Scroll Delay", mMotion.delay, 0, 2000);
    mMotion.reverse = GetStyledBoolAttribute(&node, style, "reverse-scroll", mMotion.reverse, constants);
}

bool AutoScrollLabel::UpdateTextWidth()
{
    if (!mLoaded)
        return mNeedsScroll;
    // Plain char text is meant to be ASCII in juce::String, so accented letters need fromUTF8 to
    // be measured correctly.
    const juce::String padded = " " + juce::String::fromUTF8(Text().GetText().c_str()) + " ";
    mTextWidth = Text().GetFont().getStringWidth(padded);
    mNeedsScroll = mTextWidth > getWidth();
    return mNeedsScroll;
}

void AutoScrollLabel::SetText(std::string_view text)
{
    SmartComponent::SetText(text);
    UpdateTextWidth();
}

void AutoScrollLabel::UpdateAfterChildrenLoading()
{
    // Set before the call, which otherwise returns without measuring.
    mLoaded = true;
    UpdateTextWidth();
}

void AutoScrollLabel::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    UpdateTextWidth();
}

void AutoScrollLabel::mouseEnter(const juce::MouseEvent& e)
{
    SmartComponent::mouseEnter(e);
    // Start also has a say: for widths 100 and 150 it returns true, for 100 and 90 false, and then
    // no timer runs.
    if (mNeedsScroll && mMotion.Start(static_cast<float>(getWidth()), static_cast<float>(mTextWidth)))
        mTimer->Start(static_cast<int>(mMotion.period));
}

void AutoScrollLabel::mouseExit(const juce::MouseEvent& e)
{
    // Stopped first, so that no later tick moves the text away from 0 again.
    mTimer->Stop();
    SetScrollOffset(0.0f);
    mMotion.elapsed = 0.0f;
    SmartComponent::mouseExit(e);
}

void AutoScrollLabel::Tick()
{
    if (mNeedsScroll)
        SetScrollOffset(mMotion.Tick());
}

void AutoScrollLabel::SetScrollOffset(float x)
{
    // Zero passes even when the text now fits, so mouseExit can undo an offset left from before a
    // text change.
    if (!mNeedsScroll && x != 0.0f)
        return;
    mOffset = x;
    const juce::Rectangle<float> area = Text().GetBounds();
    // The right edge stays at the label's edge: in a label 100 wide, an offset of -50 gives a
    // width of 150.
    Text().SetRelativeBounds(
        {x, area.getY(), std::max(0.0f, static_cast<float>(getWidth()) - x), area.getHeight()});
    repaint();
}

}  // namespace Velmara::JuceVelmaraLib
