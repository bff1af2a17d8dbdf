#pragma once

#include <filesystem>

namespace Velmara::Gallery {

// The files the compact file browser page browses: a temporary folder with "Factory Curves" (three
// curve files, the page's read-only folder), "My Curves" (two curve files and a text file the
// page does not list) and "Spare Curves" (a curve file its menu does not list); the column browser
// page's "Sounds" tree (sound files in nested folders
// and a text file it does not list); the multi-column browsers' "Samples" tree ("Factory" and
// "User" folders of .wav and .aif files, beside an .mp3 and a text file they do not list) and a
// "More Samples" folder to add to it; kDecayingTone, a real sound file for the sample widgets;
// kSampleBanks, the sample browsers' root of short real sounds in factory banks "Drums" and "Keys"
// and the user bank "My Samples", with "Sample Imports" (two sounds and a text file) to import and
// "Sample Explorer" (two sounds and a folder "Layers" of one) to add to the explorer; "Subfolder Banks",
// a sample root whose banks lie one subfolder deeper ("Acoustic" or "Electronic" below "Factory" and
// "User"); the browser settings
// pages' "Sorted Sounds" tree (sounds whose names their content files merge, move, regroup and drop, a text
// file and an "Archive" folder they do not list); at the root of kSampleBanks, kVoiceMiniPreset, a mini
// preset of the copies page's voice 1; kTonePresets, the mini presets of the mini preset settings page.
// Written when the object is made and removed with it. The
// pages reach it as the string constant kConstant.
class GalleryFileFolder {
public:
    static constexpr const char* kConstant = "GALLERY_FILES";
    // Two seconds of a decaying stereo tone (16-bit WAV, 44.1 kHz), below the folder.
    static constexpr const char* kDecayingTone = "Waves/Decaying Tone.wav";
    static constexpr const char* kSampleBanks = "Sample Banks";
    // Below kSampleBanks.
    static constexpr const char* kVoiceMiniPreset = "voice-1-sample.xml";
    // A standard MIDI file of a melody for the free piano roll, below the folder.
    static constexpr const char* kMelody = "Melody.mid";
    // Two mini presets of the mini preset settings page, "Hard.xml" and "Soft.xml", below the folder.
    static constexpr const char* kTonePresets = "Tone Presets";

    GalleryFileFolder();
    ~GalleryFileFolder();
    GalleryFileFolder(const GalleryFileFolder&) = delete;
    GalleryFileFolder& operator=(const GalleryFileFolder&) = delete;

    const std::filesystem::path& GetPath() const { return mPath; }

private:
    std::filesystem::path mPath;
};

}  // namespace Velmara::Gallery
