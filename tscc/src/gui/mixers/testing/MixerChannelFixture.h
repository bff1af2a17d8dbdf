#pragma once

// Test support: a mixer "Mixer" with channels Ch1, Ch2, ... whose parameters are named
// "Ch<n>.<role>" ("Ch<n>.<role>.L" and ".R" for the halves).

#include "tscc/src/gui/mixers/MixerChannel.h"
#include "tscc/src/gui/mixers/MixerComponent.h"
#include "tscc/src/gui/mixers/testing/MixerTestSupport.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <string>
#include <vector>

namespace Velmara::Tessaro::Testing {

inline constexpr float kLevelDefault = 0.7f;

// Holds modifier keys for its lifetime.
class HeldModifiers {
public:
    explicit HeldModifiers(int flags) { juce::ModifierKeys::currentModifiers = juce::ModifierKeys(flags); }
    ~HeldModifiers() { juce::ModifierKeys::currentModifiers = juce::ModifierKeys(); }
    HeldModifiers(const HeldModifiers&) = delete;
    HeldModifiers& operator=(const HeldModifiers&) = delete;
};

class MixerChannelTest : public MixerBuilderTest {
protected:
    static constexpr const char* kHalfRoles[] = {"Show",   "Level",          "Pan",   "Mute",     "Solo",
                                                 "Select", "VuMeterEnabled", "Group", "Aux1Level"};

    // The element of channel n; extraTitles adds parameters with those titles.
    std::string ChannelElement(int n, const std::string& mixer = "Mixer",
                               const std::vector<std::string>& extraTitles = {},
                               const std::string& attributes = "")
    {
        const std::string ch = "Ch" + std::to_string(n);
        std::string element = "<mixer_channel title=\"" + ch + "\" mixer=\"" + mixer + "\" " + attributes +
                              ">";
        const auto add = [&](const std::string& name, const std::string& title) {
            element += "<multiple_params param=\"" + name + "\" title=\"" + title + "\"/>";
        };
        add(ch + ".IsInit", "IsInit");
        add(ch + ".ShowStereo", "ShowStereo");
        for (const char* role : kHalfRoles) {
            add(ch + "." + role + ".L", std::string(role) + "L");
            add(ch + "." + role + ".R", std::string(role) + "R");
        }
        for (std::size_t i = 0; i < extraTitles.size(); ++i)
            add(ch + ".Extra" + std::to_string(i), extraTitles[i]);
        return element + "</mixer_channel>";
    }

    // The parameters of channel n: split (both halves shown) or stereo, unmuted, nothing selected.
    void AddChannelParams(int n, bool stereo, int extraCount = 0)
    {
        const std::string ch = "Ch" + std::to_string(n);
        params.Add(ch + ".IsInit");
        params.Add(ch + ".ShowStereo", stereo ? 1.0f : 0.0f);
        for (const char* role : kHalfRoles) {
            const std::string name(role);
            const float value = name == "Show" ? (stereo ? 0.0f : 1.0f) : name == "Level" ? 0.5f : 0.0f;
            const float defaultValue = name == "Level" ? kLevelDefault : 0.0f;
            params.Add(ch + "." + name + ".L", value, defaultValue);
            params.Add(ch + "." + name + ".R", value, defaultValue);
        }
        for (int i = 0; i < extraCount; ++i)
            params.Add(ch + ".Extra" + std::to_string(i));
    }

    // A mixer of the given channels (true: stereo), all initialised; the writes start empty.
    void BuildChannels(const std::vector<bool>& stereo)
    {
        std::string elements;
        for (std::size_t i = 0; i < stereo.size(); ++i) {
            AddChannelParams(static_cast<int>(i + 1), stereo[i]);
            elements += ChannelElement(static_cast<int>(i + 1));
        }
        ASSERT_TRUE(BuildMixer(R"(<mixer title="Mixer" x="0" y="0" w="400" h="300"/>)", elements))
            << builder->GetLastError();
        for (std::size_t i = 0; i < stereo.size(); ++i)
            params.Change("Ch" + std::to_string(i + 1) + ".IsInit", 1.0f);
        params.writes.clear();
    }

    MixerChannel& Channel(int n) { return Action<MixerChannel>("Ch" + std::to_string(n)); }
    MixerComponent& Mixer(const std::string& name = "Mixer")
    {
        return dynamic_cast<MixerComponent&>(Component(name));
    }
    float Value(int n, const std::string& role)
    {
        return params.Value("Ch" + std::to_string(n) + "." + role);
    }
    // The user presses a button bound to the parameter.
    void Press(int n, const std::string& role, float value = 1.0f)
    {
        params.Change("Ch" + std::to_string(n) + "." + role, value);
    }
    void CallSlot(int n, const std::string& slot, int argument)
    {
        DUI::Testing::CallBuiltSlot<void(int)>(*builder, "Ch" + std::to_string(n), slot, argument);
    }
    // The selected halves of channel n, "L", "R", "LR" or "".
    std::string Selected(int n)
    {
        return std::string(Value(n, "Select.L") > 0 ? "L" : "") + (Value(n, "Select.R") > 0 ? "R" : "");
    }
};

}  // namespace Velmara::Tessaro::Testing
