/*
 * Collects the parameter names of one model as compile-time strings, some complete and some
 * templates. A complete name can be used as it stands; a template first goes through ExpandName of
 * the TS4 namespace, which puts in channel, channel type, stereo pair and mixer number. Channel
 * indices count from 0 and are written from 1, while mixer numbers are written as given. A wrong
 * or unreplaced token yields a different string, so a look-up by exact name would miss the
 * parameter.
 */
#pragma once

#include <string_view>

// Parameter names of the model 0xE504.
// Templates hold the tokens of ParameterNameTemplates.h, replaced before a look-up by name.
namespace Velmara::Tessaro::TS4::Names {

// Controller and device
inline constexpr std::string_view kIsInit = "IsInit";
// Contained in "Unsuspend Links" except for the capital S, so a search that ignores case would
// take one for the other.
inline constexpr std::string_view kSuspendLinks = "Suspend Links";
inline constexpr std::string_view kUnsuspendLinks = "Unsuspend Links";
// Also the end of "Internal Clock Source", so the two are told apart only by comparing whole
// names.
inline constexpr std::string_view kClockSource = "Clock Source";
inline constexpr std::string_view kInternalClockSource = "Internal Clock Source";
inline constexpr std::string_view kClockLocked = "Clock Locked";
// Ends in "Clock Locked", itself a separate parameter name above.
inline constexpr std::string_view kResetClockLocked = "Reset Clock Locked";
inline constexpr std::string_view kDeviceMode = "Device Mode";
inline constexpr std::string_view kDeviceName = "Device Name";
inline constexpr std::string_view kWordclockImpedance = "Wordclock Impedance";
inline constexpr std::string_view kWordclockThru = "Wordclock Thru";
inline constexpr std::string_view kSampleRate = "Sample Rate";
inline constexpr std::string_view kSmuxMode = "SMUX Mode";
inline constexpr std::string_view kSpdifType = "SPDIF Type";
inline constexpr std::string_view kDigitalCoaxFormat = "Digital Coax Format";
inline constexpr std::string_view kPsuConnected = "PSU Connected";
inline constexpr std::string_view kAdatEnabled = "ADAT Enabled";
// "5-8" is fixed text and not a stereo pair: the pair names cover two channels each, such as "5-6"
// and "7-8".
inline constexpr std::string_view kDisableAdatButtons58 = "Disable ADAT Buttons 5-8";
inline constexpr std::string_view kHideAdatChannels58 = "Hide ADAT Channels 5-8";
inline constexpr std::string_view kSpdifEnabled = "SPDIF Enabled";
inline constexpr std::string_view kCurrentMixer = "Current Mixer";
inline constexpr std::string_view kOutdatedFirmware = "Outdated Firmware";

// Monitoring, talkback and listen
inline constexpr std::string_view kSpeakersABLink = "Speakers A/B Link";
inline constexpr std::string_view kTalkbackLevel = "Talkback Level";
inline constexpr std::string_view kTalkbackMode = "Talkback Mode";
inline constexpr std::string_view kBluetoothRouting = "Bluetooth Routing";
inline constexpr std::string_view kListenMode = "Listen Mode";
inline constexpr std::string_view kLoopbackSource = "Loopback Source";
inline constexpr std::string_view kTalkbackState = "Talkback State";
inline constexpr std::string_view kSpeakersTrimLevel = "Speakers Trim Level";
inline constexpr std::string_view kSpeakersDimLevel = "Speakers Dim Level";
inline constexpr std::string_view kTalkbackRoutingSpk = "Talkback Routing SPK";
// The number is part of the name; there is no token, so each phones output has its own constant.
inline constexpr std::string_view kTalkbackRoutingPhones1 = "Talkback Routing Phones 1";
inline constexpr std::string_view kTalkbackRoutingPhones2 = "Talkback Routing Phones 2";
// "1-2" looks like an expanded stereo token for pair index 0, but it is written out, and expansion
// leaves it alone.
inline constexpr std::string_view kTalkbackRoutingAdat12 = "Talkback Routing ADAT 1-2";
inline constexpr std::string_view kListenPflRoutingSpk = "Listen PFL Routing SPK";
inline constexpr std::string_view kListenPflRoutingPhones1 = "Listen PFL Routing Phones 1";
inline constexpr std::string_view kListenPflRoutingPhones2 = "Listen PFL Routing Phones 2";
inline constexpr std::string_view kListenSoloRouting = "Listen Solo Routing";

// Polling periods
inline constexpr std::string_view kStatePollingTime = "State Polling Time";
inline constexpr std::string_view kClockPollingTime = "Clock Polling Time";
// "SampleRate" is one word here, while the parameter "Sample Rate" has a space, so this name
// cannot be made by appending to the other.
inline constexpr std::string_view kSampleRatePollingTime = "SampleRate Polling Time";
inline constexpr std::string_view kVuMeterPollingTime = "VuMeter Polling Time";
inline constexpr std::string_view kLevelIgnoreUpdateTime = "Level Ignore Update Time";

// Inputs
inline constexpr std::string_view kInputChannelMic = "Input CHANNEL_IDX Mic";
// Needs a channel index: 0 gives "Input 1 Jack" and 7 gives "Input 8 Jack". Type and mixer have no
// token here and can be passed as -1.
inline constexpr std::string_view kInputChannelJack = "Input CHANNEL_IDX Jack";
inline constexpr std::string_view kInputChannelInst = "Input CHANNEL_IDX Inst";
inline constexpr std::string_view kInputChannelType = "Input CHANNEL_IDX Type";
inline constexpr std::string_view kInputChannelPhantom = "Input CHANNEL_IDX Phantom";
// The microphone and line variants are separate parameters that differ only in the last word.
inline constexpr std::string_view kInputChannelPhaseInvertMic = "Input CHANNEL_IDX Phase Invert Mic";
inline constexpr std::string_view kInputChannelPhaseInvertLine = "Input CHANNEL_IDX Phase Invert Line";
inline constexpr std::string_view kInputChannelRangeLine = "Input CHANNEL_IDX Range Line";
inline constexpr std::string_view kInputChannelGain = "Input CHANNEL_IDX Gain";
inline constexpr std::string_view kInputChannelDetect = "Input CHANNEL_IDX Detect";
inline constexpr std::string_view kInputChannelRangeMic = "Input CHANNEL_IDX Range Mic";
// "PAD" is plain text in capitals, not a token; only the token constants of the template header
// are replaced.
inline constexpr std::string_view kInputChannelPadMic = "Input CHANNEL_IDX PAD Mic";
inline constexpr std::string_view kInputChannelBoostMic = "Input CHANNEL_IDX BOOST Mic";
// The pair is written with a slash. The stereo token would give "5-6", so these names cannot be
// produced from a pair index and are spelled out.
inline constexpr std::string_view kInput56CommutationState = "Input 5/6 Commutation State";
inline constexpr std::string_view kInput56Phono = "Input 5/6 Phono";
inline constexpr std::string_view kInput56Link = "Input 5/6 Link";
inline constexpr std::string_view kInput78Link = "Input 7/8 Link";
// Same wording as the 5/6 name, but a separate constant, since no token covers the pair.
inline constexpr std::string_view kInput78CommutationState = "Input 7/8 Commutation State";

// Mixer outputs
inline constexpr std::string_view kMixerMixerOutputMute = "Mixer MIXER_IDX Output Mute";
// Takes the mixer number itself: 2 gives "Mixer 2 Output Solo". An index counted from 0 has to be
// raised by 1 before the call.
inline constexpr std::string_view kMixerMixerOutputSolo = "Mixer MIXER_IDX Output Solo";
inline constexpr std::string_view kMixerMixerOutputLevel = "Mixer MIXER_IDX Output Level";
// Mixer 1 gives "Mixer 1 Output Main Vu L", the same name that the level-meter template with
// CHANNEL_IDX gives for channel index 0.
inline constexpr std::string_view kMixerMixerOutputMainVuL = "Mixer MIXER_IDX Output Main Vu L";
inline constexpr std::string_view kMixerMixerOutputMainVuR = "Mixer MIXER_IDX Output Main Vu R";

// Analog, auxiliary and digital outputs
inline constexpr std::string_view kAnalogOutputChannelSource = "Analog Output CHANNEL_IDX Source";
// Equals the template above it expanded with channel index 0, so a change to one wording has to be
// made in both.
inline constexpr std::string_view kAnalogOutput1Source = "Analog Output 1 Source";
inline constexpr std::string_view kAnalogOutputChannelMono = "Analog Output CHANNEL_IDX Mono";
// Fixed to output 1, as is the dim name below; neither has a template for other outputs in this
// list.
inline constexpr std::string_view kAnalogOutput1Mute = "Analog Output 1 Mute";
inline constexpr std::string_view kAnalogOutput1Dim = "Analog Output 1 Dim";
inline constexpr std::string_view kSpeakersSwitch = "Speakers Switch";
inline constexpr std::string_view kPhones2ToSpeakersB = "Phones 2 To Speakers B";
inline constexpr std::string_view kOutputGroundLiftPref = "Output Ground Lift Pref";
inline constexpr std::string_view kAnalogOutputChannelLevel = "Analog Output CHANNEL_IDX Level";
// Auxiliary outputs count on their own: index 0 gives "Analog Output Aux 1 Reamp", whatever number
// the main outputs have reached.
inline constexpr std::string_view kAnalogOutputAuxChannelReamp = "Analog Output Aux CHANNEL_IDX Reamp";
inline constexpr std::string_view kAnalogOutputAuxChannelLevel = "Analog Output Aux CHANNEL_IDX Level";
inline constexpr std::string_view kAnalogOutputAuxLink = "Analog Output Aux Link";
inline constexpr std::string_view kAnalogOutputAuxChannelSource = "Analog Output Aux CHANNEL_IDX Source";
// Takes a pair index from 0 to 3, not a channel index: 1 gives "ADAT Output 3-4 Source". With 4 or
// more the token stays in the name.
inline constexpr std::string_view kAdatOutputStereoSource = "ADAT Output STEREO_IDX Source";
inline constexpr std::string_view kSpdifOutputSource = "SPDIF Output Source";

// Mixer channels
inline constexpr std::string_view kMixerMixerChannelTypeChannelLevel =
    "Mixer MIXER_IDX CHANNEL_TYPE CHANNEL_IDX Level";
// Uses three tokens with three separate inputs. Channel index 9, selector 9 and mixer 2 give
// "Mixer 2 SPDIF 10 Pan". The type comes from the selector alone; the channel index has no
// influence on it.
inline constexpr std::string_view kMixerMixerChannelTypeChannelPan =
    "Mixer MIXER_IDX CHANNEL_TYPE CHANNEL_IDX Pan";
inline constexpr std::string_view kMixerMixerChannelTypeChannelMute =
    "Mixer MIXER_IDX CHANNEL_TYPE CHANNEL_IDX Mute";
// Gives the same name as the template above when that one is expanded with a selector of 18 or
// more; here the type is written out, so the selector can be -1.
inline constexpr std::string_view kMixerMixerUsbChannelMute = "Mixer MIXER_IDX USB CHANNEL_IDX Mute";
inline constexpr std::string_view kMixerMixerChannelTypeChannelSolo =
    "Mixer MIXER_IDX CHANNEL_TYPE CHANNEL_IDX Solo";
// Like the USB mute name, a shortcut for the general template with the type already filled in.
inline constexpr std::string_view kMixerMixerUsbChannelSolo = "Mixer MIXER_IDX USB CHANNEL_IDX Solo";
inline constexpr std::string_view kMixerMixerChannelTypeChannelPeak =
    "Mixer MIXER_IDX CHANNEL_TYPE CHANNEL_IDX Peak";
// Selector 18 and channel index 0 on mixer 1 give "Mixer 1 USB 1 Name": the channel number comes
// from the index and does not continue the selector's count.
inline constexpr std::string_view kMixerMixerChannelTypeChannelName =
    "Mixer MIXER_IDX CHANNEL_TYPE CHANNEL_IDX Name";
inline constexpr std::string_view kMixerMixerChannelTypeChannelGroup =
    "Mixer MIXER_IDX CHANNEL_TYPE CHANNEL_IDX Group";
// The type is fixed in each of the four "Show" names, so a selector passed to the expansion
// changes nothing.
inline constexpr std::string_view kMixerMixerAnalogChannelShow = "Mixer MIXER_IDX Analog CHANNEL_IDX Show";
inline constexpr std::string_view kMixerMixerAdatChannelShow = "Mixer MIXER_IDX ADAT CHANNEL_IDX Show";
inline constexpr std::string_view kMixerMixerSpdifChannelShow = "Mixer MIXER_IDX SPDIF CHANNEL_IDX Show";
inline constexpr std::string_view kMixerMixerUsbChannelShow = "Mixer MIXER_IDX USB CHANNEL_IDX Show";
// Despite the word "Stereo", the number comes from CHANNEL_IDX: index 2 gives "Analog 3", not a
// pair such as "3-4".
inline constexpr std::string_view kMixerMixerAnalogChannelStereoShow =
    "Mixer MIXER_IDX Analog CHANNEL_IDX Stereo Show";
inline constexpr std::string_view kMixerMixerAdatChannelStereoShow =
    "Mixer MIXER_IDX ADAT CHANNEL_IDX Stereo Show";
// Channel 1 is written out, so only the mixer number is filled in.
inline constexpr std::string_view kMixerMixerSpdif1StereoShow = "Mixer MIXER_IDX SPDIF 1 Stereo Show";
inline constexpr std::string_view kMixerMixerUsbChannelStereoShow =
    "Mixer MIXER_IDX USB CHANNEL_IDX Stereo Show";

// Level meters
inline constexpr std::string_view kInputAnalogChannelVu = "Input Analog CHANNEL_IDX Vu";
// Left and right have names of their own here; they are different strings from the numbered "Input
// SPDIF 1 Vu" and "Input SPDIF 2 Vu" below.
inline constexpr std::string_view kInputSpdifVuL = "Input SPDIF Vu L";
inline constexpr std::string_view kInputSpdifVuR = "Input SPDIF Vu R";
inline constexpr std::string_view kInputAdatChannelVu = "Input ADAT CHANNEL_IDX Vu";
inline constexpr std::string_view kInputUsbChannelVu = "Input USB CHANNEL_IDX Vu";
// The mixer number goes in through the channel token, so it counts from 0 here: index 0 gives
// mixer 1. The similar template among the mixer outputs takes the number 1 for the same name.
inline constexpr std::string_view kMixerChannelOutputMainVuL = "Mixer CHANNEL_IDX Output Main Vu L";
inline constexpr std::string_view kMixerChannelOutputMainVuR = "Mixer CHANNEL_IDX Output Main Vu R";
inline constexpr std::string_view kInputSpdif1Vu = "Input SPDIF 1 Vu";
inline constexpr std::string_view kInputSpdif2Vu = "Input SPDIF 2 Vu";
inline constexpr std::string_view kAnalogOutputAuxChannelVu = "Analog Output Aux CHANNEL_IDX Vu";
// One meter per channel, while the source is chosen per pair: channel index 2 gives "ADAT Output 3
// Vu", and its source is at pair index 1, "ADAT Output 3-4 Source".
inline constexpr std::string_view kAdatOutputChannelVu = "ADAT Output CHANNEL_IDX Vu";
inline constexpr std::string_view kSpdifOutputChannelVu = "SPDIF Output CHANNEL_IDX Vu";
// Each output number has a left and a right meter, so one channel index serves both templates.
inline constexpr std::string_view kAnalogOutputChannelVuL = "Analog Output CHANNEL_IDX Vu L";
inline constexpr std::string_view kAnalogOutputChannelVuR = "Analog Output CHANNEL_IDX Vu R";
inline constexpr std::string_view kLoopbackChannelVu = "Loopback CHANNEL_IDX Vu";
inline constexpr std::string_view kTalkbackVu = "Talkback Vu";

// Levels of "Speakers Dim Level", in dB; the parameter holds an index into the list.
inline constexpr float kDimLevels[] = {-10.0f, -20.0f};
}  // namespace Velmara::Tessaro::TS4::Names
