/*
 * Ties a component to the parameters it shows and edits. Init gives each parameter id an entry in
 * mParams with its controller and an active flag, in the order of the ids. The value getters and
 * setters for one parameter find it through GetParamController, where a default index takes
 * precedence over the id asked for; calls for a group go over the active entries that have a
 * controller. The owner reaches the same entries by name: signals and slots are registered with it
 * when they are asked for.
 */
#include "jucevelmaralib/src/DeclarativeUI/IViewControlled.h"

#include "declarativecore/XMLUtils.h"
#include "declarativecore/XmlErrors.h"

#include "basictools/log/CLog.h"

#include <algorithm>
#include <cstdio>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

namespace {

constexpr const char* kOrigin = "jucevelmaralib/src/DeclarativeUI/IViewControlled";
constexpr std::uint32_t kNoColour = 0x00FFFFFF;

// The entry with that parameter id, or the end.
std::vector<ParamEntry>::iterator FindParamEntry(std::vector<ParamEntry>& params, int paramId)
{
    return std::find_if(params.begin(), params.end(),
                        [paramId](const ParamEntry& entry) { return entry.paramId == paramId; });
}

}  // namespace

// A macro, so that __LINE__ is the line of the throw.
#define THROW_VIEW_CONTROLLED_ERROR(message) ThrowXmlError((message), kOrigin, __LINE__)

IViewControlled::IViewControlled(IParameterControllerGenerator* generator, const std::vector<int>& paramIds,
                                 IViewControlledOwner* owner)
    : mControllerGenerator(generator), mOwner(owner)
{
    if (!paramIds.empty())
        Init(paramIds);
    // Set last: when Init throws, the destructor does not run, and an owner told earlier would
    // keep a pointer to an object that no longer exists.
    if (mOwner)
        mOwner->SetOnDemandListener(this);
}

IViewControlled::~IViewControlled()
{
    // The owner is called here, so it has to outlive this object.
    if (mOwner)
        mOwner->SetOnDemandListener(nullptr);
}

std::string IViewControlled::ComponentName() const
{
    return mOwner ? mOwner->GetComponentName() : std::string();
}

// Replaces all entries; both checks come before the clear, so a call that throws there leaves the
// old ones in place.
void IViewControlled::Init(const std::vector<int>& paramIds)
{
    if (!mControllerGenerator)
        THROW_VIEW_CONTROLLED_ERROR("Init failed, ParameterController Generator is null for component " +
                                    ComponentName());
    if (paramIds.empty())
        THROW_VIEW_CONTROLLED_ERROR("Init failed, no param id defined for component" + ComponentName());
    SmartComponent* component = mOwner ? mOwner->GetSmartComponent() : nullptr;
    mParams.clear();
    // The first real id becomes the active one: {-1, 12, 15} makes three entries of which only 12
    // is active.
    bool firstBound = true;
    for (const int id : paramIds) {
        ParamEntry& entry = mParams.emplace_back();
        // An id of -1 keeps its place without a controller, so an entry's index stays equal to its
        // position in paramIds.
        if (id == -1)
            continue;
        entry.paramId = id;
        entry.controller.reset(
            mControllerGenerator->CreateParameterController(static_cast<std::uint32_t>(id), component, this));
        entry.active = firstBound;
        firstBound = false;
    }
    RecomputeHasController();
}

void IViewControlled::RecomputeHasController()
{
    mHasController = std::any_of(mParams.begin(), mParams.end(),
                                 [](const ParamEntry& entry) { return entry.controller != nullptr; });
}

void IViewControlled::InitFromAttributes(const std::string& componentName, const XmlNode& element,
                                         BasicShared& shared, const ParametersAttributes& attributes,
                                         bool rebind)
{
    if (rebind && !attributes.paramIds.empty()) {
        // Read before the clear: the parameter that was first stays the default when the new list
        // has it, else index 0 is taken. With 7 in front before and {3, 7} now, the default
        // becomes 1.
        const std::optional<int> previous = mParams.empty() ? std::nullopt
                                                            : std::optional<int>(mParams.front().paramId);
        // The hook needs a live controller, so it runs before clear destroys them; -1 is the id of
        // an unbound entry.
        for (ParamEntry& entry : mParams)
            if (entry.controller && mControllerGenerator)
                mControllerGenerator->ParameterControllerHook(entry.controller.get(), -1);
        mParams.clear();
        Init(attributes.paramIds);
        SetDefaultParamIndex(previous ? std::max(GetParamIdxFromId(*previous), 0) : 0);
    }

    const XmlNode* style = shared.GetPredefinedStyleNode(&element);
    if (const XmlAttribute* macro = Attribute(element, "macro-param-id")) {
        if (!mControllerGenerator)
            THROW_VIEW_CONTROLLED_ERROR("Init failed, ParameterController Generator is null for component " +
                                        componentName);
        const std::uint32_t id = shared.GetParamIdByName(std::string(ValueOf(*macro)), componentName);
        // Kept apart from mParams, so the lookups by id and the calls for all parameters do not
        // reach it.
        mMacroController.reset(mControllerGenerator->CreateParameterController(
            id, mOwner ? mOwner->GetSmartComponent() : nullptr, this));
    }
    if (const XmlAttribute* tooltipName = FindStyledAttribute(style, &element, "param-tooltip-name"))
        mTooltipName = shared.ResolveConstants(ValueOf(*tooltipName));
    // The colour starts afresh at each call, while a tooltip name read earlier stays when the
    // attribute is absent.
    mTooltipColour = kNoColour;
    if (const XmlAttribute* colour = FindStyledAttribute(style, &element, "param-tooltip-color")) {
        if (!shared.colourParser)
            THROW_VIEW_CONTROLLED_ERROR("param-tooltip-color of " + componentName +
                                        " needs the colour parser of the look and feel.");
        mTooltipColour = shared.colourParser(shared, ValueOf(*colour));
    }
}

void IViewControlled::InitMidiAssignables(IMidiAssignmentManager* manager, SmartComponent* parent)
{
    // The assignable gets the controller's plain pointer, so Init has to come first.
    for (ParamEntry& entry : mParams)
        if (entry.controller)
            entry.midiAssignable.Init(manager, parent, entry.controller.get(), entry.paramId);
}

// Once a default index is set, the id passed in no longer counts: with entries {3, 7} and default
// 1, asking for 3 gives the controller of 7. A default past the end turns into -1, which means the
// first entry.
IParameterController* IViewControlled::GetParamController(int paramId)
{
    if (mDefaultParamIndex != -1)
        paramId = mDefaultParamIndex >= 0 && mDefaultParamIndex < static_cast<int>(mParams.size())
                      ? mParams[static_cast<std::size_t>(mDefaultParamIndex)].paramId
                      : -1;
    // On an empty list begin() equals end(), so the check below covers that case too.
    const auto found = paramId == -1 ? mParams.begin() : FindParamEntry(mParams, paramId);
    if (found == mParams.end() || !found->controller)
        THROW_VIEW_CONTROLLED_ERROR("An IViewControlled does not have its IParameterController param_id " +
                                    std::to_string(paramId));
    return found->controller.get();
}

// Looks for exactly this id, whatever the default index, and gives null instead of throwing.
IParameterController* IViewControlled::FindBoundController(int paramId)
{
    if (paramId == -1)
        return nullptr;
    const auto found = FindParamEntry(mParams, paramId);
    return found == mParams.end() ? nullptr : found->controller.get();
}

IParameterController* IViewControlled::GetParamControllerAt(int index)
{
    if (index < 0 || index >= static_cast<int>(mParams.size()))
        THROW_VIEW_CONTROLLED_ERROR("IViewControlled: out of range ParameterController index " +
                                    std::to_string(index));
    IParameterController* controller = mParams[static_cast<std::size_t>(index)].controller.get();
    if (!controller)
        THROW_VIEW_CONTROLLED_ERROR("IViewControlled: does not have a IParameterController at index " +
                                    std::to_string(index));
    return controller;
}

int IViewControlled::GetParamIdFromIdx(int index) const
{
    if (index >= 0 && index < static_cast<int>(mParams.size()))
        return mParams[static_cast<std::size_t>(index)].paramId;
    LOG_ERROR("gui", "Cannot find index ", index, " on the parameter controller list (size:", mParams.size(),
              ")");
    return -1;
}

// When an id is bound twice, the first entry is the one found.
int IViewControlled::GetParamIdxFromId(int paramId) const
{
    for (std::size_t i = 0; i < mParams.size(); ++i)
        if (mParams[i].paramId == paramId)
            return static_cast<int>(i);
    LOG_ERROR("gui", "Cannot find param id ", paramId,
              " on the parameter controller list (size:", mParams.size(), ")");
    return -1;
}

// The default index plays no part here, and an unknown id falls back to the first entry. The
// reference points into mParams and ends with the next Init.
MidiAssignable& IViewControlled::GetMidiAssignable(int paramId)
{
    if (mParams.empty())
        THROW_VIEW_CONTROLLED_ERROR("Calling GetMidiAssignable on IViewControlled \"" + ComponentName() +
                                    "\" with no parameters.");
    const auto found = FindParamEntry(mParams, paramId);
    return (found == mParams.end() ? mParams.front() : *found).midiAssignable;
}

int IViewControlled::CheckParamIsDiscrete(int paramId)
{
    IParameterController* controller = GetParamController(paramId);
    const int count = controller->GetNbDiscreteValues();
    if (count <= 0)
        THROW_VIEW_CONTROLLED_ERROR("IViewControlled - The parameter " + controller->GetName() +
                                    "(attached to " + (mOwner ? ComponentName() : std::string("None")) +
                                    ") should be discrete but isn't, maybe you forgot to assign an item list "
                                    "for this parameter.");
    return count;
}

void IViewControlled::CheckParamNbValues(int paramId, int expectedCount)
{
    const int count = CheckParamIsDiscrete(paramId);
    if (count != expectedCount)
        THROW_VIEW_CONTROLLED_ERROR(
            "IViewControlled - The parameter " + GetParamController(paramId)->GetName() + "(attached to " +
            (mOwner ? ComponentName() : std::string("None")) + ") have " + std::to_string(count) +
            " discrete values but this not match to the component nb values (" +
            std::to_string(expectedCount) + ")");
}

void IViewControlled::SetParamActive(int index, int active)
{
    // An index out of range changes no flag, but the default is still worked out again below.
    if (index >= 0 && index < static_cast<int>(mParams.size()))
        mParams[static_cast<std::size_t>(index)].active = active > 0;
    if (mDefaultParamIndex == -1)
        return;
    // The default follows the first active entry: with 0 and 2 active, switching 0 off moves it to
    // 2. With none active it stays where it was.
    const auto first =
        std::find_if(mParams.begin(), mParams.end(), [](const ParamEntry& entry) { return entry.active; });
    if (first == mParams.end())
        return;
    mDefaultParamIndex = GetParamIdxFromId(first->paramId);
    UpdateView(first->paramId);
}

void IViewControlled::SetDefaultParamIndex(int index)
{
    // Past the end stays one past the last entry: lookups then fall back to the first entry.
    const int selected = std::clamp(index, 0, static_cast<int>(mParams.size()));
    for (ParamEntry& entry : mParams)
        entry.active = false;
    SetParamActive(selected, 1);
    // Stored after SetParamActive, which leaves the default alone when none was set or no entry is
    // active.
    mDefaultParamIndex = selected;
    // For index 5 with two entries, selected is 2: no entry is active, GetParamIdFromIdx logs an
    // error and UpdateView gets -1.
    UpdateView(GetParamIdFromIdx(mDefaultParamIndex));
}

// Returns false only when AcceptsParamIdAt refuses; an index out of range is passed over with
// true. mHasController is not updated here, so that is left to the caller.
bool IViewControlled::SetParamIdAtIndex(int index, int paramId)
{
    if (index < 0 || index >= static_cast<int>(mParams.size()))
        return true;
    if (!AcceptsParamIdAt(index, paramId)) {
        LOG_ERROR("gui", "The entry at index ", index, " keeps its binding (rebinding to ", paramId,
                  " refused)");
        return false;
    }
    ParamEntry& entry = mParams[static_cast<std::size_t>(index)];
    entry.paramId = paramId;
    // -1 drops the controller. An existing controller is kept and pointed at the new id through
    // the hook, so pointers to it stay valid; a new one is made only for an entry that had none.
    if (paramId == -1) {
        entry.controller.reset();
    } else if (entry.controller) {
        if (mControllerGenerator)
            mControllerGenerator->ParameterControllerHook(entry.controller.get(), paramId);
    } else if (mControllerGenerator) {
        entry.controller.reset(mControllerGenerator->CreateParameterController(
            static_cast<std::uint32_t>(paramId), mOwner ? mOwner->GetSmartComponent() : nullptr, this));
    }
    // Comes last because it is given the controller as the steps above left it, null for -1.
    entry.midiAssignable.ReadAssignment(entry.controller.get(), paramId);
    return true;
}

void IViewControlled::RefreshAllParams()
{
    std::vector<int> ids;
    for (std::size_t i = 0; i < mParams.size(); ++i) {
        const int id = mParams[i].paramId;
        if (id == -1)
            continue;
        SetParamIdAt(static_cast<int>(i), id);
        ids.push_back(id);
    }
    // The views are updated after all ids are set again, in ascending order of id and not of
    // entry: 9 and 4 give 4, then 9.
    std::sort(ids.begin(), ids.end());
    for (const int id : ids)
        UpdateView(id);
}

// The active flags decide here which parameters a call for all of them reaches; ResetAllParams
// does not go through it.
template <typename F>
void IViewControlled::ForEachActiveController(F&& f)
{
    for (ParamEntry& entry : mParams)
        if (entry.active && entry.controller)
            f(*entry.controller);
}

// Like the other getters by id, this throws when there is no controller and gives way to the
// default index.
int IViewControlled::GetParamInt(int paramId)
{
    return GetParamController(paramId)->GetIntValue();
}

std::string IViewControlled::GetParamName(int paramId)
{
    return GetParamController(paramId)->GetName();
}

std::string IViewControlled::GetParamDisplayName(int paramId)
{
    return GetParamController(paramId)->GetDisplayName();
}

std::string IViewControlled::GetParamValueText(int paramId)
{
    return GetParamController(paramId)->GetValueText();
}

std::string IViewControlled::GetParamShortName(int paramId)
{
    return GetParamController(paramId)->GetShortName();
}

std::vector<std::string> IViewControlled::GetParamItemList(int paramId)
{
    return GetParamController(paramId)->GetItemList();
}

void IViewControlled::GetParamValueAsString(std::string& text, int paramId)
{
    // Even the largest float needs only 47 characters in "%f", so nothing is cut; 0.5 becomes
    // "0.500000".
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, "%f",
                  static_cast<double>(GetParamController(paramId)->GetNormalizedValue()));
    text = buffer;
}

float IViewControlled::GetParamDefaultValue(int paramId)
{
    return GetParamController(paramId)->GetDefaultNormalizedValue();
}

bool IViewControlled::IsParamFlagSet(int paramId, std::uint32_t flag)
{
    return GetParamController(paramId)->IsFlagSet(flag);
}

bool IViewControlled::IsParamDiscrete(int paramId)
{
    return GetParamController(paramId)->IsDiscrete();
}

int IViewControlled::GetParamNbItems(int paramId)
{
    return GetParamController(paramId)->GetNbDiscreteValues();
}

// The three lists go over the same entries in the same order, so position i means the same
// parameter in each.
std::vector<std::string> IViewControlled::GetAllParamNames()
{
    std::vector<std::string> names;
    ForEachActiveController([&](IParameterController& controller) { names.push_back(controller.GetName()); });
    return names;
}

std::vector<std::string> IViewControlled::GetAllParamValueTexts()
{
    std::vector<std::string> texts;
    ForEachActiveController(
        [&](IParameterController& controller) { texts.push_back(controller.GetValueText()); });
    return texts;
}

std::vector<float> IViewControlled::GetAllParamValues()
{
    std::vector<float> values;
    ForEachActiveController(
        [&](IParameterController& controller) { values.push_back(controller.GetNormalizedValue()); });
    return values;
}

std::string IViewControlled::GetDisplayName(int paramId)
{
    return mTooltipName.empty() ? GetParamDisplayName(paramId) : mTooltipName;
}

ParameterDescription IViewControlled::DescribeMainParameter()
{
    ParameterDescription description;
    description.controller = GetParamController(GetMainParamId());
    description.displayName = GetDisplayName(GetMainParamId());
    return description;
}

void IViewControlled::DescribeParameterWithValue(std::vector<ParameterDescription>& descriptions)
{
    const int id = GetMainParamId();
    ParameterDescription description = DescribeMainParameter();
    description.valueText = GetParamValueText(id);
    description.colour = mTooltipColour;
    GetParamValueAsString(description.valueAsString, id);
    description.name = GetParamName(id);
    // The caller's list is replaced, not added to: it holds exactly one description afterwards.
    descriptions.assign(1, std::move(description));
}

void IViewControlled::DescribeParameter(std::vector<ParameterDescription>& descriptions)
{
    ParameterDescription description = DescribeMainParameter();
    description.shortName = GetParamShortName(GetMainParamId());
    descriptions.assign(1, std::move(description));
}

void IViewControlled::SetAllParamsValueWithSource(const ParameterValueRecord& value, bool source)
{
    ForEachActiveController(
        [&](IParameterController& controller) { controller.SetValueWithSource(value, source); });
}

void IViewControlled::SetAllParamsValue(float normalizedValue, bool notify)
{
    ForEachActiveController(
        [&](IParameterController& controller) { controller.SetNormalizedValue(normalizedValue, notify); });
}

// Works on an inactive entry too, since the lookup does not ask for the active flag.
void IViewControlled::SetParamValueWithSource(int paramId, const ParameterValueRecord& value, bool source)
{
    GetParamController(paramId)->SetValueWithSource(value, source);
}

void IViewControlled::SetParamValue(int paramId, float normalizedValue, bool notify)
{
    GetParamController(paramId)->SetNormalizedValue(normalizedValue, notify);
}

void IViewControlled::SetParamValueFromText(int paramId, const std::string& text, bool source)
{
    IParameterController* controller = GetParamController(paramId);
    // The buffer has the controller's full text length, filled up with zero bytes: "Warm" with a
    // maximum of 8 gives four letters and four zeros. Longer text is cut, and a negative maximum
    // counts as 0.
    std::string buffer(static_cast<std::size_t>(std::max(controller->GetMaxTextLength(), 0)), '\0');
    std::copy_n(text.begin(), std::min(text.size(), buffer.size()), buffer.begin());
    ParameterValueRecord record;
    record.isText = true;
    // Points into the local buffer, so the record holds only until this function returns.
    record.text = buffer.data();
    record.textLength = buffer.size();
    controller->SetValueWithSource(record, source);
}

void IViewControlled::SetParamDiscreteIndex(int paramId, int index, bool notify)
{
    const int count = GetParamNbItems(paramId);
    // The index is spread over 0 to 1: of 5 items, index 2 gives 0.5 and index 4 gives 1. A single
    // item gives 0 and avoids dividing by zero.
    SetParamValue(paramId, count > 1 ? static_cast<float>(index) / static_cast<float>(count - 1) : 0.0f,
                  notify);
}

// Reaches inactive entries as well, and gives each parameter its own default.
void IViewControlled::ResetAllParams(bool notify)
{
    for (ParamEntry& entry : mParams)
        if (entry.controller)
            entry.controller->SetNormalizedValue(entry.controller->GetDefaultNormalizedValue(), notify);
}

// mOwner is used unchecked, as the caller has tested it. The registry gets a plain pointer while
// the signal stays owned here.
template <typename Sig>
bool IViewControlled::RegisterOwnSignal(const std::string& name,
                                        std::unique_ptr<boost::signals2::signal<Sig>>& signal)
{
    signal = std::make_unique<boost::signals2::signal<Sig>>();
    mOwner->GetSignals().RegisterSignal(name, signal.get());
    return true;
}

bool IViewControlled::RegisterSignalOnDemand(SmartComponent* /*asker*/, const std::string& name)
{
    if (!mOwner)
        return false;
    if (name == "ParameterValueChanged")
        return RegisterOwnSignal(name, mParameterValueChangedSignal);
    if (name == "ParameterValueChangedWithParamId")
        return RegisterOwnSignal(name, mParameterValueChangedWithParamIdSignal);
    if (name == "DiscreteParameterValueChanged")
        return RegisterOwnSignal(name, mDiscreteParameterValueChangedSignal);
    return false;
}

// The functions registered below capture this, so they must not be called once the object is gone.
template <typename Sig, typename F>
void IViewControlled::RegisterOwnSlot(const std::string& name, F&& function)
{
    mOwner->GetSlots().RegisterSlot<Sig>(name, std::function<Sig>(std::forward<F>(function)));
}

bool IViewControlled::RegisterSlotOnDemand(SmartComponent* /*asker*/, const std::string& name)
{
    if (!mOwner)
        return false;
    using String = const std::string&;
    // Changes only the flags: neither the default index nor the view follows.
    const auto setActive = [this](bool firstOnly) {
        for (std::size_t i = 0; i < mParams.size(); ++i)
            mParams[i].active = !firstOnly || i == 0;
    };
    // Goes to each bound controller, active or not.
    const auto selectForAssignment = [this](bool unselect) {
        for (ParamEntry& entry : mParams)
            if (entry.controller)
                entry.controller->SetSelectedForAssignment(unselect, true);
    };
    // The slots outlive this function, so they capture the two helpers by copy. ResetParam ignores
    // its text and sends one default, that of the default entry or else the first, to all active
    // parameters; ResetAllParams gives each its own.
    if (name == "SwitchParam")
        RegisterOwnSlot<void(int)>(name, [this](int index) { SetDefaultParamIndex(index); });
    else if (name == "ResetParam")
        RegisterOwnSlot<void(String)>(name,
                                      [this](String) { SetAllParamsValue(GetParamDefaultValue(-1), true); });
    else if (name == "SetParamValue")
        RegisterOwnSlot<void(double)>(
            name, [this](double value) { SetAllParamsValue(static_cast<float>(value), true); });
    else if (name == "Parameter_NotifyAll")
        RegisterOwnSlot<void()>(name, [setActive] { setActive(false); });
    else if (name == "Parameter_NotifyFirst")
        RegisterOwnSlot<void()>(name, [setActive] { setActive(true); });
    else if (name == "Parameter_NotifyIdx")
        RegisterOwnSlot<void(int, int)>(name,
                                        [this](int index, int active) { SetParamActive(index, active); });
    else if (name == "SetParamIdForIndex")
        RegisterOwnSlot<void(int, int)>(name, [this](int index, int id) {
            if (!SetParamIdAtIndex(index, id))
                return;
            // SetParamIdAtIndex may have made or dropped a controller, so the flag is renewed
            // before the view is told.
            RecomputeHasController();
            SetParamIdAt(index, id);
            UpdateView(id);
        });
    else if (name == "SelectControllerForAssignment")
        RegisterOwnSlot<void()>(name, [selectForAssignment] { selectForAssignment(false); });
    else if (name == "UnselectControllerForAssignment")
        RegisterOwnSlot<void()>(name, [selectForAssignment] { selectForAssignment(true); });
    else
        return false;
    return true;
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
