#pragma once

// Test support for the state controllers of the models: a host that stores what a controller
// publishes in the parameter set (as the program does) and records it, and a fixture with the
// shipped parameter description of a model and a simulated unit behind an opened audio interface,
// and one with the model's state controller over that interface.

#include "simulator/testing/DeviceTestSupport.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/StateControllers/IStateControllerHost.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::Tessaro::Testing {

struct Published {
    std::int32_t id;
    std::string text;
    float value;
};

// Stores what a controller publishes in the parameter set as the program does (the text of a text
// parameter, else the value) and records it in order. The test's thread is the GUI thread unless
// postsToGui is set: then each call on the GUI thread from outside one waits in a queue until
// RunGuiCalls runs it, as the program's message loop would.
class StoringHost : public IStateControllerHost {
public:
    explicit StoringHost(USBParameterSet& parameters) : mParameters(parameters) {}

    bool SetParameterInGuiThread(std::int32_t id, const std::string& text, bool doNotApply,
                                 float value) override
    {
        EXPECT_TRUE(doNotApply);
        return CallInGuiThread([this, id, text, value] {
            Store(id, text, value);
            return true;
        });
    }
    void SetParameterValue(float value, std::int32_t id, const std::string& text, bool doNotApply) override
    {
        EXPECT_TRUE(doNotApply);
        Store(id, text, value);
    }
    bool IsPresetImportRunning() const override { return importRunning; }
    bool CallInGuiThread(const std::function<bool()>& call) override
    {
        if (!postsToGui || mInGuiCall)
            return call();
        mGuiCalls.push_back(call);
        return true;
    }

    std::size_t PendingGuiCalls() const { return mGuiCalls.size(); }
    void RunGuiCalls()
    {
        mInGuiCall = true;
        for (const std::function<bool()>& call : std::exchange(mGuiCalls, {}))
            call();
        mInGuiCall = false;
    }

    // The values published for the parameter, in order.
    std::vector<float> ValuesOf(std::int32_t id) const
    {
        std::vector<float> values;
        for (const Published& entry : published)
            if (entry.id == id)
                values.push_back(entry.value);
        return values;
    }
    std::vector<std::string> TextsOf(std::int32_t id) const
    {
        std::vector<std::string> texts;
        for (const Published& entry : published)
            if (entry.id == id)
                texts.push_back(entry.text);
        return texts;
    }
    // The last value published for the parameter, if any.
    std::optional<float> Last(std::int32_t id) const
    {
        const std::vector<float> values = ValuesOf(id);
        return values.empty() ? std::nullopt : std::optional<float>(values.back());
    }

    std::vector<Published> published;
    bool importRunning = false;
    bool postsToGui = false;

private:
    void Store(std::int32_t id, const std::string& text, float value)
    {
        published.push_back({id, text, value});
        if (mParameters.GetParam(id).mValue.GetType() == ParamValue::kType_Float)
            mParameters.SetFloatValue(id, value, false);
        else
            mParameters.SetTextValue(id, text, false);
    }

    USBParameterSet& mParameters;
    std::vector<std::function<bool()>> mGuiCalls;
    bool mInGuiCall = false;
};

// Copies of a services record, each with one of the given members cleared: the records a controller
// that requires those services refuses.
template <typename Services, typename... Members>
std::vector<Services> EachOneMissing(const Services& services, Members... members)
{
    std::vector<Services> records;
    const auto without = [&services](auto member) {
        Services record = services;
        record.*member = nullptr;
        return record;
    };
    (records.push_back(without(members)), ...);
    return records;
}

// Loads the application parameters and the shipped description in devices/<folder>; the files
// are parsed once per test program, every later load copies that first one.
inline void LoadShippedDescription(USBParameterSet& parameters, const std::string& folder)
{
    static std::map<std::string, std::unique_ptr<USBParameterSet>> loaded;
    std::unique_ptr<USBParameterSet>& first = loaded[folder];
    if (!first) {
        const std::string resources = TESSARO_TEST_RESOURCES_DIR;
        auto parsed = std::make_unique<USBParameterSet>();
        ASSERT_TRUE(parsed->LoadBaseParametersFrom(resources + "/param_base.xml"));
        ASSERT_TRUE(parsed->LoadDeviceParameters(resources + "/devices/" + folder + "/param.xml"));
        first = std::move(parsed);
    }
    parameters.CopyLoadedFrom(*first);
}

// The memory writes the simulator received, in order.
inline std::vector<Simulator::SimRequest> MemoryWrites(const Simulator::Simulator& sim)
{
    std::vector<Simulator::SimRequest> writes;
    for (const Simulator::SimRequest& request : sim.Requests())
        if (request.operation == "AudioControlRequestSet")
            writes.push_back(request);
    return writes;
}

// A model's shipped description and one simulated unit of it, opened; the audio interface does not
// poll, so the tests deliver its blocks themselves.
class ModelFixture : public TessaroLib::Testing::SimulatedUnits {
protected:
    void LoadModel(const std::string& folder) { LoadShippedDescription(parameters, folder); }

    std::int32_t IdOf(const std::string& name) { return parameters.GetParam(name).mId; }
    USBParameter& Param(const std::string& name) { return parameters.GetParam(name); }
    // Stores a value as the user's change would, before the controller is asked to write it.
    float Set(const std::string& name, float normalised)
    {
        parameters.SetFloatValue(IdOf(name), normalised, false);
        return normalised;
    }
    float SetScaled(const std::string& name, float value)
    {
        return Set(name, Param(name).GetNormalisedValue(value));
    }

    // The memory writes the unit received, in order.
    std::vector<Simulator::SimRequest> Writes() const { return MemoryWrites(*sim); }

    USBParameterSet parameters;
    StoringHost host{parameters};
};

// A write as the tests state it: entity, control selector, channel and bytes.
struct MemWrite {
    std::uint8_t entity;
    std::uint8_t selector;
    std::uint8_t channel;
    std::vector<std::uint8_t> data;
    bool operator==(const MemWrite&) const = default;
};

inline std::vector<MemWrite> AsMemWrites(const std::vector<Simulator::SimRequest>& requests)
{
    std::vector<MemWrite> writes;
    for (const Simulator::SimRequest& request : requests)
        writes.push_back({request.Entity(), static_cast<std::uint8_t>(request.wValue >> 8),
                          static_cast<std::uint8_t>(request.wValue & 0xFF), request.data});
    return writes;
}

// A model's state controller over the audio interface of one simulated unit of it, which does not
// poll: the tests deliver its blocks themselves.
template <typename Device, typename Controller, typename Services>
class ControllerFixture : public ModelFixture {
protected:
    void TearDown() override { controller.reset(); }

    // The model's description, its unit of that serial and the unit's device; the controller comes
    // with StartController, once the services are set.
    void OpenUnit(const std::string& model, const std::string& serial)
    {
        LoadModel(model);
        AddUnit(model, serial);
        audio = OpenInterface(0);
        device = std::make_shared<Device>(audio);
    }
    void StartController()
    {
        controller = std::make_unique<Controller>(host, device, parameters, services);
        audio->StopPolling();
        sim->ClearRequests();
    }

    void Refresh()
    {
        controller->RefreshAll();
        sim->ClearRequests();
        host.published.clear();
    }

    std::vector<MemWrite> MemWrites() { return AsMemWrites(Writes()); }

    std::shared_ptr<USB::TUSBAudioInterface> audio;
    std::shared_ptr<Device> device;
    Services services;
    std::unique_ptr<Controller> controller;
};

inline std::ostream& operator<<(std::ostream& out, const MemWrite& write)
{
    out << "{entity " << int(write.entity) << ", " << int(write.selector) << ", " << int(write.channel)
        << ", [";
    for (std::uint8_t byte : write.data)
        out << ' ' << int(byte);
    return out << " ]}";
}

}  // namespace Velmara::Tessaro::Testing
