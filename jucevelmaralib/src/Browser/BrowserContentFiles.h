#pragma once

#include "jucevelmaralib/src/Browser/IBrowserDataInterface.h"

#include <string>
#include <vector>

// The content files of the browsers: small text files of the resources, one rule a line, fields
// separated by ";" (empty fields do not count). A "\" in a file name or in a tree path is a
// separator like "/".
namespace Velmara::JuceVelmaraLib::BrowserContentFiles {

// The resources folder joined with the file name.
std::string ResourcePath(const std::string& fileName);
// The lines of the file without their line ends ("\r" included); none, with the warning "Unable to
// open file: <path>" on the category, when it cannot be opened.
std::vector<std::string> ReadLines(const std::string& path, const char* category = "internal");
// The text with every "\" turned into "/".
std::string WithForwardSlashes(std::string text);
// The ";"-separated pieces of the text; runs of ";" count as one.
std::vector<std::string> SplitList(const std::string& text);
// The text with its ASCII letters in lower case.
std::string LowerCase(std::string text);

// Lines "folder;destination;prefix": a line of another token count is logged at error on "gui"
// with its zero-based number; one of more tokens still gives a rule from its first three.
void ReadRegroupRules(const std::string& path, BrowserMoveRules& rules);
// Lines "item;folder;destination": the item's name up to its first "." joins the rule; a line of
// fewer tokens is logged at warning on "gui" and skipped, extra tokens are ignored.
void ReadReorderRules(const std::string& path, BrowserMoveRules& rules);
// One tree path a line ("/Bass/Old Sub").
std::vector<std::string> ReadLegacyContent(const std::string& path);

}  // namespace Velmara::JuceVelmaraLib::BrowserContentFiles
