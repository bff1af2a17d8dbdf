/*
 * Turns image names into bitmaps, strip frames and SVG drawables, and caches what it loads. A name
 * first has its placeholders substituted, is then resolved against the resource folders, and is
 * loaded through JUCE's image cache. The image and strip caches are keyed by the name as the
 * caller gave it, placeholders included, which lets a new size reload the right entries. LoadImage
 * and GetImageFromStrip call each other: a name ending in "[n]" goes to its strip, and a numbered
 * strip loads its single files as images. SetImageSize and SetImageFolders supply the placeholder
 * values, so they have to run before names that use them.
 */
#include "jucevelmaralib/src/graphics/VelmaraImageManager.h"

#include "jucevelmaralib/src/graphics/JuceShutdownRelease.h"

#include "basictools/log/CLog.h"
#include "basictools/system/Resources.h"
#include "jucevelmaralib/src/graphics/ResourcePath.h"
#include "jucevelmaralib/src/imagefiles/ImageFileHeaders.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr const char* kSize = "__SIZE__";
constexpr const char* kShared = "__SHARED__";

// One lasting object, so that functions returning a reference have something to refer to when
// there is no image.
const juce::Image& NullImage()
{
    static const juce::Image null;
    return null;
}

// The extension from the last '.' after the last '/'; empty when there is none.
std::string Extension(const std::string& name)
{
    const std::size_t dot = name.rfind('.');
    const std::size_t slash = name.rfind('/');
    // A dot in a folder name doesn't count: "v1.2/knob" has no extension.
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return {};
    return name.substr(dot);
}

std::string WithoutExtension(const std::string& name)
{
    return name.substr(0, name.size() - Extension(name).size());
}

// Cuts a frame suffix: the text from the last '[' when the name ends with ']'.
std::string WithoutFrameSuffix(const std::string& name)
{
    const std::size_t open = name.rfind('[');
    if (name.empty() || name.back() != ']' || open == std::string::npos)
        return name;
    return name.substr(0, open);
}

bool ReplaceAll(std::string& text, const std::string& search, const std::string& replacement)
{
    bool replaced = false;
    // Goes on behind the inserted text, so a replacement that contains the search text can't loop
    // forever. The search text must not be empty.
    for (std::size_t at = text.find(search); at != std::string::npos;
         at = text.find(search, at + replacement.size())) {
        text.replace(at, search.size(), replacement);
        replaced = true;
    }
    return replaced;
}

bool HasPlaceholder(const std::string& key)
{
    return key.find(kSize) != std::string::npos || key.find(kShared) != std::string::npos;
}

std::string StripFailure(const std::string& file)
{
    return "Failed to read image strip file '" + file + "': ";
}

}  // namespace

// An entry for the whole name wins over replacing parts of it. After a replacement the result is
// looked up once more as a whole name. With the size "100%", "__SIZE__/a.png" gives "100%/a.png";
// a placeholder without a value stays in the name.
std::string VelmaraImageManager::Substitute(const std::string& name) const
{
    if (const auto whole = mSubstitutions.find(name); whole != mSubstitutions.end())
        return whole->second;
    std::string result = name;
    bool replaced = false;
    // ReplaceAll stands before the "||" so that it runs for each key, also when an earlier one was
    // replaced.
    for (const auto& [key, value] : mSubstitutions)
        replaced = ReplaceAll(result, key, value) || replaced;
    if (replaced)
        if (const auto again = mSubstitutions.find(result); again != mSubstitutions.end())
            return again->second;
    return result;
}

VelmaraImageManager::VelmaraImageManager()
{
    ReleaseWhenJuceShutsDown([] { DestroyInstance(); });
}

std::string VelmaraImageManager::ResolvePath(const std::string& name) const
{
    const std::string n = ResourcePath::Normalise(WithoutFrameSuffix(Substitute(name)));
    // An absolute name is returned without a look at the disk, so a path from here doesn't prove
    // that the file exists.
    if (ResourcePath::IsAbsolute(n))
        return n;
    std::error_code error;
    std::string path = n;
    std::string folder;
    // A file relative to the working directory comes before the resource folders. When neither has
    // it, the bare name is made absolute.
    if (!std::filesystem::is_regular_file(n, error) && ResourcePath::Find(n, folder, true))
        path = folder + n;
    return ResourcePath::MakeAbsolute(path);
}

// Tries the ".astr" file, then the first file of a numbered series, then the plain name without
// its frame suffix; the first two only for strips. When nothing is found, path is left as it was.
bool VelmaraImageManager::FindImageFile(const std::string& name, std::string& path, bool asStrip, bool warn)
{
    const std::string n = Substitute(name);
    std::string folder;
    std::string found;
    if (asStrip && Extension(n) == ".astr" && ResourcePath::Find(n, folder, false))
        found = n;
    if (found.empty() && asStrip) {
        // "knob.png" is looked for as "knob1.png".
        const std::string first = WithoutExtension(n) + "1" + Extension(n);
        if (ResourcePath::Find(first, folder, warn))
            found = first;
    }
    if (found.empty()) {
        const std::string plain = WithoutFrameSuffix(n);
        if (!ResourcePath::Find(plain, folder, warn))
            return false;
        found = plain;
    }
    if (!folder.empty() && !ResourcePath::IsAbsolute(folder + found))
        folder = ResourcePath::MakeAbsolute(folder);
    // The caller gets the name with its placeholders, which still serves as a key after a change
    // of size. The check needs the real file, hence the substituted name there.
    path = folder + name;
    Check(folder + ResourcePath::Normalise(found));
    return true;
}

// Never loads: an image is there only after ReloadImage. The reference stays valid until its entry
// is erased, and shows the new picture after a reload.
const juce::Image& VelmaraImageManager::FindImage(const std::string& key) const
{
    const auto found = mImages.find(key);
    return found == mImages.end() ? NullImage() : found->second.image;
}

void VelmaraImageManager::ReloadImage(const std::string& key)
{
    if (key.empty())
        return;
    const std::string substituted = Substitute(key);
    try {
        const juce::Image image = LoadImage(substituted);
        // Stored under the unsubstituted key for ReloadVariableImages. A load that gives no image
        // without throwing is stored as well, with size 0 by 0.
        mImages[key] = ImageEntry{image, image.getWidth(), image.getHeight()};
    } catch (const std::exception&) {
        LOG_LOCATED(ELogLevel::error, "gui", "image was not found : ", substituted, "(", key, ")");
    }
}

// Loads nothing: it renews the path and drops the frames, which GetImageFromStrip loads again when
// asked.
void VelmaraImageManager::ReloadImageStrip(const std::string& stripKey)
{
    StripEntry& entry = mStrips[stripKey];
    entry.path = Substitute(stripKey);
    entry.frames.clear();
}

bool VelmaraImageManager::StripFileExists(const std::string& stripFile) const
{
    std::string folder;
    return ResourcePath::Find(Substitute(stripFile), folder, false, true);
}

const juce::Image& VelmaraImageManager::GetImageFromStrip(const std::string& stripKey, int index)
{
    if (!mStrips.contains(stripKey))
        ReloadImageStrip(stripKey);
    // Held while LoadImage runs, which can come back here and add another strip. References into
    // an unordered_map survive that; a container that moves its elements would break this.
    StripEntry& entry = mStrips.at(stripKey);
    if (const auto frame = entry.frames.find(index); frame != entry.frames.end())
        return frame->second;

    const std::string stripFile = GetStripFileName(entry.path);
    std::string tried;
    juce::Image frame;
    // For "knob.png" and index 2 this takes the frame from "knob.astr" if there is one, else loads
    // "knob2.png".
    if (Extension(entry.path) == ".astr" || StripFileExists(stripFile)) {
        tried = stripFile;
        // Strips count from 1 for callers, but from 0 in the file.
        frame = LoadImageFromStrip(stripFile, index - 1);
    } else {
        tried = WithoutExtension(entry.path) + std::to_string(index) + Extension(entry.path);
        frame = LoadImage(tried);
    }
    if (!frame.isValid()) {
        LOG_LOCATED(ELogLevel::error, "gui", "image was not found : ", tried, "(", stripKey, ")");
        return NullImage();
    }
    // The map keeps this reference valid while other frames are added, until the strip is reloaded
    // or cleared or the size changes.
    return entry.frames[index] = frame;
}

void VelmaraImageManager::AddLoadingTime(juce::int64 startTicks)
{
    const double seconds =
        juce::Time::highResolutionTicksToSeconds(juce::Time::getHighResolutionTicks() - startTicks);
    mLoadingTime += static_cast<int>(seconds * 1e6);
}

juce::Image VelmaraImageManager::LoadImage(const std::string& name)
{
    LOG_INFO("gui", "[VelmaraImageManager] Load image from file ", name);
    const std::string resolved = ResolvePath(name);
    if (resolved.empty())
        return {};
    const juce::int64 start = juce::Time::getHighResolutionTicks();
    if (name.empty() || name.back() != ']') {
        juce::Image image = juce::ImageCache::getFromFile(juce::File(resolved));
        AddLoadingTime(start);
        return image;
    }
    const std::size_t open = name.rfind('[');
    if (open == std::string::npos) {
        LOG_ERROR("gui", "[VelmaraImageManager] Cannot load specific image from strip file defined as \"",
                  name, "\" : missing [ ");
        return {};
    }
    try {
        // For "knobs.astr[2]" the bracket is at 10 of 13 characters, which leaves one character,
        // "2". Text that isn't a number, or is too large for an int, makes stoi throw, and the
        // handler below turns that into a null image.
        const int index = std::stoi(name.substr(open + 1, name.size() - open - 2));
        juce::Image frame = GetImageFromStrip(name.substr(0, open), index);
        AddLoadingTime(start);
        return frame;
    } catch (const std::exception&) {
        LOG_ERROR("gui", "[VelmaraImageManager] Cannot load specific image from strip file defined as ",
                  name);
        return {};
    }
}

juce::Image VelmaraImageManager::LoadImageFromStrip(const std::string& stripFile, int index)
{
    LOG_INFO("gui", "[VelmaraImageManager] Load image from strip file ", stripFile);
    const std::string resolved = ResolvePath(stripFile);
    if (resolved.empty())
        return {};
    const juce::int64 start = juce::Time::getHighResolutionTicks();
    // Path and index together name a frame in JUCE's cache, such as "/res/knobs.astr:1" for the
    // second one.
    const juce::int64 hash = juce::String(resolved + ":" + std::to_string(index)).hashCode64();
    juce::Image frame = juce::ImageCache::getFromHashCode(hash);
    // Only a valid frame is put into the cache, so a failed one is read from the file again next
    // time.
    if (!frame.isValid()) {
        frame = LoadStripFrame(index, resolved);
        if (frame.isValid())
            juce::ImageCache::addImageToCache(frame, hash);
    }
    AddLoadingTime(start);
    return frame;
}

juce::Image VelmaraImageManager::LoadStripFrame(int index, const std::string& file)
{
    using Status = ImageFiles::StripFrameLocation::Status;
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        LOG_ERROR("gui", StripFailure(file), std::strerror(errno));
        return {};
    }
    // A negative index wraps to a huge one: -1 becomes 4294967295.
    const auto location = ImageFiles::LocateStripFrame(in, static_cast<std::uint32_t>(index));
    switch (location.status) {
        // Silent, unlike the other failures; a test relies on that.
        case Status::NotAStrip:
            return {};
        case Status::TruncatedHeader:
            LOG_ERROR("gui", StripFailure(file), "truncated header");
            return {};
        case Status::BadIndex:
            LOG_ERROR("gui", "Trying to read bad strip index ", index, " in file '", file, "' containing ",
                      location.count, " images.");
            return {};
        case Status::Found:
            break;
    }
    // The file is opened again because JUCE's decoders read from a JUCE stream. It starts at the
    // frame's offset, and the format is told from the bytes there.
    juce::FileInputStream stream(juce::File(ResourcePath::MakeAbsolute(file)));
    if (stream.failedToOpen() || !stream.setPosition(static_cast<juce::int64>(location.offset)))
        return {};
    juce::ImageFileFormat* format = juce::ImageFileFormat::findImageFormatForStream(stream);
    return format != nullptr ? format->decodeImage(stream) : juce::Image();
}

std::optional<std::pair<int, int>> VelmaraImageManager::ProbeImageFile(const std::string& path)
{
    const auto size = ImageFiles::ProbeImageFile(path);
    if (!size)
        return std::nullopt;
    return std::pair{static_cast<int>(size->width), static_cast<int>(size->height)};
}

bool VelmaraImageManager::GetImageSize(const std::string& path, int& width, int& height, bool useCache)
{
    if (useCache)
        if (const auto cached = mImages.find(path); cached != mImages.end()) {
            width = cached->second.width;
            height = cached->second.height;
            return true;
        }
    const auto size = ProbeImageFile(path);
    if (!size)
        return false;
    width = size->first;
    height = size->second;
    // Holds a size but no pixels. FindImage gives an invalid image for it, and
    // ReloadVariableImages passes it over. The size is kept even if the file changes, until
    // ForgetImage or Clear.
    if (useCache)
        mImages[path] = ImageEntry{{}, width, height};
    return true;
}

bool VelmaraImageManager::GetStripFrameSize(const std::string& name, int index, int& width, int& height)
{
    // With a strip file the index plays no part, as its size holds for the frames in it. A
    // numbered series is measured at the file with that index.
    const std::string stripFile = GetStripFileName(name);
    if (Extension(Substitute(name)) == ".astr" || StripFileExists(stripFile))
        return GetImageSize(ResolvePath(stripFile), width, height, false);
    return GetImageSize(ResolvePath(WithoutExtension(name) + std::to_string(index) + Extension(name)), width,
                        height, false);
}

std::string VelmaraImageManager::GetStripFileName(const std::string& name) const
{
    const std::string substituted = Substitute(name);
    if (Extension(substituted) == ".astr")
        return substituted;
    // Works on the unsubstituted name, so that the result can have a substitution of its own.
    // Trailing slashes go too: "knobs/.png", a folder with "1.png", "2.png" and so on, gives
    // "knobs.astr".
    std::string base = WithoutExtension(name);
    while (!base.empty() && (base.back() == '/' || base.back() == '\\'))
        base.pop_back();
    return Substitute(base + ".astr");
}

void VelmaraImageManager::SetImageSize(const std::string& size)
{
    // Set before the comparison: an empty first size equals the initial mSize, but the placeholder
    // still needs its value.
    mSubstitutions[kSize] = size;
    if (size == mSize)
        return;
    mSize = size;
    ReloadVariableImages();
}

void VelmaraImageManager::ReloadVariableImages()
{
    // LoadImage can add to mStrips but not to mImages, so this loop's iterators stay valid.
    for (auto& [key, entry] : mImages)
        if (entry.image.isValid() && HasPlaceholder(key)) {
            entry.image = LoadImage(Substitute(key));
            entry.width = entry.image.getWidth();
            entry.height = entry.image.getHeight();
        }
    for (auto& [key, entry] : mStrips)
        if (HasPlaceholder(key)) {
            entry.path = Substitute(key);
            entry.frames.clear();
        }
    // Comes last, when the entries no longer hold the old variants; JUCE frees just the images
    // nobody else uses.
    juce::ImageCache::releaseUnusedImages();
}

void VelmaraImageManager::SetImageFolders()
{
    Resources& resources = *Resources::GetInstance();
    const std::string resourcesFolder = resources.GetResourcesFolder();
    std::string trimmed = resourcesFolder;
    // Without this the parent of "/opt/app/res/" would be "/opt/app/res" instead of "/opt/app".
    while (!trimmed.empty() && trimmed.back() == '/')
        trimmed.pop_back();
    const std::string parent = std::filesystem::path(trimmed).parent_path().string();
    std::string shared;
    std::error_code error;
    for (const std::string& candidate :
         {resourcesFolder.empty() ? std::string() : trimmed + "/../Shared",
          resources.GetProgramDataFolder().empty() ? std::string()
                                                   : resources.GetProgramDataFolder() + "/Velmara/Shared"})
        if (!candidate.empty() && std::filesystem::is_directory(candidate, error)) {
            shared = candidate;
            break;
        }
    // Neither folder exists, so the one beside the resources folder is taken unchecked.
    if (shared.empty())
        shared = parent + "/Shared";
    // The result is never empty, so the first call always gets past this. A new folder serves
    // later loads; images already held aren't reloaded.
    if (shared == mSharedFolder)
        return;
    mSharedFolder = shared;
    mSubstitutions[kShared] = shared;
}

// Compares file names alone, so "elsewhere/knob1.png" drops the entries for knob1.png from any
// folder. Strips and drawables stay.
void VelmaraImageManager::ForgetImage(const std::string& path)
{
    const std::filesystem::path fileName = std::filesystem::path(ResourcePath::Normalise(path)).filename();
    std::erase_if(mImages, [&](const auto& entry) {
        return std::filesystem::path(ResourcePath::Normalise(entry.first)).filename() == fileName;
    });
}

juce::Drawable* VelmaraImageManager::GetDrawable(const std::string& name)
{
    // A stored null counts as found: a file that isn't an SVG is parsed once and gives nullptr
    // from then on.
    if (const auto found = mDrawables.find(name); found != mDrawables.end())
        return found->second.get();
    try {
        const std::string path = ResolvePath(name);
        if (path.empty())
            return nullptr;
        std::unique_ptr<juce::Drawable> drawable;
        const std::unique_ptr<juce::XmlElement> svg = juce::parseXML(juce::File(path));
        if (svg != nullptr && svg->hasTagName("svg"))
            drawable = juce::Drawable::createFromSVG(*svg);
        auto& stored = mDrawables[name];
        stored = std::move(drawable);
        // The manager keeps ownership, and Clear leaves the drawables alone, so the pointer holds
        // until the manager is destroyed.
        return stored.get();
    } catch (const std::exception&) {
        LOG_LOCATED(ELogLevel::error, "gui", "drawable image was not found : ", name);
        return nullptr;
    }
}

bool VelmaraImageManager::IsSvgName(const std::string& name)
{
    return name.size() >= 4 && name.ends_with(".svg");
}

bool VelmaraImageManager::IsFullyTransparent(const juce::Image& image)
{
    if (!image.isValid())
        return true;
    // One bitmap access for the whole image (getPixelAt makes one per pixel).
    const juce::Image::BitmapData pixels(image, juce::Image::BitmapData::readOnly);
    for (int y = 0; y < image.getHeight(); ++y)
        for (int x = 0; x < image.getWidth(); ++x)
            if (pixels.getPixelColour(x, y).getAlpha() != 0)
                return false;
    return true;
}

// References from FindImage and GetImageFromStrip are invalid after this. The drawables, the size
// and the shared folder stay.
void VelmaraImageManager::Clear()
{
    mLoadingTime = 0;
    mImages.clear();
    mStrips.clear();
    CaseChecker::Clear();
}

}  // namespace Velmara::JuceVelmaraLib
