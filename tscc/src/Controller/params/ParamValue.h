#pragma once

#include <cstdint>
#include <ostream>

namespace Velmara {

// The value of one parameter: one 32-bit float, or a run of raw bytes (a text, a data block).
// Floats and raw values of up to 8 bytes are held inline; longer raw values live in a heap
// buffer that the value owns. A float is read and stored atomically; anything else of a value
// that several threads use is guarded by its owner (USBParameterSet's value lock).
class ParamValue {
public:
    enum Type : std::int32_t {
        kType_Raw = 0,
        kType_Float = 1,
    };

    // A typed buffer to store with Assign.
    struct TypedData {
        const void* data;
        std::int32_t type;
        std::uint32_t byteSize;
    };

    ParamValue();  // the float 0.0
    ParamValue(const ParamValue& other);
    ParamValue& operator=(const ParamValue& other);
    virtual ~ParamValue();

    // Makes the value raw with exactly byteSize bytes, copied from data or zero-filled when data
    // is null.
    void SetData(const void* data, std::uint32_t byteSize);

    // Stores a typed buffer. A float replaces the value; raw bytes go into the existing raw
    // buffer, whose size stays (a shorter input leaves zero bytes behind it). False, with an
    // error logged, when the buffer does not fit the value.
    bool Assign(const TypedData& typed);

    // True when the value is a float equal to the argument; comparing a raw value is reported.
    bool operator==(float value) const;

    std::int32_t GetType() const { return mType; }
    std::uint32_t GetDataByteSize() const { return mDataByteSize; }
    const std::uint8_t* GetData() const;
    std::uint8_t* GetData();
    // The float held; 0 for a raw value.
    float GetFloat() const;
    // The capacity of the heap buffer in use; 0 while the value is inline.
    std::uint32_t GetHeapCapacity() const;

private:
    bool UsesHeap() const { return mType == kType_Raw && mDataByteSize > kInlineSize; }
    void ReleaseHeap();
    void StoreFloat(float value);

    static constexpr std::uint32_t kInlineSize = 8;

    struct HeapBuffer {
        std::uint8_t* bytes;
        std::uint32_t capacity;
    };
    union Storage {
        std::uint8_t inlineBytes[kInlineSize];
        float floatValue;
        HeapBuffer heap;
    };

    Storage mData{};
    std::uint32_t mDataByteSize = 4;
    std::int32_t mType = kType_Float;
};

// A float as a number with precision 7 (left set on the stream); raw bytes as characters up to
// the first zero byte.
std::ostream& operator<<(std::ostream& stream, const ParamValue& value);

}  // namespace Velmara
