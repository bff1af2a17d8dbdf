#pragma once

#include "velmarausblib/src/ICommunicationInterface.h"

namespace Velmara::USB {

// A claimed vendor interface whose first endpoint reads and second endpoint writes.
class BulkInterface : public ICommunicationInterface {
public:
    BulkInterface(const InterfaceDescriptor& descriptor, std::shared_ptr<DeviceContext> context,
                  std::uint8_t readEndpoint = 0, std::uint8_t writeEndpoint = 0,
                  std::uint32_t timeoutMs = 8000, std::uint32_t maxTransferSize = 0x20000);
    ~BulkInterface() override;

    DeviceStatus Open(const OpenParameters& parameters) override;
    void Close() override;
    InterfaceKind GetType() const override { return InterfaceKind::Bulk; }
    bool IsOpen() const override;

    std::uint8_t GetReadEndpoint() const { return mReadEndpoint; }
    std::uint8_t GetWriteEndpoint() const { return mWriteEndpoint; }
    std::uint32_t GetTimeout() const { return mTimeoutMs; }
    std::uint32_t GetMaxTransferSize() const { return mMaxTransferSize; }

private:
    bool HasDevice() const;
    void DrainStaleInput();

    std::uint8_t mReadEndpoint;
    std::uint8_t mWriteEndpoint;
    std::uint32_t mTimeoutMs;
    std::uint32_t mMaxTransferSize;
};

// Proves that a unit in loader mode can be opened; nothing stays open.
class LoaderInterface : public ICommunicationInterface {
public:
    using ICommunicationInterface::ICommunicationInterface;
    ~LoaderInterface() override;

    DeviceStatus Open(const OpenParameters& parameters) override;
    void Close() override;
    InterfaceKind GetType() const override { return InterfaceKind::Loader; }
    bool IsOpen() const override { return true; }
};

}  // namespace Velmara::USB
