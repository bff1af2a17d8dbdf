/*
 * Checks through a complete build that five element names produce the expected widget classes. The
 * fixture installs a builder whose factory has the classic sliders registered, and provides a
 * parameter model and a temporary image folder. The test then builds one XML document and looks
 * the components up by title.
 */
#include "jucevelmaralib/src/widgets/classicsliders/ClassicSliderComponents.h"

#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"
#include "jucevelmaralib/src/widgets/classicsliders/DoubleSlider.h"
#include "jucevelmaralib/src/widgets/classicsliders/HoverableSlider.h"
#include "jucevelmaralib/src/widgets/classicsliders/Joystick.h"
#include "jucevelmaralib/src/widgets/classicsliders/testing/ClassicSliderTestSupport.h"

#include <gtest/gtest.h>

namespace Velmara::JuceVelmaraLib {
namespace {

using DeclarativeUI::Testing::GuiFile;

class ClassicSliderElements : public DeclarativeUI::Testing::BuilderTest {
protected:
    ClassicSliderElements()
    {
        // The ids 1 and 2 are the ones that the param attributes in the test's XML refer to.
        model.Add(1, 0, 0.5f);
        model.Add(2, 0, 0.5f);
        // Registration sits inside the callback because it has to reach the factory of the very
        // builder that will do the building.
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<Testing::ModelBuilder>(newRoot, model);
            RegisterClassicSliderComponents(fresh->GetFactory());
            return fresh;
        });
        const juce::Colour red(0xffff0000);
        juce::Image image(juce::Image::ARGB, 10, 10, true);
        // The 10 pixel width matters: the hoverable knob has no w or h in the XML, and the test
        // expects it to come out 10 wide.
        image.clear(image.getBounds(), red);
        juce::MemoryOutputStream stream;
        juce::PNGImageFormat().writeImageToStream(image, stream);
        const std::string png(static_cast<const char*>(stream.getData()), stream.getDataSize());
        for (const char* name : {"k_1.png", "k_11.png"})
            images.WriteFile(name, png);
        Resources::GetInstance()->AddNewResourcesPath(images.Path().string() + "/");
        // Done after the folder is added, so that an instance left from earlier use is not carried
        // into this test.
        VelmaraImageManager::DestroyInstance();
    }
    ~ClassicSliderElements() override
    {
        // The members declared below die before the base class does, so the components are
        // destroyed here, while the model and the image folder still exist.
        DestroyComponents();
        VelmaraImageManager::DestroyInstance();
    }

    Testing::ParameterModel model;
    ::Velmara::Testing::TempFolder images;
};

TEST_F(ClassicSliderElements, TheBuilderCreatesEachElementAsItsClass)
{
    // An assertion rather than an expectation, since the lookups below make no sense after a
    // failed build.
    ASSERT_TRUE(Build(GuiFile(R"(<components>
        <knob title="K" x="0" y="0" w="20" h="100" param="1" style="kVerticalBar"/>
        <hoverable_knob title="H" x="0" y="0" param="1" image="k_1.png" hover-image="k_1.png"/>
        <double_fader title="DF" x="0" y="0" w="20" h="100"><multiple_params param="1"/><multiple_params param="2"/></double_fader>
        <double_knob title="DK" x="0" y="0" w="20" h="20" image="k_1.png"><multiple_params param="1"/><multiple_params param="2"/></double_knob>
        <joystick title="J" x="0" y="0" w="50" h="50"><multiple_params param="1"/><multiple_params param="2"/></joystick>
        </components>)")))
        << builder->GetLastError();
    // Casting the address makes a wrong class show up as a null pointer, where a reference cast
    // would throw.
    EXPECT_NE(dynamic_cast<Slider*>(&Component("K")), nullptr);
    EXPECT_NE(dynamic_cast<HoverableSlider*>(&Component("H")), nullptr);
    EXPECT_EQ(Component("H").getWidth(), 10) << "sized to its image";
    EXPECT_NE(dynamic_cast<DoubleSlider*>(&Component("DF")), nullptr);
    EXPECT_NE(dynamic_cast<DoubleSlider*>(&Component("DK")), nullptr);
    EXPECT_NE(dynamic_cast<Joystick*>(&Component("J")), nullptr);
    EXPECT_EQ(Component("K").getHeight(), 100);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
