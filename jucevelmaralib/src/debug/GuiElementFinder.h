#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib::Debug {

// An element of a GUI file: its printed text, the file (relative to the resources folder), its
// predefined-style reference (the title of a "predefined-style", else its "predefined-style") and
// the values of the loop variables where a "for" loop made it (empty outside loops).
struct FoundElement {
    std::string text;
    std::string file;
    std::string styleReference;
    std::map<std::string, std::string> variables{};
};

// The first element, depth first, of the section ("components", "predefined-styles") of each
// file in turn whose title, cut at its first ":", is the name, following the files the section
// includes ("predef-xml-file", "xmlfile_component"; the found element's file is the included one);
// titles are compared with the variables of the "for" loops around them replaced, pass by pass
// ("Pad ${N}" is "Pad 2" in its loop's second pass). Nothing when no file has one or none can be
// read.
std::optional<FoundElement> FindTitledElement(const std::filesystem::path& resources,
                                              const std::vector<std::string>& files, std::string_view section,
                                              std::string_view name);

// The predefined-style references of the element's text and of every element below it, in
// document order, empty ones left out.
std::vector<std::string> StyleReferencesIn(const std::string& elementText);

}  // namespace Velmara::JuceVelmaraLib::Debug
