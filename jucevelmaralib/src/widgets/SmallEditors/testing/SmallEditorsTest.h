#pragma once

// Test support of the small editors: a builder whose parameters come from a model, the library's
// elements registered (and those a test adds), a resources folder for generated images, mouse
// events at a point and a painter that reads pixels.

#include "jucevelmaralib/src/widgets/SmallEditors/SmallEditorComponents.h"

#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/TestEnvironment.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class SmallEditorsTest : public ModelBuilderTest {
protected:
    SmallEditorsTest()
    {
        Resources::GetInstance()->AddNewResourcesPath(folder.Path().string() + "/");
        VelmaraImageManager::DestroyInstance();
    }
    ~SmallEditorsTest() override
    {
        DestroyComponents();
        VelmaraImageManager::DestroyInstance();
    }

    void RegisterElements(ModelBuilder& builder) override
    {
        RegisterSmallEditorComponents(builder.GetFactory());
    }
    // `<multiple_params param="<id>"/>` for each id from `first` to `last`.
    static std::string ParamList(int first, int last)
    {
        std::string list;
        for (int id = first; id <= last; ++id)
            list += R"(<multiple_params param=")" + std::to_string(id) + R"("/>)";
        return list;
    }
    void WriteImage(const std::string& name, int width, int height, juce::Colour colour)
    {
        juce::Image image(juce::Image::ARGB, width, height, true);
        image.clear(image.getBounds(), colour);
        juce::MemoryOutputStream stream;
        juce::PNGImageFormat().writeImageToStream(image, stream);
        folder.WriteFile(name, std::string(static_cast<const char*>(stream.getData()), stream.getDataSize()));
    }

    Velmara::Testing::TempFolder folder;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
