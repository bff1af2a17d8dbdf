/*
 * Turns one page file into a live component tree bound to its own parameter host. The constructor
 * prepares the root, preferences, builder and shared constants, then Build reads the description,
 * adds the parameters, builds the widgets and starts the fake levels; ShowPresets follows when
 * there is a preset source. Failures, returned or thrown, end in Fail, which leaves the reason in
 * mError. GetValues and Restore carry parameter values from one page object to another by name.
 * The host, builder and root refer to one another, so the order of setup and of teardown matters.
 */
#include "gallery/src/GalleryPage.h"

#include "gallery/src/FakeLevelDriver.h"
#include "gallery/src/GalleryBuilder.h"
#include "gallery/src/GalleryEngineDescriber.h"
#include "gallery/src/GalleryFileFolder.h"
#include "gallery/src/GalleryFilterGrids.h"
#include "gallery/src/GalleryMultiLoader.h"
#include "gallery/src/GalleryPageParameters.h"
#include "gallery/src/GalleryPresetFilters.h"
#include "gallery/src/GalleryPresetInfo.h"
#include "gallery/src/GalleryPresetSource.h"
#include "gallery/src/GalleryPresetToolbars.h"
#include "gallery/src/GalleryResizablePage.h"
#include "gallery/src/GallerySamples.h"
#include "gallery/src/GalleryStore.h"
#include "gallery/src/GalleryStreams.h"
#include "gallery/src/GalleryTutoEditor.h"
#include "gallery/src/model/FakeLevels.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/PresetDatabase/FilterSet.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/RootView/ViewComp.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/Tutorials/TutorialAction.h"
#include "jucevelmaralib/src/samplememory/MultiSampleMemory.h"
#include "jucevelmaralib/src/widgets/SmallEditors/GLAnimatedImage.h"

#include "basictools/log/CLog.h"
#include "declarativecore/ConstantSubstitution.h"
#include "declarativecore/ParsedXmlFile.h"
#include "declarativecore/SShared.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace Velmara::Gallery {
namespace {

const std::vector<std::string> kLanguages = {"en", "fr", "de"};

// An unknown item gives 0, the same as the first one: among the page sizes "125%" gives 3, while
// "300%" gives 0 and so reads as "200%".
float IndexOf(const std::vector<std::string>& items, const std::string& item)
{
    const auto found = std::find(items.begin(), items.end(), item);
    return found == items.end() ? 0.0f : static_cast<float>(found - items.begin());
}

ParameterSpec ItemParameter(const char* name, const std::vector<std::string>& items,
                            const std::string& chosen)
{
    ParameterSpec spec;
    spec.name = name;
    spec.items = items;
    // The default is the item's index, not a normalised value: "de" among the languages gives 2.
    spec.defaultValue = IndexOf(items, chosen);
    return spec;
}

// Each OpenGL image of the page shows its background image as its frame, as a product's animation
// would hand it one.
void ShowImageFrames(juce::Component& component)
{
    if (auto* image = dynamic_cast<JuceVelmaraLib::GLAnimatedImage*>(&component))
        image->SetFrame(image->GetBackgroundImage(), true);
    for (juce::Component* child : component.getChildren())
        ShowImageFrames(*child);
}

// A tutorial editor's window listens to the page's builder: it closes while the builder is there.
void CloseTutorialEditors(juce::Component& component)
{
    if (auto* editor = dynamic_cast<GalleryTutoEditor*>(&component))
        editor->Close();
    for (juce::Component* child : component.getChildren())
        CloseTutorialEditors(*child);
}

}  // namespace

// The position in this list is the value of the size parameter, from 0 for "200%" to 4 for "100%",
// so reordering it changes what a stored index means.
const std::vector<std::string>& PageSizes()
{
    static const std::vector<std::string> sizes = {"200%", "175%", "150%", "125%", "100%"};
    return sizes;
}

GalleryPage::GalleryPage(const std::string& file, const PageLook& look, GalleryPresetSource* presets,
                         const std::string& filesFolder, const JuceVelmaraLib::IScaleProvider* view,
                         const PageValues& kept, JuceVelmaraLib::DeclarativeUI::ViewComp* viewComponent)
    : mRoot(std::make_unique<GalleryResizablePage>("Gallery Page"))
{
    // Before the builder, which keeps the root's own provider under its scale.
    mRoot->SetScaleProvider(view);
    // The preferences are filled before the builder is made, as it is handed them there. An empty
    // skin leaves "__SKIN__" unset, whereas the language is set even when empty.
    if (!look.skin.empty())
        mPreferences["__SKIN__"] = look.skin;
    mPreferences["__LANGUAGE__"] = look.language;
    mBuilder = std::make_unique<GalleryBuilder>(mRoot.get(), mHost, mPreferences, presets);
    if (viewComponent != nullptr)
        mBuilder->GetShared().components["View Component"] = {viewComponent, viewComponent, viewComponent};
    if (presets != nullptr)
        mBuilder->GetShared().guiFolder = presets->GetLocalPresetsFolder().string();
    // The folder constant must be there before Build, because AddParameters substitutes string
    // constants in the parameters' paths. Without a folder, Build makes no sample provider.
    if (!filesFolder.empty()) {
        mBuilder->GetShared().AddStringConstant(GalleryFileFolder::kConstant, filesFolder, true);
        mFilesFolder = filesFolder;
        mUndo = presets != nullptr ? &presets->GetUndoSystem() : nullptr;
    }
    // An exception is caught here so that the constructor completes: the failed page then still
    // goes through the destructor and its teardown order.
    try {
        Build(file, look, kept);
        // Build also fails by returning early without an exception, hence the check before the
        // preset steps.
        if (presets != nullptr && IsBuilt())
            ShowPresets();
    } catch (const std::exception& error) {
        Fail(file, error.what());
    }
}

// The lent parameters are taken back first, while the preset manager and the host both still
// exist; a page without a manager skips this. The level driver goes next, as it works on the host.
GalleryPage::~GalleryPage()
{
    if (JuceVelmaraLib::IPresetManager* presets = mBuilder->FindPresetManager())
        TakeBackPageParameters(*presets, mHost);
    mLevels.reset();
    if (mRoot != nullptr)
        CloseTutorialEditors(*mRoot);
    // The builder was given a raw pointer to the root, so it goes before the root does.
    mBuilder.reset();
    mRoot.reset();
}

void GalleryPage::Build(const std::string& file, const PageLook& look, const PageValues& kept)
{
    const std::unique_ptr<JuceVelmaraLib::DeclarativeUI::ParsedXmlFile> parsed =
        JuceVelmaraLib::DeclarativeUI::LoadParsedXmlFile(file);
    if (!parsed || !parsed->GetRoot())
        return Fail(file, "the file is missing or empty");
    // The description comes from the parsed file before BuildUI runs, since the compatibility mode
    // and the preset fixture have to be chosen before widgets are made.
    mDescription = ReadPageDescription(*parsed->GetRoot());
    if (mDescription.compatibilityMode)
        mBuilder->UseCompatibilityMode();
    if (mDescription.featuredPresets)
        mBuilder->UsePresetFixture(GalleryPresetFixture::featured);
    AddParameters(look, kept);
    // The samples' slots are the page's path parameters.
    if (!mFilesFolder.empty()) {
        // A page that names no samples folder of its own uses the one in kSampleBanks; both lie
        // under the files folder.
        const std::string& own = mDescription.samplesFolder;
        mSamples = std::make_unique<GallerySamples>(
            mHost, mFilesFolder / (own.empty() ? GalleryFileFolder::kSampleBanks : own.c_str()), mUndo);
        mBuilder->GetShared().samplesProvider = mSamples.get();
    }
    mStreams = std::make_unique<GalleryStreams>(mHost);
    mEngine = GalleryEngineDescriber::FromPage(mHost, *parsed->GetRoot());
    // On failure nothing below runs, so mLevels stays null and no fake levels are driven.
    if (!mBuilder->BuildUI(file, {}, {}, false))
        return Fail(file, mBuilder->GetLastError());
    mBuilder->SetResolution(look.size);
    ShowValues();
    ShowImageFrames(*mRoot);
    // Made last, so the fake levels find a page that is built and already shows its starting
    // values.
    mLevels = std::make_unique<FakeLevelDriver>(
        mHost, ReadFakeLevels(*parsed->GetRoot()), ReadFakeFeedbacks(*parsed->GetRoot()),
        ReadFakeByteFeedbacks(*parsed->GetRoot()), ReadFakeReports(*parsed->GetRoot()));
}

// What a product does with its preset widgets once their page is built; each step asks for the
// preset manager only on a page that holds its widgets.
void GalleryPage::ShowPresets()
{
    BindPresetFilters(*mBuilder);
    ShowPresetInfo(*mBuilder);
    ListResultsForToolbars(*mBuilder);
    ShowMultiPreset(*mBuilder);
    ShowFilterGrids(*mBuilder);
    // The returned filter sets are kept in a member, so they outlast this call.
    mFilterSets = ShowFilterGridSettings(*mBuilder);
    ShowSoundStore(*mBuilder);
    // The index of the page's first own parameter goes along, and the destructor undoes the
    // lending through TakeBackPageParameters.
    LendPageParameters(*mRoot, *mBuilder, mHost, mOwnParametersFrom);
    ShowTutorialSound(*mBuilder);
}

void GalleryPage::AddParameters(const PageLook& look, const PageValues& kept)
{
    mHost.Add(ItemParameter(kSizeParameter, PageSizes(), look.size));
    mHost.Add(ItemParameter(kLanguageParameter, kLanguages, look.language));
    // Taken right after the size and language parameters are added: GetValues and GetReadout start
    // here and so leave those two out.
    mOwnParametersFrom = mHost.GetSpecs().size();
    // Each spec is a copy, so mDescription keeps the path with its constants unsubstituted while
    // the host receives the resolved one.
    for (ParameterSpec spec : mDescription.parameters) {
        // A path names the gallery's files through "${...}" string constants, as pages do.
        if (spec.path)
            spec.path = JuceVelmaraLib::SubstituteStringConstants(mBuilder->GetShared().stringConstants, true,
                                                                  *spec.path);
        Restore(mHost.Add(std::move(spec)), kept);
    }
}

// Matching is by name, not by id, so values survive even when the parameters' order differs. A
// parameter without a kept value stays at its default.
void GalleryPage::Restore(std::uint32_t id, const PageValues& kept)
{
    const std::string& name = mHost.GetSpec(id).name;
    if (const auto number = kept.numbers.find(name); number != kept.numbers.end())
        mHost.SetNormalised(id, number->second);
    if (const auto data = kept.data.find(name); data != kept.data.end())
        mHost.SetData(id, data->second.data(), data->second.size());
}

void GalleryPage::ShowValues()
{
    // As when a device's values arrive after its view is built: views that show a value only
    // when told of it (texts, value labels) show the host's values from the start, and the sample
    // memories load their paths.
    for (const auto& registered : mBuilder->GetShared().sampleMemories)
        if (registered.memory)
            registered.memory->RefreshAllParams();
    // The component map also holds entries that are not bound to a view; the cast gives null for
    // them and they are skipped.
    for (const auto& [name, entry] : mBuilder->GetShared().components)
        if (auto* bound = dynamic_cast<JuceVelmaraLib::DeclarativeUI::IViewControlled*>(entry.component))
            bound->RefreshAllParams();
    // The tutorial runners hear of their host parameter as from a host once the view is built.
    for (const auto& [name, entry] : mBuilder->GetShared().listeners)
        if (auto* runner = dynamic_cast<JuceVelmaraLib::TutorialAction*>(entry.listener.get()))
            runner->UpdateHost();
}

void GalleryPage::Fail(const std::string& file, const std::string& reason)
{
    // An empty reason, such as a builder that reports no error text, is replaced, so mError is
    // never empty after a failure.
    mError = reason.empty() ? std::string("the page did not build") : reason;
    LOG_ERROR("gallery", "Page ", file, " did not build: ", mError);
}

PageValues GalleryPage::GetValues() const
{
    PageValues values;
    for (std::size_t index = mOwnParametersFrom; index < mHost.GetSpecs().size(); ++index) {
        // Ids count from 1 while the specs count from 0: with mOwnParametersFrom at 2, the first
        // id read is 3.
        const auto id = static_cast<std::uint32_t>(index + 1);
        const ParameterSpec& spec = mHost.GetSpec(id);
        // Numbers are kept normalised because Restore puts them back with SetNormalised. Data fed
        // by a stream is left out of the kept values.
        if (!spec.IsData())
            values.numbers[spec.name] = mHost.GetNormalised(id);
        else if (spec.stream.empty())
            values.data[spec.name] = mHost.GetData(id);
    }
    return values;
}

// Unlike GetValues, this lists stream parameters too, one line each in the host's order.
std::vector<std::string> GalleryPage::GetReadout() const
{
    std::vector<std::string> lines;
    for (std::size_t index = mOwnParametersFrom; index < mHost.GetSpecs().size(); ++index) {
        const auto id = static_cast<std::uint32_t>(index + 1);
        lines.push_back(mHost.GetSpec(id).name + ": " + mHost.GetValueText(id));
    }
    return lines;
}

}  // namespace Velmara::Gallery
