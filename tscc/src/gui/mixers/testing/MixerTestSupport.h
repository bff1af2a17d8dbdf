/*
 * Stands in for the device's parameters when mixer elements are built from markup. The builder
 * resolves names to ids and obtains controllers from one shared parameter store; a controller's
 * write is stored, logged with the widget clock's time and, if asked, passed on to the bound
 * views. Pauses between writes advance that same clock, so the gaps show in the log without real
 * waiting. Controllers refer back to the store, which therefore has to outlive the widgets that
 * hold them.
 */
#pragma once

// Test support: parameters by name that tell every bound view of a change, writes paced on the
// widget clock, and a builder fixture that knows the mixer elements.

#include "tscc/src/gui/mixers/MixerElements.h"
#include "tscc/src/gui/mixers/WritePacer.h"

#include "jucevelmaralib/src/SmartComponent/testing/ManualWidgetClock.h"
#include "jucevelmaralib/src/UIBuilder/testing/ActionTestSupport.h"
#include "jucevelmaralib/src/UIBuilder/testing/BuilderTestSupport.h"

#include "declarativecore/IParameterView.h"
#include "declarativecore/testing/ParameterControllerTestSupport.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Tessaro::Testing {

namespace DUI = JuceVelmaraLib::DeclarativeUI;

// One write as the parameters saw it: which, what and when (widget clock).
struct ParamWrite {
    std::string name;
    float value = 0.0f;
    std::uint32_t timeMs = 0;
};

// Parameters by name; a write with notification tells every view bound to the parameter at once,
// as the application's parameter set does.
class NotifyingParameters : public DUI::IParameterControllerGenerator {
public:
    struct Param {
        std::string name;
        float value = 0.0f;
        float defaultValue = 0.0f;
        int items = 0;
    };

    // Ids count up from 1 and stay unique because parameters are not removed. Adding a name again
    // creates a second parameter, but lookups by name keep finding the first, as IdOf walks the
    // ids in ascending order.
    int Add(const std::string& name, float value = 0.0f, float defaultValue = 0.0f, int items = 0)
    {
        const int id = static_cast<int>(mParams.size()) + 1;
        mParams[id] = Param{name, value, defaultValue, items};
        return id;
    }
    std::optional<std::uint32_t> IdOf(const std::string& name) const
    {
        for (const auto& [id, param] : mParams)
            if (param.name == name)
                return static_cast<std::uint32_t>(id);
        return std::nullopt;
    }
    // An unknown name throws here through the empty optional, so a misspelt parameter fails the
    // test instead of creating an entry.
    Param& operator[](const std::string& name) { return mParams.at(static_cast<int>(IdOf(name).value())); }
    float Value(const std::string& name) { return (*this)[name].value; }
    // A change coming from the device: stored and told to the bound views.
    void Change(const std::string& name, float value)
    {
        // Leaves the writes log alone, so a test can tell what the code under test wrote from what
        // the device reported.
        const int id = static_cast<int>(IdOf(name).value());
        mParams[id].value = value;
        Notify(id);
    }
    // The writes of the parameters whose names contain the text, in order.
    std::vector<ParamWrite> WritesTo(const std::string& text) const
    {
        std::vector<ParamWrite> found;
        std::copy_if(writes.begin(), writes.end(), std::back_inserter(found),
                     [&](const ParamWrite& write) { return write.name.find(text) != std::string::npos; });
        return found;
    }

    // Binds the view, if there is one, to the id for as long as the controller lives. An unknown
    // id gives null and binds nothing.
    JuceVelmaraLib::IParameterController* CreateParameterController(std::uint32_t paramId,
                                                                    DUI::SmartComponent*,
                                                                    DUI::IParameterView* view) override
    {
        const int id = static_cast<int>(paramId);
        if (!mParams.contains(id))
            return nullptr;
        if (view != nullptr)
            mViews.emplace(id, view);
        return new Controller(*this, id, view);
    }
    void ParameterControllerHook(JuceVelmaraLib::IParameterController*, std::int32_t) override {}

    std::vector<ParamWrite> writes;

private:
    class Controller : public JuceVelmaraLib::DeclarativeUI::Test::FakeParameterController {
    public:
        // The item count becomes that many identical placeholder strings; a negative count is
        // treated as zero.
        Controller(NotifyingParameters& owner, int id, DUI::IParameterView* view)
            : FakeParameterController(Items(owner.mParams.at(id).items)), mOwner(owner), mId(id), mView(view)
        {}
        ~Controller() override
        {
            // Unbinds the view, so that a later Notify does not call one whose controller is gone.
            // Both id and view are compared because other views may be bound to the same
            // parameter.
            for (auto it = mOwner.mViews.begin(); it != mOwner.mViews.end();)
                it = it->first == mId && it->second == mView ? mOwner.mViews.erase(it) : std::next(it);
        }
        float GetValue() const override { return mOwner.mParams.at(mId).value; }
        float GetDefaultValue() const override { return mOwner.mParams.at(mId).defaultValue; }
        const std::string& GetName() const override { return mOwner.mParams.at(mId).name; }
        const std::string& GetDisplayName() const override { return GetName(); }
        // The write is logged before the views are told, so writes that a view makes in response
        // come after it in the log. It is logged even when the value is unchanged or notify is
        // false.
        void SetValue(float value, bool notify) override
        {
            Param& param = mOwner.mParams.at(mId);
            param.value = value;
            mOwner.writes.push_back({param.name, value, DUI::WidgetNowMs()});
            if (notify)
                mOwner.Notify(mId);
        }

    private:
        static std::vector<std::string> Items(int count)
        {
            return std::vector<std::string>(static_cast<std::size_t>(std::max(count, 0)), "item");
        }
        NotifyingParameters& mOwner;
        int mId;
        DUI::IParameterView* mView;
    };

    void Notify(int id)
    {
        // Works on a copy because a view may create or destroy controllers while updating, which
        // changes mViews and could invalidate an iterator into it.
        std::vector<DUI::IParameterView*> views;
        for (auto [it, end] = mViews.equal_range(id); it != end; ++it)
            views.push_back(it->second);
        for (DUI::IParameterView* view : views)
            view->UpdateViewFromModel(static_cast<std::uint32_t>(id));
    }

    std::map<int, Param> mParams;
    std::multimap<int, DUI::IParameterView*> mViews;
};

// Writes paced by moving the widget clock instead of sleeping.
class ClockPacer : public IWritePacer {
public:
    // Installs itself for its lifetime. The destructor puts back the sleeping pacer, not one
    // installed earlier, so these objects are not meant to be nested.
    explicit ClockPacer(DUI::Testing::ManualWidgetClock& clock) : mClock(clock) { SetWritePacer(this); }
    ~ClockPacer() override { SetWritePacer(nullptr); }
    void Pause(std::chrono::milliseconds duration) override
    {
        // With the 5 ms write gap, a write logged at 100 is followed by one logged at 105, if
        // nothing else moves the clock.
        mClock.Advance(static_cast<std::uint32_t>(duration.count()));
    }

private:
    DUI::Testing::ManualWidgetClock& mClock;
};

// A test builder whose parameters are NotifyingParameters.
class NotifyingParametersBuilder : public DUI::Testing::TestBuilder {
public:
    // Keeps only a reference to the parameters, so values, bindings and the log carry over when
    // the builder is replaced.
    NotifyingParametersBuilder(DUI::SmartComponent* root, NotifyingParameters& parameters)
        : TestBuilder(root), mParameters(parameters)
    {}
    JuceVelmaraLib::IParameterController* CreateParameterController(std::uint32_t paramId,
                                                                    DUI::SmartComponent* component,
                                                                    DUI::IParameterView* view) override
    {
        return mParameters.CreateParameterController(paramId, component, view);
    }
    std::optional<std::uint32_t> GetParameterId(const std::string& name) override
    {
        return mParameters.IdOf(name);
    }

private:
    NotifyingParameters& mParameters;
};

class MixerBuilder : public NotifyingParametersBuilder {
public:
    MixerBuilder(DUI::SmartComponent* root, NotifyingParameters& parameters)
        : NotifyingParametersBuilder(root, parameters)
    {
        // The mixer elements have to be in both factories before a build can create them from
        // markup.
        RegisterMixerComponents(GetFactory(), GetActionFactory());
        DUI::Testing::RegisterProbeAction(GetActionFactory());
    }
};

// A builder over NotifyingParameters with the mixer elements; the widgets go before the clock and
// the parameters.
class MixerBuilderTest : public DUI::Testing::BuilderTest {
protected:
    MixerBuilderTest() { Reset(); }
    // The components must go while this body runs: the members below are destroyed before the base
    // class, and controllers still alive then would unbind from a store that no longer exists.
    ~MixerBuilderTest() override { DestroyComponents(); }

    // A fresh builder over a new root (the parameters stay).
    void Reset()
    {
        ReplaceBuilder(
            [this](DUI::SmartComponent* root) { return std::make_unique<MixerBuilder>(root, params); });
    }

    // Builds the components and actions sections.
    bool BuildMixer(const std::string& components, const std::string& actions)
    {
        return Build(DUI::Testing::GuiFile("<components>" + components + "</components><actions>" + actions +
                                           "</actions>"));
    }
    template <typename T>
    T& Action(const std::string& name)
    {
        // The cast gives null for a missing action as well as for one of another type, so both end
        // in the exception.
        auto* found = dynamic_cast<T*>(builder->FindComponentListener(name));
        if (found == nullptr)
            throw std::runtime_error("no action " + name);
        return *found;
    }

    // Declared before the pacer, which holds a reference to it and is therefore destroyed first.
    DUI::Testing::ManualWidgetClock clock;
    ClockPacer pacer{clock};
    NotifyingParameters params;
};

}  // namespace Velmara::Tessaro::Testing
