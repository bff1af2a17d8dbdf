/*
 * Keeps a second state of a set of parameters and exchanges it with the one being heard. Creation
 * scans two id ranges for valid controllers and puts the view id last, where the constructor
 * expects it. Parameter changes then keep the heard maps current, and a switch writes the other
 * maps to the parameters and trades the two. Numbers and raw data live in separate maps keyed by
 * parameter id. Switching and duplicating both offer an undo step before they change anything.
 */
#include "jucevelmaralib/src/actions/ABComparison/ABComparison.h"

#include "jucevelmaralib/src/PresetManager/IPresetManager.h"
#include "jucevelmaralib/src/UIBuilder/ActionFactory.h"
#include "jucevelmaralib/src/UIBuilder/UIBuilder.h"

#include "basictools/core/CException.h"
#include "declarativecore/SShared.h"

#include <utility>

namespace Velmara::JuceVelmaraLib {
namespace {

// Ids from here up become negative when stored as int, and are cast back to unsigned for the
// generator.
constexpr std::uint32_t kFirstInternalId = 0x80000000u;

// Whether the generator has a valid controller for the id; the controller is dropped at once.
bool IsComparable(DeclarativeUI::IParameterControllerGenerator& generator, std::uint32_t id)
{
    std::unique_ptr<IParameterController> controller(
        generator.CreateParameterController(id, nullptr, nullptr));
    return controller && controller->IsValid();
}

void AddComparable(DeclarativeUI::IParameterControllerGenerator& generator, std::uint32_t first,
                   std::uint32_t last, std::vector<int>& ids)
{
    // A last id below the first means an empty range: a last internal id of 5 adds no internal
    // parameter.
    if (last < first)
        return;
    for (std::uint32_t id = first;; ++id) {
        if (IsComparable(generator, id))
            ids.push_back(static_cast<int>(id));
        // Testing for the end before the increment lets the range include the largest 32-bit id
        // without wrapping round to 0.
        if (id == last)
            return;
    }
}

std::uint32_t NamedId(const DeclarativeUI::ParametersAttributes& parameters, const std::string& name)
{
    const int index = parameters.GetParamIndexByName(name);
    if (index < 0)
        VELMARA_THROW("[AB Comparison] last VST, last Internal, AB View, and preset loading params must be "
                      "defined.");
    return static_cast<std::uint32_t>(parameters.paramIds[static_cast<std::size_t>(index)]);
}

}  // namespace

ABComparison::ABComparison(const std::string& title, DeclarativeUI::IParameterControllerGenerator* generator,
                           const std::vector<int>& paramIds, IPresetManager* presetManager)
    : ISmartComponentListener(title),
      BindingOwner(title, *this, *this),
      IViewControlled(generator, paramIds, this),
      mViewId(paramIds.empty() ? -1 : paramIds.back()),
      mPresetManager(presetManager)
{
    RegisterSignal("StartSwitchingStates", &mStartSwitchingStates);
    RegisterSlot<void()>("SwitchStates", [this] { SwitchStates(); });
    RegisterSlot<void()>("DuplicateState", [this] { DuplicateState(); });
    // Stops before the last id, which is the view. Writing i + 1 on the left also handles an empty
    // list, where size() - 1 would wrap.
    for (std::size_t i = 0; i + 1 < paramIds.size(); ++i) {
        IParameterController* controller = GetParamController(paramIds[i]);
        if (controller->IsRawData()) {
            const Block zeros(static_cast<std::size_t>(std::max(controller->GetDataSize(), 0)), 0);
            mCurrentData[paramIds[i]] = mOtherData[paramIds[i]] = mCurrentDataCopy[paramIds[i]] = zeros;
        } else {
            // These are placeholders until onAllGUILoaded reads the real values. Both number maps
            // get the same keys, which ExchangeValues relies on.
            mCurrentValues[paramIds[i]] = 0.0f;
            mOtherValues[paramIds[i]] = controller->GetDefaultValue();
        }
    }
}

std::unique_ptr<ABComparison> ABComparison::Create(const DeclarativeUI::ActionCreation& creation)
{
    DeclarativeUI::ParametersAttributes parameters;
    DeclarativeUI::ReadParametersAttributes(creation.node, parameters, creation.title, creation.shared,
                                            "param");
    const std::uint32_t lastId = NamedId(parameters, "LastVSTParam");
    const std::uint32_t lastInternalId = NamedId(parameters, "LastInternalParam");
    const std::uint32_t viewId = NamedId(parameters, "ABView");
    auto& generator = *creation.shared.controllerGenerator;
    std::vector<int> ids;
    AddComparable(generator, 0, lastId, ids);
    AddComparable(generator, kFirstInternalId, lastInternalId, ids);
    ids.push_back(static_cast<int>(viewId));
    return std::make_unique<ABComparison>(creation.title, &generator, ids,
                                          creation.builder.GetPresetManager());
}

void ABComparison::UpdateViewFromModel(std::uint32_t paramId)
{
    const int id = static_cast<int>(paramId);
    // Writes made by a switch can call back here. With 0.7 heard and 0.2 stored, accepting the
    // callback would turn the heard entry into 0.2 before the swap, and 0.7 would be lost.
    if (mSwitching)
        return;
    if (auto value = mCurrentValues.find(id); value != mCurrentValues.end())
        value->second = GetParamController(id)->GetValue();
    else if (mCurrentData.count(id) != 0)
        mCurrentData[id] = mCurrentDataCopy[id] = PresentBytes(id);
}

void ABComparison::onAllGUILoaded()
{
    for (const auto& [id, value] : mCurrentValues)
        UpdateViewFromModel(static_cast<std::uint32_t>(id));
    for (const auto& [id, block] : mCurrentData)
        UpdateViewFromModel(static_cast<std::uint32_t>(id));
    // Makes the other state equal to what was just read. With an idle undo recorder present, this
    // also records a duplication step.
    DuplicateState();
}

void ABComparison::SwitchStates()
{
    // An exchange is its own inverse, so redo and undo are the same step. Only these replays flip
    // the view parameter; the direct switch below leaves it alone.
    RecordStep(
        "Switch A / B", [this] { Exchange(), ToggleView(); }, [this] { Exchange(), ToggleView(); });
    Exchange();
}

void ABComparison::DuplicateState()
{
    // The snapshot has to be taken before the copy overwrites the other state. It is shared
    // because std::function needs a copyable callable.
    auto snapshot = std::make_shared<Snapshot>(Snapshot{mOtherValues, mOtherData});
    RecordStep(
        "Duplicate A / B", [this] { CopyHeardIntoOther(); },
        [this, snapshot] {
            mOtherValues = snapshot->values;
            mOtherData = snapshot->data;
        });
    CopyHeardIntoOther();
}

void ABComparison::RecordStep(const char* name, std::function<void()> redo, std::function<void()> undo)
{
    IPresetUndoRecorder* recorder = mPresetManager ? mPresetManager->GetUndoSystem() : nullptr;
    // Without a usable recorder the step is simply not recorded, and the caller still carries out
    // its change.
    if (!recorder || recorder->IsBusy() || mReplaying)
        return;
    // A replayed step must not record itself again.
    auto replaying = [this](const std::function<void()>& step) {
        mReplaying = true;
        step();
        mReplaying = false;
    };
    recorder->BeginTransaction(name, false);
    // The recorded steps hold a pointer to this object, so they must not run after it is
    // destroyed.
    recorder->AddAction([replaying, redo] { replaying(redo); }, [replaying, undo] { replaying(undo); }, name);
    recorder->EndTransaction(true);
}

void ABComparison::Exchange()
{
    mStartSwitchingStates(1);
    mSwitching = true;
    ExchangeValues();
    // Both kinds of value are exchanged before the flag is cleared, and the flag is cleared before
    // the signal sends 0, so changes made by listeners of that 0 count as heard again.
    ExchangeData();
    mSwitching = false;
    mStartSwitchingStates(0);
}

void ABComparison::ExchangeValues()
{
    for (const auto& [id, value] : mOtherValues)
        if (value != mCurrentValues[id])
            SetParamValue(id, value, false);
    std::swap(mCurrentValues, mOtherValues);
}

void ABComparison::ExchangeData()
{
    for (auto& [id, other] : mOtherData) {
        other.resize(PresentSize(id), 0);
        ParameterValueRecord record;
        record.isText = true;
        // The record points into the stored block, so that block may be replaced only after the
        // write below has returned.
        record.text = reinterpret_cast<const char*>(other.data());
        record.textLength = other.size();
        SetParamValueWithSource(id, record, false);
        mCurrentData[id] = other;
        // The copy still holds the bytes heard before the switch. They become the other state, and
        // the copy then takes the bytes just written.
        other = mCurrentDataCopy[id];
        mCurrentDataCopy[id] = mCurrentData[id];
    }
}

void ABComparison::CopyHeardIntoOther()
{
    mOtherValues = mCurrentValues;
    for (auto& [id, other] : mOtherData)
        other = mCurrentDataCopy[id];
}

void ABComparison::ToggleView()
{
    // Turns 0 into 1 and 1 into 0. A negative id, such as the -1 set for an empty list, means
    // there is no view to flip.
    if (mViewId >= 0)
        SetParamValue(mViewId, 1.0f - GetParamController(mViewId)->GetValue(), true);
}

ABComparison::Block ABComparison::PresentBytes(int paramId)
{
    const IParameterController::RawValue raw = GetParamController(paramId)->GetRawValue();
    // Copies the bytes so that the stored state does not depend on the controller's memory. Null
    // data gives an empty block.
    return raw.data ? Block(raw.data, raw.data + raw.size) : Block();
}

std::size_t ABComparison::PresentSize(int paramId)
{
    return GetParamController(paramId)->GetRawValue().size;
}

}  // namespace Velmara::JuceVelmaraLib
