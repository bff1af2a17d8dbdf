/*
 * Runs the tutorials found in a folder: it reads them, binds the parameters they use, and takes
 * the user through the steps of one at a time. LoadTuto copies the chosen tutorial's steps,
 * GoToStep moves between them, and for each one ExecuteAction changes the plugin's state before
 * ShowStep updates the focus overlay, texts and buttons. CloseTuto runs the closing actions and
 * resets the step state. The components it drives are looked up in onAllGUILoaded, so the pointers
 * to them are null until then. They are not owned here.
 */
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/Tutorials/CallLogged.h"
#include "jucevelmaralib/src/Tutorials/OnceOnScreen.h"
#include "jucevelmaralib/src/Tutorials/PreActionSignals.h"
#include "jucevelmaralib/src/Tutorials/TutoFocusComponent.h"
#include "jucevelmaralib/src/Tutorials/TutoListComponent.h"
#include "jucevelmaralib/src/Tutorials/TutoTextDisplay.h"
#include "jucevelmaralib/src/Tutorials/TutorialReader.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"
#include "jucevelmaralib/src/actions/MultipleStepComponentAnimator/MultipleStepComponentAnimator.h"
#include "jucevelmaralib/src/widgets/lists/ZoomableComponent.h"
#include "jucevelmaralib/src/windows/TopLevelComponent.h"

#include "basictools/core/CException.h"
#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"
#include "basictools/system/Resources.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

namespace {

// The reading mode of the presets a tutorial loads.
constexpr int kTutoPresetLoadMode = 3;

TutoReading ReadTutorialsFolder(const std::string& folder, BasicShared& shared)
{
    std::vector<TutoFile> files;
    ListTutorialFiles(folder, files);
    TutoReading reading;
    GetTutosAndParams(std::move(files), reading, shared);
    return reading;
}

// The host parameter first, then the tutorials' parameters, sorted, each once.
std::vector<int> BoundParamIds(int hostParamId, std::vector<int> ids)
{
    // Sorting comes first because std::unique drops only neighbouring duplicates. The host id is
    // put in front afterwards so that the sort cannot move it: host 9 with ids {7, 3, 7} gives {9,
    // 3, 7}.
    std::sort(ids.begin(), ids.end());
    ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
    ids.insert(ids.begin(), hostParamId);
    return ids;
}

template <typename T>
T* FindCompanion(const DeclarativeUI::SShared& shared, const std::string& name, const std::string& missing)
{
    // A dynamic_cast of null is null, so a missing component and one of the wrong type end in the
    // same message.
    auto* found = dynamic_cast<T*>(shared.FindComponent(name));
    if (!found)
        VELMARA_THROW(missing);
    return found;
}

std::vector<std::string> SplitNames(const std::string& text)
{
    std::vector<std::string> names;
    stlutils::split(names, false, text, ";");
    return names;
}

// The smallest integer rectangle that holds the rectangle scaled.
TutoRect ScaledOutward(const TutoRect& rect, float scale)
{
    const auto left = static_cast<std::int32_t>(std::floor(static_cast<float>(rect.x) * scale));
    const auto top = static_cast<std::int32_t>(std::floor(static_cast<float>(rect.y) * scale));
    // The right edge is scaled as a whole and not as left plus scaled width, or rounding could cut
    // it off. With x 3, width 5 and scale 1.5 the edges 4.5 and 12 become 4 and 12, a width of 8.
    const auto right = static_cast<std::int32_t>(std::ceil(static_cast<float>(rect.x + rect.width) * scale));
    const auto bottom =
        static_cast<std::int32_t>(std::ceil(static_cast<float>(rect.y + rect.height) * scale));
    return {left, top, right - left, bottom - top};
}

}  // namespace

std::unique_ptr<TutorialAction> TutorialAction::Create(const DeclarativeUI::ActionCreation& creation)
{
    return Create(creation, Resources::GetInstance()->GetResourcesFolder() + "gui_xml/tutorials");
}

// Reads the tutorials before the object exists, because the base class that binds the parameters
// needs their ids in the constructor. Without a "param" attribute the host id is -1 and still
// takes the first place in the list.
std::unique_ptr<TutorialAction> TutorialAction::Create(const DeclarativeUI::ActionCreation& creation,
                                                       std::string folder)
{
    DeclarativeUI::SShared& shared = creation.shared;
    IPresetManager* presetManager = creation.builder.GetPresetManager();
    StoreLaunchChoice(creation);
    TutoReading reading = ReadTutorialsFolder(folder, shared);
    const XmlAttribute* host = Attribute(creation.node, "param");
    const int hostParamId = host ? DeclarativeUI::ReadParameterAttribute(creation.title, host, shared).second
                                 : -1;
    const std::vector<int> paramIds = BoundParamIds(hostParamId, reading.paramIds);
    return std::unique_ptr<TutorialAction>(new TutorialAction(
        creation.title, shared, presetManager, std::move(folder), paramIds, std::move(reading)));
}

// Writes the XML's "launch-first-time" as the initial preference, and only while none is stored,
// so a choice saved earlier survives. Without a preset manager nothing is stored.
void TutorialAction::StoreLaunchChoice(const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::SShared& shared = creation.shared;
    const bool launchFirstTime = GetStyledBoolAttribute(&creation.node,
                                                        shared.GetPredefinedStyleNode(&creation.node),
                                                        "launch-first-time", false, shared.numericConstants);
    IPresetManager* presetManager = creation.builder.GetPresetManager();
    float stored = 0.0f;
    if (presetManager && !presetManager->GetFloatSetting("StartTutoOnLaunch", stored))
        presetManager->SetPreferenceNumber("StartTutoOnLaunch", launchFirstTime ? 1.0 : 0.0);
}

// Reads the folder itself and delegates. The folder name is copied, not moved, into the call,
// because another argument of the same call reads it and the order in which arguments are
// evaluated is not fixed.
TutorialAction::TutorialAction(const std::string& title, DeclarativeUI::SShared& shared,
                               IPresetManager* presetManager, std::string tutorialsFolder,
                               const std::vector<int>& paramIds)
    : TutorialAction(title, shared, presetManager, tutorialsFolder, paramIds,
                     ReadTutorialsFolder(tutorialsFolder, shared))
{}

// Bases are constructed before members, so the Signals part of this object is ready when
// PreActionSignals receives it. The ids in `paramIds` are the ones bound; those inside `reading`
// are not looked at here.
TutorialAction::TutorialAction(const std::string& title, DeclarativeUI::SShared& shared,
                               IPresetManager* presetManager, std::string tutorialsFolder,
                               const std::vector<int>& paramIds, TutoReading reading)
    : ISmartComponentListener(title),
      ActionRegistries(title),
      IViewControlled(shared.controllerGenerator, paramIds, this),
      mTitle(title),
      mShared(shared),
      mPresetManager(presetManager),
      mTutorialsFolder(std::move(tutorialsFolder)),
      mTutorials(std::move(reading.tutorials)),
      mHasCategories(reading.hasCategories),
      mNewsTutoName(std::move(reading.newsTutoName)),
      mPreActions(std::make_unique<PreActionSignals>(static_cast<DeclarativeUI::Signals&>(*this)))
{
    RegisterSignalsAndSlots();
}

TutorialAction::~TutorialAction() = default;

void TutorialAction::RegisterSignalsAndSlots()
{
    RegisterSignal("TutoLaunched", &mLaunched);
    RegisterSignal("TutoLaunchedVoid", &mLaunchedVoid);
    RegisterSignal("TutoHelpLaunched", &mHelpLaunched);
    RegisterSignal("TutoClosedVoid", &mClosedVoid);
    RegisterSignal("TutoCanceledVoid", &mCanceledVoid);
    RegisterSlot<void()>("LoadTutoHelp", [this] { LaunchByName(mHelpTutoName); });
    RegisterSlot<void()>("CloseTutoHelp", [this] {
        const int help = GetTutoIdFromName(mHelpTutoName, false);
        // Closes the help tutorial alone: if the tutorial last started has another name, the slot
        // leaves it as it is.
        if (help != -1 && mStarted && mStarted->name == mHelpTutoName)
            CallLogged("CloseTutoHelp", [this] { return CloseTuto(); });
    });
    RegisterSlot<void()>("CloseTuto", [this] {
        if (mStarted)
            CallLogged("CloseTuto", [this] { return CloseTuto(); });
    });
}

bool TutorialAction::RegisterSignalOnDemand(const std::string& name)
{
    // The pre-action signals are asked first; the general registry gets the name only if they do
    // not take it.
    return mPreActions->Register(name) || ActionRegistries::RegisterSignalOnDemand(name);
}

// The order matters: the companions come first, since ReloadTutorials fills mList and the
// top-level components are attached to mFocus. The welcome comes last, when all of this is in
// place.
void TutorialAction::onAllGUILoaded()
{
    FindCompanions();
    CollectAnimators();
    ReloadTutorials(mShared);
    if (mFocus && mShared.rootComponent)
        AttachTopLevelComponents(*mShared.rootComponent);
    OfferWelcome();
}

void TutorialAction::OfferWelcome()
{
    CallLogged("Welcome", [this] { ShowWelcomePopup(); });
}

// Finds the components the runner drives and throws at the first one missing. Most names derive
// from the action's title, so an action titled "Tuto" looks for "Tuto_Focus" and "Tuto_Main".
// "Tuto_List" and "Tuto Text Viewport" are fixed names, whatever the title.
void TutorialAction::FindCompanions()
{
    mFocus = FindCompanion<TutoFocusComponent>(mShared, mTitle + "_Focus",
                                               "TutoFocusComponent " + mTitle + "_Focus not found .");
    mMain = FindCompanion<DeclarativeUI::SmartComponent>(mShared, mTitle + "_Main",
                                                         "Tuto_ " + mTitle + " not found .");
    mList = FindCompanion<TutoListComponent>(mShared, "Tuto_List", "Tuto_List not found .");
    mTextDisplay = FindCompanion<TutoTextDisplay>(mShared, mTitle + "_TextDisplay",
                                                  "TutoTextDisplay " + mTitle + "_TextDisplay not found.");
    mTitleComponent = FindCompanion<DeclarativeUI::SmartComponent>(
        mShared, mTitle + "_Title", "TutoTitle " + mTitle + "_Title not found.");
    mTextViewport = FindCompanion<ZoomableComponent>(mShared, "Tuto Text Viewport",
                                                     "Tuto Text Viewport from tuto-gui-generated not found.");
}

void TutorialAction::CollectAnimators()
{
    // Clearing first keeps a second call from listing an animator twice. The pointers are borrowed
    // from the listeners held in mShared.
    mAnimators.clear();
    for (const auto& [name, entry] : mShared.listeners)
        if (auto* animator = dynamic_cast<MultipleStepComponentAnimator*>(entry.listener.get()))
            mAnimators.push_back(animator);
}

// Walks the whole tree of owned children, including those below a top-level component that was
// found. The focus component listens to each of them and also keeps the list from which GoToStep
// hides the visible ones. mFocus must be set, which the caller checks.
void TutorialAction::AttachTopLevelComponents(DeclarativeUI::SmartComponent& parent)
{
    for (std::size_t i = 0; i < parent.GetOwnedChildCount(); ++i) {
        DeclarativeUI::SmartComponent* child = parent.GetOwnedChildAt(i);
        if (!child)
            continue;
        if (auto* topLevel = dynamic_cast<ATopLevelComponent*>(child)) {
            topLevel->AddListener(mFocus);
            mFocus->AddTopLevelComponent(topLevel);
        }
        AttachTopLevelComponents(*child);
    }
}

bool TutorialAction::LoadTuto(int index)
{
    mLaunched(1);
    mLaunchedVoid();
    SetAnimatorsTutorialFlag(true);
    // An index outside the list throws std::out_of_range, and so does -1, GetTutoIdFromName's "not
    // found", as the cast turns it into a huge number.
    const TutoInfo& tutorial = mTutorials.at(static_cast<std::size_t>(index));
    mCurrentTutoIndex = index;
    // The name, closing actions and steps are copies, so the tutorial can go on after
    // ReloadTutorials has replaced mTutorials.
    mStarted = StartedTuto{tutorial.name, tutorial.closingActions};
    mSteps = tutorial.steps;
    if (IsHelpTuto(index))
        mHelpLaunched();
    // A preset that is not found ends the start here, before the runner is shown or a step is run.
    if (!tutorial.preset.empty() && !LoadPreset(tutorial.preset)) {
        LOG_ERROR("gui", "Tutorials - [LoadTuto] Couldn't load preset ", tutorial.preset);
        return false;
    }
    if (mMain && mFocus && mList && mTitleComponent) {
        ShowRunner(true);
        // In the chosen language when the dictionaries have the name.
        mTitleComponent->SetText("Tr{" + GetDisplayName(tutorial.name) + "}");
        mTitleComponent->repaint();
    }
    return GoToStep(true);
}

// The closing actions go first: if they fail, the method returns before the signals are sent or
// the steps dropped, and the tutorial stays open. Otherwise listeners are told, the animators are
// released from tutorial mode and the runner is hidden.
bool TutorialAction::CloseTuto()
{
    if (mStarted && !CallLogged("CloseTuto", [this] { return ExecuteAction(&mStarted->closingActions); })) {
        LOG_ERROR("gui", "Tutorials - [CloseTuto] Couldn't close tutorial");
        return false;
    }
    mLaunched(0);
    mClosedVoid();
    SetAnimatorsTutorialFlag(false);
    // The pointer leads into mSteps and must not outlive its contents. Null also tells GoToStep to
    // begin at the first step.
    mCurrentStep = nullptr;
    mSteps.clear();
    if (mMain)
        ShowRunner(false);
    mCurrentTutoIndex = -1;
    return true;
}

// Keyboard focus follows visibility, so the hidden overlay does not ask for key presses. mMain is
// used without a check here; both callers test it first.
void TutorialAction::ShowRunner(bool show)
{
    if (mFocus) {
        mFocus->setVisible(show);
        mFocus->setWantsKeyboardFocus(show);
    }
    mMain->setVisible(show);
}

// Moves one step on or back and shows it. Leaving the range at either end closes the tutorial, as
// does an empty step list; the result is then that of CloseTuto. False also means that a companion
// is missing or that the step's actions failed.
bool TutorialAction::GoToStep(bool forward)
{
    if (!mFocus || !mMain || !mList || !mTextViewport)
        return false;
    // The text view may still be scrolled from the previous step; the new text has to start at its
    // top.
    mTextViewport->GetViewport().setViewPosition(0, 0);
    for (ATopLevelComponent* topLevel : mFocus->GetTopLevelComponents())
        if (topLevel->isVisible())
            topLevel->Hide();
    if (mSteps.empty())
        return CloseTuto();
    // Without a current step both directions begin at 0. In a tutorial of three steps, going
    // forward from index 2 gives 3, which the next check turns into a close.
    mCurrentStepIndex = !mCurrentStep ? 0 : mCurrentStepIndex + (forward ? 1 : -1);
    if (mCurrentStepIndex < 0 || mCurrentStepIndex >= static_cast<int>(mSteps.size()))
        return CloseTuto();
    mCurrentStep = &mSteps[static_cast<std::size_t>(mCurrentStepIndex)];
    mList->SetNextButtonAsClose(mCurrentStepIndex + 1 == static_cast<int>(mSteps.size()));
    // The actions run before the step is shown, and ShowStep is reached only if they succeed.
    if (!CallLogged("ExecuteAction", [this] { return ExecuteAction(mCurrentStep); }))
        return false;
    ShowStep(mCurrentStep->screen, mCurrentStepIndex);
    return true;
}

void TutorialAction::ShowStep(const TutoScreen& screen, int index)
{
    mFocus->SetZones(screen.zones);
    // Works on a copy: the step keeps its unscaled rectangles, and the placed ones are computed
    // anew from them at the current scale each time it is shown.
    TutoTooltipMap tooltips = screen.tooltips;
    const float scale = mFocus->GetScaleFactor();
    for (auto& [id, group] : tooltips)
        for (TutoTooltip& tooltip : group)
            tooltip.placed = ScaledOutward(tooltip.base, scale);
    mFocus->SetTooltips(tooltips);
    FocusComponents(screen.components);
    ShowStepText(screen, index);
}

void TutorialAction::FocusComponents(const std::string& names)
{
    std::vector<DeclarativeUI::SmartComponent*> components;
    // Names that match no component are skipped and one listed twice is kept once, in the order of
    // first mention.
    for (const std::string& name : SplitNames(names))
        if (DeclarativeUI::SmartComponent* found = mShared.FindComponent(name);
            found && std::find(components.begin(), components.end(), found) == components.end())
            components.push_back(found);
    mFocus->SetFocusedComponents(components);
}

void TutorialAction::ShowStepText(const TutoScreen& screen, int index)
{
    auto setVisible = [](DeclarativeUI::SmartComponent* component, bool visible) {
        if (component)
            component->setVisible(visible);
    };
    // The next button appears only when the step waits for it; under another condition the user
    // cannot skip ahead with it.
    setVisible(mList->GetNextButton(), screen.condition == TutoCondition::Next);
    // There is no way back from the first step, where GoToStep would close the tutorial.
    setVisible(mList->GetPrevButton(), index != 0);
    // The text box is hidden while its items are replaced and shown again once they are rebuilt.
    setVisible(mList->GetTextBox(), false);
    if (mTextDisplay) {
        mTextDisplay->SetItems(screen.content);
        mTextDisplay->Rebuild();
    }
    setVisible(mList->GetTextBox(), true);
    // The index counts from 0, the label from 1: index 0 of five steps reads "1/5".
    if (DeclarativeUI::SmartComponent* steps = mList->GetStepsLabel())
        steps->SetText(std::to_string(index + 1) + "/" + std::to_string(mSteps.size()));
}

// Applies a step's effects in a fixed order: preset, parameter values, then signals. It serves
// both ordinary steps and a tutorial's closing actions. False means a null step, a preset that was
// not found or a signal that could not be sent.
bool TutorialAction::ExecuteAction(const TutoStep* step)
{
    if (!step) {
        LOG_ERROR("gui", "Tutorials - [ExecuteAction] Action is null ");
        return false;
    }
    if (!step->preset.empty() && !LoadPreset(step->preset)) {
        LOG_ERROR("gui", "Tutorials - [ExecuteAction] Couldn't load preset ", step->preset);
        return false;
    }
    for (const TutoParamValue& value : step->paramValues)
        ApplyParamValue(value);
    // Stops at the first signal that fails, so those after it are not sent. A step without signals
    // succeeds.
    return std::all_of(step->preSignals.begin(), step->preSignals.end(),
                       [this](const TutoPreSignal& signal) { return SendPreSignal(signal); });
}

// Returns false when no file is found for the name, but throws when there is no preset manager or
// browser controller. True says that the load was requested.
bool TutorialAction::LoadPreset(const std::string& preset)
{
    if (!mPresetManager || !mPresetManager->GetPresetBrowserController())
        throw std::runtime_error(kNoPresetBrowserController);
    const std::string path = FindTutoPresetFile(preset);
    if (path.empty())
        return false;
    PresetLoadRequest request;
    request.path = path;
    request.readOptions = kTutoPresetLoadMode;
    mPresetManager->RequestPresetLoad(request);
    return true;
}

// Passes an unmapped value on as it is and brings a mapped one to the normalised range first. For
// a discrete parameter the value is an item index, cut to a whole number: 3 of 5 items gives 3 / 4
// = 0.75. With a single item the result is 0, which avoids dividing by zero.
void TutorialAction::ApplyParamValue(const TutoParamValue& value)
{
    float normalised = value.value;
    if (value.mapped) {
        IParameterController* controller = GetParamController(value.paramId);
        const int items = controller->GetNbItems();
        if (controller->IsDiscrete())
            normalised = items > 1 ? static_cast<float>(static_cast<int>(value.value)) /
                                         static_cast<float>(items - 1)
                                   : 0.0f;
        else
            normalised = controller->GetMappedRange().ToNormalised(value.value);
    }
    SetParamValue(value.paramId, normalised, true);
}

bool TutorialAction::SendPreSignal(const TutoPreSignal& signal)
{
    return mPreActions->Send(signal, mShared);
}

void TutorialAction::SetAnimatorsTutorialFlag(bool running)
{
    for (MultipleStepComponentAnimator* animator : mAnimators)
        animator->SetTutorialRunning(running);
}

// Returns the position of the first tutorial with that name, or -1. The index holds until
// ReloadTutorials replaces the list. `log` is off where an absent tutorial is a normal case, as
// for the help tutorial.
int TutorialAction::GetTutoIdFromName(const std::string& name, bool log) const
{
    const auto found = std::find_if(mTutorials.begin(), mTutorials.end(),
                                    [&](const TutoInfo& tutorial) { return tutorial.name == name; });
    if (found != mTutorials.end())
        return static_cast<int>(found - mTutorials.begin());
    if (log)
        LOG_ERROR("gui", "Tutorials - [GetTutoIdFromName] Couldn't load Tutorial ", name);
    return -1;
}

std::vector<std::string> TutorialAction::GetTutoNames() const
{
    std::vector<std::string> names;
    for (const TutoInfo& tutorial : mTutorials)
        names.push_back(tutorial.name);
    return names;
}

// Groups the names by category in order of first appearance, which a sorted map would lose.
// Tutorials A, B and C in categories x, y and x give x with A and C, then y with B.
std::vector<TutorialAction::TutoGroup> TutorialAction::GetTutosByCategory() const
{
    std::vector<TutoGroup> groups;
    for (const TutoInfo& tutorial : mTutorials) {
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const TutoGroup& entry) { return entry.first == tutorial.category; });
        // insert returns the position of the new group, which is needed because growing the vector
        // can invalidate the old iterators.
        if (group == groups.end())
            group = groups.insert(groups.end(), {tutorial.category, {}});
        group->second.push_back(tutorial.name);
    }
    return groups;
}

// Reads the folder again and replaces the list. The parameter bindings made in the constructor are
// not renewed here.
void TutorialAction::ReloadTutorials(DeclarativeUI::SShared& shared)
{
    TutoReading reading = ReadTutorialsFolder(mTutorialsFolder, shared);
    mTutorials = std::move(reading.tutorials);
    mHasCategories = reading.hasCategories;
    // A reading without a news tutorial leaves the name known so far.
    if (!reading.newsTutoName.empty())
        mNewsTutoName = std::move(reading.newsTutoName);
    RefreshTutorialList();
}

void TutorialAction::RefreshTutorialList()
{
    if (!mList)
        return;
    // The list may belong to another runner, whose tutorials are then shown instead of this
    // object's.
    const TutorialAction* runner = mList->GetRunner() ? mList->GetRunner() : this;
    for (const TutoGroup& group : runner->GetTutosByCategory())
        mList->SetTutoGroup(group.first, group.second);
    mList->UpdateLayout();
}

bool TutorialAction::IsHelpTuto(int index) const
{
    const int help = GetTutoIdFromName(mHelpTutoName, false);
    // The check for -1 keeps an index of -1 from matching when there is no help tutorial.
    return help != -1 && help == index;
}

std::string TutorialAction::GetDisplayName(const std::string& tutorialName)
{
    return TutorialDisplayName(tutorialName);
}

}  // namespace Velmara::JuceVelmaraLib
