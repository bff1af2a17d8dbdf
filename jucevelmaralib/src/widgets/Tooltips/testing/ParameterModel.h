#pragma once

// Test support: parameters whose controllers share one model. A write is recorded and, like the
// program's parameter model, comes back to every bound view as UpdateViewFromModel. A view stops
// being told when its controller goes (a widget destroyed or rebuilt while the model lives).

#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"
#include "jucevelmaralib/src/midi/BasicMidiAssignmentManager.h"

#include "basictools/math/mapping/MappedRange.h"
#include "declarativecore/IParameterView.h"
#include "declarativecore/testing/ParameterControllerTestSupport.h"

#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

class ParameterModel : public DeclarativeUI::IParameterControllerGenerator {
public:
    struct Parameter {
        float value = 0.0f;
        int items = 0;  // discrete values; 0 for a continuous parameter
        std::string name = "Gain";
        std::vector<float> writes;
        std::set<DeclarativeUI::IParameterView*> views;
        bool throwOnWrite = false;
        std::string text;                   // the data text of a data parameter
        std::vector<std::string> texts;     // the value texts; empty ones when not given
        bool data = false;                  // a data parameter, whose value is its text
        int openGestures = 0;               // change gestures begun and not yet ended
        int dataSize = 0;                   // the block size a data parameter declares
        MappingTools::MappedRange range{};  // the values of a continuous parameter, 0 to 1 unless set
    };

    // Adds a continuous (items 0) or discrete parameter.
    void Add(int id, int items = 0, float value = 0.0f)
    {
        parameters[id] = Parameter{value, items, "Gain", {}, {}, false, {}, {}};
    }
    // Adds a continuous parameter whose values run from min to max.
    void AddRange(int id, float min, float max, float value = 0.0f)
    {
        Add(id, 0, value);
        parameters[id].range.mMin = min;
        parameters[id].range.mMax = max;
    }
    // Adds a discrete parameter with a text per value.
    void AddTexts(int id, std::vector<std::string> texts, float value = 0.0f)
    {
        const int items = static_cast<int>(texts.size());
        parameters[id] = Parameter{value, items, "Gain", {}, {}, false, {}, std::move(texts)};
    }
    // Adds a data parameter (a byte string such as a file path), empty.
    void AddData(int id)
    {
        Add(id);
        parameters[id].data = true;
    }
    // A change made elsewhere (another widget, a preset, the device).
    void Set(int id, float value)
    {
        parameters.at(id).value = value;
        Notify(id);
    }
    // The data text changed elsewhere (an answer of the audio engine).
    void SetText(int id, std::string text)
    {
        parameters.at(id).text = std::move(text);
        Notify(id);
    }
    std::vector<float>& Writes(int id) { return parameters.at(id).writes; }
    // Adds a data parameter that holds an audio sample's path.
    void AddSamplePath(int id)
    {
        AddData(id);
        samplePaths.insert(id);
    }

    IParameterController* CreateParameterController(std::uint32_t paramId, DeclarativeUI::SmartComponent*,
                                                    DeclarativeUI::IParameterView* view) override
    {
        const int id = static_cast<int>(paramId);
        if (!parameters.contains(id))
            return nullptr;
        if (view != nullptr)
            parameters[id].views.insert(view);
        return new Controller(*this, id, view);
    }
    // A rebound controller reads and writes its new parameter.
    void ParameterControllerHook(IParameterController* controller, std::int32_t paramId) override
    {
        if (auto* own = dynamic_cast<Controller*>(controller); own != nullptr && parameters.contains(paramId))
            own->Retarget(paramId);
    }

    std::map<int, Parameter> parameters;
    std::set<int> samplePaths;

private:
    std::shared_ptr<void> mAlive = std::make_shared<int>(0);

    class Controller : public DeclarativeUI::Test::FakeParameterController {
    public:
        Controller(ParameterModel& model, int id, DeclarativeUI::IParameterView* view)
            : FakeParameterController(
                  model.parameters[id].texts.empty()
                      ? std::vector<std::string>(static_cast<std::size_t>(model.parameters[id].items))
                      : model.parameters[id].texts),
              mModel(model),
              mModelAlive(model.mAlive),
              mId(id),
              mView(view)
        {}
        // The model may go first: fixtures often hold it beside the widgets they destroy later.
        ~Controller() override
        {
            if (mView != nullptr && !mModelAlive.expired())
                mModel.parameters[mId].views.erase(mView);
        }
        float GetValue() const override { return mModel.parameters.at(mId).value; }
        // The model's texts as they are now (a list that changes), else the items made at creation.
        const std::vector<std::string>& GetItemList() const override
        {
            const std::vector<std::string>& texts = mModel.parameters.at(mId).texts;
            return texts.empty() ? FakeParameterController::GetItemList() : texts;
        }
        int GetNbItems() const override { return static_cast<int>(GetItemList().size()); }
        const MappingTools::MappedRange& GetMappedRange() const override
        {
            return mModel.parameters.at(mId).range;
        }
        const std::string& GetName() const override { return mModel.parameters.at(mId).name; }
        const std::string& GetDisplayName() const override { return mModel.parameters.at(mId).name; }
        const std::string& GetShortName() const override { return mModel.parameters.at(mId).name; }
        std::string GetValueText() const override { return std::to_string(GetValue()).substr(0, 4) + " dB"; }
        std::string GetValueAsString() const override { return mModel.parameters.at(mId).text; }
        bool IsRawData() const override { return mModel.parameters.at(mId).data; }
        int GetDataSize() const override { return mModel.parameters.at(mId).dataSize; }
        bool HoldsSamplePath() const override { return mModel.samplePaths.contains(mId); }
        // A data parameter's bytes are its text; the others have none.
        RawValue GetRawValue() const override
        {
            Parameter& parameter = mModel.parameters.at(mId);
            if (!parameter.data)
                return {};
            return {reinterpret_cast<std::uint8_t*>(parameter.text.data()),
                    static_cast<std::uint32_t>(parameter.text.size())};
        }
        void SetRawValue(const void* bytes, std::uint32_t size, bool) override
        {
            Parameter& parameter = mModel.parameters.at(mId);
            if (!parameter.data)
                return;
            parameter.text.assign(static_cast<const char*>(bytes), size);
            mModel.Notify(mId);
        }
        bool BeginChangeGesture() override
        {
            ++mModel.parameters.at(mId).openGestures;
            return true;
        }
        bool EndChangeGesture() override
        {
            --mModel.parameters.at(mId).openGestures;
            return true;
        }
        // The parameter's identifier.
        int GetIntValue() const override { return mId; }
        void Retarget(int id)
        {
            if (mView != nullptr) {
                mModel.parameters[mId].views.erase(mView);
                mModel.parameters[id].views.insert(mView);
            }
            mId = id;
        }
        void SetValue(float value, bool) override
        {
            Parameter& parameter = mModel.parameters.at(mId);
            if (parameter.throwOnWrite)
                throw std::runtime_error("parameter write failed");
            parameter.writes.push_back(value);
            parameter.value = value;
            mModel.Notify(mId);
        }

    private:
        ParameterModel& mModel;
        std::weak_ptr<void> mModelAlive;
        int mId;
        DeclarativeUI::IParameterView* mView;
    };

    void Notify(int id)
    {
        for (DeclarativeUI::IParameterView* view : parameters.at(id).views)
            view->UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }
};

// A builder whose parameters (ids written as numbers in "param") come from the model.
class ModelBuilder : public DeclarativeUI::Testing::TestBuilder {
public:
    ModelBuilder(DeclarativeUI::SmartComponent* root, ParameterModel& model,
                 BasicMidiAssignmentManager* midiManager = BasicMidiAssignmentManager::GetInstance())
        : TestBuilder(root, midiManager), mModel(model)
    {}
    IParameterController* CreateParameterController(std::uint32_t paramId,
                                                    DeclarativeUI::SmartComponent* component,
                                                    DeclarativeUI::IParameterView* view) override
    {
        return mModel.CreateParameterController(paramId, component, view);
    }
    void ParameterControllerHook(IParameterController* controller, std::int32_t paramId) override
    {
        mModel.ParameterControllerHook(controller, paramId);
    }

private:
    ParameterModel& mModel;
};

}  // namespace Velmara::JuceVelmaraLib::Testing
