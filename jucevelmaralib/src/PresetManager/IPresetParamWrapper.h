#pragma once

#include "jucevelmaralib/src/Preset/PresetData.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

class IPresetManager;

// The bridge between a preset manager and the product's parameters: reads the current values into
// a PresetData and writes a PresetData back, for the whole preset (part 0) or one slot. Parameters
// are numbered; each belongs to a child of its part, told apart by the children's name prefixes.
// The manager owns its wrapper; the wrapper knows its manager (not owned).
class IPresetParamWrapper {
public:
    explicit IPresetParamWrapper(IPresetManager* manager = nullptr) : mManager(manager) {}
    virtual ~IPresetParamWrapper() = default;
    IPresetParamWrapper(const IPresetParamWrapper&) = delete;
    IPresetParamWrapper& operator=(const IPresetParamWrapper&) = delete;

    // Hooks, each empty by default.
    virtual void BeforeLoadWithFlag() {}     // before a preset is applied, the load-mode flag set
    virtual void BeforeLoadWithoutFlag() {}  // the same, the flag clear
    virtual void BeforeRead() {}             // before the current values are read into a preset
    virtual void BeforeApply() {}            // before values are written across children or parts
    virtual void BeforeList() {}             // before a refreshed parameter listing
    virtual void PrepareRead(PresetData& /*data*/, int /*part*/, int /*flag*/) {}
    virtual void PrepareWrite(const PresetData& /*data*/, int /*id*/) {}
    virtual bool BeginApply(const PresetData& /*data*/, int /*part*/, int /*flag*/) { return false; }

    // The product's side.
    virtual void WriteParameter(const PresetData& data, int id, int flag) = 0;  // data → product
    virtual void ReadParameter(PresetData& data, int id) = 0;                   // product → data
    virtual std::string GetParameterName(int id) const = 0;  // the parameter's key in PresetData
    virtual std::string GetParameterDisplayName(int id) const = 0;
    virtual int GetParameterChild(int id) const = 0;
    virtual std::vector<int> ListParameters(int part, int flag) = 0;

    // Writes the data's values: part 0's parameters for a single preset of a multi-slot
    // instrument, else the part's.
    virtual bool ApplyPresetData(const PresetData& data, int part, int flag);
    // The instrument's version text, empty when unknown.
    virtual std::string GetInstrumentVersion(int instrument) const;

    // A copy of the manager's current preset holding the part's current values.
    PresetData GetPresetData(int part);
    // Unless part N names a child without name or bank: PrepareWrite for each id, BeginApply once
    // and the instrument versions stamped; then WriteParameter for each id, in order.
    bool ApplyParameters(const std::vector<int>& ids, const PresetData& data, int part, int flag);
    std::vector<int> GetParameterIdsOfChild(int child, int part);
    PresetData ReadChild(int child, int part);
    // Writes the values of child `from` of the edited part onto child `to`.
    bool CopyChild(int from, int to, int part);
    void UpdateInstrumentVersions(PresetData& data) const;

    IPresetManager* GetManager() const { return mManager; }
    void SetManager(IPresetManager* manager) { mManager = manager; }

    // Other names of the same operations.
    void ApplyParameter(const PresetData& data, int id, int flag) { WriteParameter(data, id, flag); }
    void StoreParameter(PresetData& data, int id) { ReadParameter(data, id); }
    std::string GetParamName(int id) const { return GetParameterName(id); }
    std::string GetParamDisplayName(int id) const { return GetParameterDisplayName(id); }
    int GetParamGroup(int id) const { return GetParameterChild(id); }
    std::vector<int> GetParamIds(int part, int flag) { return ListParameters(part, flag); }

private:
    IPresetManager* mManager;
};

}  // namespace Velmara::JuceVelmaraLib
