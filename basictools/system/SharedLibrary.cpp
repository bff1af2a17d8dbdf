#include "basictools/system/SharedLibrary.h"

#include "basictools/platform/DynamicLoader.h"

#include <utility>

#include <utf8.h>

namespace Velmara {

SharedLibrary::~SharedLibrary()
{
    Unload();
}

SharedLibrary::SharedLibrary(SharedLibrary&& other) noexcept
    : mHandle(std::exchange(other.mHandle, nullptr)), mError(std::move(other.mError))
{}

SharedLibrary& SharedLibrary::operator=(SharedLibrary&& other) noexcept
{
    if (this != &other) {
        Unload();
        mHandle = std::exchange(other.mHandle, nullptr);
        mError = std::move(other.mError);
    }
    return *this;
}

bool SharedLibrary::Load(const std::string& path)
{
    Unload();
    mError.clear();
    mHandle = Platform::OpenLibrary(path, mError);
    return mHandle != nullptr;
}

bool SharedLibrary::Load(const std::wstring& path)
{
    std::string narrow;
    try {
        for (const wchar_t character : path)
            utf8::append(static_cast<char32_t>(character), std::back_inserter(narrow));
    } catch (const utf8::exception&) {
        Unload();
        mError = "the library path is not valid Unicode";
        return false;
    }
    return Load(narrow);
}

void SharedLibrary::Unload()
{
    Platform::CloseLibrary(std::exchange(mHandle, nullptr));
}

void* SharedLibrary::GetSymbol(const char* name) const
{
    return Platform::FindSymbol(mHandle, name);
}

}  // namespace Velmara
