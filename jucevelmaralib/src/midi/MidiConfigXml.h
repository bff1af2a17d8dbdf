#pragma once

#include "basictools/xml/xml_tools.h"
#include "jucevelmaralib/src/midi/MidiAssignmentConfig.h"
#include "jucevelmaralib/src/midi/MidiConfigId.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// Appends a record for every "midiconfig" child of the node that has a "name"; a null node adds
// nothing. Rejected assignments are logged on "midi" and skipped (among them controllers above
// 129, RPN and NRPN numbers above 16383 and assignments naming no control); a bad boolean text
// throws.
void GetMidiConfigsFromXmlDocument(const xml_tools::Node* parent, std::vector<MidiAssignmentConfig>& configs,
                                   const ParamIdResolver& resolver);

// Appends the "midiconfig" element of the record. The plain form (user file, export, text) holds
// the assigned slots, the write-all form (the user's controller file) the editable ones with
// their "editable" flag. Both keep the behaviour flags and the RPN and NRPN slots.
void WriteMidiConfigNode(xml_tools::Document& document, xml_tools::Node* parent,
                         const MidiAssignmentConfig& record, bool writeAll);

// What one configuration file holds, read in full before any of it is applied.
struct MidiConfigFileContent {
    std::vector<MidiAssignmentConfig> records;  // its own, then those of its includes and the product file
    std::optional<MidiConfigId> defaultConfig;
    std::vector<std::pair<std::string, std::string>> controllerDefaults;  // controller name, configuration
};

// Reads the file and the files it includes (beside it) and, when given, the product file. False,
// logged on "midi", when the file has no "rootnode"; a file that does not parse and bad
// attributes throw.
bool ReadMidiConfigFile(const std::string& path, const ParamIdResolver& resolver,
                        const std::string& productFile, MidiConfigFileContent& content);

// The document of a configuration written under a name, factory false, in the plain form.
std::string MidiConfigDocumentText(const MidiAssignmentConfig& record, const std::string& name);
bool WriteMidiConfigDocument(const MidiAssignmentConfig& record, const std::string& name,
                             const std::string& path);

}  // namespace Velmara::JuceVelmaraLib
