#pragma once

#include <string>

namespace Velmara {

// One shared library loaded at run time by path. The object owns the library: it is unloaded
// when the object goes away or loads another one.
class SharedLibrary {
public:
    SharedLibrary() = default;
    ~SharedLibrary();
    SharedLibrary(const SharedLibrary&) = delete;
    SharedLibrary& operator=(const SharedLibrary&) = delete;
    SharedLibrary(SharedLibrary&& other) noexcept;
    SharedLibrary& operator=(SharedLibrary&& other) noexcept;

    // Loads the library at path (a name without '/' goes to the system loader, which never
    // searches the current folder). Returns whether a library is held; on failure GetError says
    // why.
    bool Load(const std::string& path);
    bool Load(const std::wstring& path);
    void Unload();

    bool IsLoaded() const { return mHandle != nullptr; }
    void* GetHandle() const { return mHandle; }
    // The entry point of that name, or null when none is loaded or the library lacks it.
    void* GetSymbol(const char* name) const;
    const std::string& GetError() const { return mError; }

private:
    void* mHandle = nullptr;
    std::string mError;
};

}  // namespace Velmara
