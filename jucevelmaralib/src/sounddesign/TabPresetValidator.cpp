/*
 * Shows the controller's validation errors and warnings as two scrolling stacks of groups, and
 * carries the user's fixes, preset loads and CSV export onward. When a task ends on this tab, the
 * old groups are dropped, both containers are filled again and resized decides from which
 * containers are empty what is visible and how the space is shared. A group whose layout changes
 * calls resized too, so stacking has one path. Fixes go through the message loop, since the
 * rebuild they cause destroys the groups, including the one that was clicked.
 */
#include "jucevelmaralib/src/sounddesign/TabPresetValidator.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/sounddesign/GroupPresetToValidate.h"
#include "jucevelmaralib/src/sounddesign/SoundDesignHandlers.h"
#include "jucevelmaralib/src/sounddesign/ValidationFixPolicy.h"
#include "jucevelmaralib/src/sounddesign/ValidationResultsCsv.h"
#include "jucevelmaralib/src/sounddesign/ValidatorLayout.h"
#include "jucevelmaralib/src/widgets/smallwidgets/FileChooserPresenter.h"

#include <filesystem>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

namespace {

// The viewport starts one inset inside the frame and reaches its right edge; the groups are a
// margin narrower than the frame. A frame 1000 wide gives a viewport of 985 and groups of 970, and
// the 15 left over hold the 10 wide scroll bar.
constexpr int kFrameInset = 15;
constexpr int kGroupMargin = 30;

void StyleFrame(juce::GroupComponent& frame)
{
    frame.setColour(juce::GroupComponent::outlineColourId, juce::Colour(0xFF808080));
    frame.setColour(juce::GroupComponent::textColourId, juce::Colour(0xFFFFFFFF));
    frame.setTextLabelPosition(juce::Justification::centred);
}

// Needs a viewed component in the viewport, as it is used without a check; the constructor sets it
// before the first layout.
void ShowSection(juce::GroupComponent& frame, juce::Viewport& viewport, bool visible)
{
    frame.setVisible(visible);
    viewport.setVisible(visible);
    viewport.getViewedComponent()->setVisible(visible);
}

}  // namespace

void PresetValidatorContainer::AddGroup(std::unique_ptr<GroupPresetToValidate> group)
{
    // The component tree keeps a plain pointer, while the vector owns the group. The group is
    // added here first because the unique_ptr is empty once it has been moved.
    addAndMakeVisible(*group);
    mGroups.push_back(std::move(group));
}

void PresetValidatorContainer::DeleteGroups()
{
    // References taken through GetGroups are dangling after this.
    removeAllChildren();
    mGroups.clear();
}

int PresetValidatorContainer::StackGroups(int width)
{
    // Sets position and width but keeps the height each group has chosen: groups of 75 and 100 go
    // to y 0 and 75, and the answer is 175.
    int y = 0;
    for (const auto& group : mGroups) {
        group->setBounds(0, y, width, group->getHeight());
        y += group->getHeight();
    }
    return y;
}

TabPresetValidator::TabPresetValidator(SoundDesignerModeController& controller, int width, int height)
    : mController(controller), mChooser(std::make_unique<JuceFileChooserPresenter>())
{
    for (juce::GroupComponent* frame : {&mWarningsFrame, &mErrorsFrame}) {
        StyleFrame(*frame);
        addAndMakeVisible(*frame);
    }
    mExportButton.addListener(this);
    addAndMakeVisible(mExportButton);
    for (auto [viewport, container] : {std::pair{&mErrorsViewport, &mErrorsContainer},
                                       std::pair{&mWarningsViewport, &mWarningsContainer}}) {
        // False keeps the viewport from deleting the container, which is a member of this tab.
        viewport->setViewedComponent(container, false);
        viewport->setLookAndFeel(&mLookAndFeel);
        viewport->setScrollBarThickness(10);
        addAndMakeVisible(*viewport);
    }
    // Must follow the loop above: setSize calls resized, which reaches the containers through
    // their viewports.
    setSize(width, height);
    mController.AddObserver(this);
}

TabPresetValidator::~TabPresetValidator()
{
    // The groups were built with a reference to this tab, so they go while its members still
    // exist.
    mErrorsContainer.DeleteGroups();
    mWarningsContainer.DeleteGroups();
    mErrorsViewport.setLookAndFeel(nullptr);
    mWarningsViewport.setLookAndFeel(nullptr);
}

void TabPresetValidator::OnTaskFinished(const int& currentTab)
{
    if (currentTab != kValidationTab)
        return;
    mErrorsContainer.DeleteGroups();
    mWarningsContainer.DeleteGroups();
    const ValidationResults& warnings = mController.GetWarnings();
    const ValidationResults& errors = mController.GetErrors();
    if (warnings.GetIssueCount() > 0)
        FillContainer(mWarningsContainer, warnings);
    if (errors.GetIssueCount() > 0)
        FillContainer(mErrorsContainer, errors);
    // When neither set has issues the layout is not run again: frames that were visible stay where
    // they are, now without groups.
    if (warnings.GetIssueCount() > 0 || errors.GetIssueCount() > 0)
        resized();
}

void TabPresetValidator::FillContainer(PresetValidatorContainer& container, const ValidationResults& results)
{
    const int width = getWidth();
    const float height = static_cast<float>(getHeight()) * 0.5f;
    for (const auto& [code, issues] : results.issues) {
        auto group = std::make_unique<GroupPresetToValidate>(
            code, issues, IsFixableCode(code), static_cast<float>(width - kGroupMargin), height, *this);
        // Collapsing or expanding a group moves the ones below it and changes the container's
        // height, so the whole tab is laid out again. Capturing this is sound because the tab's
        // own containers own the group.
        group->SetLayoutChanged([this] { resized(); });
        container.AddGroup(std::move(group));
    }
    // A first size from the full tab width; LayoutSection stacks again at the width the section
    // really gets.
    container.setSize(width, container.StackGroups(width - kGroupMargin));
}

bool TabPresetValidator::IsWide() const
{
    // With a user area 1920 wide the tab counts as wide from 960 on. Without a primary display it
    // counts as narrow.
    const juce::Displays::Display* main = juce::Desktop::getInstance().getDisplays().getPrimaryDisplay();
    return main != nullptr && getWidth() >= main->userArea.getWidth() / 2;
}

void TabPresetValidator::resized()
{
    const bool wide = IsWide();
    // Both flags are needed before either section is placed, because a section takes the whole
    // area when the other one is empty.
    const bool hasErrors = !mErrorsContainer.GetGroups().empty();
    const bool hasWarnings = !mWarningsContainer.GetGroups().empty();
    ShowSection(mErrorsFrame, mErrorsViewport, hasErrors);
    if (hasErrors)
        LayoutSection(mErrorsFrame, mErrorsViewport, mErrorsContainer, true, !hasWarnings, wide);
    ShowSection(mWarningsFrame, mWarningsViewport, hasWarnings);
    if (hasWarnings)
        LayoutSection(mWarningsFrame, mWarningsViewport, mWarningsContainer, false, !hasErrors, wide);
    mExportButton.setBounds(0, getHeight() - Validator::kExportHeight, getWidth(), Validator::kExportHeight);
}

void TabPresetValidator::LayoutSection(juce::GroupComponent& frame, juce::Viewport& viewport,
                                       PresetValidatorContainer& container, bool errors, bool otherEmpty,
                                       bool wide)
{
    const Validator::Box box = Validator::SectionFrame(errors, otherEmpty, wide, getWidth(), getHeight());
    frame.setBounds(box.x, box.y, box.width, box.height);
    // The total may exceed the viewport's height; the container then keeps its full height and the
    // viewport scrolls it.
    const int total = container.StackGroups(box.width - kGroupMargin);
    viewport.setBounds(box.x + kFrameInset, box.y + kFrameInset, box.width - kFrameInset,
                       box.height - 2 * kFrameInset);
    container.setBounds(kFrameInset, kFrameInset, box.width - kGroupMargin, total);
}

void TabPresetValidator::paint(juce::Graphics& g)
{
    g.fillAll(mBackground);
}

void TabPresetValidator::buttonClicked(juce::Button* button)
{
    if (button == &mExportButton)
        RunHandler(mController, [this] { ExportResults(); });
}

void TabPresetValidator::DeselectOtherGroups(const GroupPresetToValidate& keep)
{
    // Walks both containers, which is what makes the selection single across errors and warnings.
    // The group to keep is recognised by address and left untouched.
    for (const PresetValidatorContainer* container : {&mErrorsContainer, &mWarningsContainer})
        for (const auto& group : container->GetGroups())
            if (group.get() != &keep)
                group->ClearSelection();
}

void TabPresetValidator::LoadPresetInBrowser(const std::string& path)
{
    // The path is captured by reference, so the handler has to run before this method returns.
    RunHandler(mController, [this, &path] {
        IPresetManager* manager = mController.GetPresetManager();
        if (manager == nullptr)
            return;
        // Called only for its check: without a browser controller it throws, and no load request
        // is made.
        manager->GetPresetBrowserControllerOrThrow();
        PresetLoadRequest request;
        request.path = std::filesystem::path(std::u8string(path.begin(), path.end()));
        request.readOptions = 3;
        manager->OnBrowserRequest(request);
    });
}

void TabPresetValidator::ExportResults()
{
    FileChooserRequest request;
    request.mode = FileChooserRequest::Mode::save;
    request.title = "Export validation results";
    request.wildcard = "*.csv";
    const auto chosen = mChooser->Choose(request);
    // An empty list of files counts as a cancel, which also makes front() below valid.
    if (!chosen || chosen->empty())
        return;
    const std::string text = FormatValidationResults(mController.GetSelectedPack(), LocalDateText(),
                                                     mController.GetErrors(), mController.GetWarnings());
    const std::string& path = chosen->front();
    if (!WriteFileAtomicallyClearingStale(std::filesystem::path(std::u8string(path.begin(), path.end())),
                                          text))
        LOG_ERROR("gui", "Cannot write the validation results to ", path);
}

void TabPresetValidator::FixLater(std::vector<ValidationIssue> issues, bool one)
{
    // The tab may be deleted before the message is handled; SafePointer then turns null and the
    // fix is dropped. The lambda owns the issues, and it is mutable because RunFixes takes them by
    // non-const reference.
    juce::MessageManager::callAsync([tab = juce::Component::SafePointer<TabPresetValidator>(this),
                                     issues = std::move(issues), one]() mutable {
        if (tab != nullptr)
            tab->RunFixes(issues, one);
    });
}

void TabPresetValidator::RunFixes(std::vector<ValidationIssue>& issues, bool one)
{
    RunHandler(mController, [this, &issues, one] {
        if (!one) {
            mController.FixIssues(issues);
            return;
        }
        // Precondition: the list holds at least one issue when a single fix is asked for.
        mController.FixOneIssue(issues.front());
    });
}

void TabPresetValidator::SetFileChooserPresenter(std::unique_ptr<IFileChooserPresenter> presenter)
{
    // The tab takes ownership. The presenter must not be null, as ExportResults calls it without a
    // check.
    mChooser = std::move(presenter);
}

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
