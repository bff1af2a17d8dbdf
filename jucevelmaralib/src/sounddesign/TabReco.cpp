#include "jucevelmaralib/src/sounddesign/TabReco.h"

#include "jucevelmaralib/src/sounddesign/SoundDesignHandlers.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"

#include <filesystem>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

// A generation button, its cell (thirds of the width, sixteenths of the height) and the flags of
// its run; "Generate Coords" starts a task that produces nothing yet.
struct RecoButton {
    const char* text;
    int column;
    int row;
    bool runs;
    bool allPacks;
    bool checkOnly;
    bool forceFailure;
};
constexpr RecoButton kRecoButtons[] = {
    {"Generate selected pack to .Wav", 0, 1, true, false, false, false},
    {"Generate all packs to .Wav", 1, 1, true, true, false, false},
    {"Verify all generated packs", 2, 1, true, true, true, false},
    {"Generate MFCC", 0, 3, true, true, true, true},
    {"Generate Coords", 2, 3, false, false, false, false},
};

}  // namespace

TabReco::TabReco(SoundDesignerModeController& controller)
    : mFolder(controller, "Reco Folder: ", "Reco path: "),
      mChooser(std::make_unique<JuceFileChooserPresenter>()),
      mController(controller)
{
    for (const RecoButton& spec : kRecoButtons) {
        auto& button = *mButtons.emplace_back(std::make_unique<juce::TextButton>(spec.text));
        StyleToolButton(button, mLookAndFeel, *this);
        addAndMakeVisible(button);
    }
    mFolder.AddTo(*this, mLookAndFeel, *this);
}

TabReco::~TabReco()
{
    for (auto& button : mButtons)
        button->setLookAndFeel(nullptr);
    mFolder.GetButton().setLookAndFeel(nullptr);
}

void TabReco::SetFileChooserPresenter(std::unique_ptr<IFileChooserPresenter> presenter)
{
    mChooser = std::move(presenter);
}

juce::TextButton& TabReco::GetButton(const juce::String& text)
{
    if (text == mFolder.GetButton().getButtonText())
        return mFolder.GetButton();
    for (auto& button : mButtons)
        if (button->getButtonText() == text)
            return *button;
    throw std::out_of_range("No button " + text.toStdString());
}

void TabReco::paint(juce::Graphics& g)
{
    g.fillAll(kToolTabBackground);
}

void TabReco::resized()
{
    const int width = getWidth();
    const int height = getHeight();
    mFolder.Layout(width, height);
    for (size_t i = 0; i < mButtons.size(); ++i)
        mButtons[i]->setBounds((kRecoButtons[i].column * width) / 3, (kRecoButtons[i].row * height) / 16,
                               width / 3, height / 16);
}

void TabReco::buttonClicked(juce::Button* button)
{
    RunHandler(mController, [this, button] {
        if (mFolder.Owns(button)) {
            mFolder.SelectFolder(*mChooser);
            return;
        }
        for (size_t i = 0; i < mButtons.size(); ++i)
            if (mButtons[i].get() == button)
                Generate(i);
    });
}

void TabReco::Generate(size_t index)
{
    const RecoButton& spec = kRecoButtons[index];
    const std::string folder = mController.RefreshExportFolder();
    if (!spec.runs) {
        StartTask(mController, [] {});
        return;
    }
    const std::filesystem::path path(std::u8string(folder.begin(), folder.end()));
    StartTask(mController, [controller = &mController, path, spec] {
        controller->GenerateRecommendationData(path, spec.allPacks, spec.checkOnly, false, spec.forceFailure);
    });
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
