#include "tscc/src/Controller/params/ParamValue.h"

#include "basictools/log/CLog.h"

#include <atomic>
#include <cstring>

namespace Velmara {

ParamValue::ParamValue() = default;

ParamValue::ParamValue(const ParamValue& other)
{
    *this = other;
}

ParamValue::~ParamValue()
{
    ReleaseHeap();
}

ParamValue& ParamValue::operator=(const ParamValue& other)
{
    if (this == &other)
        return *this;
    switch (other.mType) {
        case kType_Float:
            StoreFloat(other.GetFloat());
            break;
        case kType_Raw:
            SetData(other.GetData(), other.mDataByteSize);
            break;
        default:
            VELMARA_ASSERT("internal", false);
            break;
    }
    return *this;
}

void ParamValue::ReleaseHeap()
{
    if (UsesHeap())
        delete[] mData.heap.bytes;
    std::memset(&mData, 0, sizeof mData);
}

void ParamValue::StoreFloat(float value)
{
    // A float stays a float: its type and size are written only when the value changes kind, so
    // readers of the type never meet a write.
    if (mType != kType_Float) {
        ReleaseHeap();
        mType = kType_Float;
        mDataByteSize = 4;
    }
    std::atomic_ref<float>(mData.floatValue).store(value, std::memory_order_relaxed);
}

void ParamValue::SetData(const void* data, std::uint32_t byteSize)
{
    // The source may lie in the buffer being replaced: copy before releasing anything.
    if (byteSize <= kInlineSize) {
        std::uint8_t bytes[kInlineSize] = {};
        if (data)
            std::memcpy(bytes, data, byteSize);
        ReleaseHeap();
        std::memcpy(mData.inlineBytes, bytes, kInlineSize);
    } else {
        const bool reuse = UsesHeap() && mData.heap.capacity >= byteSize &&
                           mData.heap.capacity <= 2ull * byteSize;
        std::uint8_t* target = reuse ? mData.heap.bytes : new std::uint8_t[byteSize];
        if (data)
            std::memmove(target, data, byteSize);
        else
            std::memset(target, 0, byteSize);
        if (!reuse) {
            ReleaseHeap();
            mData.heap = {target, byteSize};
        }
    }
    mType = kType_Raw;
    mDataByteSize = byteSize;
}

bool ParamValue::Assign(const TypedData& typed)
{
    if (!typed.data)
        return false;
    if (typed.type == kType_Float) {
        float value;
        std::memcpy(&value, typed.data, sizeof value);
        StoreFloat(value);
        if (typed.byteSize == 4)
            return true;
        LOG_ERROR("internal", "datasize should be 4");
        return false;
    }
    if (typed.type != kType_Raw) {
        LOG_ERROR("internal", "\n[LOG] ## ", "mType", " = ", typed.type);
        return false;
    }
    if (mType != kType_Raw) {
        LOG_ERROR("internal", "param value : data copied but buffer not initialized ");
        return false;
    }
    if (typed.byteSize > mDataByteSize) {
        LOG_ERROR("internal", "param value : data copied is bigger than the buffer size ", "\n[LOG] ## ",
                  "mDataByteSize", " = ", mDataByteSize, "\n[LOG] ## ", "inDataSize", " = ", typed.byteSize);
        return false;
    }
    std::uint8_t* target = GetData();
    std::memset(target, 0, mDataByteSize);
    std::memmove(target, typed.data, typed.byteSize);
    return true;
}

bool ParamValue::operator==(float value) const
{
    VELMARA_CHECK("internal", mType == kType_Float);
    return mType == kType_Float && GetFloat() == value;
}

const std::uint8_t* ParamValue::GetData() const
{
    return UsesHeap() ? mData.heap.bytes : mData.inlineBytes;
}

std::uint8_t* ParamValue::GetData()
{
    return UsesHeap() ? mData.heap.bytes : mData.inlineBytes;
}

float ParamValue::GetFloat() const
{
    // The poll and worker threads read a float while the GUI thread stores it: both go through
    // atomic access.
    return mType == kType_Float
               ? std::atomic_ref<float>(const_cast<float&>(mData.floatValue)).load(std::memory_order_relaxed)
               : 0.0f;
}

std::uint32_t ParamValue::GetHeapCapacity() const
{
    return UsesHeap() ? mData.heap.capacity : 0;
}

std::ostream& operator<<(std::ostream& stream, const ParamValue& value)
{
    if (value.GetType() == ParamValue::kType_Float) {
        stream.precision(7);
        return stream << value.GetFloat();
    }
    const std::uint8_t* bytes = value.GetData();
    for (std::uint32_t i = 0; i < value.GetDataByteSize() && bytes[i] != 0; ++i)
        stream << static_cast<char>(bytes[i]);
    return stream;
}

}  // namespace Velmara
