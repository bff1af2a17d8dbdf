/*
 * Reads a component's pixels back from the X server and compares them with an expected colour.
 * Grab turns the component's area in its window into a JUCE image, ShownAt picks one pixel of it,
 * and the distance functions reduce that to a number. A failed read travels up as a null image,
 * then an empty optional, then 256.
 */
#include "jucevelmaralib/src/graphics/opengl/testing/ScreenPixels.h"

#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"

// Last: Xlib's macros (None, Bool, Status, ...) reach nothing but this file, which the unity build
// leaves alone.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace Velmara::JuceVelmaraLib::Testing {
namespace {

// Moves the masked bits down to the lowest place: pixel 0x123456 with mask 0x00ff00 gives 0x3400
// >> 8 = 0x34. A zero mask is answered first because __builtin_ctzl is undefined for 0.
juce::uint8 Channel(unsigned long pixel, unsigned long mask)
{
    return mask == 0 ? 0 : static_cast<juce::uint8>((pixel & mask) >> __builtin_ctzl(mask));
}

}  // namespace

ScreenPixels::ScreenPixels() : mDisplay(XOpenDisplay(nullptr)) {}

ScreenPixels::~ScreenPixels()
{
    if (mDisplay != nullptr)
        XCloseDisplay(mDisplay);
}

juce::Image ScreenPixels::Grab(const juce::Component& component) const
{
    juce::ComponentPeer* peer = component.getPeer();
    if (mDisplay == nullptr || peer == nullptr || component.getWidth() <= 0 || component.getHeight() <= 0)
        return {};
    // XGetImage counts from the window's corner, so the bounds are converted to the coordinates of
    // the component that owns the window.
    const juce::Rectangle<int> area =
        peer->getComponent().getLocalArea(&component, component.getLocalBounds());
    const auto window = reinterpret_cast<Window>(peer->getNativeHandle());
    XImage* grabbed = XGetImage(mDisplay, window, area.getX(), area.getY(),
                                static_cast<unsigned>(area.getWidth()),
                                static_cast<unsigned>(area.getHeight()), AllPlanes, ZPixmap);
    if (grabbed == nullptr)
        return {};
    juce::Image image(juce::Image::RGB, area.getWidth(), area.getHeight(), false);
    {
        // The inner block ends the write access before the image is returned.
        const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::writeOnly);
        for (int y = 0; y < area.getHeight(); ++y)
            for (int x = 0; x < area.getWidth(); ++x) {
                const unsigned long pixel = XGetPixel(grabbed, x, y);
                pixels.setPixelColour(
                    x, y,
                    juce::Colour(Channel(pixel, grabbed->red_mask), Channel(pixel, grabbed->green_mask),
                                 Channel(pixel, grabbed->blue_mask)));
            }
    }
    // Frees the pixel data along with the structure; the colours have been copied by now.
    XDestroyImage(grabbed);
    return image;
}

std::optional<juce::Colour> ShownAt(const ScreenPixels& screen, const juce::Component& component,
                                    juce::Point<int> point)
{
    // Every call grabs the whole component, even for one pixel. The point must lie inside the
    // image: at a width of 100, x may be 0 to 99.
    const juce::Image shown = screen.Grab(component);
    if (!shown.isValid() || !shown.getBounds().contains(point))
        return std::nullopt;
    return shown.getPixelAt(point.x, point.y);
}

// Integer division: 160 x 40 gives the point 10, 20, and a width below 16 gives x = 0.
juce::Point<int> BesideTheCaption(const juce::Component& component)
{
    return {component.getWidth() / 16, component.getHeight() / 2};
}

int ShownDistanceAt(const ScreenPixels& screen, const juce::Component& component, juce::Point<int> point,
                    juce::Colour colour)
{
    const std::optional<juce::Colour> shown = ShownAt(screen, component, point);
    // Channels differ by at most 255, so 256 fails any tolerance a real pixel could meet. A shown
    // 10, 20, 30 against an opaque 10, 25, 28 gives 5.
    return shown ? LargestColourDifference(shown->getPixelARGB(), colour.getPixelARGB()) : 256;
}

int ShownDistanceBesideTheCaption(const ScreenPixels& screen, const juce::Component& component,
                                  juce::Colour colour)
{
    return ShownDistanceAt(screen, component, BesideTheCaption(component), colour);
}

}  // namespace Velmara::JuceVelmaraLib::Testing
