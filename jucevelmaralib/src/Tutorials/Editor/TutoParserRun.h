#pragma once

#include <string>

namespace Velmara::JuceVelmaraLib::TutoEditor {

// What a run of the tutorial parser ended with: the text the parser dialog shows.
struct ParserOutcome {
    bool success = false;
    std::string message;
};

// The folder the parser program "parse_tuto" and its "token.json" are kept in: the user data
// folder's "parse_tuto"; empty when the system names no user data folder.
std::string DefaultParserFolder();

// Runs "<parserFolder>/parse_tuto" with "-id" id "-o" <fresh folder> "-token"
// "<parserFolder>/token.json", each one argument, without a shell, and waits for it (message
// thread). The parser writes into an empty folder beside the tutorials folder; only when it exits
// with status 0 and left at least one regular file there are those files moved into
// `tutorialsFolder` (created when missing), replacing files of the same names. Otherwise the
// tutorials stay as they were. The fresh folder is removed in every case.
ParserOutcome RunTutorialParser(const std::string& parserFolder, const std::string& tutorialsFolder,
                                const std::string& id);

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
