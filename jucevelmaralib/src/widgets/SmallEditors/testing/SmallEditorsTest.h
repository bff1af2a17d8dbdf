#pragma once

// Test support of the small editors: a builder whose parameters come from a model, the library's
// elements registered (and those a test adds), a resources folder for generated images, mouse
// events at a point and a painter that reads pixels.

#include "jucevelmaralib/src/widgets/SmallEditors/SmallEditorComponents.h"

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/MouseEvents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ParameterModel.h"

#include "basictools/system/Resources.h"
#include "basictools/testing/TestEnvironment.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class SmallEditorsTest : public DeclarativeUI::Testing::BuilderTest {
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

    ::testing::AssertionResult BuildComponents(const std::string& components)
    {
        ReplaceBuilder([this](DeclarativeUI::SmartComponent* newRoot) {
            auto fresh = std::make_unique<ModelBuilder>(newRoot, model);
            RegisterSmallEditorComponents(fresh->GetFactory());
            if (registerMore)
                registerMore(fresh->GetFactory());
            return fresh;
        });
        if (Build(DeclarativeUI::Testing::GuiFile("<components>" + components + "</components>")))
            return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << builder->GetLastError();
    }
    template <typename T>
    T& BuildOne(const std::string& components, const std::string& name)
    {
        EXPECT_TRUE(BuildComponents(components));
        return dynamic_cast<T&>(Component(name));
    }
    std::string BuildError(const std::string& components)
    {
        EXPECT_FALSE(BuildComponents(components));
        return builder->GetLastError();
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
    // The component drawn alone into an image.
    static juce::Image Paint(DeclarativeUI::SmartComponent& component)
    {
        juce::Image image(juce::Image::ARGB, component.getWidth(), component.getHeight(), true);
        juce::Graphics g(image);
        component.Draw(g);
        return image;
    }

    Velmara::Testing::TempFolder folder;
    ParameterModel model;
    // Element names of other libraries the test builds.
    std::function<void(DeclarativeUI::ComponentFactory&)> registerMore;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
