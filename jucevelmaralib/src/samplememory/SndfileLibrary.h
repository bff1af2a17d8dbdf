#pragma once

#include "basictools/system/SharedLibrary.h"

#include <sndfile.h>

#include <functional>
#include <string>

namespace Velmara::JuceVelmaraLib {

// libsndfile, loaded at run time: the program does not link it. Each entry is the export of that
// name, empty when the library lacks it (calling it then throws std::bad_function_call).
class SndfileLibrary {
public:
    // Loads the library at path and binds its entries; throws std::runtime_error
    // "ERROR : unable to load libsndfile at <path>: <loader's text>" when it cannot be loaded.
    explicit SndfileLibrary(const std::string& path);
    ~SndfileLibrary();
    SndfileLibrary(const SndfileLibrary&) = delete;
    SndfileLibrary& operator=(const SndfileLibrary&) = delete;

    // The process's library ("libsndfile-2", found as the resources find run-time libraries),
    // created on the first call. A failed creation throws (std::runtime_error from the search or
    // the load) and the next call tries again.
    static const SndfileLibrary& Get();

    std::function<SNDFILE*(const char*, int, SF_INFO*)> sf_open;
    std::function<SNDFILE*(const wchar_t*, int, SF_INFO*)> sf_wchar_open;
    std::function<int(SNDFILE*)> sf_close;
    std::function<sf_count_t(SNDFILE*, float*, sf_count_t)> sf_readf_float;
    std::function<sf_count_t(SNDFILE*, sf_count_t, int)> sf_seek;
    std::function<const char*(SNDFILE*)> sf_strerror;
    std::function<sf_count_t(SNDFILE*, const float*, sf_count_t)> sf_writef_float;
    std::function<void(SNDFILE*)> sf_write_sync;
    std::function<SF_CHUNK_ITERATOR*(SNDFILE*, const SF_CHUNK_INFO*)> sf_get_chunk_iterator;
    std::function<int(const SF_CHUNK_ITERATOR*, SF_CHUNK_INFO*)> sf_get_chunk_size;
    std::function<int(const SF_CHUNK_ITERATOR*, SF_CHUNK_INFO*)> sf_get_chunk_data;
    std::function<SNDFILE*(SF_VIRTUAL_IO*, int, SF_INFO*, void*)> sf_open_virtual;
    std::function<int(SNDFILE*, int, void*, int)> sf_command;
    std::function<sf_count_t(SNDFILE*, short*, sf_count_t)> sf_readf_short;

private:
    template <typename R, typename... A>
    void Bind(std::function<R(A...)>& entry, const char* name);

    SharedLibrary mLibrary;
};

}  // namespace Velmara::JuceVelmaraLib
