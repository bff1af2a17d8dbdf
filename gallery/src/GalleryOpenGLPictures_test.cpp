// One page of each widget family that draws through OpenGL, shown in the window in software and
// through OpenGL (Xvfb with Mesa): each OpenGL-drawn widget of the table shows the same picture both
// ways, within the tolerance, and through OpenGL its picture comes from its OpenGL drawing (its
// software painting under the live context differs). The widget clock stands still, so the live
// displays show the same moment both ways.
#include "gallery/src/testing/GalleryClockedTest.h"

#include "jucevelmaralib/src/graphics/opengl/testing/PixelCompare.h"

#include <ostream>
#include <vector>

namespace Velmara::Gallery::Testing {
namespace {

// A pixel differs when its colour is more than this far (the largest of its red, green and blue
// differences) from the other picture's: antialiased edges of the two renderers stay below it.
constexpr int kColourTolerance = 48;
// At most this share of a widget's pixels may differ between software and OpenGL (percent).
constexpr double kMaximumDifferingShare = 4.0;
// A pixel changed by what OpenGL drew over the software painting when it is more than this far.
constexpr int kChangeTolerance = 8;
// Its software painting under the live context differs from its OpenGL picture in at least this
// share (percent): what shows comes from its OpenGL drawing.
constexpr double kMinimumOpenGLShare = 1.0;

struct PictureCase {
    const char* family;
    const char* page;
    std::vector<const char*> widgets;
    const char* size = "100%";
    // The widget the page is scrolled to, its top-left a little inside the frame; none: unscrolled.
    const char* scrolledTo = nullptr;
};

void PrintTo(const PictureCase& c, std::ostream* os)
{
    *os << c.page;
}

// Whether a pixel of the area in one picture has a pixel of about its colour at most one pixel
// away in the other: the two renderers may place an edge a pixel apart.
bool HasNearMatch(const juce::Image& from, const juce::Image& to, int x, int y)
{
    const juce::PixelARGB pixel = JuceVelmaraLib::Testing::StoredPixel(from, x, y);
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
            if (to.getBounds().contains(x + dx, y + dy) &&
                JuceVelmaraLib::Testing::LargestColourDifference(
                    pixel, JuceVelmaraLib::Testing::StoredPixel(to, x + dx, y + dy)) <= kColourTolerance)
                return true;
    return false;
}

// The share of the area's pixels (percent), in the picture where it is larger, without a near
// match in the other.
double DifferingShare(const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    int unmatchedA = 0;
    int unmatchedB = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x) {
            unmatchedA += HasNearMatch(a, b, x, y) ? 0 : 1;
            unmatchedB += HasNearMatch(b, a, x, y) ? 0 : 1;
        }
    return 100.0 * std::max(unmatchedA, unmatchedB) / std::max(1, area.getWidth() * area.getHeight());
}

// The share of the area's pixels (percent) whose colours differ by more than the small tolerance.
double ChangedShare(const juce::Image& a, const juce::Image& b, juce::Rectangle<int> area)
{
    int changed = 0;
    for (int y = area.getY(); y < area.getBottom(); ++y)
        for (int x = area.getX(); x < area.getRight(); ++x)
            changed += JuceVelmaraLib::Testing::LargestColourDifference(
                           JuceVelmaraLib::Testing::StoredPixel(a, x, y),
                           JuceVelmaraLib::Testing::StoredPixel(b, x, y)) > kChangeTolerance
                           ? 1
                           : 0;
    return 100.0 * changed / std::max(1, area.getWidth() * area.getHeight());
}

class GalleryOpenGLPictures : public GalleryClockedTest, public ::testing::WithParamInterface<PictureCase> {
protected:
    // The page frame's picture with the case's page shown: its software painting, or the screen's
    // pixels once OpenGL drew it.
    juce::Image PagePicture(bool openGL)
    {
        PageLook look;
        look.size = GetParam().size;
        GalleryView& view = OpenShipped(look, openGL);
        ShowPageTitled(view, GetParam().page);
        GalleryPageFrame& frame = view.GetPageFrame();
        if (GetParam().scrolledTo != nullptr)
            frame.setViewPosition(
                view.GetPage()
                    ->GetRoot()
                    .getLocalArea(&PageComponent(GetParam().scrolledTo), juce::Rectangle<int>())
                    .getPosition() -
                juce::Point<int>(10, 10));
        if (!openGL)
            return frame.createComponentSnapshot(frame.getLocalBounds()).convertedToFormat(juce::Image::RGB);
        EXPECT_TRUE(frame.DrawsThroughOpenGL());
        EXPECT_TRUE(RenderFrames());
        return ScreenPicture(frame);
    }
    // The widget's area in the page frame.
    juce::Rectangle<int> AreaOf(const char* title)
    {
        juce::Component& widget = PageComponent(title);
        return mView->GetPageFrame().getLocalArea(&widget, widget.getLocalBounds());
    }
};

TEST_P(GalleryOpenGLPictures, EachWidgetShowsItsSoftwarePictureThroughOpenGL)
{
    const juce::Image software = PagePicture(false);
    const juce::Image openGL = PagePicture(true);
    ASSERT_TRUE(openGL.isValid());
    ASSERT_EQ(openGL.getBounds(), software.getBounds());
    GalleryPage& page = *mView->GetPage();
    const juce::Image underOpenGL = page.GetRoot()
                                        .createComponentSnapshot(page.GetRoot().getLocalBounds())
                                        .convertedToFormat(juce::Image::RGB);
    for (const char* title : GetParam().widgets) {
        SCOPED_TRACE(title);
        const juce::Rectangle<int> area = AreaOf(title);
        ASSERT_TRUE(software.getBounds().contains(area)) << area.toString();
        auto& widget = dynamic_cast<JuceVelmaraLib::DeclarativeUI::SmartComponent&>(PageComponent(title));
        EXPECT_TRUE(widget.isShowing());
        EXPECT_TRUE(widget.UsesOpenGL());
        EXPECT_LE(DifferingShare(software, openGL, area), kMaximumDifferingShare);
        const juce::Rectangle<int> inRoot = page.GetRoot().getLocalArea(&mView->GetPageFrame(), area);
        EXPECT_GE(ChangedShare(underOpenGL.getClippedImage(inRoot), openGL.getClippedImage(area),
                               area.withZeroOrigin()),
                  kMinimumOpenGLShare);
    }
    EXPECT_TRUE(Errors().empty()) << Errors().front();
    EXPECT_TRUE(mLog.LinesWith("[OpenGL Error]").empty()) << mLog.Text();
    SaveWhenAsked(std::string(GetParam().page) + " OpenGL");
}

// One page of each family whose widgets draw through OpenGL, with the widgets that do there (the
// plain "oscilloscope" paints in software, and the ADSR draws through OpenGL only with a feedback).
const PictureCase kPictureCases[] = {
    {"live displays", "Live displays", {"Spectrum", "Equaliser", "Tracer", "Bands"}},
    {"sample widgets",
     "Sample widgets",
     {"Sample Viewer", "Sample Markers", "Waveform Viewer", "Bar Viewer", "Sampler Viewer"}},
    {"shape screens",
     "Filter and LFO screens",
     {"Multi-mode eBP24 Screen", "Comb Screen", "Phaser Screen", "Rage Screen", "LFO Screen", "Grain Screen",
      "Gate Screen"}},
    {"small editors: the OpenGL knobs", "Slots, pedals and presets", {"Balance Knob", "Level Knob"}},
    {"small editors: the animated image", "Pedals, cables and images", {"Animated Image"}},
    {"envelope editors: the function tracer", "Function and curve editors", {"Function"}},
    {"OpenGL-rendered components", "Effects", {"Texture Layer"}},
    {"tutorials", "Tutorials", {"Zone Selection"}},
    // At 200 % the page scrolls: the OpenGL parts follow the page inside the frame.
    {"shape screens at 200 %, scrolled",
     "Filter and LFO screens",
     {"Grain Screen", "Gate Screen"},
     "200%",
     "Grain Screen"},
};

INSTANTIATE_TEST_SUITE_P(Families, GalleryOpenGLPictures, ::testing::ValuesIn(kPictureCases));

}  // namespace
}  // namespace Velmara::Gallery::Testing
