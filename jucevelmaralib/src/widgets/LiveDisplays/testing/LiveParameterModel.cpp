/*
 * Keeps parameters in a map by id and hands out controllers that work directly on its entries. The
 * Add functions fill an entry without telling anyone; the Set functions need an existing entry and
 * then update the views bound to it. A controller write takes the same route back through Notify,
 * but only when its caller asks for it.
 */
#include "jucevelmaralib/src/widgets/LiveDisplays/testing/LiveParameterModel.h"

#include <cstring>

namespace Velmara::JuceVelmaraLib::Testing {
namespace {

std::vector<std::uint8_t> FloatBytes(const std::vector<float>& values)
{
    std::vector<std::uint8_t> bytes(values.size() * sizeof(float));
    // An empty vector may have a null data pointer, which memcpy must not get even for zero bytes.
    if (!values.empty())
        std::memcpy(bytes.data(), values.data(), bytes.size());
    return bytes;
}

// Holds no state of its own beyond the id: every getter looks the entry up again, so a change in
// the model shows at once through existing controllers. It refers to the model's map and calls
// back into the model, so the model must outlive it.
class Controller : public DeclarativeUI::Test::FakeParameterController {
public:
    Controller(std::map<int, LiveParameterModel::Parameter>& parameters, int id,
               std::function<void(int)> notify)
        : FakeParameterController({}), mParameters(parameters), mId(id), mNotify(std::move(notify))
    {}
    float GetValue() const override { return Get().value; }
    const std::string& GetName() const override { return Get().name; }
    const std::string& GetDisplayName() const override { return Get().name; }
    const std::string& GetShortName() const override { return Get().name; }
    const std::string& GetUnit() const override { return Get().unit; }
    bool IsResetable() const override { return true; }
    float GetDefaultValue() const override { return Get().defaultValue; }
    const MappingTools::MappedRange& GetMappedRange() const override { return Get().range; }
    bool IsRawData() const override { return Get().data; }
    bool IsStreamAvailable() const override { return Get().streamAvailable; }
    int GetDataSize() const override { return static_cast<int>(Get().bytes.size()); }
    RawValue GetRawValue() const override
    {
        LiveParameterModel::Parameter& parameter = mParameters.at(mId);
        // Points into the entry's own bytes, so the result is good only until they are next
        // replaced.
        return {parameter.bytes.data(), static_cast<std::uint32_t>(parameter.bytes.size())};
    }
    void SetValue(float value, bool notify) override
    {
        LiveParameterModel::Parameter& parameter = mParameters.at(mId);
        // Logs writes made through a controller, in order and including repeats; the model's own
        // SetValue leaves no entry, so a test can tell the two apart.
        parameter.writes.push_back(value);
        // Stored before the notification, because views read the value back while they update.
        parameter.value = value;
        if (notify)
            mNotify(mId);
    }
    void SetRawValue(const void* bytes, std::uint32_t size, bool notify) override
    {
        const auto* begin = static_cast<const std::uint8_t*>(bytes);
        mParameters.at(mId).bytes.assign(begin, begin + size);
        if (notify)
            mNotify(mId);
    }

private:
    const LiveParameterModel::Parameter& Get() const { return mParameters.at(mId); }

    std::map<int, LiveParameterModel::Parameter>& mParameters;
    int mId;
    std::function<void(int)> mNotify;
};

}  // namespace

void LiveParameterModel::AddStream(int id, const StreamPublisher& publisher, const std::string& name)
{
    // Stores a copy of the key bytes, so the parameter keeps the key even when the publisher is
    // gone.
    AddData(id, publisher.KeyData(), name);
    parameters[id].streamAvailable = true;
}

void LiveParameterModel::AddStreamAddress(int id, StreamPublisher& publisher, const std::string& name)
{
    const StreamRecord* address = &publisher.Record();
    std::vector<std::uint8_t> bytes(sizeof(address));
    // Copies the pointer itself, not the record it points at.
    std::memcpy(bytes.data(), &address, sizeof(address));
    AddData(id, std::move(bytes), name);
    parameters[id].streamAvailable = true;
}

void LiveParameterModel::AddData(int id, std::vector<std::uint8_t> bytes, const std::string& name)
{
    // Creates the entry or reuses it. A reused one keeps its bound views and the fields not set
    // here, so a test can replace a fixture's parameter under the same id.
    Parameter& parameter = parameters[id];
    parameter.name = name;
    parameter.data = true;
    parameter.bytes = std::move(bytes);
}

void LiveParameterModel::AddFloats(int id, const std::vector<float>& values, const std::string& name)
{
    AddData(id, FloatBytes(values), name);
}

void LiveParameterModel::AddValue(int id, float value, float minimum, float maximum, const std::string& name)
{
    Parameter& parameter = parameters[id];
    parameter.name = name;
    parameter.value = value;
    // The starting value also becomes the default, the one GetDefaultValue reports.
    parameter.defaultValue = value;
    parameter.range.mMin = minimum;
    parameter.range.mMax = maximum;
}

void LiveParameterModel::SetValue(int id, float value)
{
    // An unknown id throws here, while the Add functions would create it.
    parameters.at(id).value = value;
    Notify(id);
}

void LiveParameterModel::SetBytes(int id, std::vector<std::uint8_t> bytes)
{
    parameters.at(id).bytes = std::move(bytes);
    Notify(id);
}

void LiveParameterModel::SetFloats(int id, const std::vector<float>& values)
{
    SetBytes(id, FloatBytes(values));
}

void LiveParameterModel::SetStreamAvailable(int id, bool available)
{
    // Views are told about availability as about a value, so a display can react to a stream that
    // comes or goes.
    parameters.at(id).streamAvailable = available;
    Notify(id);
}

IParameterController* LiveParameterModel::CreateParameterController(std::uint32_t paramId,
                                                                    DeclarativeUI::SmartComponent*,
                                                                    DeclarativeUI::IParameterView* view)
{
    const int id = static_cast<int>(paramId);
    // Tested first because indexing the map with an unknown id would add an empty parameter.
    if (!parameters.contains(id))
        return nullptr;
    // The views form a set, so one that binds twice to a parameter is updated once per change. A
    // null view gets a working controller without updates.
    if (view != nullptr)
        parameters[id].views.insert(view);
    // The caller owns the new controller.
    return new Controller(parameters, id, [this](int changed) { Notify(changed); });
}

void LiveParameterModel::Notify(int id)
{
    // Reaches the views of this parameter only, including the one whose controller made the
    // change.
    for (DeclarativeUI::IParameterView* view : parameters.at(id).views)
        view->UpdateViewFromModel(static_cast<std::uint32_t>(id));
}

}  // namespace Velmara::JuceVelmaraLib::Testing
