/*
 * Builds and wires the sound-design window. Init creates the controller first, then the toolbar,
 * the bottom bar and the tab frame through overridable factory methods, and hands them to a
 * content component that lays them out without owning them. When a tab is shown, the frame passes
 * its index to the controller and adjusts the toolbar's validate button. On destruction the worker
 * is stopped before any component goes, and the controller goes last because the others refer to
 * it.
 */
#include "jucevelmaralib/src/sounddesign/SoundDesignerWindow.h"

#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/sounddesign/BottomInfoBar.h"
#include "jucevelmaralib/src/sounddesign/PresetManagerHooks.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignerModeController.h"
#include "jucevelmaralib/src/sounddesign/TabPresetValidator.h"
#include "jucevelmaralib/src/sounddesign/ToolTabs.h"
#include "jucevelmaralib/src/sounddesign/ToolbarSoundDesigner.h"

#include <algorithm>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

// The values follow the order in which Tab adds its pages, and are the tab numbers that the
// controller stores.
enum TabIndex { kValidation, kUtilities, kExport, kReco };

struct TabName {
    const char* name;
    int index;
};
// currentTabChanged looks tabs up by these names, so they must equal the strings given to addTab.
// A tab missing here would show, but the controller would keep the previous index.
constexpr TabName kTabNames[] = {
    {"Validation", kValidation}, {"Utilities", kUtilities}, {"Export", kExport}, {"Reco", kReco}};

bool HasRecoTab(int productId)
{
    return productId == 60 || productId == 22;
}

}  // namespace

Tab::Tab(SoundDesignerModeController& controller, ToolbarSoundDesigner& toolbar, float displayWidth,
         float displayHeight)
    : juce::TabbedComponent(juce::TabbedButtonBar::TabsAtLeft), mController(controller), mToolbar(toolbar)
{
    // The width leaves out 40 pixels, the same figure as the bar's depth: a display width of 1600
    // gives 1560.
    auto validator = std::make_unique<TabPresetValidator>(controller, static_cast<int>(displayWidth - 40.0f),
                                                          static_cast<int>(displayHeight));
    // Kept before release() hands the component to the frame; the final true given to addTab makes
    // the frame delete it.
    mValidator = validator.get();
    // JUCE selects the first tab added, which calls currentTabChanged from inside this
    // constructor. The controller and toolbar references must already be bound, as the initialiser
    // list does.
    addTab("Validation", mColour, validator.release(), true);
    // The Reco tab depends on this test too, so products 60 and 22 lose it when the tools are
    // hidden.
    if (!HidesSoundDesignTools(controller.GetPresetManager())) {
        addTab("Utilities", mColour, MakeUtilitiesTab(controller).release(), true);
        addTab("Export", mColour, MakeExportTab(controller).release(), true);
        if (HasRecoTab(controller.GetProductId()))
            addTab("Reco", mColour, MakeRecoTab(controller).release(), true);
    }
    if (getTabBarDepth() != static_cast<int>(mDepth))
        setTabBarDepth(static_cast<int>(mDepth));
    resized();
}

// The index parameter is ignored in favour of the name. An unknown or empty name leaves the
// controller and the button as they were.
void Tab::currentTabChanged(int, const juce::String& name)
{
    const auto* found = std::find_if(std::begin(kTabNames), std::end(kTabNames),
                                     [&name](const TabName& tab) { return name == tab.name; });
    if (found == std::end(kTabNames))
        return;
    mController.SetCurrentTab(found->index);
    juce::TextButton& validate = mToolbar.GetValidateButton();
    validate.setVisible(found->index == kValidation);
    if (found->index == kValidation)
        validate.setButtonText("Validate/Refresh");
}

ContentWindow::ContentWindow(ToolbarSoundDesigner& toolbar, BottomInfoBar& bottomBar, Tab& tabs)
    : mToolbar(toolbar), mBottomBar(bottomBar), mTabs(tabs)
{
    addAndMakeVisible(mToolbar);
    addAndMakeVisible(mTabs);
    addAndMakeVisible(mBottomBar);
}

void ContentWindow::paint(juce::Graphics& g)
{
    g.fillAll(mBackground);
}

// Integer division rounds both bars down and the tabs take what is left, so no gap appears: at a
// height of 1000 the bars get 31 and 41 and the tabs 928.
void ContentWindow::resized()
{
    const int width = getWidth();
    const int height = getHeight();
    const int toolbar = std::min(height, height / 32);
    const int bottomBar = std::min(height - toolbar, height / 24);
    mToolbar.setBounds(0, 0, width, toolbar);
    mBottomBar.setBounds(0, height - bottomBar, width, bottomBar);
    mTabs.setBounds(0, toolbar, width, height - toolbar - bottomBar);
}

// Just stores its arguments. The factories are virtual, and a call from here would not reach a
// subclass's override, so Init creates the parts; until then the getters have nothing to refer to.
SoundDesignerWindow::SoundDesignerWindow(IPresetManager* presetManager, bool notOnTop, float displayWidth,
                                         float displayHeight)
    : juce::DocumentWindow("Sound Design Manager", juce::Colour(0xFFF0F0F0), juce::DocumentWindow::allButtons,
                           true),
      mPresetManager(presetManager),
      mNotOnTop(notOnTop),
      mDisplayWidth(displayWidth),
      mDisplayHeight(displayHeight)
{}

SoundDesignerWindow::~SoundDesignerWindow()
{
    // Null when Init was not called. Cancelling before waiting lets a long task stop early instead
    // of holding up the close.
    if (mController) {
        mController->RequestCancel();
        mController->WaitForWorker();
    }
    // The window holds a plain pointer to the content, so it has to let go before the content is
    // deleted.
    clearContentComponent();
    mContent.reset();
    mBottomBar.reset();
    mToolbar.reset();
    mTabs.reset();
    mController.reset();
}

void SoundDesignerWindow::Init()
{
    // The order is required: both bars are built from *mController and the tabs from *mToolbar as
    // well. An overriding factory can count on the same parts being there.
    mController = CreateController();
    mToolbar = CreateToolbar();
    mBottomBar = CreateBottomBar();
    mTabs = CreateTabs();
    mTabs->GetValidator().SetInfoBar(mBottomBar.get());
    mContent = std::make_unique<ContentWindow>(*mToolbar, *mBottomBar, *mTabs);
    // mContent keeps the ownership; false leaves the window's size alone instead of fitting it to
    // the content.
    setContentNonOwned(mContent.get(), false);
    setAlwaysOnTop(!mNotOnTop);
    setResizable(true, true);
}

void SoundDesignerWindow::closeButtonPressed()
{
    // The callback may delete this window: call a copy.
    if (const std::function<void()> onClose = mOnClose)
        onClose();
}

std::unique_ptr<SoundDesignerModeController> SoundDesignerWindow::CreateController()
{
    // The current product is read once, during Init. A later change does not reach this
    // controller.
    return std::make_unique<SoundDesignerModeController>(mPresetManager, CurrentProductId());
}

std::unique_ptr<Tab> SoundDesignerWindow::CreateTabs()
{
    return std::make_unique<Tab>(*mController, *mToolbar, mDisplayWidth, mDisplayHeight);
}

std::unique_ptr<ToolbarSoundDesigner> SoundDesignerWindow::CreateToolbar()
{
    return std::make_unique<ToolbarSoundDesigner>(*mController);
}

std::unique_ptr<BottomInfoBar> SoundDesignerWindow::CreateBottomBar()
{
    return std::make_unique<BottomInfoBar>(*mController);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
