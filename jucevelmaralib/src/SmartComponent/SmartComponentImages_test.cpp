/*
 * Checks how SmartComponent stores, chooses and paints its images, and how state styles and extra
 * drawables show in the result. The fixture writes small one-colour images to a temporary resource
 * folder and replaces the shared image manager, so names such as "red.png" resolve to known
 * pixels. Tests set attributes directly or through named slots, render the widget into an image in
 * memory and compare single pixels. Where a failure is expected, they check the return value, the
 * captured log or the exception, and that the earlier content stayed.
 */
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/SmartComponent/testing/SmartComponentTestSupport.h"

#include "jucevelmaralib/src/graphics/DrawableImage.h"
#include "jucevelmaralib/src/graphics/DrawableLine.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"

#include "declarativecore/testing/XmlTestSupport.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

const juce::Colour kRed(0xffff0000);
const juce::Colour kGreen(0xff00ff00);
const juce::Colour kBlue(0xff0000ff);

// Encodes a one-colour image as PNG in memory and returns the bytes as a string. The length is
// passed explicitly because PNG data contains zero bytes, which would otherwise end the string
// early.
std::string Png(juce::Colour colour, int width, int height)
{
    // The pixels need no clearing here, since the next line fills them all.
    juce::Image image(juce::Image::ARGB, width, height, false);
    image.clear(image.getBounds(), colour);
    juce::MemoryOutputStream stream;
    juce::PNGImageFormat().writeImageToStream(image, stream);
    return std::string(static_cast<const char*>(stream.getData()), stream.getDataSize());
}

// Paints the component and its children into a transparent image of the component's size. A pixel
// with alpha 0 therefore means that nothing was painted there. The component needs a size of at
// least 1 x 1 but no window.
juce::Image Render(SmartComponent& component)
{
    juce::Image image(juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
    juce::Graphics g(image);
    component.paintEntireComponent(g, false);
    return image;
}

// A resource folder with red.png (8 x 6), green.png, blue.png and black.svg, and a fresh image
// manager; "widget" is 40 x 20.
class SmartComponentImages : public Testing::SmartComponentTest {
protected:
    SmartComponentImages()
    {
        folder.WriteFile("red.png", Png(kRed, 8, 6));
        folder.WriteFile("green.png", Png(kGreen, 4, 4));
        folder.WriteFile("blue.png", Png(kBlue, 4, 4));
        folder.WriteFile("black.svg",
                         "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"10\" height=\"10\">"
                         "<rect x=\"0\" y=\"0\" width=\"10\" height=\"10\" fill=\"#000000\"/></svg>");
        Resources::GetInstance()->AddNewResourcesPath(folder.Path().string() + "/");
        // Dropped after the folder is registered, so the next GetInstance builds a manager that
        // holds no image from an earlier test.
        VelmaraImageManager::DestroyInstance();
        widget.setSize(40, 20);
    }
    ~SmartComponentImages() override { VelmaraImageManager::DestroyInstance(); }

    // Args make up the signature by which the slot is called. A deduced std::string would give
    // void(std::string), so tests of slots taking const std::string& spell the type out.
    template <typename... Args>
    void Call(const std::string& slot, Args... args)
    {
        Testing::CallSlot<void(Args...)>(widget, slot, args...);
    }

    ::Velmara::Testing::TempFolder folder;
    ::Velmara::Testing::LogCapture log = ::Velmara::Testing::LogCapture({"gui"}, "error");
    SmartComponent widget{"widget"};
};

TEST_F(SmartComponentImages, NoImageKeepsTheAttributeButPaintsNothing)
{
    ASSERT_TRUE(widget.SetBackgroundImage("red.png"));
    // The middle of the 40 x 20 widget; the 8 x 6 image is stretched over the whole area, so this
    // pixel has its colour.
    EXPECT_EQ(Render(widget).getPixelAt(20, 10), kRed);
    EXPECT_TRUE(widget.SetBackgroundImage(SmartComponent::kNoImage));
    EXPECT_EQ(Render(widget).getPixelAt(20, 10).getAlpha(), 0);
    EXPECT_TRUE(widget.HasImageAttribute("bg-image"));
    EXPECT_EQ(widget.GetImageAttributeName("bg-image"), "NO_IMAGE");
    EXPECT_FALSE(widget.GetBackgroundImage().isValid());
}

// The stored value is compared with itself before and after the failed calls, since it is a full
// path that depends on the temporary folder.
TEST_F(SmartComponentImages, EmptyOrUnknownNamesKeepThePreviousImage)
{
    ASSERT_TRUE(widget.SetBackgroundImage("red.png"));
    const std::string stored = widget.GetBackgroundImageName();
    EXPECT_THAT(stored, ::testing::EndsWith("red.png"));
    EXPECT_FALSE(widget.SetBackgroundImage(""));
    EXPECT_FALSE(widget.SetBackgroundImage("missing.png"));
    EXPECT_EQ(widget.GetBackgroundImageName(), stored);
}

// Goes up the order of preference: plain, hover, disabled. The hover is still on in the last step,
// so blue shows that the disabled image wins over it.
TEST_F(SmartComponentImages, BackgroundOfTheCurrentLook)
{
    widget.SetBackgroundImage("red.png");
    widget.SetBackgroundImageHover("green.png");
    widget.setEnabled(false);  // no "disable-bg-image": hover or plain
    EXPECT_EQ(widget.GetBackgroundImageAttribute(), "bg-image");
    Call("SimulateMouseHover", 1);
    EXPECT_EQ(widget.GetBackgroundImageAttribute(), "bg-image-hover");
    EXPECT_EQ(Render(widget).getPixelAt(20, 10), kGreen);
    widget.SetDisabledBackgroundImage("blue.png");
    EXPECT_EQ(Render(widget).getPixelAt(20, 10), kBlue);
}

TEST_F(SmartComponentImages, FitSizeTakesOnlyTheMissingDimension)
{
    widget.setSize(0, 40);
    widget.SetBackgroundImage("red.png");
    widget.FitSizeToImage("bg-image");
    EXPECT_EQ(widget.getBounds(), juce::Rectangle<int>(0, 0, 8, 40));
    int width = 0;
    int height = 0;
    // Nothing was ever stored under "image", so there is no size to report.
    EXPECT_FALSE(widget.GetImageSizeFromAttribute("image", width, height));
}

TEST_F(SmartComponentImages, ImageSlots)
{
    Call<const std::string&>("SetBackgroundAndHoverImages", std::string("missing.png"));
    EXPECT_FALSE(widget.HasImageAttribute("bg-image"));
    EXPECT_FALSE(widget.HasImageAttribute("bg-image-hover"));
    Call<const std::string&>("SetBackgroundAndHoverImages", std::string("red.png"));
    EXPECT_TRUE(widget.HasImageAttribute("bg-image-hover"));
    // An empty name sent to this slot removes the entry, whereas the SetBackgroundImage method
    // refuses an empty name and keeps it. The hover entry is not touched.
    Call<const std::string&>("SetBackgroundImage", std::string());
    EXPECT_FALSE(widget.HasImageAttribute("bg-image"));
    EXPECT_TRUE(widget.HasImageAttribute("bg-image-hover"));

    Call<const std::string&>("SetImage", folder / "blue.png");
    EXPECT_EQ(widget.GetImageFromAttribute("image").getPixelAt(1, 1), kBlue);
    // Unlike the background slot above, this one leaves an entry behind when given an empty name.
    Call<const std::string&>("SetImage", std::string());
    EXPECT_TRUE(widget.HasImageAttribute("image"));
}

TEST_F(SmartComponentImages, MarginsInsetTheImageTwiceTheScaledMargin)
{
    Testing::FixedScale scale(1.5f);
    widget.SetScaleProvider(&scale);
    widget.SetBackgroundImage("red.png");
    widget.SetAttributeValue("bg-image-margin-x", 2.0f);
    const juce::Image image = Render(widget);
    // The checks come in pairs on both sides of each edge: 5 and 6 on the left, 33 and 34 on the
    // right. An inset that is off by one pixel fails one of them.
    EXPECT_EQ(image.getPixelAt(5, 10).getAlpha(), 0);
    EXPECT_EQ(image.getPixelAt(6, 10), kRed);
    EXPECT_EQ(image.getPixelAt(33, 10), kRed);
    EXPECT_EQ(image.getPixelAt(34, 10).getAlpha(), 0);
}

TEST_F(SmartComponentImages, NoiseIsTiledAtItsOpacityOnlyWhileOn)
{
    widget.SetNoiseTexture("green.png");
    // A texture alone paints nothing; the noise must also be switched on.
    EXPECT_EQ(Render(widget).getPixelAt(30, 15).getAlpha(), 0);
    widget.SetBackgroundNoise(true, 0.5f);
    const juce::Colour tiled = Render(widget).getPixelAt(30, 15);  // beyond the first 4 x 4 tile
    // Half of 255 is about 0x80; the tolerance of 2 leaves room for rounding in the blend.
    EXPECT_NEAR(tiled.getAlpha(), 0x80, 2);
    EXPECT_EQ(tiled.getGreen(), 0xff);
}

TEST_F(SmartComponentImages, SvgBackgroundTakesTheTextColourForItsBlack)
{
    // Stores the full path as it is, without the lookup that SetBackgroundImage makes.
    widget.SetImageAttributeName("bg-image", folder / "black.svg");
    widget.SetTextColour(kRed);
    EXPECT_EQ(Render(widget).getPixelAt(20, 10), kRed);
    EXPECT_EQ(Render(widget).getPixelAt(20, 10), kRed);  // the drawable's black came back
}

TEST_F(SmartComponentImages, ImageRowsAreReadWrittenAndCopied)
{
    widget.SetAttributeValue("bg-image", std::string("red.png"));
    // Writing the row resolves the name, so reading it gives the full path and not the "red.png"
    // that was written.
    EXPECT_THAT(widget.GetAttributeValue("bg-image").AsString(), ::testing::EndsWith("red.png"));
    EXPECT_EQ(widget.GetAttributesTable().GetAttribute("bg-image").flags, AttributesHolder::NamedString);
    SmartComponent copy("copy");
    copy.CopyAttributes(widget);
    EXPECT_EQ(copy.GetBackgroundImageName(), widget.GetBackgroundImageName());
}

// Follows one state style from its creation to its painting: what it inherits, what a slot
// overrides, and what happens for a state or an attribute that does not exist.
TEST_F(SmartComponentImages, StateStyleSlotsSetTheStatesLooks)
{
    // Set before the state style is added, because the style's normal look is expected to inherit
    // this red.
    widget.Background().SetColour(kRed);
    widget.AddStateStyle("on");
    widget.AddStateStyle("on");  // kept
    Call<const std::string&, const std::string&, const std::string&>("SetCustomStateAttributeColor", "on",
                                                                     "hover-bg-color", "ff00ff00");
    widget.SetCurrentState("on");
    EXPECT_EQ(Render(widget).getPixelAt(20, 10), kRed);  // inherited by the state's normal look
    Call("SimulateMouseHover", 1);
    EXPECT_EQ(Render(widget).getPixelAt(20, 10), kGreen);
    Call("SimulateMouseHover", 0);

    // State "off" was never added, so this call logs an error. The next one names a known state
    // but an unknown attribute and logs nothing, which is why exactly one line is expected.
    Call<const std::string&, const std::string&, int>("SetCustomStateAttributeInt", "off", "border", 1);
    Call<const std::string&, const std::string&, double>("SetCustomStateAttributeDouble", "on", "no-such",
                                                         1.0);
    EXPECT_THAT(
        log.Lines(),
        ElementsAre(HasSubstr("Slot SetCustomStateAttributeInt: state 'off' not found in component widget")));
    widget.SetCurrentState("unknown");  // names no state style: the component's own looks
    EXPECT_EQ(&widget.FindStateStyle(), static_cast<ADrawable*>(&widget));
}

TEST_F(SmartComponentImages, ExtraDrawablesArePaintedAndSizedWithTheComponent)
{
    auto extra = std::make_unique<ADrawable>("dot");
    extra->Background().SetColour(kBlue);
    // Given while the widget is 40 x 20, so the drawable covers the left half at full height. When
    // the widget doubles to 80 x 40, it grows to 40 x 40: x = 30 lies inside and x = 50 outside.
    extra->SetRelativeBounds({0.0f, 0.0f, 20.0f, 20.0f});
    // Ownership passes to the widget, so extra is null from here on and the drawable is reached by
    // its title.
    widget.AddExtraDrawable(std::move(extra));
    widget.Background().SetColour(kRed);
    widget.setSize(80, 40);
    const juce::Image image = Render(widget);
    EXPECT_EQ(image.getPixelAt(30, 30), kBlue);  // the left half, now 40 wide
    EXPECT_EQ(image.getPixelAt(50, 30), kRed);
    EXPECT_NE(widget.FindExtraDrawable("dot"), nullptr);
    EXPECT_EQ(widget.FindExtraDrawable("none"), nullptr);
}

TEST_F(SmartComponentImages, GraphicsChildrenBecomeExtraDrawablesInDocumentOrder)
{
    DeclarativeUI::Test::XmlFixture xml(
        "<graphics><drawable title=\"back\" x=\"20\" bg-color=\"ff0000ff\"/>"
        "<line title=\"rule\" x1=\"0\" y1=\"0\" x2=\"1\" y2=\"1\"/></graphics>");
    widget.ReadExtraDrawables(xml.Root(), xml.shared);
    ASSERT_EQ(widget.GetExtraDrawableCount(), 2u);
    EXPECT_NE(dynamic_cast<DrawableLine*>(widget.FindExtraDrawable("rule")), nullptr);
    // Only x was given in the XML; the drawable takes the rest of the 40 x 20 widget, which is 20
    // wide and 20 high.
    EXPECT_EQ(widget.FindExtraDrawable("back")->GetBounds(), juce::Rectangle<float>(20, 0, 20, 20));
    EXPECT_EQ(Render(widget).getPixelAt(30, 10), kBlue);

    DeclarativeUI::Test::XmlFixture empty("<graphics/>");
    // Reading an element without children neither adds drawables nor removes the two read before.
    widget.ReadExtraDrawables(empty.Root(), empty.shared);
    EXPECT_EQ(widget.GetExtraDrawableCount(), 2u);
}

TEST_F(SmartComponentImages, BadGraphicsChildrenThrowAndKeepTheDrawablesBefore)
{
    DeclarativeUI::Test::XmlFixture rect("<graphics><drawable title=\"a\"/><rect title=\"box\"/></graphics>");
    EXPECT_EQ(DeclarativeUI::Test::ErrorOf([&] { widget.ReadExtraDrawables(rect.Root(), rect.shared); }),
              "Unknown drawable type : rect for drawable box");
    // Children are read in order, so "a" was already added when the rect threw, and it stays.
    EXPECT_EQ(widget.GetExtraDrawableCount(), 1u);
    DeclarativeUI::Test::XmlFixture untitled("<graphics><line/></graphics>");
    EXPECT_THAT(
        DeclarativeUI::Test::ErrorOf([&] { widget.ReadExtraDrawables(untitled.Root(), untitled.shared); }),
        HasSubstr("Attribute (title) required not defined"));
}

// A copy made through the base pointer must keep the derived type and its data. Null gives null,
// and a drawable of a kind that cannot be copied throws.
TEST_F(SmartComponentImages, CopiedDrawablesKeepTheirFamily)
{
    EXPECT_EQ(SmartComponent::CopyDrawable(nullptr), nullptr);
    DrawableImage image("picture");
    image.SetImageName("red.png");
    const auto copy = SmartComponent::CopyDrawable(&image);
    const auto* copied = dynamic_cast<const DrawableImage*>(copy.get());
    ASSERT_NE(copied, nullptr);
    EXPECT_EQ(copied->GetImageName(), "red.png");
    const FilledDrawable fill("fill");
    EXPECT_THROW(SmartComponent::CopyDrawable(&fill), CException);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
