/*
 * Reads a list of file copies and carries them out: ReadXmlFileList turns the text list into a
 * map, and RefreshXmlFiles writes the sources over their destinations. Failures are logged, not
 * returned to the caller.
 */
#include "jucevelmaralib/src/RootView/XmlFileCopies.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"

#include <fstream>
#include <sstream>

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

std::filesystem::path XmlFileListPath()
{
    return std::filesystem::path(Resources::GetInstance()->GetResourcesFolder()) / "tmp" / "xml_files.txt";
}

XmlFileCopies ReadXmlFileList(const std::filesystem::path& list)
{
    XmlFileCopies copies;
    // With an error_code, exists does not throw on a failure; it answers false, as for a missing
    // list.
    std::error_code error;
    if (!std::filesystem::exists(list, error))
        return copies;
    std::ifstream file(list);
    if (!file) {
        LOG_ERROR("gui", "Error while reading xml_files.txt", " cannot open \"", list.string(), "\"");
        return copies;
    }
    std::string line;
    while (std::getline(file, line)) {
        // Split at the first ";": "a;b;c" gives source "a" and destination "b;c". A repeated line
        // adds nothing to the set.
        const std::size_t separator = line.find(';');
        if (separator != std::string::npos)
            copies[line.substr(0, separator)].insert(line.substr(separator + 1));
    }
    if (file.bad())
        LOG_ERROR("gui", "Error while reading xml_files.txt", " read failure");
    return copies;
}

void RefreshXmlFiles(const XmlFileCopies& copies)
{
    // A source is read once for all its destinations; one that cannot be opened logs an error per
    // destination.
    for (const auto& [source, destinations] : copies) {
        std::ifstream in(source, std::ios::binary);
        std::ostringstream bytes;
        bytes << in.rdbuf();
        for (const std::string& destination : destinations) {
            if (!in)
                LOG_ERROR("gui", "Error while copying xml file ", source, " to ", destination,
                          " cannot read the source");
            else if (!WriteFileAtomicallyClearingStale(destination, bytes.str()))
                LOG_ERROR("gui", "Error while copying xml file ", source, " to ", destination,
                          " cannot write the destination");
        }
    }
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
