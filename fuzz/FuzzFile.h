#pragma once

// For readers that take a path: the fuzz input is written to a file in a temporary folder of the
// process, which goes when the process ends.

#include "basictools/testing/TestEnvironment.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace Velmara::Fuzzing {

inline const Testing::TempFolder& Folder()
{
    static const Testing::TempFolder folder;
    return folder;
}

// Writes the bytes to the path below the folder (its folders created); returns the full path.
inline std::string WriteInput(const std::string& relative, const std::uint8_t* data, std::size_t size)
{
    return Folder().WriteFile(relative, std::string(reinterpret_cast<const char*>(data), size));
}

}  // namespace Velmara::Fuzzing
