#include "agent/src/ServiceAdvertiser.h"

#include "basictools/log/CLog.h"
#include "basictools/system/SharedLibrary.h"

#include <dns_sd.h>

#include <arpa/inet.h>
#include <mutex>

// DNS-SD registration over avahi's libdns_sd. The library is loaded at first use, so a system
// without avahi still runs the agent.

namespace Velmara::Agent {
namespace {

constexpr const char* kCategory = "agent";
constexpr const char* kLibraryName = "libdns_sd.so.1";

using RegisterFunction = decltype(&DNSServiceRegister);
using DeallocateFunction = decltype(&DNSServiceRefDeallocate);

class DnsSdAdvertiser final : public IServiceAdvertiser {
public:
    ~DnsSdAdvertiser() override { Unregister(); }

    bool Register(std::uint16_t port, const std::string& name) override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        UnregisterLocked();
        if (!LoadLocked())
            return false;
        const std::string type = "_" + name + "._tcp";
        const DNSServiceErrorType error = mRegister(&mRegistration, 0, 0, name.c_str(), type.c_str(), nullptr,
                                                    nullptr, htons(port), 0, nullptr, nullptr, nullptr);
        if (error != kDNSServiceErr_NoError) {
            mRegistration = nullptr;
            LOG_ERROR(kCategory, "DNS-SD registration of ", type, " failed (", error,
                      "); is avahi-daemon running? The API is not advertised.");
            return false;
        }
        LOG_INFO(kCategory, "DNS-SD: ", type, " advertised on port ", port, ".");
        return true;
    }

    void Unregister() override
    {
        std::lock_guard<std::mutex> lock(mMutex);
        UnregisterLocked();
    }

private:
    bool LoadLocked()
    {
        if (mRegister != nullptr)
            return true;
        if (!mLibrary.Load(kLibraryName)) {
            LOG_ERROR(kCategory, "DNS-SD is not available (", mLibrary.GetError(),
                      "); the API is not advertised.");
            return false;
        }
        mRegister = reinterpret_cast<RegisterFunction>(mLibrary.GetSymbol("DNSServiceRegister"));
        mDeallocate = reinterpret_cast<DeallocateFunction>(mLibrary.GetSymbol("DNSServiceRefDeallocate"));
        if (mRegister == nullptr || mDeallocate == nullptr) {
            mRegister = nullptr;
            LOG_ERROR(kCategory, "DNS-SD library ", kLibraryName, " lacks its functions.");
            return false;
        }
        return true;
    }

    void UnregisterLocked()
    {
        if (mRegistration == nullptr)
            return;
        mDeallocate(mRegistration);
        mRegistration = nullptr;
    }

    std::mutex mMutex;
    SharedLibrary mLibrary;
    RegisterFunction mRegister = nullptr;
    DeallocateFunction mDeallocate = nullptr;
    DNSServiceRef mRegistration = nullptr;
};

}  // namespace

std::unique_ptr<IServiceAdvertiser> CreateDnsSdAdvertiser()
{
    return std::make_unique<DnsSdAdvertiser>();
}

}  // namespace Velmara::Agent
