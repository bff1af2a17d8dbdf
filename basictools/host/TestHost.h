#pragma once

#include <initializer_list>
#include <string>
#include <string_view>

namespace Velmara {

// True when the running program is the widget library's own test program.
bool IsLibraryTestHost();
// True when the running program is the wrapper library's test program.
bool IsWrapperTestHost();

// True when the file name of programPath, without its extension, is one of names.
bool IsProgramNamed(const std::string& programPath, std::initializer_list<std::string_view> names);

}  // namespace Velmara
