/*
 * Keeps the tutorial document, the zone overlay and the highlighted GUI components in step with
 * each other while a tutorial is edited. The current step is the source: RefreshObservedComponents
 * turns its names into component pointers, and clicks write names back into it. Zones live on the
 * overlay while they are edited, so they are copied into the current step before another step
 * becomes current or the file is printed. Changes to the steps end by notifying the observers and
 * rebuilding the highlights, in an order that differs between methods.
 */
#include "jucevelmaralib/src/Tutorials/Editor/TutoEditorController.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "basictools/platform/BuildLayout.h"
#include "basictools/system/Resources.h"
#include "basictools/system/SpellChecker.h"
#include "declarativecore/SShared.h"
#include "jucevelmaralib/src/Preset/InstrumentRegistry.h"
#include "jucevelmaralib/src/Preset/PresetFolders.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/Tutorials/Editor/ITutoZoneOverlay.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutoFileOperations.h"
#include "jucevelmaralib/src/Tutorials/Editor/TutorialDocument.h"
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/widgets/Buttons/ButtonBase.h"

#include <algorithm>
#include <cmath>
#include <filesystem>

namespace Velmara::JuceVelmaraLib::TutoEditor {

namespace fs = std::filesystem;
using DeclarativeUI::SmartComponent;

namespace {

// Removes each occurrence of the name, and does nothing when it is absent.
void EraseName(std::vector<std::string>& names, const std::string& name)
{
    names.erase(std::remove(names.begin(), names.end(), name), names.end());
}

bool Contains(const std::vector<std::string>& names, const std::string& name)
{
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string TutorialsFolderOf(const TutorialAction* runner, const TutoEditorPlaces& places)
{
    if (!places.tutorialsFolder.empty())
        return places.tutorialsFolder;
    if (runner != nullptr)
        return runner->GetTutorialsFolder();
    return (fs::path(places.resourcesFolder) / "gui_xml" / "tutorials").string();
}

}  // namespace

TutoEditorPlaces TutoEditorPlaces::FromSystem()
{
    TutoEditorPlaces places;
    places.resourcesFolder = Resources::GetInstance()->GetResourcesFolder();
    places.sourceResourcesFolder = (fs::path(Platform::SourceTreeFolder()) / "resources").string();
    places.presetsRootFolder = GetPresetsRootFolder();
    // Without a factory bank the name stays empty, and GetRelativePresetsFolder then leaves the
    // bank out of the path.
    places.factoryBankName = InstrumentRegistry::GetFactoryBankName(CurrentProductId()).value_or("");
    places.clock = RealWallClock();
    return places;
}

TutoEditorController::TutoEditorController(IPresetManager* presetManager, TutorialAction* tutoAction,
                                           ITutoZoneOverlay* zoneSelection, DeclarativeUI::SShared* registry,
                                           bool toolbarFlag, TutoEditorPlaces places)
    : ISmartComponentListener("Tuto Editor Listener"),
      mPresetManager(presetManager),
      mTutoAction(tutoAction),
      mZoneSelection(zoneSelection),
      mRegistry(registry),
      mToolbarFlag(toolbarFlag),
      mPlaces(std::move(places)),
      mDocument(std::make_unique<TutorialDocument>()),
      mSpellChecker(SpellChecker::FromResources())
{
    // Resolved from mPlaces because the parameter has already been moved from. The chosen folder
    // is stored, so the fallback is worked out only once.
    mPlaces.tutorialsFolder = TutorialsFolderOf(mTutoAction, mPlaces);
    // Callers that fill in the places themselves may leave the clock empty.
    if (!mPlaces.clock)
        mPlaces.clock = RealWallClock();
}

TutoEditorController::~TutoEditorController()
{
    // Must come before the lists are cleared, since they are the only record of which components
    // were marked.
    ClearHighlights();
    mObserved.clear();
    mSignalRows.clear();
    if (mZoneSelection != nullptr)
        mZoneSelection->ShowOverlay(false);
}

void TutoEditorController::InitAfterAllGUILoaded(DeclarativeUI::SShared& context)
{
    // The pointers are kept without ownership. Until this has run mRoot is null and
    // ResolveZoneParents returns at once.
    mRoot = context.rootComponent;
    mToolbarContainer = context.FindComponent("Toolbar_Container");
    mMainViewport = context.FindComponent("Main Viewport");
    mToolbarBottom = context.FindComponent("Toolbar_bottom_BG");
}

// Loading and steps

void TutoEditorController::LoadTutoFromName(const std::string& name)
{
    if (mTutoAction == nullptr) {
        LOG_ERROR("gui", "[LoadTutoFromName] mTutoAction is null");
        return;
    }
    const auto& tutorials = mTutoAction->GetTutorials();
    if (tutorials.empty())
        return;
    const int index = mTutoAction->GetTutoIdFromName(name, true);
    // An index outside the list falls back to the first tutorial: with three tutorials, -1 and 3
    // both load number 0. The list is known not to be empty here.
    const bool known = index >= 0 && index < static_cast<int>(tutorials.size());
    LoadTutoFromPath(tutorials[known ? static_cast<std::size_t>(index) : 0].path);
}

void TutoEditorController::LoadTutoFromPath(const std::string& path)
{
    // When Load fails, the overlay, the highlights and the observers are left untouched.
    if (!mDocument->Load(path, OverlayScale()))
        return;
    // Needs the path that Load has just set. Observers are told last, when the index, the overlay
    // and the highlights already match the new file.
    FindTutoIndex();
    SetOverlayZones(mDocument->GetCurrent() ? mDocument->GetCurrent()->zones : std::vector<TutoZone>{});
    RefreshObservedComponents();
    Notify();
}

void TutoEditorController::FindTutoIndex()
{
    // Reset first, so a missing runner or a path that is not in the list leaves the tutorial
    // without an index.
    mTutoIndex = kNoTutoIndex;
    if (mTutoAction == nullptr)
        return;
    const auto& tutorials = mTutoAction->GetTutorials();
    // The bound keeps the position within 8 bits and the value 255 free for "absent": position 254
    // can be stored, a tutorial at 255 or later counts as absent. Paths must match character for
    // character.
    for (std::size_t i = 0; i < tutorials.size() && i < kNoTutoIndex; ++i)
        if (tutorials[i].path == mDocument->GetPath()) {
            mTutoIndex = static_cast<std::uint8_t>(i);
            return;
        }
}

void TutoEditorController::SelectStep(int stepId)
{
    if (mDocument->FindStep(stepId) == nullptr)
        return;
    // Has to precede Select, because StoreOverlayZones writes into whichever step is current;
    // afterwards the old step's zones would land in the new one.
    StoreOverlayZones();
    mDocument->Select(stepId);
    SetOverlayZones(mDocument->GetCurrent()->zones);
    RefreshObservedComponents();
    Notify();
}

void TutoEditorController::AddStep()
{
    if (!mDocument->IsLoaded())
        return;
    // The zones drawn on the current step belong to it: keep them before the overlay is cleared.
    StoreOverlayZones();
    mDocument->AddStep();
    SetOverlayZones({});
    Notify();
    RefreshObservedComponents();
}

void TutoEditorController::RemoveStep(int stepId)
{
    const StepController* removed = mDocument->FindStep(stepId);
    if (removed == nullptr)
        return;
    // The overlay shows the current step's zones. They are worth keeping only when another step is
    // removed; otherwise they go with their step. The pointer is compared before RemoveStep and
    // not used after it.
    if (removed != mDocument->GetCurrent())
        StoreOverlayZones();
    mDocument->RemoveStep(stepId);
    Notify();
    RefreshObservedComponents();
    SetOverlayZones(mDocument->GetCurrent() ? mDocument->GetCurrent()->zones : std::vector<TutoZone>{});
}

void TutoEditorController::MoveCurrentStepUp()
{
    // Puts the drawn zones into the step before it changes place. The overlay is not reloaded, so
    // it goes on showing the same zones.
    StoreOverlayZones();
    mDocument->MoveCurrent(-1);
    Notify();
    RefreshObservedComponents();
}

void TutoEditorController::MoveCurrentStepDown()
{
    StoreOverlayZones();
    mDocument->MoveCurrent(+1);
    Notify();
    RefreshObservedComponents();
}

void TutoEditorController::AddBodyText()
{
    StepController* step = GetCurrentStep();
    if (!mDocument->IsLoaded() || step == nullptr)
        return;
    // Growing the vector may move its items, so pointers to body items taken earlier must not be
    // used after this.
    step->bodyItems.push_back({"", TutoTextStyle::Header});
    Notify();
    RefreshObservedComponents();
}

void TutoEditorController::SetCurrentStepTitle(const std::string& title)
{
    // The title goes into both the step and the XML document. Observers are not notified, so a
    // view showing the title is not refreshed by this call.
    if (StepController* step = GetCurrentStep())
        step->SetTitle(mDocument->GetXml(), title);
}

// Components, highlights and signals

void TutoEditorController::RefreshObservedComponents()
{
    // Components dropped from the lists must not stay marked.
    ClearHighlights();
    mObserved.clear();
    mSignalRows.clear();
    FindStepComponents();
    UpdateHighlights();
}

// Turns the current step's names into live components. Empty names and names the registry does not
// know are passed over but stay in the step, and a component named in both lists is observed once.
void TutoEditorController::FindStepComponents()
{
    const StepController* step = GetCurrentStep();
    if (step == nullptr || mRegistry == nullptr)
        return;
    for (const auto* names : {&step->components, &step->listeners})
        for (const auto& name : *names) {
            SmartComponent* component = name.empty() ? nullptr : mRegistry->FindComponent(name);
            if (component != nullptr &&
                std::find(mObserved.begin(), mObserved.end(), component) == mObserved.end())
                mObserved.push_back(component);
        }
    for (const auto& [name, slot] : step->signals) {
        if (static_cast<int>(mSignalRows.size()) >= kMaxSignalRows)
            break;
        // The map's size is the next free row, so rows are numbered from 0 without gaps: if the
        // second of three signals has no component, the first gets row 0 and the third row 1.
        if (SmartComponent* component = mRegistry->FindComponent(name))
            mSignalRows[static_cast<int>(mSignalRows.size())] = {name, slot, component};
    }
}

void TutoEditorController::SetHighlight(SmartComponent* component, bool highlighted)
{
    if (component == nullptr)
        return;
    component->SetHighlighted(highlighted);
    component->repaint();
}

void TutoEditorController::ClearHighlights()
{
    for (SmartComponent* component : mObserved)
        SetHighlight(component, false);
    for (auto& [row, target] : mSignalRows)
        SetHighlight(target.component, false);
}

// SetMode and SetCurrentSignalRow only store their value, so this has to run after them before the
// marks and the overlay follow. Components that do not fit the mode are unmarked explicitly, and
// the overlay shows only in ZonesEditing.
void TutoEditorController::UpdateHighlights()
{
    const bool zones = mMode == EditMode::ZonesEditing;
    for (SmartComponent* component : mObserved)
        SetHighlight(component, mMode == EditMode::ComponentSelection);
    for (auto& [row, target] : mSignalRows)
        SetHighlight(target.component, mMode == EditMode::SignalSelection && row == mCurrentSignalRow);
    if (mZoneSelection != nullptr)
        mZoneSelection->ShowOverlay(zones);
}

void TutoEditorController::ComponentClicked(SmartComponent* component, const juce::MouseEvent&)
{
    if (!mDocument->IsLoaded() || component == nullptr)
        return;
    // A signal target must be a ButtonBase, while component selection takes any component. In the
    // other modes a click changes no selection, yet the highlights are still redrawn and the
    // observers told.
    if (mMode == EditMode::ComponentSelection)
        ToggleObserved(component);
    else if (mMode == EditMode::SignalSelection && dynamic_cast<ButtonBase*>(component) != nullptr)
        ClickSignalTarget(component);
    UpdateHighlights();
    Notify();
}

// Adds an unobserved component to the step and drops an observed one, keeping mObserved and the
// step's name lists in agreement.
void TutoEditorController::ToggleObserved(SmartComponent* component)
{
    StepController* step = GetCurrentStep();
    if (step == nullptr)
        return;
    const std::string name = component->GetName();
    const auto found = std::find(mObserved.begin(), mObserved.end(), component);
    if (found == mObserved.end()) {
        SetHighlight(component, true);
        // A name already in either list is not added again, so a component recorded as a listener
        // stays one.
        if (!Contains(step->components, name) && !Contains(step->listeners, name))
            step->components.push_back(name);
        mObserved.push_back(component);
        return;
    }
    SetHighlight(component, false);
    // Both lists are cleaned because FindStepComponents reads both: a name left in one would bring
    // the component back at the next rebuild.
    EraseName(step->components, name);
    EraseName(step->listeners, name);
    mObserved.erase(found);
}

// Handles a click on a button for the current signal row. Clicking the row's own target removes it
// from the row and from the step; clicking a button that belongs to another row changes no target.
void TutoEditorController::ClickSignalTarget(SmartComponent* component)
{
    const int row = mCurrentSignalRow;
    const auto current = mSignalRows.find(row);
    if (current != mSignalRows.end()) {
        // Only the mark is removed here. If the target stays in its row, UpdateHighlights in
        // ComponentClicked marks it again.
        SetHighlight(current->second.component, false);
        if (current->second.component == component) {
            // The step's entry goes first, because its key is read from the row that is erased
            // next.
            if (StepController* step = GetCurrentStep())
                step->signals.erase(current->second.name);
            mSignalRows.erase(current);
            return;
        }
    }
    for (const auto& [other, target] : mSignalRows)
        if (target.component == component)
            return;
    mSignalRows[row] = {component->GetName(), kSlotSwitchOn, component};
    // Also creates the step's entry for the new target, since SetSignalSlot assigns through the
    // map's index operator.
    SetSignalSlot(component->GetName(), kSlotSwitchOn);
}

// Changes the slot in the rows of that name and in the step, so GetSignalSlot and the saved
// signals agree. A name the step does not have yet is added.
void TutoEditorController::SetSignalSlot(const std::string& name, int slot)
{
    for (auto& [row, target] : mSignalRows)
        if (target.name == name)
            target.slot = slot;
    if (StepController* step = GetCurrentStep(); step != nullptr && mDocument->IsLoaded())
        step->signals[name] = slot;
}

SmartComponent* TutoEditorController::GetSignalComponent(int row) const
{
    const auto found = mSignalRows.find(row);
    return found == mSignalRows.end() ? nullptr : found->second.component;
}

int TutoEditorController::GetSignalSlot(int row) const
{
    const auto found = mSignalRows.find(row);
    return found == mSignalRows.end() ? kSlotSwitchOn : found->second.slot;
}

// Drops the raw pointers to a component that is going away, so later highlighting cannot touch it.
// The names stay in the step, and the next RefreshObservedComponents looks them up again.
void TutoEditorController::ComponentDeleted(SmartComponent* component)
{
    // With the overlay gone, zones are no longer stored from it, the steps keep the ones they
    // have, and OverlayScale answers 1.
    if (mZoneSelection != nullptr && mZoneSelection->GetOverlayComponent() == component)
        mZoneSelection = nullptr;
    // Erasing yields the next row, so the loop advances either way. The remaining rows keep their
    // numbers, which may leave a gap.
    for (auto row = mSignalRows.begin(); row != mSignalRows.end();)
        row = row->second.component == component ? mSignalRows.erase(row) : std::next(row);
    mObserved.erase(std::remove(mObserved.begin(), mObserved.end(), component), mObserved.end());
}

// Zones

float TutoEditorController::OverlayScale() const
{
    return mZoneSelection != nullptr ? mZoneSelection->GetZoneScale() : 1.0f;
}

void TutoEditorController::SetOverlayZones(const std::vector<TutoZone>& zones)
{
    if (mZoneSelection != nullptr)
        mZoneSelection->SetZones(zones);
}

void TutoEditorController::StoreOverlayZones()
{
    // Replaces the step's zones as a whole, so zones deleted on the overlay disappear from the
    // step too. Without an overlay the step's zones stay as they are.
    if (StepController* step = GetCurrentStep(); step != nullptr && mZoneSelection != nullptr)
        step->zones = mZoneSelection->GetZones();
}

// Finds the GUI part a zone belongs to, by name when it has one and otherwise by position, then
// records the part and the zone's vertical offset.
void TutoEditorController::ResolveZoneParent(TutoZone& zone, float scale) const
{
    SmartComponent* parent = nullptr;
    if (!zone.parentName.empty()) {
        parent = mRoot->FindOwnedChild(zone.parentName);
    } else {
        const int y = zone.display.y;
        const int h = zone.display.h;
        const int margin = static_cast<int>(10 * scale);
        // The top toolbar takes a zone that starts in its upper half: with its bottom at 100, y up
        // to 50. The bottom bar takes one hardly taller than itself that reaches down to it: with
        // a bar of 30, a margin of 10 and the root's bottom at 800, h up to 40 and y + h from 760.
        // Anything else goes to the main viewport.
        if (mToolbarContainer != nullptr && mToolbarContainer->getBoundsInParent().getBottom() / 2 >= y)
            parent = mToolbarContainer;
        else if (mToolbarBottom != nullptr && mToolbarBottom->getBoundsInParent().getHeight() + margin >= h &&
                 y + h >= mRoot->getBottom() - (mToolbarBottom->getBoundsInParent().getHeight() + margin))
            parent = mToolbarBottom;
        else
            parent = mMainViewport;
    }
    // An unknown name or an absent GUI part leaves the zone unchanged and without a parent, so a
    // later call tries again.
    if (parent == nullptr)
        return;
    zone.parent = parent;
    zone.parentName = parent->GetName();
    const juce::Point<int> reference = mRoot->getLocalPoint(parent, parent->getPosition());
    // The pixel difference is divided by the scale and cut toward zero: 75 pixels at scale 2 give
    // 37.
    zone.offsetY = static_cast<int>(std::lround(zone.display.y - reference.y) / scale);
}

void TutoEditorController::ResolveZoneParents()
{
    if (mZoneSelection == nullptr || mRoot == nullptr)
        return;
    // Works on a copy of the overlay's zones, so the result has to be handed back to the overlay
    // before it is stored in the step.
    std::vector<TutoZone> zones = mZoneSelection->GetZones();
    const float scale = mRoot->GetScaleFactor();
    for (auto& zone : zones)
        if (zone.parent == nullptr)
            ResolveZoneParent(zone, scale);
    mZoneSelection->SetZones(zones);
    StoreOverlayZones();
}

// Saving and files

bool TutoEditorController::Fail(const std::string& message)
{
    // Records the reason and returns false, so a caller can leave with "return Fail(...)".
    mLastError = message;
    LOG_ERROR("TutoEditor", message);
    return false;
}

bool TutoEditorController::MayWrite(const std::string& path)
{
    if (IsWritableProgramData(mPlaces.resourcesFolder, mPlaces.sourceResourcesFolder))
        return true;
    return Fail(fs::path(path).filename().string() + " is program data");
}

bool TutoEditorController::SaveTutorial()
{
    const std::string& path = mDocument->GetPath();
    // The error code version does not throw: a path that cannot be examined counts as no file to
    // save.
    std::error_code error;
    if (path.empty() || !fs::is_regular_file(path, error))
        return Fail("No tutorial file to save");
    if (!MayWrite(path))
        return false;
    // Checked before anything is written, so a file that did not parse keeps its contents.
    if (!mDocument->GetReadError().empty())
        return Fail(fs::path(path).filename().string() + " could not be read: it is left as it is");
    // Runs before Print so that newly found parents are in the step. It returns early without an
    // overlay or a root, so the zones are stored once more below for the case where only the root
    // is absent.
    ResolveZoneParents();
    StoreOverlayZones();
    if (!WriteFileAtomicallyClearingStale(path, mDocument->Print(OverlayScale())))
        return Fail("Could not write " + path);
    // Cleared only after the write succeeded, so an empty message means the last save worked.
    mLastError.clear();
    return true;
}

void TutoEditorController::Notify()
{
    // The observers are raw pointers with no call to remove them, so each must stay alive while
    // notifications can come. Refresh must not add an observer, since growing the list would break
    // this loop.
    for (TutoCompObserver* observer : mObservers)
        observer->Refresh();
}

// Getters

bool TutoEditorController::IsLoaded() const
{
    return mDocument->IsLoaded();
}

const std::vector<StepController>& TutoEditorController::GetSteps() const
{
    return mDocument->GetSteps();
}

StepController* TutoEditorController::GetCurrentStep()
{
    return mDocument->GetCurrent();
}

std::optional<std::size_t> TutoEditorController::GetCurrentStepPosition() const
{
    return mDocument->GetCurrentPosition();
}

const std::string& TutoEditorController::GetCurrentTitle() const
{
    // Static, so the returned reference stays valid when there is no current step.
    static const std::string kEmpty;
    const StepController* step = mDocument->GetCurrent();
    return step != nullptr ? step->title : kEmpty;
}

const std::string& TutoEditorController::GetCurrentPreset() const
{
    static const std::string kEmpty;
    const StepController* step = mDocument->GetCurrent();
    return step != nullptr ? step->preset : kEmpty;
}

const std::string& TutoEditorController::GetCurrentPath() const
{
    return mDocument->GetPath();
}

std::string TutoEditorController::GetRelativePresetsFolder() const
{
    // A bank named "Factory" gives "/Factory/Tutorials".
    return mPlaces.factoryBankName.empty() ? "/Tutorials" : "/" + mPlaces.factoryBankName + "/Tutorials";
}

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
