/*
 * Overrides JUCE's drawing hooks for text buttons, the window title bar and progress bars, and
 * supplies the close button; the rest stays with LookAndFeel_V3. The drawing methods keep nothing
 * between calls and work from their arguments and the component's own colours and state. A
 * progress outside 0..1 goes from drawProgressBar to DrawBusyStripes, whose picture follows from
 * the time passed in, so the movement depends on the bar being repainted.
 */
#include "updater/src/UpdaterLookAndFeel.h"

#include <cmath>

namespace Velmara::Updater {

UpdaterLookAndFeel::UpdaterLookAndFeel()
{
    // A default for the whole look: drawProgressBar asks the bar for its colour, so one set on a
    // single bar still wins.
    setColour(juce::ProgressBar::foregroundColourId, juce::Colour(ProgressColour));
}

UpdaterLookAndFeel::~UpdaterLookAndFeel() = default;

void UpdaterLookAndFeel::drawButtonBackground(juce::Graphics& g, juce::Button& button,
                                              const juce::Colour& backgroundColour, bool highlighted,
                                              bool down)
{
    const juce::Colour colour = highlighted || down ? backgroundColour.brighter(0.4f) : backgroundColour;
    const int width = button.getWidth();
    const int height = button.getHeight();
    // The shape is one pixel smaller than the button each way, so nothing would be left to fill.
    if (width <= 1 || height <= 1)
        return;
    const bool left = button.isConnectedOnLeft();
    const bool right = button.isConnectedOnRight();
    const bool top = button.isConnectedOnTop();
    const bool bottom = button.isConnectedOnBottom();
    juce::Path shape;
    // A corner is rounded when neither of its two sides touches a connected button: a neighbour on
    // the left squares both left corners and leaves the right ones round.
    shape.addRoundedRectangle(0.5f, 0.5f, static_cast<float>(width - 1), static_cast<float>(height - 1), 4.0f,
                              4.0f, !(left || top), !(right || top), !(left || bottom), !(right || bottom));
    g.setColour(colour);
    g.fillPath(shape);
}

void UpdaterLookAndFeel::drawDocumentWindowTitleBar(juce::DocumentWindow& window, juce::Graphics& g, int w,
                                                    int h, int, int titleSpaceW, const juce::Image* icon,
                                                    bool)
{
    if (w * h == 0)
        return;
    const bool active = window.isActiveWindow();
    const juce::Colour background = window.getBackgroundColour();
    g.setColour(background.contrasting(active ? 0.05f : 0.02f));
    g.fillAll();

    // The text height follows the bar, 12 for a height of 30.
    const juce::Font font(juce::jlimit(0.1f, 10000.0f, static_cast<float>(h) * 0.4f), juce::Font::bold);
    g.setFont(font);
    const juce::String title = window.getName();
    int textWidth = static_cast<int>(std::ceil(font.getStringWidthFloat(title)));
    // The height check also protects the division below.
    if (icon != nullptr && icon->getHeight() > 0) {
        const int iconHeight = static_cast<int>(font.getHeight());
        // Scales the icon to the font height and adds 4 pixels: a 64 x 32 icon at height 12 gives
        // 64 * 12 / 32 + 4 = 28.
        const int iconWidth = icon->getWidth() * iconHeight / icon->getHeight() + 4;
        // Limits icon and title together, then takes the icon off again: a title of 200 with an
        // icon of 28 in a space of 180 keeps 152.
        textWidth = juce::jmin(textWidth + iconWidth, titleSpaceW) - iconWidth;
        g.setOpacity(active ? 1.0f : 0.6f);
        g.drawImageWithin(*icon, 25, (h - iconHeight) / 2, iconWidth, iconHeight,
                          juce::RectanglePlacement::centred, false);
    } else {
        textWidth = juce::jmin(textWidth, titleSpaceW);
    }

    juce::Colour text = background.contrasting(active ? 0.7f : 0.4f);
    // A colour set on the window comes first, then one set on this look, then the contrast with
    // the background.
    if (window.isColourSpecified(juce::DocumentWindow::textColourId))
        text = window.findColour(juce::DocumentWindow::textColourId);
    else if (isColourSpecified(juce::DocumentWindow::textColourId))
        text = findColour(juce::DocumentWindow::textColourId);
    g.setColour(text);
    // The box is as wide as the text and is itself centred in the window, so left justification
    // inside it still centres the title. One that was cut short ends in an ellipsis.
    g.drawText(title, (window.getWidth() - textWidth) / 2, 0, textWidth, h, juce::Justification::centredLeft,
               true);
}

// The window takes ownership of the returned button.
juce::Button* UpdaterLookAndFeel::createDocumentWindowButton(int buttonType)
{
    if (buttonType == juce::DocumentWindow::closeButton)
        return new UpdaterCloseButton();
    return juce::LookAndFeel_V3::createDocumentWindowButton(buttonType);
}

void UpdaterLookAndFeel::drawProgressBar(juce::Graphics& g, juce::ProgressBar& bar, int width, int height,
                                         double progress, const juce::String& textToShow)
{
    g.fillAll(bar.findColour(juce::ProgressBar::backgroundColourId));
    const juce::Colour foreground = bar.findColour(juce::ProgressBar::foregroundColourId);
    if (progress < 0.0 || progress > 1.0) {
        DrawBusyStripes(g, foreground, width, height, juce::Time::getMillisecondCounter());
        return;
    }
    if (textToShow.isEmpty())
        return;
    const int filled = static_cast<int>(width * progress);
    g.setColour(foreground);
    g.fillRect(0, 0, filled, height);
    g.setFont(juce::Font(juce::jlimit(0.1f, 10000.0f, static_cast<float>(height) * 0.45f), juce::Font::bold));
    // The text is drawn twice at the same place, each time clipped to one part of the bar. With
    // width 200 and progress 0.25 the black copy shows in the first 50 pixels and the white one in
    // the other 150.
    const auto drawText = [&](juce::Colour colour, juce::Rectangle<int> clip) {
        // Restores the clip after each pass; otherwise the second region would be intersected with
        // the first and show nothing.
        juce::Graphics::ScopedSaveState state(g);
        g.reduceClipRegion(clip);
        g.setColour(colour);
        g.drawText(textToShow, 0, 0, width, height, juce::Justification::centred, false);
    };
    drawText(juce::Colour(0xff000000), {0, 0, filled, height});
    drawText(juce::Colour(0xffffffff), {filled, 0, static_cast<int>((1.0 - progress) * width), height});
}

void UpdaterLookAndFeel::DrawBusyStripes(juce::Graphics& g, juce::Colour colour, int width, int height,
                                         juce::uint32 milliseconds)
{
    const int period = 2 * height;
    // A height of zero would make the modulo below divide by zero.
    if (period <= 0)
        return;
    const float h = static_cast<float>(height);
    juce::Path stripes;
    // Starts up to one period left of the bar and moves left a pixel every 15 ms. At height 20 the
    // period is 40: at 300 ms the first stripe starts at -20, and the pattern repeats after 600
    // ms. The extra period on the right covers the slant, as each stripe's lower edge lies one
    // height further left.
    for (int x = -static_cast<int>((milliseconds / 15) % static_cast<juce::uint32>(period));
         x < width + period; x += period) {
        const float left = static_cast<float>(x);
        stripes.startNewSubPath(left, 0.0f);
        stripes.lineTo(left + h, 0.0f);
        stripes.lineTo(left, h);
        stripes.lineTo(left - h, h);
        stripes.closeSubPath();
    }
    g.setColour(colour);
    g.fillPath(stripes);
}

UpdaterCloseButton::UpdaterCloseButton() : juce::Button("close")
{
    // Built in a unit square; paintButton scales it to the button's size.
    mCross.addLineSegment({0.0f, 0.0f, 1.0f, 1.0f}, 0.168f);
    mCross.addLineSegment({1.0f, 0.0f, 0.0f, 1.0f}, 0.168f);
}

UpdaterCloseButton::~UpdaterCloseButton() = default;

void UpdaterCloseButton::paintButton(juce::Graphics& g, bool highlighted, bool down)
{
    const float width = static_cast<float>(getWidth());
    const float height = static_cast<float>(getHeight());
    // Works out as a fraction of the shorter side: a 40 x 30 button gets a cross of about 10.7
    // pixels, or 9.9 while pressed.
    const float side = 2.0f * (down ? 0.33f : 0.3575f) * juce::jmin(width / 2.0f, height / 2.0f);
    const juce::Rectangle<float> area((width - side) / 2.0f, (height - side) / 2.0f, side, side);
    g.setColour(juce::Colour(highlighted ? 0xff5f5f5fu : 0xff000000u));
    g.fillPath(mCross, mCross.getTransformToScaleToFit(area, true));
}

}  // namespace Velmara::Updater
