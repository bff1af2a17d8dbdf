#pragma once

#include <filesystem>
#include <map>
#include <set>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// The GUI files a developer keeps elsewhere and copies over the program's before each rebuild:
// source path -> destination paths.
using XmlFileCopies = std::map<std::string, std::set<std::string>>;

// "<resources>/tmp/xml_files.txt": one "source;destination" a line, lines without ";" skipped.
std::filesystem::path XmlFileListPath();
// The copies the list names; a missing list names none, a failing read logs and keeps the lines
// read so far.
XmlFileCopies ReadXmlFileList(const std::filesystem::path& list);
// Copies every source over its destinations (each replaced atomically); a failure is logged and
// the next file goes on.
void RefreshXmlFiles(const XmlFileCopies& copies);

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
