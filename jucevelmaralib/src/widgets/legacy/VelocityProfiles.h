#pragma once

#include "jucevelmaralib/src/widgets/legacy/VelocityCurveFile.h"

#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// One ".vel" preset: its name (the file name without extension), whether it is the user's, and
// its file.
struct VelocityProfile {
    std::string name;
    bool user = false;
    std::filesystem::path path;
};

// The read-only factory folder and the user's folder of the velocity curve presets.
struct VelocityProfileFolders {
    std::filesystem::path factory;
    std::filesystem::path user;

    // Program data "vel_profiles/Factory" and user data "vel_profiles/User"; empty paths when the
    // system names no such folder.
    static VelocityProfileFolders Standard();
};

// The factory presets, then the user's, each sorted by name; the user's only while the factory
// folder exists. Regular files ending exactly in ".vel".
std::vector<VelocityProfile> ListVelocityProfiles(const VelocityProfileFolders& folders);

// Deletes exactly the listed user preset's file; false (nothing changed) for a factory preset or a
// file that cannot be removed.
bool DeleteVelocityProfile(const VelocityProfile& profile);

// Saves the points as the user preset `name`, replacing one of that name. The name must be a
// file name (IsReservedSystemName); the folder is made; the file is written atomically. Empty on
// success, else the message for the user.
std::string SaveVelocityProfile(const VelocityProfileFolders& folders, const std::string& name,
                                const std::vector<VelocityPoint>& points);

}  // namespace Velmara::JuceVelmaraLib
