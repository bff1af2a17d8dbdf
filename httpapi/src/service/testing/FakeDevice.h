#pragma once

#include "velmarausblib/src/devices/TSDevice.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <tuple>

namespace Velmara::httpweld::Testing {

// A unit of a given product identifier whose parameters are a register map keyed by (request kind,
// index, sub-index). Requests can be made to fail; every read and write is counted.
class FakeDevice final : public TessaroLib::TSDevice {
public:
    using Key = std::tuple<std::uint8_t, std::uint16_t, std::uint16_t>;

    explicit FakeDevice(std::uint16_t productId) : mProductId(productId) {}

    void SetRegister(Key key, std::uint16_t value);
    std::uint16_t Register(Key key) const;
    // The next count requests (reads and writes) fail.
    void FailNextRequests(int count) { mFailures = count; }
    // Runs before every read, on the reading thread (a test can hold a read there).
    void SetReadHook(std::function<void()> hook) { mReadHook = std::move(hook); }
    int Reads() const { return mReads; }
    int Writes() const { return mWrites; }

    std::string_view GetPresetFileExtension() const override { return "*.bin"; }
    std::string_view GetPresetFileTag() const override { return "fake"; }
    std::uint8_t GetVendorUnit() const override { return 0; }
    std::uint16_t GetValueSize(std::uint16_t) const override { return 2; }
    std::uint8_t GetSecondaryUnit() const override { return 0; }
    // The button state of a rack: the next answer of the test's function, a failed read when none.
    void SetModelRequestAnswers(std::function<std::optional<std::uint16_t>()> answers)
    {
        mModelRequestAnswers = std::move(answers);
    }
    bool ModelRequest1(std::uint16_t* value) override
    {
        const std::optional<std::uint16_t> answer = mModelRequestAnswers ? mModelRequestAnswers()
                                                                         : std::nullopt;
        if (answer)
            *value = *answer;
        return answer.has_value();
    }
    bool ModelRequest2(const std::string&) override { return false; }
    bool GetParam(std::uint16_t index, std::uint16_t subIndex, std::uint16_t* value,
                  std::uint8_t kind) override;
    bool GetStateParam(std::string_view, std::uint16_t, std::uint16_t*, std::uint8_t) override
    {
        return false;
    }
    bool SetParam(std::uint16_t index, std::uint16_t subIndex, std::uint16_t* value,
                  std::uint8_t kind) override;
    bool SetStateParam(std::string_view, std::uint16_t, std::uint16_t*, std::uint8_t) override
    {
        return false;
    }
    bool SetSampleRate(std::uint32_t, std::int32_t) override { return false; }
    std::uint16_t GetProductId() const override { return mProductId; }
    bool ControlRead(std::uint8_t, std::uint16_t, std::uint16_t, std::uint8_t*, std::uint32_t*,
                     unsigned int) override
    {
        return false;
    }
    bool ControlWrite(std::uint8_t, std::uint16_t, std::uint16_t, std::uint8_t*, std::uint32_t*,
                      unsigned int) override
    {
        return false;
    }
    std::uint32_t MakeAddress(std::uint32_t index, std::uint16_t subIndex) const override
    {
        return index | (static_cast<std::uint32_t>(subIndex) << 10);
    }

private:
    bool ConsumeFailure();

    const std::uint16_t mProductId;
    std::function<std::optional<std::uint16_t>()> mModelRequestAnswers;
    mutable std::mutex mMutex;
    std::map<Key, std::uint16_t> mRegisters;
    std::function<void()> mReadHook;
    std::atomic<int> mFailures{0};
    std::atomic<int> mReads{0};
    std::atomic<int> mWrites{0};
};

}  // namespace Velmara::httpweld::Testing
