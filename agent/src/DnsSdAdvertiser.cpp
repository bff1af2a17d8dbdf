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

constexpr const char* kAdvertiserCategory = "agent";
constexpr const char* kLibraryName = "libdns_sd.so.1";

using RegisterFunction = decltype(&DNSServiceRegister);
using DeallocateFunction = decltype(&DNSServiceRefDeallocate);

// Loaded once and kept for the life of the process: avahi's library holds D-Bus state of the
// process that is not unloaded safely. Null when it cannot be loaded.
const SharedLibrary* DnsSdLibrary()
{
    static const SharedLibrary* const library = [] {
        auto* loaded = new SharedLibrary;
        if (loaded->Load(kLibraryName))
            return static_cast<const SharedLibrary*>(loaded);
        LOG_ERROR(kAdvertiserCategory, "DNS-SD is not available (", loaded->GetError(),
                  "); the API is not advertised.");
        delete loaded;
        return static_cast<const SharedLibrary*>(nullptr);
    }();
    return library;
}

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
        // The API listens on loopback only: announced to this host alone, never on the network.
        const DNSServiceErrorType error = mRegister(&mRegistration, 0, kDNSServiceInterfaceIndexLocalOnly,
                                                    name.c_str(), type.c_str(), nullptr, nullptr, htons(port),
                                                    0, nullptr, nullptr, nullptr);
        if (error != kDNSServiceErr_NoError) {
            mRegistration = nullptr;
            LOG_ERROR(kAdvertiserCategory, "DNS-SD registration of ", type, " failed (", error,
                      "); is avahi-daemon running? The API is not advertised.");
            return false;
        }
        LOG_INFO(kAdvertiserCategory, "DNS-SD: ", type, " advertised on port ", port, " for this host only.");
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
        const SharedLibrary* library = DnsSdLibrary();
        if (library == nullptr)
            return false;
        mRegister = reinterpret_cast<RegisterFunction>(library->GetSymbol("DNSServiceRegister"));
        mDeallocate = reinterpret_cast<DeallocateFunction>(library->GetSymbol("DNSServiceRefDeallocate"));
        if (mRegister == nullptr || mDeallocate == nullptr) {
            mRegister = nullptr;
            LOG_ERROR(kAdvertiserCategory, "DNS-SD library ", kLibraryName, " lacks its functions.");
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
