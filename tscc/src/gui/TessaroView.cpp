#include "tscc/src/gui/TessaroView.h"

#include "basictools/log/CLog.h"
#include "tscc/src/Controller/core/TessaroController.h"

namespace Velmara::Tessaro {

TessaroView::TessaroView()
{
    addAndMakeVisible(mContent);
    mNoDevice.setJustificationType(juce::Justification::centred);
    mNoDevice.setColour(juce::Label::textColourId, juce::Colours::white);
    addChildComponent(mNoDevice);
    setSize(1024, 640);
    setWantsKeyboardFocus(true);
}

TessaroView::~TessaroView() = default;

void TessaroView::SetController(TessaroController* controller)
{
    mController = controller;
    if (mController != nullptr)
        mController->LoadPreferences();
}

void TessaroView::AttachToView() {}

void TessaroView::LoadBaseGui(const std::string& path)
{
    LOG_DEBUG("gui", "Base user interface: ", path);
}

void TessaroView::LoadDeviceGui(const std::string& path)
{
    LOG_DEBUG("gui", "Device user interface: ", path);
}

void TessaroView::UnloadDeviceGui() {}

void TessaroView::UnloadBaseGui() {}

void TessaroView::SetUpgradeProgress(bool) {}

void TessaroView::PressPreferencesButton() {}

void TessaroView::ShowNoDevice(bool show, const std::string& text)
{
    mNoDevice.setText(text, juce::dontSendNotification);
    mNoDevice.setVisible(show);
}

void TessaroView::ShowFirmwareWarning(const USB::UniqueDeviceIdentifier&) {}

void TessaroView::UpdateUpgradeButtons(int, bool) {}

bool TessaroView::ApplySkin(const std::string&)
{
    return false;
}

void TessaroView::SetResolution(const std::string&) {}

void TessaroView::ShowImportWindow(bool) {}

void TessaroView::SetImportOverwrite(bool) {}

void TessaroView::RunWithLoadingScreen(const std::function<void()>& work)
{
    work();
}

void TessaroView::resized()
{
    mContent.setBounds(getLocalBounds());
    mNoDevice.setBounds(getLocalBounds());
}

}  // namespace Velmara::Tessaro
