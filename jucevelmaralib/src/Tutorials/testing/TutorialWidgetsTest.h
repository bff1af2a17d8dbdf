#pragma once

// Test support: builds GUI XML with the tutorial widgets and the widgets they sit among (buttons,
// scrolling containers, top-level panels).

#include "jucevelmaralib/src/Tutorials/TutorialComponents.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"

#include <juce_graphics/juce_graphics.h>

#include <filesystem>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

class TutorialWidgetsTest : public ModelBuilderTest {
protected:
    ~TutorialWidgetsTest() override { DestroyComponents(); }

    void RegisterElements(ModelBuilder& builder) override
    {
        RegisterTutorialComponents(builder.GetFactory());
        RegisterTutorialActions(builder.GetActionFactory());
        RegisterButtonsComponents(builder.GetFactory());
        RegisterListsComponents(builder.GetFactory());
        RegisterWindowComponents(builder.GetFactory());
    }

    // Writes a plain picture of that size under the test's resources folder.
    void WritePicture(const std::string& relative, int width, int height)
    {
        const std::filesystem::path path = folder.Path() / relative;
        std::filesystem::create_directories(path.parent_path());
        juce::Image image(juce::Image::ARGB, width, height, true);
        image.clear(image.getBounds(), juce::Colours::red);
        juce::FileOutputStream out{juce::File(path.string())};
        juce::PNGImageFormat().writeImageToStream(image, out);
    }
};

}  // namespace Velmara::JuceVelmaraLib::Testing
