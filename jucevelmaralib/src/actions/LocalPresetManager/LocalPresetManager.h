#pragma once

#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/SmartComponent/ActionRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include "basictools/xml/xml_tools.h"

#include "declarativecore/XmlAccess.h"

#include <boost/signals2/signal.hpp>

#include <memory>
#include <string>
#include <vector>

namespace juce {
class Component;
}

namespace Velmara::JuceVelmaraLib {

namespace DeclarativeUI {
struct SShared;
}

// Local presets: small XML files holding the values of one block of parameters (a target). The
// presets that ship with the program are read from a "Factory" folder of the program data; the
// user's own are written to a "User" folder in the user data folder. Preset indexes run over the
// factory presets first, then the user presets. Message thread only.
class LocalPresetManager : public ActionRegistries,
                           public DeclarativeUI::IViewControlled,
                           public DeclarativeUI::ISmartComponentListener {
public:
    // A widget that shows local presets; told when a target's preset name changes. Handler and
    // manager forget each other when either dies.
    class GuiHandler {
    public:
        GuiHandler() = default;
        GuiHandler(const GuiHandler&) = delete;
        GuiHandler& operator=(const GuiHandler&) = delete;
        virtual ~GuiHandler();
        virtual void PresetNameChanged(int /*target*/, const std::string& /*name*/) {}
        // After a preset was loaded into the target.
        virtual void OnPresetLoaded(int /*target*/, const std::string& /*name*/) {}
        LocalPresetManager* manager = nullptr;
    };

    // A bound component (its parameters, in its own order) or a single parameter.
    struct ControlledItem {
        DeclarativeUI::IViewControlled* binding = nullptr;
        const juce::Component* component = nullptr;  // asked whether it shows; null counts as shown
        int paramId = -1;
    };
    using Target = std::vector<ControlledItem>;

    struct Options {
        std::string extension;  // without the dot
        bool showSubfolders = false;
        bool saveOnlyShownTargets = false;
        bool saveAllTargets = false;
        bool reverseUndo = false;
        bool verboseSave = false;
        std::string historyDescription;
        int prioritaryParam = -1;  // index within each component of the parameter that goes first
        std::string pathRoot;      // the root folder of file-path parameters
    };

    enum Error {
        kNoError = 0,
        kParameters = 1,
        kNotFound = 2,
        kCannotOpen = 3,
        kCorrupted = 4,
        kCannotRead = 5,
        kExisting = 6,
        kCannotCreate = 7,
        kInvalidName = 8,
        kCannotWrite = 9,
        kFactoryRemoval = 10,
    };

    // targets: the blocks of parameters; presetNameParams: per target the parameter that holds
    // its preset name, or -1.
    LocalPresetManager(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                       std::vector<Target> targets, std::vector<int> presetNameParams, Options options,
                       IPresetManager* presetManager);
    ~LocalPresetManager() override;

    // The action of a "localpresetmanager" element: its "controlled-block" targets, its options
    // and handlers; factory presets under the shared folder / product ("path_shared") or the GUI
    // folder / "resources", each followed by "path". Configuration errors throw CException.
    static std::unique_ptr<LocalPresetManager> Create(XmlNode& node, const std::string& title,
                                                      DeclarativeUI::SShared& shared,
                                                      IPresetManager* presetManager);

    // factoryFolder: read only (may be missing); userFolder: created when missing. Rescans.
    void SetPresetFolders(const std::string& factoryFolder, const std::string& userFolder);
    // The two folders of a "path" attribute: <factory root>/<path>/Factory and
    // <user data>/localpresets/<product>/<path>/User. An empty path throws CException.
    static std::pair<std::string, std::string> PresetFoldersFor(const std::string& factoryRoot,
                                                                const std::string& path,
                                                                const std::string& product);
    void AddGuiHandler(GuiHandler* handler);
    void RemoveGuiHandler(GuiHandler* handler);

    void ScanPresets();
    const std::vector<std::string>& GetFactoryPresets() const { return mFactoryPresets; }
    const std::vector<std::string>& GetUserPresets() const { return mUserPresets; }
    std::string GetPresetPathFromIdx(int index);
    std::string GetPresetNameFromIdx(int index);
    bool LoadPreset(int index, int target);
    bool SavePreset(const std::string& name, int target, bool keepExisting);
    bool DeletePreset(int index);
    std::string GetErrorText() const;
    int GetLastError() const { return mError; }
    std::string GetCurrentPresetName(int target) const;
    void SetCurrentPresetName(int target, const std::string& name);

    void UpdateViewFromModel(std::uint32_t paramId) override;

private:
    struct Entry {
        int paramId;
        bool included;
    };
    struct OpenedPreset {
        xml_tools::Document document;
        std::string content;
        xml_tools::Node* root = nullptr;
    };

    bool InitParamIdsFromTarget(int target);
    void AppendParamIds(const ControlledItem& item);
    bool OpenPreset(OpenedPreset& preset, const std::string& path);
    bool IsPresetValid(const xml_tools::Node& root, int& count);
    bool IsFactory(const xml_tools::Node& root) const;
    // Applies the file's values in order; false (nothing applied) when a value is missing.
    bool ApplyPreset(const xml_tools::Node& root, const std::string& displayName);
    void ApplyValue(int entryIndex, const Entry& entry, const std::string& value);
    std::string ValueText(int paramId);
    // The listed name of a preset index; null (logged, error kNotFound) out of bounds.
    const std::string* ListedName(int index);
    int PresetCount() const { return static_cast<int>(mFactoryPresets.size() + mUserPresets.size()); }
    void EndLoad();
    void TellLoaded(int target, const std::string& name);

    std::string mTitle;
    std::vector<Target> mTargets;
    std::vector<int> mPresetNameParams;
    std::vector<std::string> mCurrentNames;
    Options mOptions;
    IPresetManager* mPresetManager;
    std::string mFactoryFolder;
    std::string mUserFolder;
    std::vector<std::string> mFactoryPresets;
    std::vector<std::string> mUserPresets;
    std::vector<Entry> mWorkingList;
    std::vector<GuiHandler*> mHandlers;
    bool mLoading = false;
    int mLastTarget = 0;
    int mLastIndex = 0;
    int mError = kNoError;
    // "LocalPresetLoading": 1 when a load starts, 0 when it ends (the registries carry no bool).
    boost::signals2::signal<void(int)> mLoadingSignal;
};

}  // namespace Velmara::JuceVelmaraLib
