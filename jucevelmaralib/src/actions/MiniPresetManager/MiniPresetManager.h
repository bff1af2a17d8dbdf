#pragma once

#include "jucevelmaralib/src/DeclarativeUI/BindingOwner.h"
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"
#include "jucevelmaralib/src/DeclarativeUI/SignalSlotRegistries.h"
#include "jucevelmaralib/src/SmartComponent/ISmartComponentListener.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IPresetManager;
struct MiniPresetWrite;

namespace DeclarativeUI {
struct ActionCreation;
}

// The "mini_preset_manager" action: saves a declared set of parameters as a small XML file (root
// "rootnode", an "instrument_version" and one "param" per saved value with "key", "value" and,
// for numbers, "normalized") and loads it back. Slots (string name): "LoadPreset" (below the user
// data folder), "LoadPresetFromSampleFolder", "LoadPresetFromResourcesFolder", "SavePreset" (below
// the user data folder). A load decodes every value first and changes nothing unless all decode.
// Errors show in the root's "MessagePopup". Message thread only.
class MiniPresetManager : public DeclarativeUI::ISmartComponentListener,
                          public DeclarativeUI::Slots,
                          public DeclarativeUI::Signals,
                          private BindingOwner,
                          public DeclarativeUI::IViewControlled {
public:
    struct SaveCondition {
        int paramId = -1;                 // a discrete parameter
        std::vector<std::string> values;  // the item names for which it holds
    };
    struct Param {
        std::string key;
        int paramId = -1;
        std::vector<SaveCondition> conditions;  // outermost first
    };
    struct Options {
        int loadParamId = -1;           // a data parameter whose text names a file to load
        int presetLoadingParamId = -1;  // 1 while a load runs
        bool dontReload = false;        // a load of the file loaded last is skipped
        bool undoRedoTransaction = false;
        bool reversedUndo = true;
        std::string userFolder;
        std::string sampleFolder;
        std::string resourcesFolder;
    };
    enum Error {
        kNone = 0,
        kNotFound = 1,
        kUnreadable = 2,
        kCorrupted = 3,
        kNotCreated = 4,
        kNotWritten = 5
    };

    // Binds every parameter named (params, conditions, load and loading). A load parameter that
    // is no data throws CException. showError shows a message to the user (may be empty).
    MiniPresetManager(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                      std::vector<Param> params, Options options, IPresetManager* presetManager,
                      std::function<void(const std::string&)> showError);

    // The "mini_preset_manager" element: "param" (key, name), "condition" (param, value, value2...)
    // and "xmlfile_parameters" (filename, keys-prefix) children. A key declared twice throws.
    static std::unique_ptr<MiniPresetManager> Create(const DeclarativeUI::ActionCreation& creation);
    // The "fixed_params_mini_preset_manager" element: the parameters bound to the "component"
    // children and their owned descendants, each under its own name (the first one wins).
    static std::unique_ptr<MiniPresetManager> CreateFixed(const DeclarativeUI::ActionCreation& creation);

    void UpdateViewFromModel(std::uint32_t paramId) override;

    // Loads the file (shown errors); an empty path does nothing.
    void Load(const std::string& path);
    // The error code of loading the file; values apply only when every one decodes.
    int LoadFile(const std::string& path);
    // The error code of writing the current values to the file (its folder made when missing).
    int Save(const std::string& path);
    // Shows the message of a non-zero code for the file.
    void ReportError(int code, const std::string& name);

    const std::vector<Param>& GetParams() const { return mParams; }
    const std::string& GetLastReport() const { return mLastReport; }

private:
    using Pairs = std::vector<std::pair<std::string, std::string>>;

    void RegisterSlots();
    void LoadStep(const std::string& path);
    void LoadAsUndoStep(const std::string& path);
    int Restore(const Pairs& pairs);
    void SetLoading(float value);
    bool IsSaveConditionMet(const Param& param);
    Pairs CurrentPairs();
    int ReadPairs(const std::string& path, Pairs& pairs);
    int Decode(const Pairs& pairs, std::vector<std::pair<int, MiniPresetWrite>>& writes);
    void ResetParams();
    void Apply(const std::vector<std::pair<int, MiniPresetWrite>>& writes);
    std::string BuildText();

    std::vector<Param> mParams;
    Options mOptions;
    IPresetManager* mPresetManager;
    std::function<void(const std::string&)> mShowError;
    std::string mLastLoadedPath;
    std::string mLastReport;
};

}  // namespace Velmara::JuceVelmaraLib
