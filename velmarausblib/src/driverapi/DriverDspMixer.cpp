#include "velmarausblib/src/driverapi/DriverDspMixer.h"

#include <cmath>

namespace Velmara::USB {

namespace {

constexpr std::uint32_t PropertySet = 77;
constexpr std::uint32_t VersionProperty = 42;
constexpr std::uint32_t OutputsKind1 = 100;  // ids 100 to 105 in order: the channel counts below
constexpr std::uint32_t CrosspointProperty = 200;
constexpr std::uint32_t OutputGainProperty = 201;
constexpr std::uint32_t MeteringProperty = 300;
constexpr std::uint32_t MeterProperty = 301;
constexpr double FixedOne = 16777216.0;  // 8.24 fixed point

void PutWord(std::vector<std::uint8_t>& block, std::size_t offset, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        block[offset + i] = static_cast<std::uint8_t>(value >> (8 * i));
}

std::uint32_t GetWord(const std::vector<std::uint8_t>& block, std::size_t offset)
{
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i)
        value |= static_cast<std::uint32_t>(block[offset + i]) << (8 * i);
    return value;
}

std::vector<std::uint8_t> Block(std::uint32_t property, std::size_t size)
{
    std::vector<std::uint8_t> block(size, 0);
    PutWord(block, 0, PropertySet);
    PutWord(block, 4, property);
    return block;
}

// Interface kind 0 is block kind 1 and the other way round; 2 stays.
int BlockKind(int kind)
{
    return kind == 0 ? 1 : kind == 1 ? 0 : kind;
}

bool ValidKind(int kind)
{
    return kind >= 0 && kind <= 2;
}

}  // namespace

DriverDspMixer::~DriverDspMixer()
{
    Reset();
}

DriverStatus DriverDspMixer::Query()
{
    std::vector<std::uint8_t> version = Block(VersionProperty, 16);
    DriverStatus status = mApi->GetDspProperty(mHandle, version);
    if (status != DriverCode::Success)
        return status;
    mVersion = {GetWord(version, 8), GetWord(version, 12)};
    if (mVersion[0] != 2)
        return DriverCode::ApiVersionMismatch;
    // Ids 100 to 105: outputs 1, inputs 1, inputs 0, outputs 0, inputs 2, outputs 2 (block kinds).
    struct Count {
        std::uint32_t* value;
        std::uint32_t maximum;
    };
    const std::array<Count, 6> counts{{{&mOutputs[1], mMaxOutputs[1]},
                                       {&mInputs[1], mMaxInputs[1]},
                                       {&mInputs[0], mMaxInputs[0]},
                                       {&mOutputs[0], mMaxOutputs[0]},
                                       {&mInputs[2], mMaxInputs[2]},
                                       {&mOutputs[2], mMaxOutputs[2]}}};
    for (std::uint32_t i = 0; i < counts.size(); ++i) {
        std::vector<std::uint8_t> block = Block(OutputsKind1 + i, 12);
        status = mApi->GetDspProperty(mHandle, block);
        if (status != DriverCode::Success)
            return status;
        *counts[i].value = std::min(GetWord(block, 8), counts[i].maximum);
    }
    return DriverCode::Success;
}

void DriverDspMixer::Reset()
{
    if (mHandle != 0) {
        SetMetering(false);
        mHandle = 0;
        mVersion = {};
        mInputs = {};
        mOutputs = {};
    }
    mMeterBuffer.clear();
}

DriverStatus DriverDspMixer::SetMetering(bool on)
{
    mMetering = false;
    std::vector<std::uint8_t> block = Block(MeteringProperty, 12);
    PutWord(block, 8, on ? 1 : 0);
    const DriverStatus status = mApi->SetDspProperty(mHandle, block);
    if (status == DriverCode::Success)
        mMetering = on;
    return status;
}

void DriverDspMixer::BuildMeterRequest()
{
    const std::uint32_t channels = mInputs[0] + mInputs[1] + mInputs[2] + mOutputs[0] + mOutputs[1] +
                                   mOutputs[2];
    mMeterBuffer.assign(8 * (static_cast<std::size_t>(channels) + 1), 0);
    PutWord(mMeterBuffer, 0, PropertySet);
    PutWord(mMeterBuffer, 4, MeterProperty);
    std::size_t offset = 8;
    auto add = [&](bool output, int kind, std::uint32_t count) {
        for (std::uint32_t channel = 0; channel < count; ++channel, offset += 8) {
            mMeterBuffer[offset] = output ? 1 : 0;
            mMeterBuffer[offset + 4] = static_cast<std::uint8_t>(kind);
            mMeterBuffer[offset + 5] = static_cast<std::uint8_t>(channel);
        }
    };
    add(false, 0, mInputs[0]);
    add(false, 1, mInputs[1]);
    add(false, 2, mInputs[2]);
    add(true, 1, mOutputs[1]);
    add(true, 0, mOutputs[0]);
    add(true, 2, mOutputs[2]);
}

void DriverDspMixer::UpdateLevels()
{
    if (mMetering && !mMeterBuffer.empty())
        mApi->GetDspProperty(mHandle, mMeterBuffer);
}

std::int32_t DriverDspMixer::Level(bool output, int kind, int index) const
{
    if (!mMetering || mMeterBuffer.empty() || !ValidKind(kind) || index < 0)
        return SilentLevel;
    const int block = BlockKind(kind);
    // Groups in buffer order: inputs 0, 1, 2, outputs 1, 0, 2.
    const std::array<std::pair<bool, int>, 6> order{
        {{false, 0}, {false, 1}, {false, 2}, {true, 1}, {true, 0}, {true, 2}}};
    std::size_t entry = 1;
    for (const auto& [groupOutput, groupKind] : order) {
        const std::uint32_t count = groupOutput ? mOutputs[groupKind] : mInputs[groupKind];
        if (groupOutput == output && groupKind == block) {
            if (static_cast<std::uint32_t>(index) >= count)
                return SilentLevel;
            const std::size_t offset = 8 * (entry + index);
            return static_cast<std::int16_t>(mMeterBuffer[offset + 6] | (mMeterBuffer[offset + 7] << 8));
        }
        entry += count;
    }
    return SilentLevel;
}

std::int32_t DriverDspMixer::GetInputLevel(int kind, int index) const
{
    return Level(false, kind, index);
}

std::int32_t DriverDspMixer::GetOutputLevel(int kind, int index) const
{
    return Level(true, kind, index);
}

DriverStatus DriverDspMixer::Crosspoint(bool write, int sourceKind, int sourceIndex, int busKind,
                                        int busIndex, std::int32_t& gain)
{
    if (!ValidKind(sourceKind) || !ValidKind(busKind))
        return DriverCode::InvalidParameter;
    const int source = BlockKind(sourceKind);
    const int bus = BlockKind(busKind);
    if (sourceIndex < 0 || busIndex < 0 || static_cast<std::uint32_t>(sourceIndex) >= mInputs[source] ||
        static_cast<std::uint32_t>(busIndex) >= mOutputs[bus])
        return DriverCode::EntityNotFound;
    std::vector<std::uint8_t> block = Block(CrosspointProperty, 16);
    block[8] = static_cast<std::uint8_t>(source);
    block[9] = static_cast<std::uint8_t>(sourceIndex);
    block[10] = static_cast<std::uint8_t>(bus);
    block[11] = static_cast<std::uint8_t>(busIndex);
    if (write) {
        PutWord(block, 12, static_cast<std::uint32_t>(gain));
        return mApi->SetDspProperty(mHandle, block);
    }
    const DriverStatus status = mApi->GetDspProperty(mHandle, block);
    if (status == DriverCode::Success)
        gain = static_cast<std::int32_t>(GetWord(block, 12));
    return status;
}

DriverStatus DriverDspMixer::SetMixerGain(int sourceKind, int sourceIndex, int busKind, int busIndex,
                                          double gain)
{
    auto fixed = static_cast<std::int32_t>(gain * FixedOne);
    return Crosspoint(true, sourceKind, sourceIndex, busKind, busIndex, fixed);
}

double DriverDspMixer::GetMixerGain(int sourceKind, int sourceIndex, int busKind, int busIndex)
{
    std::int32_t fixed = 0;
    if (Crosspoint(false, sourceKind, sourceIndex, busKind, busIndex, fixed) != DriverCode::Success)
        return 0.0;
    return std::ldexp(static_cast<double>(fixed), -24);
}

DriverStatus DriverDspMixer::SetOutputGain(int busKind, int busIndex, double gain)
{
    if (!ValidKind(busKind))
        return DriverCode::InvalidParameter;
    std::vector<std::uint8_t> block = Block(OutputGainProperty, 14);
    block[8] = static_cast<std::uint8_t>(BlockKind(busKind));
    block[9] = static_cast<std::uint8_t>(busIndex);
    const auto fixed = static_cast<std::int32_t>(gain * FixedOne);
    for (int i = 0; i < 4; ++i)
        block[10 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(fixed) >> (8 * i));
    return mApi->SetDspProperty(mHandle, block);
}

}  // namespace Velmara::USB
