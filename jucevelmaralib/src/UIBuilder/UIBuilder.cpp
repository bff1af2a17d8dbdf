/*
 * Drives a build from a GUI file to a finished component tree. BuildUI drops the state of the
 * build before and registers resource paths, BuildUIFromXML parses the file and turns exceptions
 * into a logged error and false, and RunSections runs the sections in an order where later ones
 * can use what earlier ones defined. The sections share their results through mShared. Children
 * that are not built yet wait in mDeferred and need the parsed document to stay alive. The last
 * functions are the base answers that an application's builder overrides.
 */
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"
#include "jucevelmaralib/src/SmartComponent/SmartComponent.h"
#include "jucevelmaralib/src/UIBuilder/BuiltView.h"
#include "jucevelmaralib/src/UIBuilder/ComponentTemplate.h"
#include "jucevelmaralib/src/UIBuilder/DebugWindow.h"
#include "jucevelmaralib/src/UIBuilder/ScopedTimer.h"
#include "jucevelmaralib/src/UIBuilder/SyntaxVersion.h"
#include "jucevelmaralib/src/UIBuilder/widgets/ColorSelector.h"
#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/BaseLookAndFeel.h"
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

#include "basictools/core/CException.h"
#include "basictools/system/Resources.h"
#include "basictools/xml/xml_tools.h"
#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include <charconv>
#include <filesystem>
#include <fstream>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

// The root is registered under this name among the built components, so a look-up by name finds it
// too.
constexpr const char* kRootName = "View Component";
// What rapidxml says of a closing tag that closes nothing.
constexpr const char* kStrayClosingTag = "with message: \"expected element name\"";

template <typename Map>
void LogLoadingTimes(const Map& times)
{
    for (const auto& [name, microseconds] : times)
        LOG_DEBUG("timing", "[", name, "] BuildUI Loading time : ", microseconds / 1000, " ms.");
}

}  // namespace

// The shorter constructors delegate, so the checks and the set-up stand in the last one only.
UIBuilder::UIBuilder(SmartComponent* root) : UIBuilder(root, BasicMidiAssignmentManager::GetInstance()) {}

UIBuilder::UIBuilder(SmartComponent* root, BasicMidiAssignmentManager* midiManager)
    : UIBuilder(root, nullptr, midiManager)
{}

UIBuilder::UIBuilder(SmartComponent* root, IPresetManager* presetManager,
                     BasicMidiAssignmentManager* midiManager)
    : mRoot(root),
      mPresetManager(presetManager),
      mMidiManager(midiManager),
      mConstants(mShared, *this),
      mFactory(ComponentFactory::Standard()),
      mActionFactory(ActionFactory::Standard())
{
    // Checked before the root is touched: a throw leaves it as it was.
    if (!midiManager)
        throw CException("A UI builder needs a MIDI assignment manager", "UIBuilder::UIBuilder", __LINE__);
    if (!midiManager->CheckMidiAssignmentLimits(MidiAssignmentConfig::kNbChannels,
                                                MidiAssignmentConfig::kNbControllersPerChannel))
        throw CException(
            "MidiAssignmentConfig NbChannels/kNbControllersPerChannel not linked to values on VST3 side",
            "UIBuilder::UIBuilder", __LINE__);
    mShared.rootComponent = root;
    mShared.controllerGenerator = this;
    mShared.deferredChildren = &mDeferred;
    mShared.guiFolder = Resources::GetInstance()->GetResourcesFolder();
    // The lookup calls the virtual GetParameterId when a name is asked for, so an override in a
    // subclass takes effect although this is set in the base constructor.
    mShared.SetParamIdLookup([this](const std::string& name) { return GetParameterId(name); });
    InstallTemplateExpander(mShared);
    AColour::InstallColourParser(mShared);
    mShared.components.clear();
    if (root) {
        mShared.components[kRootName] = RegisteredComponent{root, root, root};
        // The root's own provider, not an earlier builder's, which may go before this one.
        const IScaleProvider* own = root->GetScaleProvider();
        // A root without a provider gives null here as well, and the render context is then null.
        if (const auto* earlier = dynamic_cast<const RootScale*>(own))
            own = earlier->rootProvider;
        mScale.rootProvider = own;
        root->SetScaleProvider(&mScale);
    }
    VelmaraImageManager::GetInstance()->SetImageFolders();
}

UIBuilder::~UIBuilder()
{
    // Both listeners are taken off while the registered components can still be reached through
    // mShared.
    SetDebugListener(nullptr);
    SetTutorialEditorListener(nullptr);
    // When another builder has put its own scale on the root since, that one stays; only this
    // builder's own is replaced.
    if (mRoot && mRoot->GetScaleProvider() == &mScale)
        mRoot->SetScaleProvider(mScale.rootProvider);
    // The edit mode is shared by all SmartComponents, so it is switched off only by a builder that
    // has a debug window.
    if (mDebugWindow)
        SmartComponent::SetDebugEditMode(false);
    mDebugWindow.reset();
    mShared.templates.clear();
    mShared.styles.clear();
    mTemplatesDocument.reset();
    mStylesDocument.reset();
    ReleaseSharedServices();
}

bool UIBuilder::BuildUI(const std::string& xmlFile, const std::string& instrumentResourcesPath,
                        const std::string& alternateFile, bool addResourcePaths, XmlNode* componentsNode)
{
    // The timer lives until the function returns, so an early return for a missing file is timed
    // too.
    const auto timer = PhaseTimer("UIBuilder::BuildUI", ELogLevel::notice);
    mMainFile = xmlFile;
    mInstrumentResourcesPath = instrumentResourcesPath;
    mBuildStart = std::chrono::steady_clock::now();
    // Waiting children and action walks refer to nodes of the documents in mKeptDocuments, so they
    // are dropped before those.
    mDeferred.Clear();
    mActionWalks.clear();
    mStylesDocument.reset();
    mTemplatesDocument.reset();
    mKeptDocuments.clear();
    mShared.styles.clear();
    mShared.templates.clear();

    // A missing file ends the build here, after the clearing above: the styles, templates and
    // waiting children of the build before are already gone.
    if (!std::ifstream(xmlFile).is_open()) {
        mLastError = "[XML] File not existing " + xmlFile;
        LOG_LOCATED(ELogLevel::error, "gui", mLastError);
        return false;
    }
    LOG_NOTICE("gui", "[XML] Parse file ", xmlFile);
    if (addResourcePaths) {
        const std::filesystem::path folder = std::filesystem::path(xmlFile).parent_path();
        // For "/a/main.xml" the new path is "/a/"; with the instrument path "b" it is
        // "/a/b/resources/". An absolute instrument path replaces the folder, as std::filesystem
        // joins paths.
        if (instrumentResourcesPath.empty()) {
            Resources::GetInstance()->AddNewResourcesPath(folder.string() + "/");
        } else {
            const std::string resources = (folder / instrumentResourcesPath / "resources").string() + "/";
            LOG_NOTICE("init", "[BuildUI Slot] SoundBay : instrument_resources_path : ", resources);
            Resources::GetInstance()->AddNewResourcesPath(resources);
        }
    }
    BeforeBuild();
    // The alternate file goes to the base version on purpose of the qualified call, past any
    // override, and always as a full build: componentsNode is not passed on.
    const bool built = alternateFile.empty() ? BuildUIFromXML(mMainFile, componentsNode)
                                             : UIBuilder::BuildUIFromXML(alternateFile, nullptr);
    // The preset toolbar asked for this rebuild.
    if (IPresetManager* presets = FindPresetManager())
        presets->SetRebuildRequested(false);
    return built;
}

bool UIBuilder::BuildUIFromXML(const std::string& file, XmlNode* componentsNode)
{
    bool ok = true;
    try {
        SetCurrentFile(file);
        const IncludeChain::Link link = mShared.includeChain.Enter(file);
        mShared.effectsCreator = mFactory.GetEffectsCreator();
        std::unique_ptr<ParsedXmlFile> parsed = LoadParsedXmlFile(file);
        XmlNode* root = parsed ? parsed->GetRoot() : nullptr;
        if (!root)
            LOG_ERROR("gui", " Error on opening XML document ", mMainFile);
        // A file that could not be loaded arrives here as null; this must throw, since the root is
        // dereferenced next, and the handlers below then make the build return false.
        xml_tools::RequireNode(root, kUIBuilderUtilsOrigin, __LINE__, "rootnode");
        RunSections(*root, componentsNode, ok);
        // Waiting children still point into this document, which would otherwise be freed at the
        // end of the block. When nothing waits, it is let go.
        if (!mDeferred.Empty())
            mKeptDocuments.push_back(std::move(parsed));
    } catch (const std::exception& error) {
        const std::string text = error.what();
        // This hint comes in addition to the general failure message below.
        if (text.find(kStrayClosingTag) != std::string::npos)
            LOG_ERROR("gui", " Error parsing the XML document, you might have too many closing brackets ",
                      mMainFile);
        // The message names mCurrentFile, so it is made before that is reset below.
        ReportFailure(" : " + text);
        ok = false;
    } catch (...) {
        ReportFailure("");
        ok = false;
    }
    // Files included by constants and resolutions are needed only while the sections run, so they
    // go on success and on failure alike.
    mIncludedFiles.clear();
    mCurrentFile = {};
    mShared.currentFile.clear();
    return ok;
}

void UIBuilder::ReportFailure(const std::string& detail)
{
    mLastError = "[XML] Error on parse file " + RelativeToResources(mCurrentFile.path) + detail;
    LOG_ERROR("gui", mLastError);
}

void UIBuilder::RunSections(XmlNode& root, XmlNode* componentsNode, bool& ok)
{
    // Until the hooks have run, whatever is built is covered by the steps for the whole GUI; later
    // builds run their own.
    mLoadHooksRun = false;
    mShared.SetSyntaxVersion(SyntaxVersionOf(root));
    // A given componentsNode rebuilds only the components: the accessibility layers, actions and
    // message manager of the build before are left in place.
    if (!componentsNode)
        mAccessibilityLayers.reset();
    LoadSkins();
    // The call stands left of && so that the section runs even when an earlier one failed. One
    // build can then log the errors of several sections, and ok stays false once it is.
    ok = mConstants.BuildConstantsAndMacrosNode(root.first_node("constants"), true) && ok;
    if (XmlNode* lookAndFeel = root.first_node("lookandfeel"))
        ReadLookAndFeel(*lookAndFeel);
    ok = BuildResolutionsNode(root.first_node("resolutions")) && ok;
    // Styles, shared components and templates are read before the components that may refer to
    // them.
    ok = BuildPredefinedStylesNode(root.first_node("predefined-styles")) && ok;
    ok = BuildSharedComponentsNode(root.first_node("sharedcomponents")) && ok;
    if (XmlNode* templates = root.first_node("templates"))
        BuildTemplatesNode(*templates);
    BuildComponentsSection(root, componentsNode);
    if (!componentsNode) {
        // Actions connect components by name, so they follow the component tree.
        if (XmlNode* actions = root.first_node("actions"))
            ok = BuildActionsNode(*actions) && ok;
        // The message manager's parent can be a component named in the file, which exists only
        // after the components section.
        AttachMessageManager();
    }
    RunAfterLoadHooks();
    // What waited for components the sections built after it asked.
    RunWaitingUses();
    if (mAccessibilityLayers)
        mAccessibilityLayers->BuildLayers();
    // The toolbar parts are looked up among the registered components, so this also has to follow
    // the build.
    ConnectPresetToolbar();
    ReportTimings();
}

void UIBuilder::BuildComponentsSection(XmlNode& root, XmlNode* componentsNode)
{
    const auto timer = PhaseTimer("BuildComponentsNode", ELogLevel::info);
    // The caller's node takes the place of the file's own "components" element.
    XmlNode* components = componentsNode ? componentsNode : root.first_node("components");
    xml_tools::RequireNode(components, kUIBuilderUtilsOrigin, __LINE__, "components");
    if (!mRoot)
        THROW_UIBUILDER_ERROR("The builder has no root component to build into");
    // Only a root without a parent sets these constants. At 800 by 600, PW becomes 800 and PH 600;
    // a side of 0 leaves its constant as it was.
    if (!mRoot->getParentComponent()) {
        if (mRoot->getWidth() != 0)
            mShared.numericConstants.Set("PW", mRoot->getWidth());
        if (mRoot->getHeight() != 0)
            mShared.numericConstants.Set("PH", mRoot->getHeight());
    }
    SmartComponent::GetSmartComponentAttribute(*components, *mRoot, mShared, true);
    const std::string background =
        GetStyledStringAttribute(components, "opengl-bg", mShared.GetPredefinedStyleNode(components), {});
    BuildChildrenNodes(*components, mRoot, 0);
    // The background is one of the children just built, so its name can be resolved only now. A
    // name that is not found, or a component that is no OpenGL background, changes nothing.
    if (auto* view = dynamic_cast<IBuiltRoot*>(mRoot); view && !background.empty())
        if (auto* found = dynamic_cast<IOpenGLBackground*>(mRoot->FindOwnedChild(background, true)))
            view->SetOpenGLBackground(found);
}

void UIBuilder::RunAfterLoadHooks()
{
    // Copies: a step may build waiting children, which then run these steps themselves.
    mLoadHooksRun = true;
    std::vector<SmartComponent*> components;
    components.reserve(mShared.components.size());
    for (const auto& [name, entry] : mShared.components)
        if (entry.component)
            components.push_back(entry.component);
    std::vector<ISmartComponentListener*> listeners;
    for (const auto& [name, entry] : mShared.listeners)
        if (entry.listener)
            listeners.push_back(entry.listener.get());
    {
        // Each pass ends for all collected components before the next begins, so
        // InitAfterAllGUILoaded runs once every one of them has had its layout refresh, and the
        // listeners are told last. Merging the loops would break that order.
        const auto timer = PhaseTimer("InitAfterAllGUILoaded", ELogLevel::info);
        for (SmartComponent* component : components)
            component->OnLayoutRefresh();
        for (SmartComponent* component : components)
            component->InitAfterAllGUILoaded(mShared);
        for (ISmartComponentListener* listener : listeners)
            listener->onAllGUILoaded();
    }
    const auto timer = PhaseTimer("InitAsynchronouslyAtTheEnd (not asynchronous for now)", ELogLevel::info);
    for (SmartComponent* component : components)
        component->InitAsynchronouslyAtTheEnd();
}

void UIBuilder::ReportTimings() const
{
    LogLoadingTimes(mElementTimes);
    LogLoadingTimes(mActionTimes);
    std::int64_t componentsMicroseconds = 0;
    // The microseconds are summed before they are divided: entries of 600 and 700 are each listed
    // as 0 ms but add up to 1 ms.
    for (const auto* times : {&mElementTimes, &mActionTimes})
        for (const auto& [name, microseconds] : *times)
            componentsMicroseconds += microseconds;
    LOG_INFO("timing", "[CONSTANTS] BuildUI Loading time : ", mConstants.GetConstantsMicroseconds() / 1000,
             " ms.");
    LOG_INFO("timing", "[COMPONENTS+ACTIONS] BuildUI Loading time : ", componentsMicroseconds / 1000, " ms.");
    LOG_INFO("timing", "[IMAGES] BuildUI Loading time : ",
             VelmaraImageManager::GetInstance()->GetLoadingTimeMicroseconds() / 1000, " ms.");
    LOG_NOTICE("gui", "[XML] Parse file OK. (", mShared.components.size(), " Components)");
}

std::int32_t UIBuilder::ElapsedMicroseconds() const
{
    // 32 bits of microseconds cover about 35 minutes from mBuildStart.
    return static_cast<std::int32_t>(
        std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - mBuildStart)
            .count());
}

void UIBuilder::SetCurrentFile(const std::string& path)
{
    // The path is kept twice: here for error messages, with the time the file was started, and in
    // mShared for code that sees only the build context.
    mCurrentFile = {path, ElapsedMicroseconds()};
    mShared.currentFile = path;
}

std::string UIBuilder::RelativeToResources(const std::string& path) const
{
    const std::string folder = Resources::GetInstance()->GetResourcesFolder();
    // rfind from position 0 matches only at the start. With the folder "/res/",
    // "/res/gui/main.xml" becomes "gui/main.xml"; a path outside the folder is returned whole.
    if (!folder.empty() && path.rfind(folder, 0) == 0)
        return path.substr(folder.size());
    return path;
}

void UIBuilder::ReadLookAndFeel(XmlNode& lookAndFeel)
{
    ALookAndFeel* const instance = ALookAndFeel::GetInstance();
    instance->InitFromXML(&lookAndFeel, mShared);
    // The menu font is scaled after the element has been read, so that the factor applies to the
    // look just loaded.
    instance->ScalePopupMenuFont(mScale.factor);
}

void UIBuilder::ConnectPresetToolbar()
{
    const ComponentFactory::PresetToolbarPartCheck& isPart = mFactory.GetPresetToolbarPartCheck();
    // Without a check no component can be recognised as a part, so the slots stay as they are.
    if (!isPart)
        return;
    for (std::size_t i = 0; i < kPresetToolbarParts.size(); ++i) {
        // The slots are safe pointers that turn null when their component is deleted. A living
        // part is therefore kept over a rebuild, and only empty slots are searched again.
        if (mPresetToolbarParts[i] != nullptr)
            continue;
        SmartComponent* found = mShared.FindComponent(kPresetToolbarParts[i]);
        // The title alone is not enough: a component of another class called "searchbar" leaves
        // the slot empty until a later build.
        if (found && isPart(kPresetToolbarParts[i], *found))
            mPresetToolbarParts[i] = found;
    }
}

SmartComponent* UIBuilder::GetPresetToolbarPart(std::string_view title) const
{
    // The two arrays share their index, so the title's position gives the slot.
    for (std::size_t i = 0; i < kPresetToolbarParts.size(); ++i)
        if (kPresetToolbarParts[i] == title)
            return mPresetToolbarParts[i].getComponent();
    return nullptr;
}

IRebuildableView* UIBuilder::OwningView() const
{
    if (!mRoot)
        return nullptr;
    // The parent search starts above the root, so the root itself is tried first.
    if (auto* own = dynamic_cast<IRebuildableView*>(mRoot))
        return own;
    return mRoot->findParentComponentOfClass<IRebuildableView>();
}

void UIBuilder::RefreshView()
{
    // Without an owning view the request is dropped.
    if (IRebuildableView* view = OwningView())
        view->RequestRebuild();
}

std::unique_ptr<SmartComponent> UIBuilder::CreateCustomComponent(XmlNode&, const std::string&,
                                                                 const std::string&)
{
    return nullptr;
}

std::optional<std::uint32_t> UIBuilder::GetParameterId(const std::string& name)
{
    std::uint32_t value = 0;
    const char* end = name.data() + name.size();
    const auto [stop, error] = std::from_chars(name.data(), end, value);
    // The whole name must be digits: "42" gives 42, while "42a" stops early, "-1" has a sign that
    // unsigned parsing refuses, and "4294967296" is out of range. Each of these gives no id.
    if (name.empty() || error != std::errc() || stop != end)
        return std::nullopt;
    return value;
}

std::string UIBuilder::GetProductName() const
{
    return {};
}

std::string UIBuilder::GetPreference(const std::string&) const
{
    return {};
}

std::optional<float> UIBuilder::GetPreferenceFloat(const std::string&) const
{
    return std::nullopt;
}

void UIBuilder::SetPreference(const std::string&, const std::string&) {}

void UIBuilder::SetPreferenceInt(const std::string&, int) {}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
