#pragma once

#include "gallery/src/model/PageFile.h"

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace Velmara::Gallery {

// One listed page: its file's full path and what it says of itself, or why that could not be read.
struct PageEntry {
    std::string file;
    PageDescription description;
    std::string error;
};

// The pages of the list file ("Pages.xml" of the gallery folder), in order, each file found beside
// it. A page that cannot be read keeps its reason in `error` and its file name as title; a list
// that cannot be read throws (CException or std::invalid_argument).
std::vector<PageEntry> LoadPageList(const std::string& listFile);

// The title after "--page " on the program's command line (the rest of the line, or of it up to
// another option, " --...", without the quotes around it); nothing without the flag.
std::optional<std::string> PageArgument(const std::string& commandLine);
// The index of the page of that title; nothing when no page has it.
std::optional<std::size_t> FindPage(const std::vector<PageEntry>& pages, const std::string& title);

}  // namespace Velmara::Gallery
