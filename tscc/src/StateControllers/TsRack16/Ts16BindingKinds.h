#pragma once

// The binding kinds of the rack's controller, shared by its source files.

#include "basictools/math/Fixed8_8.h"
#include "tscc/src/Controller/params/USBParameterController.h"
#include "tscc/src/StateControllers/PanLaw.h"
#include "tscc/src/StateControllers/TsRack16/TessaroRack16StateController.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <string>

namespace Velmara::Tessaro::TsRack16 {

inline std::string Numbered(const std::string& prefix, int n)
{
    return prefix + std::to_string(n);
}

inline float ValueOf(const USBParameter& parameter)
{
    return parameter.mValue.GetFloat();
}

// A level field as the parameter's normalised value: the 8.8 dB word within the parameter's range.
inline float LevelToNormalised(const USBParameter& parameter, std::uint16_t word)
{
    const float minimum = parameter.mRange.mMin;
    const float maximum = parameter.mRange.mMax;
    const float level = Fixed8_8ToDb(static_cast<std::int16_t>(word), minimum, maximum);
    return std::clamp((level - minimum) / (maximum - minimum), 0.0f, 1.0f);
}

// The parameter's level as the field's word; a level below the minimum (or at it, when
// silenceAtMinimum) is silence.
inline std::uint16_t LevelToWord(const USBParameter& parameter, bool silenceAtMinimum)
{
    const float level = parameter.GetScaledValue(ValueOf(parameter));
    const float minimum = parameter.mRange.mMin;
    if (level < minimum || (silenceAtMinimum && level <= minimum))
        return static_cast<std::uint16_t>(DbToFixed8_8(-std::numeric_limits<float>::infinity(), true));
    return static_cast<std::uint16_t>(DbToFixed8_8(level, silenceAtMinimum));
}

// The binding kinds of one record: each binds a parameter to a field with a notify function (the
// device's value to the parameter, held back while the user moves the parameter) and an apply
// function (the parameter to the device).
template <typename Binding>
struct BindingKinds {
    using Handler = StateHandler<Binding>;
    using Index = typename Binding::IndexType;
    using Controller = TessaroRack16StateController;

    Controller& owner;
    Handler& handler;

    USBParameter& Bound(Binding* binding) const { return *binding->GetNamedParam("default"); }
    std::uint16_t Read(Binding* binding) const { return handler.ReadValue(*binding); }
    bool Moved(Binding* binding) const { return owner.IsRecentlyMoved(Bound(binding).mId); }
    void Send(Binding* binding, std::uint16_t word) const
    {
        const auto& field = binding->GetAccessor("default");
        owner.Send(Bound(binding), static_cast<std::uint16_t>(field.paramIndex),
                   static_cast<std::uint16_t>(field.subIndex), word, Binding::kStateId);
    }

    // The field's value through the conversions; shown when it changed (or always).
    enum class Shown {
        WhenChanged,
        Always,         // even when unchanged
        EvenWhenMoved,  // always, also while the user moves the parameter
    };

    template <typename ToParam, typename ToField>
    Binding& Bind(const std::string& name, Index index, int sub, ToParam toParam, ToField toField,
                  Shown shown = Shown::WhenChanged)
    {
        return handler.Bind(
            owner.Param(name), index, sub,
            [kinds = *this, toParam, toField, shown](Binding* binding) {
                if (shown != Shown::EvenWhenMoved && kinds.Moved(binding))
                    return;
                const std::uint16_t word = kinds.Read(binding);
                // The unit holds what the parameter says (its echo of a write, however late): the
                // word's own value, which may differ from the parameter's by a rounding, is no change.
                if (shown == Shown::WhenChanged && toField(kinds.Bound(binding)) == word)
                    return;
                const float value = toParam(kinds.Bound(binding), word);
                if (shown != Shown::WhenChanged)
                    kinds.owner.Show(kinds.Bound(binding), value);
                else
                    kinds.owner.ShowIfChanged(kinds.Bound(binding), value);
            },
            [kinds = *this, toField](Binding* binding) {
                kinds.Send(binding, toField(kinds.Bound(binding)));
            });
    }

    // Runs after the binding's notify (also when it showed nothing) or after its apply.
    static Binding& AfterNotify(Binding& binding, std::function<void()> after)
    {
        binding.notify = [notify = std::move(binding.notify), after = std::move(after)](Binding* self) {
            if (notify)
                notify(self);
            after();
        };
        return binding;
    }
    static Binding& AfterApply(Binding& binding, std::function<void()> after)
    {
        binding.apply = [apply = std::move(binding.apply), after = std::move(after)](Binding* self) {
            if (apply)
                apply(self);
            after();
        };
        return binding;
    }

    Binding& Raw(const std::string& name, Index index, int sub)
    {
        return Bind(
            name, index, sub, [](const USBParameter&, std::uint16_t v) { return static_cast<float>(v); },
            [](const USBParameter& p) { return static_cast<std::uint16_t>(static_cast<int>(ValueOf(p))); });
    }
    // A state the unit reports at every change (clipping): shown at every notify.
    Binding& Reported(const std::string& name, Index index, int sub)
    {
        return Bind(
            name, index, sub, [](const USBParameter&, std::uint16_t v) { return static_cast<float>(v); },
            [](const USBParameter& p) { return static_cast<std::uint16_t>(static_cast<int>(ValueOf(p))); },
            Shown::EvenWhenMoved);
    }
    Binding& Switch(const std::string& name, Index index, int sub)
    {
        return Bind(
            name, index, sub, [](const USBParameter&, std::uint16_t v) { return v != 0 ? 1.0f : 0.0f; },
            [](const USBParameter& p) { return static_cast<std::uint16_t>(static_cast<int>(ValueOf(p))); });
    }
    Binding& Inverted(const std::string& name, Index index, int sub)
    {
        return Bind(
            name, index, sub, [](const USBParameter&, std::uint16_t v) { return v == 0 ? 1.0f : 0.0f; },
            [](const USBParameter& p) {
                return static_cast<std::uint16_t>(static_cast<int>(ValueOf(p)) == 0);
            });
    }
    Binding& Mapped(const std::string& name, Index index, int sub)
    {
        return Bind(
            name, index, sub,
            [](const USBParameter& p, std::uint16_t v) {
                return p.mRange.ToNormalised(static_cast<float>(static_cast<std::int16_t>(v)));
            },
            [](const USBParameter& p) {
                return static_cast<std::uint16_t>(
                    static_cast<int>(std::lround(p.mRange.ToValue(ValueOf(p)))));
            });
    }
    Binding& Level(const std::string& name, Index index, int sub, bool silenceAtMinimum = false)
    {
        return Bind(name, index, sub, LevelToNormalised,
                    [silenceAtMinimum](const USBParameter& p) { return LevelToWord(p, silenceAtMinimum); });
    }
    Binding& Discrete(const std::string& name, Index index, int sub)
    {
        return Bind(
            name, index, sub,
            [](const USBParameter& p, std::uint16_t v) {
                return p.GetNormalisedValue(static_cast<float>(v));
            },
            [](const USBParameter& p) {
                return static_cast<std::uint16_t>(static_cast<int>(p.GetScaledValue(ValueOf(p))));
            },
            Shown::Always);
    }
    // A text field: read whole from the record, written whole when the parameter's text differs;
    // shown reports the text the notify showed, written that the apply wrote a new text.
    Binding& Text(const std::string& name, Index index, std::function<void(const std::string&)> shown = {},
                  std::function<void()> written = {})
    {
        return handler.Bind(
            owner.Param(name), index, 0,
            [kinds = *this, shown](Binding* binding) {
                const std::string text = kinds.handler.ReadText(*binding);
                kinds.owner.Host().SetParameterInGuiThread(kinds.Bound(binding).mId, text, true, 0.0f);
                if (shown)
                    shown(text);
            },
            [kinds = *this, written](Binding* binding) {
                std::string text = kinds.Bound(binding).GetValueAsString();
                if (text != kinds.handler.ReadText(*binding) &&
                    kinds.owner.WriteStateText(
                        static_cast<std::uint16_t>(binding->GetAccessor("default").paramIndex), text,
                        Binding::kStateId) &&
                    written)
                    written();
                kinds.owner.mRecentlyMoved.Arm(kinds.Bound(binding).mId);
            });
    }
};

}  // namespace Velmara::Tessaro::TsRack16
