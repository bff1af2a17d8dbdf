/*
 * Loads libsndfile at run time and binds its C functions to std::function members, so callers use
 * them through the one shared instance from Get. The constructor loads first, since the symbols
 * can only be looked up in a loaded library.
 */
#include "jucevelmaralib/src/samplememory/SndfileLibrary.h"

#include "basictools/system/Resources.h"

#include <stdexcept>

namespace Velmara::JuceVelmaraLib {

SndfileLibrary::SndfileLibrary(const std::string& path)
{
    if (!mLibrary.Load(path))
        throw std::runtime_error("ERROR : unable to load libsndfile at " + path + ": " + mLibrary.GetError());
    Bind(sf_open, "sf_open");
    Bind(sf_wchar_open, "sf_wchar_open");
    Bind(sf_close, "sf_close");
    Bind(sf_readf_float, "sf_readf_float");
    Bind(sf_seek, "sf_seek");
    Bind(sf_strerror, "sf_strerror");
    Bind(sf_writef_float, "sf_writef_float");
    Bind(sf_write_sync, "sf_write_sync");
    Bind(sf_get_chunk_iterator, "sf_get_chunk_iterator");
    Bind(sf_get_chunk_size, "sf_get_chunk_size");
    Bind(sf_get_chunk_data, "sf_get_chunk_data");
    Bind(sf_open_virtual, "sf_open_virtual");
    Bind(sf_command, "sf_command");
    Bind(sf_readf_short, "sf_readf_short");
}

// The library goes before the entries that point into it.
SndfileLibrary::~SndfileLibrary()
{
    mLibrary.Unload();
}

const SndfileLibrary& SndfileLibrary::Get()
{
    // A constructor that throws leaves the static to be made again by the next call.
    static const SndfileLibrary library(Resources::GetInstance()->GetDyLibFullPath("libsndfile-2"));
    return library;
}

// The signature is deduced from the member's type, so the cast is only as right as that
// declaration; the compiler cannot compare it with the library. A symbol that is not found leaves
// the entry empty, and calling it then throws std::bad_function_call.
template <typename R, typename... A>
void SndfileLibrary::Bind(std::function<R(A...)>& entry, const char* name)
{
    if (void* symbol = mLibrary.GetSymbol(name))
        entry = reinterpret_cast<R (*)(A...)>(symbol);
}

}  // namespace Velmara::JuceVelmaraLib
