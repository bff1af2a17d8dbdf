/*
 * Holds the texts by which parameters are looked up, as compile-time views into string literals,
 * so a view can be copied and kept without owning anything. Names without a token are complete as
 * they stand. The others carry CHANNEL_IDX, CHANNEL_TYPE or STEREO_CHANNEL_NAME, and the templates
 * with CHANNEL_TYPE need a second replacement for their index. Word order and abbreviations differ
 * between groups, so a name is taken from its constant rather than pieced together by a rule.
 */
#pragma once

#include <string_view>

// Parameter names of the model 0xE50E.
// Templates hold the tokens of ParameterNameTemplates.h, replaced before a look-up by name.
namespace Velmara::Tessaro::TSEX::Names {

// Controller and device
inline constexpr std::string_view kIsInit = "IsInit";
// Suspending and unsuspending are two separate names, not one name with an on and an off value.
inline constexpr std::string_view kSuspendLinks = "Suspend Links";
inline constexpr std::string_view kUnsuspendLinks = "Unsuspend Links";
inline constexpr std::string_view kBufferSize = "Buffer Size";
inline constexpr std::string_view kAsioSafeMode = "ASIO Safe Mode";
inline constexpr std::string_view kSampleRate = "Sample Rate";
inline constexpr std::string_view kClockSource = "Clock Source";
inline constexpr std::string_view kDeviceMode = "Device Mode";
inline constexpr std::string_view kDeviceName = "Device Name";
inline constexpr std::string_view kWordclockImpedance = "Wordclock Impedance";
inline constexpr std::string_view kWordclockThru = "Wordclock Thru";
inline constexpr std::string_view kSmuxMode = "SMUX Mode";

// Inputs
inline constexpr std::string_view kInputChannelMic = "Input CHANNEL_IDX Mic";
inline constexpr std::string_view kInputChannelJack = "Input CHANNEL_IDX Jack";
inline constexpr std::string_view kInputChannelInst = "Input CHANNEL_IDX Inst";
inline constexpr std::string_view kInputChannelType = "Input CHANNEL_IDX Type";
inline constexpr std::string_view kInputChannelPhantom = "Input CHANNEL_IDX Phantom";
inline constexpr std::string_view kInputChannelPhaseInvert = "Input CHANNEL_IDX Phase Invert";
// The line and mic pads are separate parameters of the same input. The text has "PAD" in capitals
// although the constant says Pad.
inline constexpr std::string_view kInputChannelPadLine = "Input CHANNEL_IDX PAD Line";
inline constexpr std::string_view kInputChannelPadMic = "Input CHANNEL_IDX PAD Mic";

// Input meters and ADAT
inline constexpr std::string_view kInputAnalogChannelVu = "Input Analog CHANNEL_IDX Vu";
inline constexpr std::string_view kAdatOn = "ADAT On";
// Meter names put the kind of input before the index: with 1 as the index this gives "Input ADAT 1
// Vu", while the settings above give texts like "Input 1 Jack".
inline constexpr std::string_view kInputAdatChannelVu = "Input ADAT CHANNEL_IDX Vu";
inline constexpr std::string_view kInputUsbChannelVu = "Input USB CHANNEL_IDX Vu";

// Mixer channels
inline constexpr std::string_view kMixerChannelTypeChannelLevel = "Mixer CHANNEL_TYPE CHANNEL_IDX Level";
// Both tokens have to be filled: USB and 3 give "Mixer USB 3 Pan".
inline constexpr std::string_view kMixerChannelTypeChannelPan = "Mixer CHANNEL_TYPE CHANNEL_IDX Pan";
inline constexpr std::string_view kMixerChannelTypeChannelMute = "Mixer CHANNEL_TYPE CHANNEL_IDX Mute";
// Gives the same text as kMixerChannelTypeChannelMute with USB as the type, for example "Mixer USB
// 3 Mute", so a change to one spelling has to be made in both.
inline constexpr std::string_view kMixerUsbChannelMute = "Mixer USB CHANNEL_IDX Mute";
inline constexpr std::string_view kMixerChannelTypeChannelSolo = "Mixer CHANNEL_TYPE CHANNEL_IDX Solo";
// Overlaps kMixerChannelTypeChannelSolo in the same way as the mute names.
inline constexpr std::string_view kMixerUsbChannelSolo = "Mixer USB CHANNEL_IDX Solo";
inline constexpr std::string_view kMixerChannelTypeChannelPeak = "Mixer CHANNEL_TYPE CHANNEL_IDX Peak";
inline constexpr std::string_view kMixerChannelTypeChannelName = "Mixer CHANNEL_TYPE CHANNEL_IDX Name";
inline constexpr std::string_view kMixerChannelTypeChannelGroup = "Mixer CHANNEL_TYPE CHANNEL_IDX Group";
inline constexpr std::string_view kMixerAnalogChannelShow = "Mixer Analog CHANNEL_IDX Show";
inline constexpr std::string_view kMixerAdatChannelShow = "Mixer ADAT CHANNEL_IDX Show";
inline constexpr std::string_view kMixerUsbChannelShow = "Mixer USB CHANNEL_IDX Show";
// "Stereo" follows the index, so index 1 has both "Mixer Analog 1 Show" and "Mixer Analog 1 Stereo
// Show" as distinct names.
inline constexpr std::string_view kMixerAnalogChannelStereoShow = "Mixer Analog CHANNEL_IDX Stereo Show";
inline constexpr std::string_view kMixerAdatChannelStereoShow = "Mixer ADAT CHANNEL_IDX Stereo Show";
inline constexpr std::string_view kMixerUsbChannelStereoShow = "Mixer USB CHANNEL_IDX Stereo Show";

// Mixer output
inline constexpr std::string_view kMixerOutputMute = "Mixer Output Mute";
inline constexpr std::string_view kMixerOutputSolo = "Mixer Output Solo";
inline constexpr std::string_view kMixerOutputLevel = "Mixer Output Level";
// The sides are "L" and "R" at the end here, but "Left" and "Right" before "Vu" for speakers,
// phones and loopback.
inline constexpr std::string_view kMixerOutputMainVuL = "Mixer Output Main Vu L";
inline constexpr std::string_view kMixerOutputMainVuR = "Mixer Output Main Vu R";

// Monitoring outputs
inline constexpr std::string_view kSpeakersSource = "Speakers Source";
inline constexpr std::string_view kSpeakersMono = "Speakers Mono";
inline constexpr std::string_view kPhonesSource = "Phones Source";
inline constexpr std::string_view kPhonesMono = "Phones Mono";
inline constexpr std::string_view kSpeakersLeftVu = "Speakers Left Vu";
inline constexpr std::string_view kSpeakersRightVu = "Speakers Right Vu";
inline constexpr std::string_view kPhonesLeftVu = "Phones Left Vu";
inline constexpr std::string_view kPhonesRightVu = "Phones Right Vu";

// Outputs
inline constexpr std::string_view kAnalogOutputChannelGain = "Analog Output CHANNEL_IDX Gain";
// Outputs name the kind first, "Analog Output 1 Vu", where the input meter reads "Input Analog 1
// Vu".
inline constexpr std::string_view kAnalogOutputChannelVu = "Analog Output CHANNEL_IDX Vu";
inline constexpr std::string_view kAdatOutputChannelVu = "ADAT Output CHANNEL_IDX Vu";
inline constexpr std::string_view kLoopbackLeftVu = "Loopback Left Vu";
inline constexpr std::string_view kLoopbackRightVu = "Loopback Right Vu";
// The source is chosen for a stereo pair, so the token is a pair's name; replacing CHANNEL_IDX
// leaves this text unchanged.
inline constexpr std::string_view kAnalogStereoPairSource = "Analog STEREO_CHANNEL_NAME Source";
inline constexpr std::string_view kAdatStereoPairSource = "ADAT STEREO_CHANNEL_NAME Source";
inline constexpr std::string_view kLoopbackSource = "Loopback Source";

}  // namespace Velmara::Tessaro::TSEX::Names
