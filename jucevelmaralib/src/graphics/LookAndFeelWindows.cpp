// The window parts of BaseLookAndFeel: bubbles, corner resizers, document-window title bars and
// buttons, tooltips.

#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"

#include "basictools/log/CLog.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib {

// Ignores the component and draws a white bubble with a grey outline. The base of the arrow is
// limited to 30 percent of the body's smaller side, so a body of 100 x 30 gets 9 instead of 15.
void BaseLookAndFeel::drawBubble(juce::Graphics& g, juce::BubbleComponent&, const juce::Point<float>& tip,
                                 const juce::Rectangle<float>& body)
{
    juce::Path bubble;
    const float arrowBase = std::min({15.0f, 0.3f * body.getWidth(), 0.3f * body.getHeight()});
    bubble.addBubble(body.reduced(2), body, tip, 5, arrowBase);
    g.setColour(juce::Colours::white);
    g.fillPath(bubble);
    g.setColour(juce::Colour(0xff969696u));
    g.strokePath(bubble, juce::PathStrokeType(1.33f));
}

// Draws three diagonal grips at fixed distances from the bottom right corner, each a dark line
// with a light one a pixel up and to the left. At 20 x 20 the longest dark line runs from (8, 18)
// to (18, 8).
void BaseLookAndFeel::drawCornerResizer(juce::Graphics& g, int width, int height, bool, bool)
{
    const auto w = static_cast<float>(width);
    const auto h = static_cast<float>(height);
    for (const float reach : {4.0f, 8.0f, 12.0f}) {
        g.setColour(juce::Colour(0xff555555u));
        g.drawLine(w - reach, h - 2, w - 2, h - reach);
        g.setColour(juce::Colour(0xffd3d3d3u));
        g.drawLine(w - reach - 1, h - 2, w - 2, h - reach - 1);
    }
}

void BaseLookAndFeel::drawDocumentWindowTitleBar(juce::DocumentWindow& window, juce::Graphics& g, int width,
                                                 int height, int titleSpaceX, int titleSpaceW,
                                                 const juce::Image* icon, bool)
{
    g.fillAll(juce::Colour(0xff111015u));
    g.setFont(getAlertWindowFont().withHeight(20.0f));
    int titleX = titleSpaceX;
    int titleWidth = titleSpaceW;
    // The validity test also protects the division below, since an invalid image has height 0.
    if (icon != nullptr && icon->isValid()) {
        // Scales the icon to a height of 20 with its proportions kept: 64 x 32 becomes 40 wide.
        const int iconWidth = 20 * icon->getWidth() / icon->getHeight();
        g.setOpacity(window.isActiveWindow() ? 1.0f : 0.6f);
        g.drawImageWithin(*icon, titleSpaceX, (height - 20) / 2, iconWidth + 4, 20,
                          juce::RectanglePlacement::centred, false);
        // The title moves right and narrows so that its right edge stays put. With an icon width
        // of 40, space from 4 and width 150, it starts at 52 and is 102 wide, again ending at 154.
        titleX = iconWidth + 2 * titleSpaceX + 4;
        titleWidth -= iconWidth + titleSpaceX + 4;
    }
    g.setFont(GetPopupMenuFontFromAttributes().boldened().withHeight(15.0f));
    // Setting the colour also ends the reduced opacity used for an inactive window's icon, so the
    // title stays fully white.
    g.setColour(juce::Colours::white);
    g.drawText(window.getName(), titleX, (height - 20) / 2, titleWidth, 20, juce::Justification::centredLeft,
               true);
    juce::ignoreUnused(width);
}

// The caller owns the button returned. Only the close button is built here.
juce::Button* BaseLookAndFeel::createDocumentWindowButton(int buttonType)
{
    if (buttonType != juce::DocumentWindow::closeButton)
        return LookAndFeel_V3::createDocumentWindowButton(buttonType);
    auto* close = new juce::DrawableButton("Close", juce::DrawableButton::ImageFitted);
    // JUCE's button keeps its own copies of the normal, hover and pressed images, so the members
    // can serve every window.
    close->setImages(&mCloseButtonImages[0], &mCloseButtonImages[1], &mCloseButtonImages[2]);
    return close;
}

void BaseLookAndFeel::drawTooltip(juce::Graphics&, const juce::String&, int, int)
{
    LOG_ERROR("gui", "A reactiver si c'est necessaire");
}

}  // namespace Velmara::JuceVelmaraLib
