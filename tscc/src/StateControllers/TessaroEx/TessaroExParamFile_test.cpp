/*
 * Checks that the shipped description of the unit offers what the controller looks up by name. The
 * fixture loads the description into a fresh parameter set, and the tests then ask that set for
 * names, data sizes and value conversions. Nothing here talks to a unit or a controller, so a
 * failure points to the description, the name templates or the parameter classes.
 */
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/Controller/params/names/ParameterNameTemplates.h"
#include "tscc/src/Controller/params/names/TessaroExParameterNames.h"
#include "tscc/src/StateControllers/testing/ModelTesting.h"

#include <gtest/gtest.h>

#include <string>

namespace Velmara::Tessaro::TSEX {
namespace {

// The shipped description of the 0xE50E unit.
class TessaroExParamFileTest : public testing::Test {
protected:
    void SetUp() override { Testing::LoadShippedDescription(set, "TSOctavo"); }

    USBParameterSet set;
};

TEST_F(TessaroExParamFileTest, HoldsEveryExpansionOfTheVocabulary)
{
    using namespace Names;
    // These templates are expanded with a channel alone, so the type argument is passed as -1.
    const std::string_view perInput[] = {
        kInputChannelMic,     kInputChannelJack,   kInputChannelType,        kInputChannelPhantom,
        kInputChannelPadLine, kInputChannelPadMic, kInputChannelPhaseInvert, kInputAnalogChannelVu,
        kInputAdatChannelVu,  kInputUsbChannelVu,  kAnalogOutputChannelGain, kAnalogOutputChannelVu,
        kAdatOutputChannelVu};
    const std::string_view perMixerInput[] = {kMixerChannelTypeChannelLevel, kMixerChannelTypeChannelPan,
                                              kMixerChannelTypeChannelMute,  kMixerChannelTypeChannelSolo,
                                              kMixerChannelTypeChannelPeak,  kMixerChannelTypeChannelName,
                                              kMixerChannelTypeChannelGroup};
    for (int channel = 0; channel < 8; ++channel) {
        // The checks rest on GetParam throwing for an unknown name; EXPECT_NO_THROW carries on
        // after a failure, so one run lists all the missing names.
        for (std::string_view name : perInput)
            EXPECT_NO_THROW(set.GetParam(ExpandName(name, channel, -1))) << ExpandName(name, channel, -1);
        // The type is the mixer input's index, 0 to 23 in three banks of eight: channel 2 gives 2,
        // 10 and 18. Its remainder by 8 must be the channel, as in ReadMixerGain.
        for (int type : {channel, channel + 8, channel + 16})
            for (std::string_view name : perMixerInput)
                EXPECT_NO_THROW(set.GetParam(ExpandName(name, channel, type)))
                    << ExpandName(name, channel, type);
        for (std::string_view name : {kMixerAnalogChannelShow, kMixerAdatChannelShow, kMixerUsbChannelShow,
                                      kMixerUsbChannelMute, kMixerUsbChannelSolo})
            EXPECT_NO_THROW(set.GetParam(ExpandName(name, channel, -1))) << ExpandName(name, channel, -1);
    }
    for (int pair = 0; pair < 4; ++pair)
        for (std::string_view name :
             {kAnalogStereoPairSource, kAdatStereoPairSource, kMixerAnalogChannelStereoShow,
              kMixerAdatChannelStereoShow, kMixerUsbChannelStereoShow})
            EXPECT_NO_THROW(set.GetParam(ExpandName(name, pair, -1))) << ExpandName(name, pair, -1);
    // UpdateInputType posts this parameter for the first two inputs and no others, so the loop
    // stops at 2.
    for (int channel = 0; channel < 2; ++channel)
        EXPECT_NO_THROW(set.GetParam(ExpandName(kInputChannelInst, channel, -1)));
    for (std::string_view name : {kIsInit,
                                  kSuspendLinks,
                                  kUnsuspendLinks,
                                  kBufferSize,
                                  kAsioSafeMode,
                                  kSampleRate,
                                  kClockSource,
                                  kDeviceMode,
                                  kDeviceName,
                                  kWordclockImpedance,
                                  kWordclockThru,
                                  kSmuxMode,
                                  kAdatOn,
                                  kMixerOutputMute,
                                  kMixerOutputSolo,
                                  kMixerOutputLevel,
                                  kMixerOutputMainVuL,
                                  kMixerOutputMainVuR,
                                  kSpeakersSource,
                                  kSpeakersMono,
                                  kPhonesSource,
                                  kPhonesMono,
                                  kSpeakersLeftVu,
                                  kSpeakersRightVu,
                                  kPhonesLeftVu,
                                  kPhonesRightVu,
                                  kLoopbackLeftVu,
                                  kLoopbackRightVu,
                                  kLoopbackSource})
        EXPECT_NO_THROW(set.GetParam(std::string(name))) << name;
}

TEST_F(TessaroExParamFileTest, ImageValuesAreNumbersOfFourBytesAndTheNameIsText)
{
    // UpdateFromImage takes a parameter of more than 4 bytes as text, so this size is what routes
    // the name to PostText.
    EXPECT_EQ(set.GetParam("Device Name").mDataSize, 16);
    // With a larger size these would be posted as text, though the image stores them as numbers.
    for (const char* name : {"Input 3 Phantom", "Mixer ADAT 2 Mute", "Speakers Source", "Device Mode",
                             "Mixer Output Level", "SMUX Mode", "Mixer USB 4 Stereo Show"})
        EXPECT_EQ(set.GetParam(name).mDataSize, 4) << name;
}

TEST_F(TessaroExParamFileTest, ConvertsEachKindOfValue)
{
    struct Case {
        const char* name;
        float value;  // in the parameter's units (dB, item index, 0/1)
        float normalised;
    };
    // Expected values are linear in the range: for a level of -64 to 12 dB, -26 gives (-26 + 64) /
    // 76 = 0.5. For lists the last index maps to 1, so index 2 of 0 to 3 gives 2/3.
    const Case cases[] = {
        {"Mixer Output Level", -64.0f, 0.0f}, {"Mixer Output Level", 12.0f, 1.0f},
        {"Mixer USB 8 Level", -26.0f, 0.5f},  {"Analog 5-6 Source", 2.0f, 2.0f / 3.0f},
        {"Loopback Source", 4.0f, 1.0f},      {"Phones Source", 2.0f, 1.0f},
        {"Input 2 Type", 3.0f, 1.0f},         {"Input 4 Phantom", 1.0f, 1.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const USBParameter& parameter = set.GetParam(c.name);
        EXPECT_NEAR(parameter.GetNormalisedValue(c.value), c.normalised, 1e-6);
        // The way back gets a wider tolerance because a float error in the normalised value is
        // multiplied by the range, 76 for a level in dB.
        EXPECT_NEAR(parameter.GetScaledValue(c.normalised), c.value, 1e-4);
    }
    EXPECT_EQ(set.GetUsbInfo().mProductId, "0xE50E");
    // The clock callbacks of the controller find their parameter through GetClockParam, not by
    // this name.
    EXPECT_EQ(set.GetClockParam().mName, "Clock Source");
}

}  // namespace
}  // namespace Velmara::Tessaro::TSEX
