#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/Tutorials/TutorialRecords.h"

#include <boost/signals2/signal.hpp>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct ActionCreation;
struct SShared;
}  // namespace DeclarativeUI

class IPresetManager;
class MultipleStepComponentAnimator;
class OnceOnScreen;
class TutoFocusComponent;
class TutoListComponent;
class TutoTextDisplay;
class ZoomableComponent;
class PreActionSignals;
struct TutoReading;

// The "tuto_action" runner: reads every tutorial file under "gui_xml/tutorials" of the resources
// folder, finds its companions after the GUI is built ("<title>_Focus", "<title>_Main",
// "Tuto_List", "<title>_TextDisplay", "<title>_Title", "Tuto Text Viewport") and plays one
// tutorial at a time, running each step's preset, parameter values and slot calls before showing
// it. Attributes: "param" (the host parameter, which chooses the help tutorial) and
// "launch-first-time" (offer the tour on the first start). Signals "TutoLaunched" (int),
// "TutoLaunchedVoid", "TutoHelpLaunched", "TutoClosedVoid", "TutoCanceledVoid"; slots
// "LoadTutoHelp", "CloseTutoHelp", "CloseTuto". The tutorial list finds it by the name "Tutorial".
// Message thread only.
class TutorialAction : public DeclarativeUI::ISmartComponentListener,
                       public ActionRegistries,
                       public DeclarativeUI::IViewControlled {
public:
    // One group of the tutorial list: a category and its tutorials' names in list order.
    using TutoGroup = std::pair<std::string, std::vector<std::string>>;

    // Reading errors (a missing required attribute, a bad number) of one file are logged and
    // that file is left out; a bad "launch-first-time" throws CException.
    static std::unique_ptr<TutorialAction> Create(const DeclarativeUI::ActionCreation& creation);
    // The same, reading the tutorials of that folder instead.
    static std::unique_ptr<TutorialAction> Create(const DeclarativeUI::ActionCreation& creation,
                                                  std::string tutorialsFolder);
    // Reads the element's "launch-first-time" and, while the builder's preset manager holds no
    // "StartTutoOnLaunch", stores 1 there when it is true, else 0. CException when it is no boolean.
    static void StoreLaunchChoice(const DeclarativeUI::ActionCreation& creation);

    // `tutorialsFolder` is read at once; `paramIds` are the host parameter's id, then the ids the
    // tutorials set.
    TutorialAction(const std::string& title, DeclarativeUI::SShared& shared, IPresetManager* presetManager,
                   std::string tutorialsFolder, const std::vector<int>& paramIds);
    ~TutorialAction() override;

    // Finds the companions (CException when one is missing), the animators and the top-level
    // components, rereads the files and offers the welcome or update tour.
    void onAllGUILoaded() override;
    // Offers the welcome or update tour when the stored flags call for it and the preset manager
    // does not hold it back (HoldsBackTheWelcome); once the popup has been on the screen, the
    // flags say so and it is not offered again. Errors are logged.
    void OfferWelcome();
    // The tutorial the welcome's "Yes" starts where no preset toolbar ("ToolbarPreset") shows the
    // tutorials (after an update, the news tutorial starts instead); none by default.
    void SetWelcomeTour(std::string name) { mWelcomeTourName = std::move(name); }
    // The host parameter changed: chooses the help tutorial.
    void UpdateViewFromModel(std::uint32_t paramId) override;
    // Reads the host parameter again: the host's name, the list's routing help and the help tutorial.
    void UpdateHost() { UpdateViewFromModel(static_cast<std::uint32_t>(GetParamIdFromIdx(0))); }
    // Creates the pre-action signal of that name; then the binding's names.
    bool RegisterSignalOnDemand(const std::string& name) override;
    using IViewControlled::RegisterSignalOnDemand;

    // Starts the tutorial at `index` (a valid index) from its first step; false when the first
    // step could not be run. A tutorial without steps closes at once.
    bool LoadTuto(int index);
    // Closes the running tutorial (also when none runs); false when its closing actions failed.
    bool CloseTuto();
    // Shows the next (true) or previous (false) step; past either end the tutorial closes.
    // False when a companion is missing or the step's preset or slot calls failed.
    bool GoToStep(bool forward);
    bool ChangeStep(bool forward) { return GoToStep(forward); }
    // Runs a step's preset load, parameter values and slot calls; false (logged) on failure.
    // Throws std::runtime_error when a preset is asked for before the preset browser controller
    // exists.
    bool ExecuteAction(const TutoStep* step);
    // Sends one slot call; false (logged) on failure.
    bool SendPreSignal(const TutoPreSignal& signal);

    // Starts the tutorial at `index`, first asking for confirmation when the current preset has
    // unsaved changes. Without a "MessagePopup" to ask with, or when the start fails, the error is
    // logged; nothing throws.
    void RequestLaunch(int index);
    // Starts the tutorial of that name, or shows "Error while loading Tutorial: <name>"; errors
    // as RequestLaunch.
    void LaunchByName(const std::string& name);
    void StartTutoByName(const std::string& name) { LaunchByName(name); }

    // The index of the first tutorial of that name; -1 (logged when `log`) when none.
    int GetTutoIdFromName(const std::string& name, bool log) const;
    std::vector<std::string> GetTutoNames() const;
    // One entry per category in order of first appearance.
    std::vector<TutoGroup> GetTutosByCategory() const;
    // Rereads the tutorials folder and refills the tutorial list.
    void ReloadTutorials(DeclarativeUI::SShared& shared);
    void ReloadTutorialList(DeclarativeUI::SShared& shared) { ReloadTutorials(shared); }

    // The name shown for a tutorial: "01_Intro" → "Intro", "My_Tuto" → "My"; a name that is only
    // a number stays as it is.
    static std::string GetDisplayName(const std::string& tutorialName);
    static std::string GetTutoDisplayName(const std::string& tutorialName)
    {
        return GetDisplayName(tutorialName);
    }
    using IViewControlled::GetDisplayName;

    const std::vector<TutoInfo>& GetTutorials() const { return mTutorials; }
    const std::string& GetTutorialsFolder() const { return mTutorialsFolder; }
    bool HasCategories() const { return mHasCategories; }
    const std::string& GetNewsTutoName() const { return mNewsTutoName; }
    const std::string& GetHelpTutoName() const { return mHelpTutoName; }
    int GetCurrentTutoIndex() const { return mCurrentTutoIndex; }
    int GetCurrentStepIndex() const { return mCurrentStepIndex; }
    // The shown step, or null.
    const TutoStep* GetCurrentStep() const { return mCurrentStep; }
    std::size_t GetStepCount() const { return mSteps.size(); }

    // Read by the tutorial list: its title, whether it shows the group titles, and the host's
    // name ("Ableton Live", "Cakewalk" or "Steinberg Cubase" when it holds one of them).
    std::string listTitle;
    bool showGroupTitles = true;
    std::string hostName;

private:
    // The tutorial started last: its name and closing actions stay after it closed.
    struct StartedTuto {
        std::string name;
        TutoStep closingActions;
    };

    TutorialAction(const std::string& title, DeclarativeUI::SShared& shared, IPresetManager* presetManager,
                   std::string tutorialsFolder, const std::vector<int>& paramIds, TutoReading reading);

    void RegisterSignalsAndSlots();
    void FindCompanions();
    void CollectAnimators();
    void AttachTopLevelComponents(DeclarativeUI::SmartComponent& parent);
    void ShowStep(const TutoScreen& screen, int index);
    void FocusComponents(const std::string& names);
    void ShowStepText(const TutoScreen& screen, int index);
    void ShowRunner(bool show);
    void SetAnimatorsTutorialFlag(bool running);
    bool LoadPreset(const std::string& preset);
    void ApplyParamValue(const TutoParamValue& value);
    void RefreshTutorialList();
    bool IsHelpTuto(int index) const;
    void AskBeforeLaunch(int index);
    void ShowLoadError(const std::string& name);
    void ClearPresetLibraryButton();
    void ShowWelcomePopup();
    void RecordWelcomeShown();
    bool AskToolbarForTutorials();
    void WelcomeAccepted(bool firstStart, bool news);

    std::string mTitle;
    DeclarativeUI::SShared& mShared;
    IPresetManager* mPresetManager = nullptr;
    std::string mTutorialsFolder;
    std::vector<TutoInfo> mTutorials;
    bool mHasCategories = false;
    std::string mNewsTutoName;
    std::string mHelpTutoName;
    std::string mWelcomeTourName;
    // Stores the welcome flags once the popup shown last is on the screen.
    std::unique_ptr<OnceOnScreen> mWelcomeShown;

    TutoFocusComponent* mFocus = nullptr;
    DeclarativeUI::SmartComponent* mMain = nullptr;
    TutoListComponent* mList = nullptr;
    TutoTextDisplay* mTextDisplay = nullptr;
    DeclarativeUI::SmartComponent* mTitleComponent = nullptr;
    ZoomableComponent* mTextViewport = nullptr;
    std::vector<MultipleStepComponentAnimator*> mAnimators;

    std::optional<StartedTuto> mStarted;
    int mCurrentTutoIndex = -1;
    std::vector<TutoStep> mSteps;
    const TutoStep* mCurrentStep = nullptr;
    int mCurrentStepIndex = 0;
    std::unique_ptr<PreActionSignals> mPreActions;

    boost::signals2::signal<void(int)> mLaunched;
    boost::signals2::signal<void()> mLaunchedVoid;
    boost::signals2::signal<void()> mHelpLaunched;
    boost::signals2::signal<void()> mClosedVoid;
    boost::signals2::signal<void()> mCanceledVoid;
};

}  // namespace Velmara::JuceVelmaraLib
