#pragma once

#include "gallery/src/model/PageFile.h"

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

}  // namespace Velmara::Gallery
