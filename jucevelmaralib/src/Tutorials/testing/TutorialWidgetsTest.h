#pragma once

// Test support: builds GUI XML with the tutorial widgets and the widgets they sit among (buttons,
// scrolling containers, top-level panels).

#include "basictools/system/Resources.h"
#include "jucevelmaralib/src/Tutorials/TutorialComponents.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonComponents.h"
#include "jucevelmaralib/src/widgets/Tooltips/testing/ModelBuilderTest.h"
#include "jucevelmaralib/src/widgets/lists/ListsComponents.h"
#include "jucevelmaralib/src/windows/WindowComponents.h"

#include <juce_graphics/juce_graphics.h>

#include <filesystem>
#include <string>

namespace Velmara::JuceVelmaraLib::Testing {

// The runner "Tutorial" with every companion it looks up: the list "Tuto_List", the overlay
// "Tutorial_Focus" and the panel "Tutorial_Main" holding the title, the text box "tuto_TextBox"
// with its step counter and buttons, and the text display in "Tuto Text Viewport".
inline constexpr const char* kTutorialComponents = R"(
<smartcomponent title="Target" x="20" y="20" w="60" h="40"/>
<tuto_focus_component title="Tutorial_Focus" x="0" y="0" w="400" h="300" hide="1"/>
<tuto-list title="Tuto_List" x="300" y="0" w="100" h="10">
  <maintitle font="Inter-Regular.ttf" fontsize="16" text-y="4" text-x="2" text-color="FFFFFFFF"/>
  <header font="Inter-Regular.ttf" fontsize="12" text-y="3" text-x="0" text-color="FFC0C0C0"/>
  <body font="Inter-Regular.ttf" fontsize="10" text-y="2" text-x="6" text-color="FF80FF80"/>
</tuto-list>
<smartcomponent title="Tutorial_Main" x="100" y="150" w="200" h="150" hide="1">
  <smartcomponent title="Tutorial_Title" x="0" y="0" w="200" h="20"/>
  <smartcomponent title="tuto_TextBox" x="0" y="20" w="200" h="130">
    <smartcomponent title="tuto_TextBox_Steps" x="0" y="0" w="40" h="20"/>
    <button title="tuto_TextBox_Close" x="40" y="0" w="40" h="20" text="Close"/>
    <button title="tuto_TextBox_Prev" x="80" y="0" w="40" h="20" text="Prev"/>
    <button title="tuto_TextBox_Next" x="120" y="0" w="40" h="20" text="Next"/>
    <zoomablecomponent title="Tuto Text Viewport" x="0" y="20" w="200" h="110" attached_comp="Tutorial_TextDisplay">
      <tuto_text_display title="Tutorial_TextDisplay" x="0" y="0" w="200" h="10"/>
    </zoomablecomponent>
  </smartcomponent>
</smartcomponent>)";

inline constexpr const char* kTutorialActions = R"(<tuto_action title="Tutorial"/>)";

class TutorialWidgetsTest : public ModelBuilderTest {
protected:
    ~TutorialWidgetsTest() override
    {
        DestroyComponents();
        Resources::GetInstance()->SetResourcesFolder(mResourcesBefore);
    }

    void RegisterElements(ModelBuilder& builder) override
    {
        RegisterTutorialComponents(builder.GetFactory());
        RegisterTutorialActions(builder.GetActionFactory());
        RegisterButtonsComponents(builder.GetFactory());
        RegisterListsComponents(builder.GetFactory());
        RegisterWindowComponents(builder.GetFactory());
    }

    // Writes a tutorial file into the tutorials folder the runner reads (the test's resources).
    void WriteTutorial(const std::string& name, const std::string& body)
    {
        Resources::GetInstance()->SetResourcesFolder(folder.Path().string() + "/");
        Write("gui_xml/tutorials/" + name + ".xml", "<rootnode>" + body + "</rootnode>");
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

private:
    std::string mResourcesBefore = Resources::GetInstance()->GetResourcesFolder();
};

}  // namespace Velmara::JuceVelmaraLib::Testing
