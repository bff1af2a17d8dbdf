#pragma once

// Test support: the main view over GUI files of a temporary resources folder, with an optional
// controller that has the application parameters and no unit.

#include "basictools/system/Resources.h"
#include "basictools/testing/LogCapture.h"
#include "basictools/testing/TestEnvironment.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalConnector.h"
#include "jucevelmaralib/src/SmartComponent/testing/PoseAsStandaloneApplication.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "tscc/src/Controller/core/TessaroController.h"
#include "tscc/src/Controller/core/testing/ControllerTestDoubles.h"
#include "tscc/src/Controller/core/testing/ManualGuiDispatcher.h"
#include "tscc/src/gui/TessaroUIBuilder.h"
#include "tscc/src/gui/TessaroView.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace Velmara::Tessaro::Testing {

// A GUI file of syntax version 2 whose sections are the text.
inline std::string GuiFile(const std::string& sections)
{
    return "<?xml version=\"1.0\"?>\n<rootnode syntax_version=\"2\">\n" + sections + "\n</rootnode>\n";
}

// Counts the presses a component signals ("MouseDownVoid").
class PressCounter : public JuceVelmaraLib::DeclarativeUI::Slots {
public:
    PressCounter()
    {
        RegisterSlot<void()>("Pressed", [this] { ++presses; });
    }
    bool Follow(JuceVelmaraLib::DeclarativeUI::SmartComponent& component)
    {
        return JuceVelmaraLib::DeclarativeUI::SignalConnector(&component, this)
            .Connect("MouseDownVoid", "Pressed");
    }
    int presses = 0;
};

class ViewTest : public ::testing::Test {
protected:
    // The program's resources (the application parameters); the GUI files of a test go to its own
    // folder.
    ViewTest() { Resources::GetInstance()->SetResourcesFolder(TESSARO_TEST_RESOURCES_DIR); }
    ~ViewTest() override
    {
        // The view's widgets use the controller's parameters: the view goes first.
        if (mController)
            mController->SetView(nullptr);
        mView.reset();
        mController.reset();
        // A GUI file's look and feel section made the look and feel with its colours and fonts:
        // they go before JUCE shuts down.
        juce::LookAndFeel::setDefaultLookAndFeel(nullptr);
        JuceVelmaraLib::ALookAndFeel::DestroyInstance();
        JuceVelmaraLib::AColour::DestroyInstance();
    }

    // A controller with the application parameters, no unit and the view as its view.
    void CreateController()
    {
        auto gui = std::make_unique<TestDoubles::ManualGuiDispatcher>();
        mController = std::make_unique<TessaroController>(
            std::set<std::uint16_t>{0xE502, 0xE504}, 0,
            TessaroController::Services{std::move(gui), mProcesses, mPrompts}, false);
        mController->Parameters().LoadBaseParameters();
        mController->LoadPreferences();
        mController->SetView(mView.get());
        mView->SetController(mController.get());
    }

    std::string Write(const std::string& name, const std::string& sections)
    {
        return mFolder.WriteFile(name, GuiFile(sections));
    }

    JuceVelmaraLib::DeclarativeUI::SmartComponent& Device(const std::string& name)
    {
        auto* found = mView->FindDeviceComponent(name);
        if (!found)
            throw std::runtime_error("no device component " + name);
        return *found;
    }

    ::Velmara::Testing::IsolatedHome mHome;
    ::Velmara::Testing::TempFolder mFolder;
    JuceVelmaraLib::DeclarativeUI::Testing::PoseAsStandaloneApplication mStandalone;
    juce::ScopedJuceInitialiser_GUI mJuce;
    ::Velmara::Testing::LogCapture mLog{{"gui", "internal", "parameters", "init"}};
    TestDoubles::NoProcesses mProcesses;
    TestDoubles::NoPrompts mPrompts;
    std::unique_ptr<TessaroController> mController;
    std::unique_ptr<TessaroView> mView = std::make_unique<TessaroView>();
};

}  // namespace Velmara::Tessaro::Testing
