#pragma once

#include "jucevelmaralib/src/Tutorials/TutorialRecords.h"

#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

struct BasicShared;

// What reading the tutorial files gives besides the tutorials: the parameter ids the "set"
// elements name (reading order, duplicates kept), whether any file had a "category", and the
// news tutorial (the last file whose "screen" says "is-news-tuto").
struct TutoReading {
    std::vector<TutoInfo> tutorials;
    std::vector<int> paramIds;
    bool hasCategories = false;
    std::string newsTutoName;
};

// Appends every "*.xml" file below the folder (all depths, lower-case extension only) that the
// list does not hold yet. A missing or empty folder path adds nothing.
void ListTutorialFiles(const std::string& folder, std::vector<TutoFile>& files);

// Reads the files in name order (then path) and appends their valid tutorials. A file that cannot
// be parsed, or whose elements cannot be read (a missing required attribute, a bad number or
// flag), is logged as "Tutorials - ..." on "gui" and left out; the other files are still read.
void GetTutosAndParams(std::vector<TutoFile> files, TutoReading& reading, BasicShared& shared);

// The file of a step's preset: below the presets root folder, else the text as a path of its own;
// empty when neither exists.
std::string FindTutoPresetFile(const std::string& preset);

// The name shown for a tutorial: the piece after a leading number ("01_Intro" → "Intro",
// "3_A_B" → "A"), else the first piece ("My_Tuto" → "My"); a name that is only a number stays.
std::string TutorialDisplayName(const std::string& tutorialName);

}  // namespace Velmara::JuceVelmaraLib
