#pragma once

#include "tscc/src/Controller/params/USBParameter.h"
#include "tscc/src/StateControllers/MultiState/IStateHandler.h"
#include "tscc/src/StateControllers/MultiState/StateAccess.h"

#include <algorithm>
#include <cstring>
#include <functional>
#include <mutex>
#include <stdexcept>
#include <string>
#include <unordered_map>
#include <vector>

namespace Velmara::Tessaro {

// One named field of a binding: where its value lies and how it is read and written.
template <typename ParamIndexEnum>
struct SParamAccessor {
    ParamIndexEnum paramIndex{};
    std::int32_t subIndex = 0;
    bool isText = false;  // a string parameter: textLength bytes from the field's first byte
    std::int32_t textLength = 0;
    StateGetter getter;
    StateSetter setter;

    SParamAccessor() = default;
    SParamAccessor(const USBParameter& parameter, ParamIndexEnum index, std::int32_t sub)
        : paramIndex(index),
          subIndex(sub),
          isText(parameter.mValType == ValType::String),
          textLength(parameter.mDataSize)
    {
        StateAccess access = DeduceStateAccess(parameter);
        getter = std::move(access.getter);
        setter = std::move(access.setter);
    }
};

// Thrown for a name a binding does not hold.
inline std::out_of_range MissingKey()
{
    return std::out_of_range("invalid unordered_map<K, T> key");
}

// One parameter binding of a record: the bound parameter ("default") and the parameters a binding
// kind adds, the bound field ("default") and further fields, and the kind's two reactions: notify
// when the field changed on the device, apply when the parameter changed in the program.
template <typename State, typename ParamIndexEnum, std::uint8_t StateId, const auto& Shift>
struct SParamHandler {
    using StateType = State;
    using IndexType = ParamIndexEnum;
    using Accessor = SParamAccessor<ParamIndexEnum>;
    using Function = std::function<void(SParamHandler*)>;
    static constexpr std::uint8_t kStateId = StateId;
    static ShiftTable ShiftOf() { return Shift; }

    SParamHandler(USBParameter& parameter, ParamIndexEnum index, std::int32_t sub, Function notifyFunction,
                  Function applyFunction)
        : params{{"default", &parameter}},
          accessors{{"default", Accessor(parameter, index, sub)}},
          notify(std::move(notifyFunction)),
          apply(std::move(applyFunction))
    {}

    // A further field of the record, sub index 0, accessed as the parameter's value type says.
    void AddAccessor(const USBParameter& parameter, ParamIndexEnum index, const std::string& name)
    {
        accessors.emplace(name, Accessor(parameter, index, 0));
    }
    // A further parameter; a name already held keeps its parameter.
    void AddNamedParam(const std::string& name, USBParameter* parameter) { params.emplace(name, parameter); }

    const Accessor& GetAccessor(const std::string& name) const
    {
        const auto found = accessors.find(name);
        if (found == accessors.end())
            throw MissingKey();
        return found->second;
    }
    USBParameter* GetNamedParam(const std::string& name) const
    {
        const auto found = params.find(name);
        if (found == params.end())
            throw MissingKey();
        return found->second;
    }

    std::unordered_map<std::string, USBParameter*> params;  // not owned: the parameter set's
    std::unordered_map<std::string, Accessor> accessors;
    Function notify;
    Function apply;
};

// The handler of one record: its current and previous copies and its bindings. The records are
// guarded by the handler's lock; the bindings' functions run without it and read the record
// through ReadValue and ReadText. Bindings are added while the model controller is built only.
template <typename Binding>
class StateHandler final : public IStateHandler {
public:
    using State = typename Binding::StateType;

    StateHandler() = default;
    StateHandler(const StateHandler&) = delete;
    StateHandler& operator=(const StateHandler&) = delete;

    // Appends a binding and returns it, for the kind to add its named parameters and fields (the
    // reference holds until the next Bind).
    Binding& Bind(USBParameter& parameter, typename Binding::IndexType index, std::int32_t sub,
                  typename Binding::Function notify, typename Binding::Function apply)
    {
        return mBindings.emplace_back(parameter, index, sub, std::move(notify), std::move(apply));
    }
    const std::vector<Binding>& Bindings() const { return mBindings; }

    std::uint8_t GetStateId() const override { return Binding::kStateId; }
    std::size_t GetStateSize() const override { return State::kBytes; }
    std::vector<std::uint8_t> GetState() const override
    {
        std::vector<std::uint8_t> bytes(State::kBytes);
        std::lock_guard<std::mutex> lock(mMutex);
        std::memcpy(bytes.data(), mCurrent.words.data(), State::kBytes);
        return bytes;
    }
    void CommitState() override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        mPrevious = mCurrent;
    }
    void StoreState(std::span<const std::uint8_t> bytes) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        std::memcpy(mCurrent.words.data(), bytes.data(), std::min(bytes.size(), State::kBytes));
    }

    void ApplyUpdate(const UpdateEntry& entry) override
    {
        std::vector<Binding*> matched;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            for (Binding& binding : mBindings) {
                const typename Binding::Accessor& field = binding.GetAccessor("default");
                if (!Addresses(field, entry))
                    continue;
                field.setter(mCurrent.words, field.paramIndex, entry.SubIdx, entry.Value, Binding::ShiftOf());
                matched.push_back(&binding);
            }
        }
        Notify(matched);
    }

    bool GetParamValue(std::int32_t paramId, std::uint16_t& value) override
    {
        try {
            const std::vector<Binding*> bindings = FindParamHandlers(paramId);
            for (const Binding* binding : bindings)
                value = ReadValue(*binding);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    void NotifyChanges(bool notifyAll) override
    {
        std::vector<Binding*> changed;
        {
            std::lock_guard<std::mutex> lock(mMutex);
            for (Binding& binding : mBindings)
                if (notifyAll || HasChanged(binding))
                    changed.push_back(&binding);
        }
        Notify(changed);
    }

    bool HandleParam(std::int32_t paramId) override
    {
        try {
            for (Binding* binding : FindParamHandlers(paramId))
                if (binding->apply)
                    binding->apply(binding);
            return true;
        } catch (const std::runtime_error&) {
            return false;
        }
    }

    // The value of a binding's field in the current record.
    std::uint16_t ReadValue(const Binding& binding, const std::string& accessor = "default") const
    {
        const typename Binding::Accessor& field = binding.GetAccessor(accessor);
        std::lock_guard<std::mutex> lock(mMutex);
        return field.getter(mCurrent.words, field.paramIndex, field.subIndex, Binding::ShiftOf());
    }
    // The word at (index, sub) of the current record, read without a binding.
    std::uint16_t ReadWord(typename Binding::IndexType index, std::int32_t sub) const
    {
        std::lock_guard<std::mutex> lock(mMutex);
        return GetValFromStateWord(mCurrent.words, static_cast<std::int32_t>(index), sub, Binding::ShiftOf());
    }
    // The text of a text field: its textLength bytes up to the first NUL.
    std::string ReadText(const Binding& binding, const std::string& accessor = "default") const
    {
        const typename Binding::Accessor& field = binding.GetAccessor(accessor);
        std::lock_guard<std::mutex> lock(mMutex);
        const std::span<const std::uint8_t> bytes = TextBytes(mCurrent, field);
        return std::string(bytes.begin(), std::find(bytes.begin(), bytes.end(), 0));
    }

    // The bindings of the parameter (by any of their parameters), in binding order; throws
    // std::runtime_error "State Param not found." when there is none.
    std::vector<Binding*> FindParamHandlers(std::int32_t paramId)
    {
        std::vector<Binding*> found;
        {
            std::lock_guard<std::mutex> lock(mIndexMutex);
            if (mIndexedBindings != mBindings.size())
                IndexBindings();
            if (const auto positions = mPositionsOfParam.find(paramId); positions != mPositionsOfParam.end())
                for (const std::size_t position : positions->second)
                    found.push_back(&mBindings[position]);
        }
        if (found.empty())
            throw std::runtime_error("State Param not found.");
        return found;
    }

private:
    // With the index lock held: the positions of the bindings of each parameter, in binding order.
    // Bindings and their parameters are complete before the first look-up (the model controller's
    // constructor); the index follows a binding added later.
    void IndexBindings()
    {
        mPositionsOfParam.clear();
        for (std::size_t position = 0; position < mBindings.size(); ++position)
            for (const auto& [name, parameter] : mBindings[position].params) {
                std::vector<std::size_t>& positions = mPositionsOfParam[parameter->mId];
                if (positions.empty() || positions.back() != position)
                    positions.push_back(position);
            }
        mIndexedBindings = mBindings.size();
    }

    // The field's text bytes, cut to the record.
    static std::span<const std::uint8_t> TextBytes(const State& record,
                                                   const typename Binding::Accessor& field)
    {
        const std::span<const std::uint8_t> all(reinterpret_cast<const std::uint8_t*>(record.words.data()),
                                                State::kBytes);
        const ShiftTable shift = Binding::ShiftOf();
        const auto index = static_cast<std::size_t>(field.paramIndex);
        if (index >= shift.size() || field.textLength <= 0)
            return {};
        const std::size_t start = std::min<std::size_t>(2u * shift[index], all.size());
        return all.subspan(
            start, std::min<std::size_t>(static_cast<std::size_t>(field.textLength), all.size() - start));
    }

    // Whether the entry changes the field: its own sub index, or any word of a text (a text changes
    // word by word, so each word's entry stores that word and notifies the text).
    static bool Addresses(const typename Binding::Accessor& field, const UpdateEntry& entry)
    {
        if (field.paramIndex != entry.ParamId)
            return false;
        if (field.isText)
            return 2 * entry.SubIdx < field.textLength;
        return field.subIndex == entry.SubIdx;
    }

    // With the lock held: whether any field of the binding differs between the two records.
    bool HasChanged(const Binding& binding) const
    {
        const ShiftTable shift = Binding::ShiftOf();
        return std::any_of(binding.accessors.begin(), binding.accessors.end(), [&](const auto& entry) {
            const typename Binding::Accessor& field = entry.second;
            if (field.isText)
                return !std::ranges::equal(TextBytes(mCurrent, field), TextBytes(mPrevious, field));
            return field.getter(mCurrent.words, field.paramIndex, field.subIndex, shift) !=
                   field.getter(mPrevious.words, field.paramIndex, field.subIndex, shift);
        });
    }

    static void Notify(const std::vector<Binding*>& bindings)
    {
        for (Binding* binding : bindings)
            if (binding->notify)
                binding->notify(binding);
    }

    std::vector<Binding> mBindings;
    mutable std::mutex mMutex;  // mCurrent and mPrevious
    std::mutex mIndexMutex;     // mPositionsOfParam and mIndexedBindings
    std::unordered_map<std::int32_t, std::vector<std::size_t>> mPositionsOfParam;
    std::size_t mIndexedBindings = 0;
    State mCurrent{};
    State mPrevious{};
};

}  // namespace Velmara::Tessaro
