/*
 * Turns the unit's parameter image into parameter values and posts them to the GUI thread. The
 * image comes in whole through RefreshAll or in parts through OnVendorNotification; both copy it
 * into mImage, walk the binding tables and let UpdateFromImage post the words that differ from
 * mShadow. The shadow is brought level only after that walk, and mImageMutex covers the whole
 * sequence. Until the first good refresh, differences are not required and bindings are posted
 * regardless. Meter blocks and clock callbacks take their own paths and leave the image alone.
 */
#include "tscc/src/StateControllers/TessaroEx/TessaroExStateController.h"

#include "basictools/log/CLog.h"
#include "tscc/src/Controller/params/USBParameterSet.h"
#include "tscc/src/Controller/params/names/ParameterNameTemplates.h"
#include "tscc/src/Controller/params/names/TessaroExParameterNames.h"
#include "tscc/src/StateControllers/PanLaw.h"
#include "velmarausblib/src/devices/LegacyDevice.h"
#include "velmarausblib/src/protocol/AudioControl.h"
#include "velmarausblib/src/protocol/TessaroExProtocol.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace Velmara::Tessaro::TSEX {

namespace {

using namespace Names;

using namespace USB::Protocol::TessaroEx;
using USB::Protocol::ClockEntity;
// Applies to one attempt: RefreshAll makes up to three, so an unresponsive unit can hold its
// caller for about 1.5 seconds.
constexpr unsigned int ReadTimeoutMs = 500;
constexpr std::uint32_t ImageWatchDivisor = 4;
constexpr std::uint32_t MeterWatchDivisor = 1;
constexpr std::uint32_t ClockWatchDivisor = 8;
constexpr float GainCeilingDb = 12.0f;

// Stops at the first zero byte or at size, so a name that fills its field without a terminator is
// still read within bounds.
std::string TextOf(const std::uint8_t* bytes, std::size_t size)
{
    return std::string(reinterpret_cast<const char*>(bytes),
                       strnlen(reinterpret_cast<const char*>(bytes), size));
}

}  // namespace

TessaroExStateController::TessaroExStateController(IStateControllerHost& host,
                                                   std::weak_ptr<TessaroLib::LegacyDevice> device,
                                                   USBParameterSet& parameters, TessaroExServices services)
    : IDeviceStateController(parameters, host, std::move(device)), mServices(std::move(services))
{
    LOG_DEBUG("param", "Loading TSEX state controller");
    // Silence is level 0, so -1 keeps a meter that has had no level yet distinct from a silent
    // one.
    mLevels.fill(-1.0f);
    // Calling an empty std::function throws, so this optional service is tested first.
    if (mServices.readFirmwareVersion)
        mServices.readFirmwareVersion();
    // Names are resolved to ids once, here, so that a delivered block needs no name lookup for its
    // bindings. The tables and the meter ids must be complete before AttachToDevice, after which
    // the poll thread may call in.
    mTables = BuildBindingTables(
        [this](std::string_view name, int channel, int type) { return IdOf(name, channel, type); });
    ResolveMeters();
    AttachToDevice();
    LOG_DEBUG("param", "Finished loading TSEX state controller");
}

TessaroExStateController::~TessaroExStateController()
{
    StopPolling();
    // Detached first, so that no delivered block runs while the meters are cleared.
    DetachFromDevice();
    // Brings meters that still show a level back to 0; with clear set, the empty block is not read
    // as data.
    DistributeVuMeters({}, true);
    mInitialised = false;
}

std::int32_t TessaroExStateController::IdOf(std::string_view nameTemplate, int channel, int type)
{
    return Expanded(nameTemplate, channel, type).mId;
}

USBParameter& TessaroExStateController::Expanded(std::string_view nameTemplate, int channel, int type)
{
    return GetParam(ExpandName(nameTemplate, channel, type));
}

// Gives the current value in the parameter's own units, since mValue holds it normalised: 0.5 of a
// -64 to 12 dB level comes back as -26.
float TessaroExStateController::ScaledValue(std::string_view name)
{
    const USBParameter& parameter = GetParam(std::string(name));
    return parameter.GetScaledValue(parameter.mValue.GetFloat());
}

// The value must already be normalised. Callers convert with GetNormalisedValue first, unless the
// value runs from 0 to 1 anyway, as a pan or a switch does.
void TessaroExStateController::Post(std::int32_t id, float value)
{
    Host().SetParameterInGuiThread(id, "", true, value);
}

void TessaroExStateController::PostText(std::int32_t id, const std::string& text)
{
    Host().SetParameterInGuiThread(id, text, true, 0.0f);
}

void TessaroExStateController::ShowLoadingScreen(bool show)
{
    // An import in progress keeps the loading screen up and hides it itself: this write may reach
    // the unit after the import has hidden it.
    if (!Host().IsPresetImportRunning())
        Post(GetParam("BASE_Show_Loading_Screen").mId, show ? 1.0f : 0.0f);
}

void TessaroExStateController::RegisterPollingTasks(const std::shared_ptr<TessaroLib::LegacyDevice>& device)
{
    device->WithAudioInterface([this](const std::shared_ptr<USB::AudioInterface>& audio) {
        using USB::WatchKind;
        // Of the image, the inputs part alone is watched here. Mixer and whole blocks are handled
        // when they are delivered, and RefreshAll reads the rest.
        audio->AddWatch(WatchKind::Memory, 0, ImageEntity, InputsBytes, InputsPart, ImageWatchDivisor, this);
        audio->AddWatch(WatchKind::Memory, 0, MeterEntity, MeterBytes, MeterAddress, MeterWatchDivisor, this);
        audio->AddWatch(WatchKind::ClockSourceList, 0, ClockEntity, 0, 0, ClockWatchDivisor, this);
        audio->AddWatch(WatchKind::ClockSource, 0, ClockEntity, 0, 0, ClockWatchDivisor, this);
        audio->AddWatch(WatchKind::SampleRate, 0, ClockEntity, 0, 0, ClockWatchDivisor, this);
    });
}

// Brackets the update with IsInit at 0 and links suspended, then reads, applies and releases
// again. The links are released on failure too, or they would stay suspended.
void TessaroExStateController::RefreshAll()
{
    Post(GetParam(std::string(kIsInit)).mId, 0.0f);
    GetParam(std::string(kSuspendLinks)).NotifyViews();

    // A failed read leaves the image as it was and the controller uninitialised: the image parts
    // the unit delivers, and the next refresh, still bring its state.
    std::vector<std::uint8_t> data(ParameterImage::Bytes, 0);
    bool read = false;
    if (const auto device = LockDevice()) {
        for (int attempt = 0; attempt < kRefreshAttempts && !read; ++attempt) {
            std::uint32_t transferred = 0;
            // The read runs before mImageMutex is taken, so a slow transfer does not block the
            // poll thread. A transfer that succeeds but brings fewer bytes than the full image
            // counts as a failed attempt.
            read = device->CallAudioInterface([&](const std::shared_ptr<USB::AudioInterface>& audio) {
                return audio->ClassRequestIn(0, ImageEntity, WholePart, ParameterImage::Bytes, data.data(),
                                             transferred, ReadTimeoutMs, USB::Protocol::AudioRequest::Mem);
            }) == USB::DeviceStatus::Success &&
                   transferred == ParameterImage::Bytes;
        }
        if (!read)
            LOG_ERROR("param", "Couldn't read the parameter image; the controller stays uninitialised");
    }

    // Held to the end of the function, so that no delivered part changes the image between the
    // posting and the copy to the shadow.
    std::lock_guard<std::mutex> lock(mImageMutex);
    if (read) {
        std::copy(data.begin(), data.end(), mImage.Raw().begin());
        // On the first good read mInitialised is still false, so UpdateFromImage posts these
        // bindings even where image and shadow agree. Setting the flag before the loops would
        // leave parameters whose word is 0 unposted.
        for (const ImageBinding& binding : mTables.mixer)
            UpdateFromImage(binding);
        for (const ImageBinding& binding : mTables.inputs)
            UpdateFromImage(binding);
        mInitialised = true;
        Post(GetParam(std::string(kIsInit)).mId, 1.0f);
    }
    GetParam(std::string(kUnsuspendLinks)).NotifyViews();
    // Must follow the loops, which find changes by comparing the image with the shadow.
    mShadow = mImage;
}

void TessaroExStateController::OnVendorNotification(const USB::UniqueDeviceIdentifier&, std::uint8_t,
                                                    std::uint8_t entity, std::uint16_t address,
                                                    const std::vector<std::uint8_t>& data)
{
    // Handled before the lock is taken: the meters' state belongs to the poll thread and does not
    // touch the image.
    if (entity == MeterEntity) {
        DistributeVuMeters(data, false);
        return;
    }
    if (entity != ImageEntity)
        return;
    std::lock_guard<std::mutex> lock(mImageMutex);
    switch (address) {
        case InputsPart:
            ApplyImagePart(InputsFirstByte, InputsBytes, data, true, false);
            break;
        case MixerPart:
            ApplyImagePart(MixerFirstByte, MixerBytes, data, false, true);
            break;
        case WholePart:
            ApplyImagePart(0, ParameterImage::Bytes, data, true, true);
            break;
        default:
            break;
    }
}

void TessaroExStateController::ApplyImagePart(std::size_t first, std::size_t count,
                                              const std::vector<std::uint8_t>& data, bool inputs, bool mixer)
{
    if (data.size() < count)
        return;  // a short block would leave the image half old, half new
    auto& image = mImage.Raw();
    // A poll that brings nothing new ends here, without a walk over the bindings.
    if (std::equal(data.begin(), data.begin() + static_cast<std::ptrdiff_t>(count), image.begin() + first))
        return;
    std::copy_n(data.begin(), count, image.begin() + first);
    // A field the part does not hold is left alone: before the first whole read its word is not
    // the unit's, and a value posted from it would land after the refresh's.
    const auto inPart = [first, count](const ImageBinding& binding) {
        // Binding addresses count 16-bit words while first and count are bytes. A part of 56 bytes
        // from byte 6 covers words 3 to 30, so a field at word 102 is skipped.
        const auto word = static_cast<std::size_t>(binding.address);
        return word >= first / 2 && word < (first + count) / 2;
    };
    if (mixer)
        for (const ImageBinding& binding : mTables.mixer)
            if (inPart(binding))
                UpdateFromImage(binding);
    if (inputs)
        for (const ImageBinding& binding : mTables.inputs)
            if (inPart(binding))
                UpdateFromImage(binding);
    // Copied last, because the updates above compare against the old words, and just for this
    // part, so the rest of the shadow keeps its state.
    std::copy_n(image.begin() + first, count, mShadow.Raw().begin() + first);
}

// Posts one binding's value if it changed, by one of three routes: text for a wide parameter,
// UpdateSpecial for a binding without a parameter of its own, or a normalised number.
void TessaroExStateController::UpdateFromImage(const ImageBinding& binding)
{
    const std::int32_t sub = binding.sub == -1 ? binding.channel : binding.sub;
    const USBParameter* parameter = binding.id == -1 ? nullptr : &Parameters().GetParam(binding.id);
    const bool text = parameter && parameter->mDataSize > 4;
    if (text) {
        // The address counts words, so the name at word 104 starts at byte 208.
        const std::size_t first = 2 * static_cast<std::size_t>(binding.address);
        const std::size_t size = static_cast<std::size_t>(parameter->mDataSize);
        const auto& now = mImage.Raw();
        if (first + size > now.size())
            return;
        if (mInitialised &&
            std::equal(now.begin() + first, now.begin() + first + size, mShadow.Raw().begin() + first))
            return;
        PostText(parameter->mId, TextOf(now.data() + first, size));
        return;
    }
    // A position the image does not have reads as 0 on both sides and so counts as unchanged.
    const std::uint16_t before = mShadow.Get(binding.address, sub).value_or(0);
    const std::uint16_t now = mImage.Get(binding.address, sub).value_or(0);
    if (mInitialised && before == now)
        return;
    if (!parameter) {
        UpdateSpecial(binding);
        return;
    }
    float number = now;
    // This word is signed fixed point with 8 fraction bits: 0xF600 is -2560, and -2560 / 256 = -10
    // dB. Other words that reach this point are plain numbers.
    if (binding.address == Word::OutputLevel)
        number = Fixed8_8ToDb(static_cast<std::int16_t>(now), GainFloorDb, GainCeilingDb);
    Post(parameter->mId, parameter->GetNormalisedValue(number));
}

void TessaroExStateController::UpdateSpecial(const ImageBinding& binding)
{
    switch (binding.address) {
        // An input's type depends on several words, so a change in any of these three works it out
        // anew.
        case 13:
        case 20:
        case 21:
            UpdateInputType(binding.channel);
            break;
        // Takes sub, the mixer input from 0 to 23, where the other cases take the channel.
        case 32:
            ReadMixerGain(binding.sub);
            break;
        case 122:
            UpdatePairSource(kAnalogStereoPairSource, binding.channel,
                             mImage.Get(122, binding.channel).value_or(0));
            break;
        case 126:
            UpdatePairSource(kAdatStereoPairSource, binding.channel,
                             mImage.Get(126, binding.channel).value_or(0));
            break;
        case 130:
            UpdateLoopbackSource(mImage.Get(130, 0).value_or(0));
            break;
        default:
            break;
    }
}

// Derives the jack, mic, type and instrument values from the unit's detection words. The first two
// inputs have a second detection word, 8 places further on, and an instrument flag; for the others
// both count as 0.
void TessaroExStateController::UpdateInputType(int channel)
{
    const bool dual = channel < 2;
    const std::uint16_t state = mImage.Get(21, channel).value_or(0);
    const std::uint16_t inst = dual ? mImage.Get(13, channel).value_or(0) : 0;
    const std::uint16_t second = dual ? mImage.Get(21, channel + 8).value_or(0) : 0;
    const bool changed = state != mShadow.Get(21, channel).value_or(0) ||
                         (dual && (inst != mShadow.Get(13, channel).value_or(0) ||
                                   second != mShadow.Get(21, channel + 8).value_or(0)));
    // The caller compared a single word; this looks at all the words the type is made from.
    if (mInitialised && !changed)
        return;

    int mic = 0;
    int jack = 0;
    int instrument = 0;
    int type = 0;
    // The first word wins when it names a connector. On the first two inputs any other state falls
    // back to the second word: 0 and then 1 gives a mic.
    const std::uint16_t detected = state == 1 || state == 2 || !dual ? state : second;
    if (detected == 1) {
        mic = 1;
        type = 1;
    } else if (detected == 2) {
        jack = 1;
        // The flag counts only with a jack, so a mic posts instrument 0 even while the word is
        // set. A jack is type 2, with an instrument 3.
        instrument = dual ? inst : 0;
        type = 2 + instrument;
    }
    Post(IdOf(kInputChannelMic, channel, -1), static_cast<float>(mic));
    Post(IdOf(kInputChannelJack, channel, -1), static_cast<float>(jack));
    // Normalised by hand for types 0 to 3: type 2 gives 0.667 and type 3 gives 1.
    Post(IdOf(kInputChannelType, channel, -1), static_cast<float>(type) * (1.0f / 3.0f));
    if (dual)
        Post(IdOf(kInputChannelInst, channel, -1), static_cast<float>(instrument));
}

// Rebuilds pan and level from the two gains the unit stores for a mixer input, left from word 32
// and right from word 56. With left at -64 dB and right at 0 dB the pan is 1 and the level 0 dB.
void TessaroExStateController::ReadMixerGain(int input)
{
    const auto left = static_cast<std::int16_t>(mImage.Get(32, input).value_or(0));
    const auto right = static_cast<std::int16_t>(mImage.Get(56, input).value_or(0));
    const PanAmplitude sides =
        PanLawFromSides(DbToAmplitude(Fixed8_8ToDb(left, GainFloorDb, GainCeilingDb)),
                        DbToAmplitude(Fixed8_8ToDb(right, GainFloorDb, GainCeilingDb)));
    // Input 10 becomes channel 2 with type 10, which is "Mixer ADAT 3".
    const int channel = input % 8;
    Post(IdOf(kMixerChannelTypeChannelPan, channel, input), sides.pan);
    const USBParameter& level = Expanded(kMixerChannelTypeChannelLevel, channel, input);
    // Rounds to tenths of a dB: amplitude 0.5 gives 200 * log10(0.5) = -60.2, rounded to -60, so
    // -6.0 dB. Without it the coarse steps of the stored gains would show up in the level.
    Post(level.mId, level.GetNormalisedValue(std::round(200.0f * std::log10(sides.amplitude)) * 0.1f));
}

// The unit stores the source as one set bit and the parameter as its position: mask 4 is index 2,
// posted as 2/3. Zero or several bits read as index 0.
void TessaroExStateController::UpdatePairSource(std::string_view nameTemplate, int pair, std::uint16_t mask)
{
    int index = 0;
    switch (mask) {
        case 1:
            index = 0;
            break;
        case 2:
            index = 1;
            break;
        case 4:
            index = 2;
            break;
        case 8:
            index = 3;
            break;
        default:
            break;  // only single bits are understood
    }
    const USBParameter& parameter = Expanded(nameTemplate, pair, -1);
    Post(parameter.mId, parameter.GetNormalisedValue(static_cast<float>(index)));
}

// Unlike the pair sources, 0 has a meaning of its own here, off, so the index is the bit's
// position plus one: word 4 is index 3, posted as 0.75. An unknown word also reads as off.
void TessaroExStateController::UpdateLoopbackSource(std::uint16_t word)
{
    int index = 0;
    switch (word) {
        case 1:
            index = 1;
            break;
        case 2:
            index = 2;
            break;
        case 4:
            index = 3;
            break;
        case 8:
            index = 4;
            break;
        default:
            break;
    }
    const USBParameter& parameter = GetParam(std::string(kLoopbackSource));
    Post(parameter.mId, parameter.GetNormalisedValue(static_cast<float>(index)));
}

void TessaroExStateController::OnControlChanged(std::uint8_t iface, std::uint8_t entity,
                                                std::uint16_t control, std::uint8_t channel,
                                                std::int32_t value)
{
    ControlChanged(iface, entity, control, channel, value);
}

void TessaroExStateController::OnClockSourcesChanged(std::uint8_t, std::uint8_t,
                                                     std::vector<std::string> names)
{
    USBParameter& clock = Parameters().GetClockParam();
    // Does nothing when the description has no clock parameter or the program gave no service.
    if (clock.mId > 0 && !clock.mName.empty() && mServices.updateClockSources)
        mServices.updateClockSources(clock, names);
}

void TessaroExStateController::OnClockSourceChanged(std::uint8_t, std::uint8_t, std::uint8_t index)
{
    const std::int32_t id = Parameters().GetClockParam().mId;
    if (id <= 0)
        return;
    // The polling thread: the GUI thread may be changing the clock's items meanwhile.
    const USBParameter clock = Parameters().CopyParam(id);
    if (clock.mName.empty())
        return;
    const auto current = static_cast<std::uint8_t>(clock.GetScaledValue(clock.mValue.GetFloat()));
    // Posting just on a difference keeps a repeated report from setting the parameter again.
    if (current != index)
        Post(clock.mId, clock.GetNormalisedValue(static_cast<float>(index)));
}

void TessaroExStateController::OnSampleRateChanged(std::uint8_t iface, std::uint8_t entity,
                                                   std::uint32_t rate)
{
    const USBParameter& parameter = Parameters().GetSampleRateParam(iface, entity);
    const auto device = LockDevice();
    std::vector<std::uint32_t> rates;
    // Nothing is posted when the device is gone or its rates cannot be read.
    if (!device || !device->GetSampleRates(iface, entity, rates))
        return;
    const float normalised = parameter.GetNormalisedValue(static_cast<float>(rate));
    if (!(parameter.mValue == normalised))
        Post(parameter.mId, normalised);
}

}  // namespace Velmara::Tessaro::TSEX
