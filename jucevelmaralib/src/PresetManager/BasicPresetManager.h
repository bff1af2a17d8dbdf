#pragma once

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"

#include "basictools/core/CSingleton.h"
#include "basictools/math/mapping/MappedRange.h"
#include "declarativecore/IParameterView.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// The library's own preset model, with no device or engine behind it: parameter descriptions
// by id, a wrapper over them and a manager with that wrapper (the widget editor's preview).
namespace Velmara::JuceVelmaraLib {

class BasicParametersDescriptors : public CSingleton<BasicParametersDescriptors> {
public:
    struct Descriptor {
        bool rawValueSet = false;
        int groupIndex = -1;
        std::string name;
        std::string displayName;
        bool discrete = false;
        bool secondaryFlag = true;
        float defaultValue = 0.5f;
        float value = 0.5f;  // normalised
        std::string unit;
        std::vector<std::string> itemNames;
        MappingTools::MappedRange range;
        std::string shortName = "Hello world !";
        std::set<DeclarativeUI::IParameterView*> listeners;  // not owned
        std::string rawValue;
        int valueType = -1;
    };

    // The entry's description, else the default one.
    const Descriptor& FindOrDefault(int id) const;
    void Add(int id, Descriptor descriptor) { mDescriptors[id] = std::move(descriptor); }
    // Changes apply only to ids with an entry; with notify, the entry's listeners are told.
    void AddListener(int id, DeclarativeUI::IParameterView* view);
    void RemoveListener(int id, DeclarativeUI::IParameterView* view);
    void SetValue(int id, float value, bool notify);
    // A null pointer with a size stores that many zero bytes.
    void SetRawValue(int id, const void* bytes, std::size_t size, bool notify);
    std::vector<int> ListIds() const;
    // The id of the first entry, in id order, of exactly that name; none: "Param not found: <name>"
    // logged on "gui" and thrown.
    int GetParamIdFromName(const std::string& name) const;
    // One notice line on "gui" per id from 0 to the entry count minus 1: name, id and value.
    void LogAllParameters() const;

private:
    void Notify(int id, const Descriptor& descriptor);

    std::map<int, Descriptor> mDescriptors;
    Descriptor mDefault;
};

class BasicPresetParamWrapper : public IPresetParamWrapper {
public:
    using IPresetParamWrapper::IPresetParamWrapper;

    // A text value of the parameter's name wins over a number of that name.
    void WriteParameter(const PresetData& data, int id, int flag) override;
    void ReadParameter(PresetData& data, int id) override;
    std::string GetParameterName(int id) const override;
    std::string GetParameterDisplayName(int id) const override;
    int GetParameterChild(int id) const override;
    std::vector<int> ListParameters(int part, int flag) override;
};

class BasicPresetManager : public IPresetManager, public CSingleton<BasicPresetManager> {
public:
    BasicPresetManager();

    bool IsPresetBrowserEnabled() override { return true; }
    bool IsSoundDesignMode() override { return mSoundDesignMode; }
    void SetSoundDesignMode(bool on) override { mSoundDesignMode = on; }

private:
    bool mSoundDesignMode = false;
};

}  // namespace Velmara::JuceVelmaraLib
