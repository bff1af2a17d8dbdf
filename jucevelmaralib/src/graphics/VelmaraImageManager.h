#pragma once

#include "basictools/core/CSingleton.h"
#include "jucevelmaralib/src/graphics/CaseChecker.h"

#include <juce_gui_basics/juce_gui_basics.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>

namespace Velmara::JuceVelmaraLib {

// Every bitmap, SVG drawable and image-strip frame the GUI shows: names are resolved in the
// resource folders (with the "__SIZE__" and "__SHARED__" placeholders substituted), loaded once
// and handed out by reference. Strips are ".astr" files or numbered series ("knob1.png", ...).
// GUI thread only. Missing or broken files give the null image and a log line, never a throw.
class VelmaraImageManager : public CSingleton<VelmaraImageManager>, public CaseChecker {
public:
    struct ImageEntry {
        juce::Image image;
        int width = 0;
        int height = 0;
    };

    // Goes when JUCE shuts down, with the images it holds.
    VelmaraImageManager();
    ~VelmaraImageManager() override = default;

    std::string ResolvePath(const std::string& name) const;
    bool FindImageFile(const std::string& name, std::string& path, bool asStrip, bool warn);
    const juce::Image& FindImage(const std::string& key) const;
    void ReloadImage(const std::string& key);
    // Frame `index` (1-based) of a strip, loaded on first use. A frame that failed to load is not
    // kept: the next call tries again.
    const juce::Image& GetImageFromStrip(const std::string& stripKey, int index);
    void ReloadImageStrip(const std::string& stripKey);
    juce::Drawable* GetDrawable(const std::string& name);
    bool GetImageSize(const std::string& path, int& width, int& height, bool useCache);
    bool GetStripFrameSize(const std::string& name, int index, int& width, int& height);
    void SetImageSize(const std::string& size);
    // The size folder "__SIZE__" stands for ("100%"); empty before any was set.
    const std::string& GetCurrentImageSize() const { return mSize; }
    void SetImageFolders();
    void ForgetImage(const std::string& path);
    juce::Image LoadImage(const std::string& name);
    juce::Image LoadImageFromStrip(const std::string& stripFile, int index);
    // Frame `index` (0-based) of an ".astr" file.
    static juce::Image LoadStripFrame(int index, const std::string& file);
    static std::optional<std::pair<int, int>> ProbeImageFile(const std::string& path);
    std::string GetStripFileName(const std::string& name) const;
    static bool IsSvgName(const std::string& name);
    static bool IsFullyTransparent(const juce::Image& image);
    // Resets the loading time and empties the image and strip caches, then forgets checked paths.
    void Clear() override;

    int GetLoadingTimeMicroseconds() const { return mLoadingTime; }
    const std::string& GetSharedFolder() const { return mSharedFolder; }

private:
    struct StripEntry {
        std::string path;
        std::map<int, juce::Image> frames;
    };

    std::string Substitute(const std::string& name) const;
    bool StripFileExists(const std::string& stripFile) const;
    void ReloadVariableImages();
    void AddLoadingTime(juce::int64 startTicks);

    int mLoadingTime = 0;
    std::map<std::string, std::unique_ptr<juce::Drawable>> mDrawables;
    std::unordered_map<std::string, ImageEntry> mImages;
    std::unordered_map<std::string, StripEntry> mStrips;
    std::string mSize;
    std::string mSharedFolder;
    std::map<std::string, std::string> mSubstitutions;
};

}  // namespace Velmara::JuceVelmaraLib
