#pragma once

#include "jucevelmaralib/src/Preset/Guideline/ValidationResults.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::SoundDesignManager {

// Corrects the issue's preset copy, and its path where a name or bank changes, for the rule of its
// code; nothing is written to disk. True when the copy now satisfies the rule (or the code needs
// no change); false at once when the preset's name or bank is empty. Macro ranges (code 12) need
// the product's own fixer, which no preset manager here offers: never fixed; nor is a subtype
// (code 11) that no type of the instrument lists, an empty one among them.
bool ApplyAutomaticFix(ValidationIssue& issue);

// The words of the text (split on spaces, empty pieces dropped) joined by single spaces, each
// word capitalised unless it is an allowed lower-case word or starts with a digit; a word that
// starts with "(" gets its second character upper-cased.
std::string CapitalizeNameWords(const std::string& text);

// What a fix of one issue changes in the issues still to fix: those of the same source file take
// the fixed preset and the fixed path as both of their paths.
void FollowFixedIssue(const ValidationIssue& fixed, std::vector<ValidationIssue>& pending);

}  // namespace Velmara::JuceVelmaraLib::SoundDesignManager
