#pragma once

#include "declarativecore/ConstantsSection.h"
#include "declarativecore/IParameterController.h"
#include "declarativecore/ParsedXmlFile.h"
#include "declarativecore/SShared.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/ComponentFactory.h"
#include "jucevelmaralib/src/UIBuilder/DeferredChildren.h"
#include "jucevelmaralib/src/UIBuilder/IAccessibilityLayers.h"
#include "jucevelmaralib/src/UIBuilder/ScopedTimer.h"
#include "jucevelmaralib/src/graphics/IDrawable.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_set>
#include <variant>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class BasicMidiAssignmentManager;
class IPresetManager;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

class SmartComponent;
class ISmartComponentListener;
class MessageManager;
class ColorSelector;
class IRebuildableView;

// A named size of the GUI ("90%"): the image folder that replaces "__SIZE__" and the root's size.
struct ResolutionEntry {
    std::string name;
    std::string path;
    int width = 0;
    int height = 0;
};

// A skin file of the skins folder.
struct SkinEntry {
    std::string name;
    std::string displayName;
    std::string subskin;
};

// Told after every successful resolution change. A listener that is deleted leaves the builder's list.
class IResolutionListener {
public:
    virtual ~IResolutionListener() = default;
    virtual void ResolutionChanged() = 0;

private:
    JUCE_DECLARE_WEAK_REFERENCEABLE(IResolutionListener)
};

// The scale factor of the display that holds a screen point; nothing when no display does (no X
// server, or an empty display list).
using DisplayScaleLookup = std::function<std::optional<double>(juce::Point<int>)>;
// JUCE's displays.
std::optional<double> FindJuceDisplayScale(juce::Point<int> position);

// The value of one template variable of BuildTemplate.
using TemplateVariable = std::variant<std::string, juce::Colour, double>;

// The element name, or for the generic "component" element the class its "component" attribute
// names, looked up on the element, then its predefined style, constants resolved ("smartcomponent"
// without one; an empty one throws).
std::string ResolveGenericElementName(const XmlNode& element, SShared& shared);

// Turns a GUI XML file (and the files it includes) into a tree of SmartComponents under a root
// that the caller owns and that outlives the builder; the builder is the root's scale provider.
// It lives as long as the built screen: components, styles and templates keep pointers into it
// and its build context. Subclasses bind parameters and add element names.
// GUI thread only.
class UIBuilder : public IParameterControllerGenerator, private IConstantsBuilder {
public:
    // With the process-wide MIDI assignment manager.
    explicit UIBuilder(SmartComponent* root);
    // The manager (not owned) goes to the widget creators; a null manager, or one whose
    // configurations are not 16 channels of 130 controllers, throws CException.
    UIBuilder(SmartComponent* root, BasicMidiAssignmentManager* midiManager);
    // The same with the preset manager (not owned, may be null) that the preset widgets and
    // actions are given.
    UIBuilder(SmartComponent* root, IPresetManager* presetManager, BasicMidiAssignmentManager* midiManager);
    ~UIBuilder() override;
    UIBuilder(const UIBuilder&) = delete;
    UIBuilder& operator=(const UIBuilder&) = delete;

    // The build driver: false when the file is missing or any section failed (see GetLastError).
    virtual bool BuildUI(const std::string& xmlFile, const std::string& instrumentResourcesPath = {},
                         const std::string& alternateFile = {}, bool addResourcePaths = true,
                         XmlNode* componentsNode = nullptr);
    // Parses one file and runs its sections; errors are logged, kept and give false.
    virtual bool BuildUIFromXML(const std::string& file, XmlNode* componentsNode);
    virtual void BeforeBuild() {}

    // Resolutions and skins. The scale of the current resolution over the last one sizes the
    // root and scales the drawables and the popup menus of JUCE's default look and feel.
    virtual void UpdateRootCompSize();
    virtual void SetResolution(const std::string& name);
    virtual std::string GetSkinsFolder() const { return "gui_xml/skins/"; }
    virtual void ChooseResolutionForDisplay();
    bool SetSkin(const std::string& name);
    // Loads the language's texts and keeps it in the "__LANGUAGE__" preference; the current language
    // or one the language parameter does not list changes nothing.
    void SetLanguage(const std::string& language) { mConstants.SetLanguage(language, false); }
    void AddResolutionListener(IResolutionListener* listener) { mResolutionListeners.push_back(listener); }
    void SetDisplayScaleLookup(DisplayScaleLookup lookup) { mDisplayScale = std::move(lookup); }
    const std::vector<ResolutionEntry>& GetResolutions() const { return mResolutions; }
    const std::vector<SkinEntry>& GetSkins() const { return mSkins; }
    // "90%" -> 90; nothing for a name that is not a percentage.
    static std::optional<int> ResolutionPercent(const std::string& name);

    // The application's own element names; null when it has none for the name.
    virtual std::unique_ptr<SmartComponent> CreateCustomComponent(XmlNode& node,
                                                                  const std::string& elementName,
                                                                  const std::string& title);
    // The parameter id of a name: the base reads it as a decimal number of 32 bits; none for any
    // other name, which the builder reports as a parameter name not found.
    virtual std::optional<std::uint32_t> GetParameterId(const std::string& name);
    std::string GetProductName() const override;

    // The component tree.
    virtual bool BuildChildrenNodes(XmlNode& element, SmartComponent* parent, int depth);
    virtual void BuildComponentNode(XmlNode& element, SmartComponent* parent, int depth);
    virtual void BuildXMLFileComponentNode(SmartComponent* parent, int depth, XmlNode& element);
    // Attaches and registers a new component; the parent owns it.
    SmartComponent* AddComponent(SmartComponent* parent, std::unique_ptr<SmartComponent> component,
                                 XmlNode& element);
    // Builds a registered template under the parent with the variables as constants meanwhile.
    void BuildTemplate(const std::string& name, SmartComponent* parent,
                       const std::map<std::string, TemplateVariable>& variables);
    // A hidden "smartcomponent" or "toplevel" gets its children when it is first shown, or when
    // a component among them is looked up by name, with the constants, size and scale of the
    // build at its place; the actions that name them wait for them. On by default.
    void SetChildrenDeferred(bool deferred) { mDeferChildren = deferred; }
    // Elements of this name (a component whose children are only its look) inside a hidden
    // container also get their children when that container is first shown or a name among them
    // is looked up, also when the container's own children are built earlier.
    void DeferChildrenOf(std::string elementName) { mDeferredElements.insert(std::move(elementName)); }
    bool HasDeferredChildren() const { return !mDeferred.Empty(); }
    // Builds every child still waiting (a check of a whole file); false when one failed (logged).
    bool BuildDeferredChildren();
    // Runs `use` on the named component now when it is built, else once the children holding it
    // are (a state to give it, kept until it exists); a later call for the same name replaces one
    // still waiting. A name no build registers keeps it for the builder's life.
    void WithComponent(const std::string& name, std::function<void(SmartComponent&)> use);
    // The same, but no call replaces another: each use waiting for the name runs once it is built.
    void WhenBuilt(const std::string& name, std::function<void(SmartComponent&)> use);
    // Told the error of every later build of waiting children that fails; what that build made
    // (the container's new children, their registrations and actions) is gone by then.
    void SetLateBuildFailureReport(std::function<void(const std::string& error)> report)
    {
        mLateBuildFailure = std::move(report);
    }
    // Runs every later build of waiting children inside the scope (the application's image size).
    void SetDeferredBuildScope(std::function<void(const std::function<void()>& build)> scope)
    {
        mDeferredBuildScope = std::move(scope);
    }
    // The element-name factory: null when no entry, slider or application step builds it.
    std::unique_ptr<SmartComponent> CreateComponent(XmlNode& node, const std::string& elementName,
                                                    const std::string& title, bool& buildChildren);
    // The element names this builder knows; widget libraries and subclasses add theirs.
    ComponentFactory& GetFactory() { return mFactory; }

    // The actions section: actions by element name, registered by title, and the connections.
    bool BuildActionsNode(XmlNode& actions);
    void BuildActionElement(XmlNode& element);
    // The preset toolbar's parts of the GUI, by title.
    static constexpr std::array<std::string_view, 5> kPresetToolbarParts = {
        "ToolbarPreset", "searchbar", "All Sounds Button", "Toolbar_Preset_Lib", "Tags List"};
    // After a build, each part not found yet (or deleted since) is the registered component of its
    // title when the factory's check gives it the part's class.
    virtual void ConnectPresetToolbar();
    // The part of that title of kPresetToolbarParts; null when none was found or it was deleted.
    SmartComponent* GetPresetToolbarPart(std::string_view title) const;

    // Hands the element to the build's accessibility layers, made on first use.
    void ReadAccessibilityLayer(XmlNode& element, const std::string& title);
    // The new action (empty when no entry or application step builds it).
    RegisteredListener CreateAction(XmlNode& node, const std::string& elementName, const std::string& title);
    // The application's own action names; empty when it has none for the element.
    virtual RegisteredListener CreateCustomAction(XmlNode& node, const std::string& title);
    bool BuildConnectNode(XmlNode& element);
    // A connection from an action that resends its state to a component still waiting for its
    // page: made once that component is built; false when the connection is not of that kind.
    bool ConnectWhenBuilt(Signals* signals, const std::string& signal, const std::string& source,
                          const std::string& slot, const std::string& destination);
    bool BuildMultiConnectNode(XmlNode& element);
    ActionFactory& GetActionFactory() { return mActionFactory; }

    // The shared services: message manager, colour selector, style and template includes.
    bool BuildSharedComponentsNode(XmlNode* shared);
    // The application's own shared elements: false refuses the element. The base accepts all.
    virtual bool CreateCustomSharedComponent(XmlNode& element, const std::string& elementName);
    MessageManager* GetMessageManager() const { return mShared.messageManager; }
    ColorSelector* GetColorSelector() const { return mColorSelector.get(); }

    // Preferences. The base builder has no preference store: getters find nothing, setters
    // store nothing; the application's builder uses its preferences.
    std::string GetPreference(const std::string& name) const override;
    virtual std::optional<float> GetPreferenceFloat(const std::string& name) const;
    void SetPreference(const std::string& name, const std::string& value) override;
    virtual void SetPreferenceInt(const std::string& name, int value);

    // Files: includes found in the resource folders and checked against the main file's syntax.
    std::unique_ptr<ParsedXmlFile> LoadIncludedXmlFile(const std::string& fileName);
    void IncludeXmlFile(const std::string& fileName, const std::function<void(XmlNode& root)>& handler);
    bool BuildPredefinedStylesNode(XmlNode* styles);
    void BuildTemplatesNode(XmlNode& templates);
    bool BuildResolutionsNode(XmlNode* resolutions);
    void LoadSkins();

    SmartComponent* FindComponent(std::string_view name) const { return mShared.FindComponent(name); }
    ISmartComponentListener* FindComponentListener(std::string_view name) const
    {
        return mShared.FindComponentListener(name);
    }
    const std::string& GetLastError() const { return mLastError; }
    SShared& GetShared() { return mShared; }
    SmartComponent* GetRoot() const { return mRoot; }
    BasicMidiAssignmentManager* GetMidiAssignmentManager() const { return mMidiManager; }
    // Null when the builder was made without one; a builder may make its manager when first asked.
    virtual IPresetManager* GetPresetManager() const { return mPresetManager; }
    // The manager when there is one already, without making one.
    virtual IPresetManager* FindPresetManager() const { return mPresetManager; }
    // The keyboard-access layers of the last build; null when it declared none.
    IAccessibilityLayers* GetAccessibilityLayers() const { return mAccessibilityLayers.get(); }
    const std::map<std::string, std::int64_t>& GetElementCreationTimes() const { return mElementTimes; }
    const std::map<std::string, std::int64_t>& GetActionCreationTimes() const { return mActionTimes; }

    // Option bits of the build; kCheckActions asks the actions that can check their set-up (tabbed
    // groups) to do so after it.
    static constexpr std::uint32_t kCheckActions = 2;
    // kCompatibilityMode, for the GUI files of the older product named kCompatibilityProductName:
    // while GetProductName is that name, elements build the older widgets those files were made for.
    static constexpr std::uint32_t kCompatibilityMode = 4;
    static constexpr const char* kCompatibilityProductName = "Tessaro Legacy";
    bool IsCompatibilityMode() const
    {
        return (mOptionFlags & kCompatibilityMode) != 0 && GetProductName() == kCompatibilityProductName;
    }
    void SetOptionFlags(std::uint32_t flags) { mOptionFlags = flags; }
    std::uint32_t GetOptionFlags() const { return mOptionFlags; }

    // Receives the time of every timed build phase (not owned; null: the log only).
    void SetTimingSink(Performance::ITimingSink* sink) { mTimingSink = sink; }

    // Developer tools: the debug window and the listeners attached to every registered component.
    // A window's maker answers the window and the listener it attaches to every component; the window's
    // close button runs the close action, which detaches the listener and deletes the window.
    struct DebugWindowParts {
        std::unique_ptr<juce::DocumentWindow> window;
        ISmartComponentListener* listener = nullptr;
    };
    using DebugWindowMaker = std::function<DebugWindowParts(UIBuilder& builder, std::function<void()> close)>;
    // Replaces the maker of every builder's debug window (message thread); an empty one brings back the
    // plain inspector.
    static void SetDebugWindowMaker(DebugWindowMaker maker);
    // Opens the debug window unless one is open.
    void ShowDebugWindow();
    // While the build records its used components: writes them to "usedcomponents_<name>_gui.csv" in
    // the folder (each name followed by ","); false when the record is off or the write fails.
    bool DumpUsedComponents(const std::filesystem::path& folder, const std::string& name) const;
    juce::DocumentWindow* GetDebugWindow() const { return mDebugWindow.get(); }
    // Also sets the listener on every follower.
    void SetDebugListener(ISmartComponentListener* listener);
    // A builder whose components the debug window hears too (a device GUI under this GUI; not owned):
    // it takes the current debug listener at once and every later one, until removed, which detaches
    // it. Remove a follower before destroying it.
    void AddDebugFollower(UIBuilder* follower);
    void RemoveDebugFollower(UIBuilder* follower);
    void SetTutorialEditorListener(ISmartComponentListener* listener);
    bool IsDebugMarked(const SmartComponent* component) const;

protected:
    // For builders that size another component than the root: the resolutions' pixel sizes and
    // the scale factor of the root's tree.
    std::vector<ResolutionEntry>& MutableResolutions() { return mResolutions; }
    void SetRootScale(float scale)
    {
        mScale.factor = scale;
        mShared.scaleFactor = scale;
    }

    // Called when a "messagemanager" element made a new message manager: the parameter and text
    // tooltip managers that show through it, made by the factory's shared-service makers.
    virtual void CreateTooltipManagers(SmartComponent& messageManager);

private:
    struct CurrentFile {
        std::string path;
        std::int32_t startMicroseconds = 0;
    };

    // IConstantsBuilder.
    std::optional<std::vector<std::string>> GetMultiPartLoaderEntries() const override
    {
        return std::nullopt;
    }
    bool IsSoundDesignMode() const override { return false; }
    ParsedXmlFile& LoadIncludedFile(const std::string& fileName) override;
    void ReadResolutions(XmlNode& resolutions) override { BuildResolutionsNode(&resolutions); }
    void ReadLookAndFeel(XmlNode& lookAndFeel) override;
    void ReadSkinConstant(XmlNode& constant) override;
    // A skin change: the view that owns the GUI builds it again.
    void RefreshView() override;
    // The view that owns the root: the root itself or the nearest component above it that is one.
    IRebuildableView* OwningView() const;

    // A build phase's timer on the "timing" channel, reporting to the timing sink.
    Performance::ScopedTimer PhaseTimer(std::string label, ELogLevel level) const
    {
        return Performance::ScopedTimer(std::move(label), level, "timing", mTimingSink);
    }
    void RunSections(XmlNode& root, XmlNode* componentsNode, bool& ok);
    void RegisterAction(const std::string& elementName, const std::string& title, RegisteredListener action);
    void BroadcastConnection(Signals* signals, const std::string& signal, const std::string& source,
                             const std::string& slot, const std::string& destination);
    Signals* FindSignals(const std::string& name) const;
    void BuildSharedElement(XmlNode& element);
    void CreateMessageManager(XmlNode& element);
    void CreateTextTooltip();
    void CreateColorSelector();
    void CreateSampleMemory(XmlNode& element, const std::string& elementName);
    void AttachMessageManager();
    // A new component with a tooltip text joins the text tooltip manager.
    void RegisterTextTooltip(SmartComponent& component);
    void ReleaseSharedServices();
    void BuildComponentsSection(XmlNode& root, XmlNode* componentsNode);
    // Children of a hidden container: deferred (true) or to build now.
    bool DeferChildren(const std::string& elementName, XmlNode& element, SmartComponent& container,
                       int depth);
    // The hidden component whose first showing builds the container's children: the container, or
    // for an element of DeferChildrenOf the nearest hidden one above it below the root; null for none.
    juce::Component* HiddenHolder(std::string_view elementName, SmartComponent& container) const;
    // An element whose hidden instances may wait for their children.
    bool MayDefer(std::string_view elementName) const;
    // The titles that building the container's children would register, from the index of the
    // hidden container being built around it when that holds them, else from a walk of its subtree;
    // null when a child has no title or comes from another file (the build then says what is wrong,
    // or reads the file).
    std::shared_ptr<const TitleIndex> IndexTitles(XmlNode& element, const std::string& title,
                                                  std::unordered_set<std::string>& names);
    // Appends the titles of the element's subtree to the index; false as for IndexTitles.
    bool CollectTitles(XmlNode& element, TitleIndex& index);
    void BuildWaitingChildren(DeferredChildren::Entry& entry);
    void RunWaitingActions(const DeferredChildren::Entry& entry);
    // The after-load steps of what a build of waiting children added after the whole GUI's.
    void InitLateBuild(std::size_t firstComponent, std::size_t firstListener);
    // Deletes what a failed build of the container's waiting children made (its owned children from
    // firstChild on, the actions added from firstListener on) and forgets their registrations.
    void UndoLateBuild(SmartComponent& container, std::size_t firstChild, std::size_t firstListener);
    struct WaitingUse {
        bool replaceable;  // by a later WithComponent
        std::function<void(SmartComponent&)> use;
    };
    // Runs the use now when the component is built, else keeps it waiting.
    void Use(const std::string& name, WaitingUse use);
    void RunWaitingUses();
    void WalkActions(XmlNode& actions, std::size_t walk, const std::set<std::size_t>* only);
    // Walks the actions again up to the last of the leaves, running those leaves in their place.
    void RunWaitingLeaves(std::size_t walk, const std::set<std::size_t>& leaves);
    void RunActionLeaf(XmlNode& element, std::size_t walk, std::size_t leaf);
    // The waiting children that the first look-up of a connection (its source) or an expression
    // (its result's destination) is among, without running it; null when it names none or lacks
    // its signal or slot. An expression's other errors show once those children are built.
    DeferredChildren::Entry* FirstLookupWaitingFor(XmlNode& element);
    void RunAfterLoadHooks();
    void ReportTimings() const;
    void ReportFailure(const std::string& text);
    std::int32_t ElapsedMicroseconds() const;
    std::string RelativeToResources(const std::string& path) const;
    void SetCurrentFile(const std::string& path);

    void BuildPredefinedStyle(XmlNode& style);
    void IncludePredefinedStylesFile(XmlNode& include);
    void BuildTemplateDefinition(XmlNode& definition);
    void IncludeTemplatesFile(XmlNode& include);
    XmlNode& CopyInto(std::unique_ptr<ParsedXmlFile>& document, const XmlNode& element);
    const ResolutionEntry* FindResolution(const std::string& name) const;
    void IncludeResolutionsFile(XmlNode& include);
    IParameterController& SizeController();
    void CheckSizeParameter();
    bool IsSkin(const std::string& name) const;
    // A skin file parsed; null when its syntax version is not the main file's.
    std::unique_ptr<ParsedXmlFile> LoadIncludedSkinFile(const std::string& path);

    // The root's scale factor; the OpenGL render state of the root's own provider (its view's).
    struct RootScale : IScaleProvider {
        float GetScaleFactor() const override { return factor; }
        IOpenGLRenderContext* GetOpenGLRenderContext() const override
        {
            return rootProvider ? rootProvider->GetOpenGLRenderContext() : nullptr;
        }
        float factor = 1.0f;
        const IScaleProvider* rootProvider = nullptr;
    };

    SmartComponent* mRoot;
    IPresetManager* mPresetManager;
    BasicMidiAssignmentManager* mMidiManager;
    SShared mShared;
    ConstantsSection mConstants;
    ComponentFactory mFactory;
    ActionFactory mActionFactory;
    std::string mMainFile;
    std::string mInstrumentResourcesPath;
    std::string mLastError;
    CurrentFile mCurrentFile;
    std::chrono::steady_clock::time_point mBuildStart;
    std::unique_ptr<ParsedXmlFile> mStylesDocument;
    std::unique_ptr<ParsedXmlFile> mTemplatesDocument;
    // Files included by "xmlfile" in constants and resolutions, alive until the build ends.
    std::vector<std::unique_ptr<ParsedXmlFile>> mIncludedFiles;
    std::vector<ResolutionEntry> mResolutions;
    std::vector<SkinEntry> mSkins;
    std::vector<juce::WeakReference<IResolutionListener>> mResolutionListeners;
    DisplayScaleLookup mDisplayScale = FindJuceDisplayScale;
    bool mResolutionChanging = false;
    std::unique_ptr<IParameterController> mSizeController;
    RootScale mScale;
    std::map<std::string, std::int64_t> mElementTimes;
    std::map<std::string, std::int64_t> mActionTimes;
    // The shared message manager until it is attached to its parent (empty name: the root).
    std::unique_ptr<SmartComponent> mMessageManager;
    std::string mMessageManagerParent;
    std::unique_ptr<ISmartComponentListener> mParamTooltipManager;
    std::unique_ptr<IAccessibilityLayers> mAccessibilityLayers;
    std::unique_ptr<ISmartComponentListener> mTextTooltipManager;
    // What the managers above published in the shared data; a manager given from outside stays.
    ParamTooltipManager* mPublishedParamTooltipManager = nullptr;
    TextTooltipManager* mPublishedTextTooltipManager = nullptr;
    // The text tooltip manager came from "text_tooltip" (not from a message manager).
    bool mTextTooltipInBubble = false;
    std::unique_ptr<ColorSelector> mColorSelector;
    std::unique_ptr<juce::DocumentWindow> mDebugWindow;
    ISmartComponentListener* mDebugListener = nullptr;
    std::vector<UIBuilder*> mDebugFollowers;
    ISmartComponentListener* mTutorialEditorListener = nullptr;
    Performance::ITimingSink* mTimingSink = nullptr;
    std::uint32_t mOptionFlags = 0;

    // Walks of the actions section, each with its constants at the start, so that an action
    // waiting for children can run in its place again.
    struct ActionWalk {
        XmlNode* actions = nullptr;
        BuildConstants constants;
        std::size_t firstLeaf = 0;
        bool waited = false;
    };
    bool mDeferChildren = true;
    std::set<std::string, std::less<>> mDeferredElements;
    // Inside a file component: its file goes when it is built, so nothing waits.
    int mFileComponentDepth = 0;
    // The main file, kept for the children that wait.
    std::vector<std::unique_ptr<ParsedXmlFile>> mKeptDocuments;
    std::vector<ActionWalk> mActionWalks;
    std::size_t mActionLeaves = 0;
    // The after-load steps of the whole GUI have run: later builds run their own.
    bool mLoadHooksRun = false;
    // What builds of waiting children after the whole GUI's register, for their after-load steps.
    std::vector<SmartComponent*> mAddedComponents;
    std::vector<ISmartComponentListener*> mAddedListeners;
    int mLateBuilds = 0;
    std::size_t mLateErrors = 0;
    std::function<void(const std::function<void()>& build)> mDeferredBuildScope;
    std::function<void(const std::string& error)> mLateBuildFailure;
    // The actions of the builds that succeeded inside the outermost one, which a failure of an
    // enclosing build keeps.
    std::unordered_set<const ISmartComponentListener*> mKeptLateListeners;
    // The titles of the waiting container whose children are being built.
    std::shared_ptr<const TitleIndex> mBuildingTitles;
    std::multimap<std::string, WaitingUse> mWaitingUses;
    std::array<juce::Component::SafePointer<SmartComponent>, kPresetToolbarParts.size()> mPresetToolbarParts;
    DeferredChildren mDeferred{[this](DeferredChildren::Entry& entry) { BuildWaitingChildren(entry); }};
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
