#include "gallery/src/GalleryFileFolder.h"

#include <cstdlib>
#include <fstream>
#include <stdexcept>
#include <string>
#include <system_error>

namespace Velmara::Gallery {
namespace GalleryFileFolderParts {

constexpr const char* kFiles[] = {"Factory Curves/Soft Attack.xml",
                                  "Factory Curves/Long Release.xml",
                                  "Factory Curves/Pluck.xml",
                                  "My Curves/Wobble.xml",
                                  "My Curves/Ramp Up.xml",
                                  "My Curves/notes.txt",
                                  "Sounds/Bass/Sub/Deep.wav",
                                  "Sounds/Bass/Sub/Wide.wav",
                                  "Sounds/Bass/Fat.wav",
                                  "Sounds/Keys/Piano.wav",
                                  "Sounds/Keys/Organ.wav",
                                  "Sounds/Keys/readme.txt",
                                  "Sounds/Pads/Warm.wav",
                                  "Sounds/Pads/Airy.wav",
                                  "Sounds/Lead.wav",
                                  "Samples/Factory/01 - Drums/Kick 2.wav",
                                  "Samples/Factory/01 - Drums/Kick 10.wav",
                                  "Samples/Factory/01 - Drums/Snare.WAV",
                                  "Samples/Factory/02 - Bass/Sub.wav",
                                  "Samples/Factory/02 - Bass/Growl.aif",
                                  "Samples/Factory/02 - Bass/Growl.mp3",
                                  "Samples/User/My Loops/Loop 1.wav",
                                  "Samples/User/My Loops/notes.txt",
                                  "More Samples/Hits/Clap.wav"};

std::filesystem::path MakeTemporaryFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "toolkit-gallery-files-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr)
        throw std::runtime_error("cannot create the gallery's file folder from " + pattern);
    return pattern;
}

}  // namespace GalleryFileFolderParts

GalleryFileFolder::GalleryFileFolder() : mPath(GalleryFileFolderParts::MakeTemporaryFolder())
{
    for (const char* relative : GalleryFileFolderParts::kFiles) {
        const std::filesystem::path file = mPath / relative;
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << "<curve/>\n";
    }
}

GalleryFileFolder::~GalleryFileFolder()
{
    std::error_code ignored;
    std::filesystem::remove_all(mPath, ignored);
}

}  // namespace Velmara::Gallery
