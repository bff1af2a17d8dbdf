/*
 * Drives the descriptors and the manager through the wrapper interface, with both singletons made
 * afresh for each test. The tests cover unknown ids, the precedence of text over numbers, raw
 * values from a null pointer, the manager's mode switch and the lookup of an id by name.
 */
#include "jucevelmaralib/src/PresetManager/BasicPresetManager.h"

#include "basictools/core/CException.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace Velmara::JuceVelmaraLib {
namespace {

class BasicPresetModel : public ::testing::Test {
protected:
    ~BasicPresetModel() override
    {
        // Without this teardown, entries and modes would carry over into the next test. The
        // manager goes first because its wrapper works on the descriptors.
        BasicPresetManager::DestroyInstance();
        BasicParametersDescriptors::DestroyInstance();
    }

    BasicParametersDescriptors& descriptors = *BasicParametersDescriptors::GetInstance();
    BasicPresetManager& manager = *BasicPresetManager::GetInstance();
    // Members initialise in the order they are declared, so this has to stay below manager.
    IPresetParamWrapper& wrapper = *manager.GetParamWrapper();
};

TEST_F(BasicPresetModel, UnknownIdsAnswerFromTheDefaultDescriptionAndChangeNothing)
{
    // Reading id 99 records the default description's value, 0.5, and adds no entry, which the
    // empty id list at the end confirms.
    PresetData data;
    wrapper.ReadParameter(data, 99);
    EXPECT_EQ(data.parameters, (std::map<std::string, float>{{"", 0.5f}}));
    EXPECT_EQ(descriptors.FindOrDefault(99).shortName, "Hello world !");
    descriptors.SetValue(99, 0.1f, true);
    EXPECT_EQ(descriptors.FindOrDefault(99).value, 0.5f);
    EXPECT_TRUE(wrapper.ListParameters(0, 0).empty());
}

TEST_F(BasicPresetModel, ATextValueWinsOverANumberOfTheSameName)
{
    BasicParametersDescriptors::Descriptor gain;
    gain.name = "gain";
    descriptors.Add(1, gain);
    BasicParametersDescriptors::Descriptor mix;
    mix.name = "mix";
    mix.groupIndex = 2;
    descriptors.Add(2, mix);

    PresetData data;
    data.parameters = {{"gain", 0.9f}, {"mix", 0.2f}};
    // The explicit length 3 is needed: without it the string would end at the zero byte in the
    // middle.
    data.stringValues = {{"gain", std::string("\x01\x00\x02", 3)}};
    EXPECT_TRUE(wrapper.ApplyPresetData(data, 0, 0));
    EXPECT_TRUE(descriptors.FindOrDefault(1).rawValueSet);
    EXPECT_EQ(descriptors.FindOrDefault(1).rawValue, std::string("\x01\x00\x02", 3));
    // The number 0.9 for "gain" must not be written as well, so value stays at its initial 0.5.
    EXPECT_EQ(descriptors.FindOrDefault(1).value, 0.5f);
    EXPECT_EQ(descriptors.FindOrDefault(2).value, 0.2f);
    EXPECT_EQ(wrapper.GetParameterChild(2), 2);

    PresetData stored;
    wrapper.ReadParameter(stored, 1);
    wrapper.ReadParameter(stored, 2);
    EXPECT_EQ(stored.stringValues.at("gain"), std::string("\x01\x00\x02", 3));
    EXPECT_EQ(stored.parameters.at("mix"), 0.2f);
}

TEST_F(BasicPresetModel, TheManagerAnswersItsOwnModes)
{
    EXPECT_TRUE(manager.IsPresetBrowserEnabled());
    EXPECT_FALSE(manager.IsSoundDesignMode());
    manager.SetSoundDesignMode(true);
    EXPECT_TRUE(manager.IsSoundDesignMode());
    // Id 7 has no entry yet, so this first call has to pass without effect; the same call after
    // Add stores three zero bytes.
    descriptors.SetRawValue(7, nullptr, 3, false);
    BasicParametersDescriptors::Descriptor empty;
    descriptors.Add(7, empty);
    descriptors.SetRawValue(7, nullptr, 3, false);
    EXPECT_EQ(descriptors.FindOrDefault(7).rawValue, std::string(3, '\0'));
}

TEST_F(BasicPresetModel, ANameFindsTheFirstEntryOfThatNameInIdOrder)
{
    for (const auto& [id, name] : std::map<int, std::string>{{4, "gain"}, {2, "mix"}, {9, "gain"}}) {
        BasicParametersDescriptors::Descriptor entry;
        entry.name = name;
        descriptors.Add(id, entry);
    }
    EXPECT_EQ(descriptors.GetParamIdFromName("gain"), 4);
    EXPECT_EQ(descriptors.GetParamIdFromName("mix"), 2);
    // The comparison is exact, so a different capital letter counts as not found.
    EXPECT_THROW(descriptors.GetParamIdFromName("Gain"), CException);
}

}  // namespace
}  // namespace Velmara::JuceVelmaraLib
