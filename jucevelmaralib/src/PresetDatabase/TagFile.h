#pragma once

#include "jucevelmaralib/src/PresetDatabase/JsonFile.h"

#include <map>
#include <string>

namespace Velmara::JuceVelmaraLib {

// The file of one of the seven default tags (<presets root>/Shared/Tags/<name>.json) and its rows.
// Constructing it reads the file and writes the tag's Tags_V2 row; a damaged file leaves that row
// as it is, and its WriteToDatabase and Save refuse. For one operation on the message thread.
class TagFile : public JsonFile<JsonData::Tag> {
public:
    // Throws Velmara::CException "Tag <name> not defined." for a name outside the default tags.
    TagFile(const std::string& name, PresetBrowserController& owner);

    static std::filesystem::path FilePath(const std::filesystem::path& presetsRoot, const std::string& name);

    // Appends {file name, path relative to the presets root, now} unless that relative path is
    // listed; the first preset of a hidden tag shows it.
    void AddPreset(const std::string& absolutePath);
    // Removes every entry of that relative path.
    void RemovePreset(const std::string& absolutePath);
    // Relative path -> preset key text (empty when the database knows no such file) of the presets
    // kept. A preset whose file is gone, or whose path is listed before, leaves the record; a gone
    // one the database knows is deleted through the controller.
    std::map<std::string, std::string> CheckPresets();

    const std::string& GetTagKey() const { return mTagKey; }

private:
    void Init();
    // Replaces the tag's Preset_Tags_V2 rows.
    bool WriteRows() override;

    std::string mTagKey;
};

}  // namespace Velmara::JuceVelmaraLib
