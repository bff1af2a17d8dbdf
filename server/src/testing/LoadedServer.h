#pragma once

#include "server/api/IServer.h"
#include "server/api/ServerExports.h"

#include <dlfcn.h>

#include <stdexcept>
#include <string>

namespace Velmara::Companion::Testing {

// libserver.so loaded by absolute path from the build folder, as the agent loads it.
class LoadedServerLibrary {
public:
    explicit LoadedServerLibrary(const char* path)
    {
        mHandle = ::dlopen(path, RTLD_NOW | RTLD_LOCAL);
        if (mHandle == nullptr)
            throw std::runtime_error(std::string("dlopen failed: ") + ::dlerror());
        Create = reinterpret_cast<CreateServerFunction>(::dlsym(mHandle, "CreateServer"));
        Destroy = reinterpret_cast<DestroyServerFunction>(::dlsym(mHandle, "DestroyServer"));
        if (Create == nullptr || Destroy == nullptr)
            throw std::runtime_error("libserver.so lacks its exports");
    }
    ~LoadedServerLibrary() { ::dlclose(mHandle); }
    LoadedServerLibrary(const LoadedServerLibrary&) = delete;
    LoadedServerLibrary& operator=(const LoadedServerLibrary&) = delete;

    void* Handle() const { return mHandle; }

    CreateServerFunction Create = nullptr;
    DestroyServerFunction Destroy = nullptr;

private:
    void* mHandle = nullptr;
};

}  // namespace Velmara::Companion::Testing
