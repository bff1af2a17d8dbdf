// The window around the pages: a page that does not build is shown and logged, the others still
// build; the readout follows every bound value.
#include "gallery/src/testing/GalleryTestSupport.h"

#include "gallery/src/model/ParameterHost.h"

#include "basictools/testing/TestEnvironment.h"

namespace Velmara::Gallery::Testing {
namespace {

// Writes its pages as real files and loads them through a page list, so the tests cover the way
// from the list to the shown page.
class GalleryViewTest : public GalleryTest {
protected:
    // A page file of the test's folder with the given components section.
    std::string WritePage(const std::string& name, const std::string& components)
    {
        // `name` serves as both file name and title, and `components` is pasted in as raw XML. The
        // one declared parameter is "Level", 0 to 10 dB, starting at 5.
        return mFolder.WriteFile(name, R"(<?xml version="1.0"?>
<rootnode syntax_version="2">
  <gallery-page title=")" + name + R"(" description="A test page.">
    <param name="Level" min="0" max="10" default="5" unit="dB"/>
  </gallery-page>
  <constants><xmlfile filename="gallery/PageConstants.xml"/></constants>
  <resolutions><xmlfile filename="gallery/Resolutions.xml"/></resolutions>
  <components w="PAGE_W" h="PAGE_H">)" + components +
                                           R"(</components>
</rootnode>
)");
    }

    // Lists the files by bare name, beside Pages.xml in the same folder, so the tests write the
    // pages first.
    std::vector<PageEntry> Pages(const std::vector<std::string>& files)
    {
        std::string list = "<rootnode>";
        for (const std::string& file : files)
            list += "<page file=\"" + file + "\"/>";
        return LoadPageList(mFolder.WriteFile("Pages.xml", list + "</rootnode>"));
    }

    Velmara::Testing::TempFolder mFolder;
};

TEST_F(GalleryViewTest, APageThatDoesNotBuildIsShownAndLoggedByItsFile)
{
    WritePage("Good.xml", R"(<softknob title="Knob" x="0" y="0" w="40" h="40" param="Level"/>)");
    // The XML is well formed; only the unknown tag makes the build fail.
    WritePage("Broken.xml", R"(<no-such-widget title="W" x="0" y="0" w="40" h="40"/>)");
    GalleryView& view = Open(Pages({"Good.xml", "Broken.xml"}));

    view.ShowPage(1);
    ASSERT_NE(view.GetPage(), nullptr);
    EXPECT_FALSE(view.GetPage()->IsBuilt());
    EXPECT_TRUE(view.GetErrorText().contains("This page did not build")) << view.GetErrorText();
    const std::vector<std::string> errors = Errors();
    // Must stop the test here, as back() on an empty vector is undefined.
    ASSERT_FALSE(errors.empty());
    EXPECT_NE(errors.back().find("Broken.xml did not build"), std::string::npos) << errors.back();

    // Going back to a good page must empty the error text, not merely hide it.
    view.ShowPage(0);
    EXPECT_TRUE(view.GetPage()->IsBuilt()) << view.GetPage()->GetError();
    EXPECT_TRUE(view.GetErrorText().isEmpty());
}

TEST_F(GalleryViewTest, AWidgetBoundToAnUndeclaredParameterFailsItsPage)
{
    // The widget is the same kind as in the good page; only "Gain", which the page does not
    // declare, differs.
    WritePage("Unbound.xml", R"(<softknob title="K" x="0" y="0" w="40" h="40" param="Gain"/>)");
    GalleryView& view = Open(Pages({"Unbound.xml"}));
    view.ShowPage(0);
    ASSERT_NE(view.GetPage(), nullptr);
    EXPECT_FALSE(view.GetPage()->IsBuilt());
}

TEST_F(GalleryViewTest, TheReadoutFollowsEveryBoundValue)
{
    WritePage("Good.xml", R"(<softknob title="Knob" x="0" y="0" w="40" h="40" param="Level"/>)");
    GalleryView& view = Open(Pages({"Good.xml"}));
    view.ShowPage(0);
    // Shows the default before any change, with two decimals and the unit.
    EXPECT_EQ(view.GetReadoutText(), "Level: 5.00 dB");
    ParameterHost& host = view.GetPage()->GetHost();
    // Takes the value in the parameter's own unit, 7.5 dB and not 0.75 of the range. The readout
    // is checked straight after, with no message loop run between, so the refresh has to happen
    // within the call.
    host.SetPlain(*host.FindId("Level"), 7.5);
    EXPECT_EQ(view.GetReadoutText(), "Level: 7.50 dB");
}

}  // namespace
}  // namespace Velmara::Gallery::Testing
