/*
 * Carries out the editor's file work: copying, moving, exporting and backing up tutorials, and
 * editing zone elements within their XML text. An export first fills a folder and then zips what
 * that folder holds, so the archive mirrors the copies and not the sources. Single files are
 * replaced through an atomic write, with the content held in memory first. Zone rewriting works on
 * the raw text, so that whatever it does not match keeps its exact form.
 */
#include "jucevelmaralib/src/Tutorials/Editor/TutoFileOperations.h"

#include "basictools/files/AtomicFile.h"
#include "basictools/system/SpellChecker.h"
#include "basictools/xml/xml_tools.h"
#include "ziptool/src/ZipFile.h"

#include <ctime>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <locale>
#include <sstream>
#include <string_view>

namespace Velmara::JuceVelmaraLib::TutoEditor {

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kNameCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789._- (){}[]&'";

void AddToZip(zip::ZipFile& archive, const fs::path& folder, const fs::path& file)
{
    std::ifstream content(file, std::ios::binary);
    // Relative names with forward slashes, such as "presets/Intro_Step1", keep the archive
    // independent of where the folder lies.
    archive.AddFile(fs::relative(file, folder).generic_string(), content);
}

void WriteZipOfFolder(const fs::path& folder)
{
    zip::ZipFile archive;
    // Directories get no entry of their own, so an empty "presets" folder is absent from the
    // archive.
    for (const auto& entry : fs::recursive_directory_iterator(folder))
        if (entry.is_regular_file())
            AddToZip(archive, folder, entry.path());
    std::ostringstream bytes;
    bytes << archive;
    // The suffix is added to the string, which leaves dots in the folder name alone. The archive
    // lands beside the folder, outside the tree being read.
    const fs::path zipPath = folder.string() + ".zip";
    if (!WriteFileAtomicallyClearingStale(zipPath, bytes.str()))
        throw fs::filesystem_error("write", zipPath, std::make_error_code(std::errc::io_error));
}

// Tells a missing attribute (nullopt) from an empty one, which the text getter's plain string
// cannot do.
std::optional<std::string> Attribute(std::string_view element, std::string_view name)
{
    if (!xml_tools::FindAttributeInText(element, name))
        return std::nullopt;
    return xml_tools::GetAttributeFromText(element, name, false);
}

const TutoZone* MatchZone(std::string_view element, const std::vector<TutoZone>& zones)
{
    for (const auto& zone : zones) {
        const auto& r = zone.rect;
        // Zones without a parent name have nothing to add. An element without an id is treated as
        // having an empty one, so it can match a zone whose id is empty.
        if (zone.parentName.empty() || Attribute(element, "id").value_or("") != zone.id)
            continue;
        // The numbers are compared as text: "10" matches 10 but "010" does not, and a missing
        // attribute equals no number. The first matching zone wins.
        if (Attribute(element, "x") == std::to_string(r.x) &&
            Attribute(element, "y") == std::to_string(r.y) &&
            Attribute(element, "w") == std::to_string(r.w) && Attribute(element, "h") == std::to_string(r.h))
            return &zone;
    }
    return nullptr;
}

std::string ZoneElementText(const TutoZone& zone)
{
    std::string text = "<zone ";
    const auto add = [&text](std::string_view name, const std::string& value) {
        text.append(name).append("=\"").append(value).append("\" ");
    };
    add("x", std::to_string(zone.rect.x));
    add("y", std::to_string(zone.rect.y));
    add("w", std::to_string(zone.rect.w));
    add("h", std::to_string(zone.rect.h));
    add("id", zone.id);
    add("parent", zone.parentName);
    add("offset-y", std::to_string(zone.offsetY));
    return text + "/>";
}

}  // namespace

void CopyReplacing(const std::string& from, const std::string& to)
{
    std::ifstream source(from, std::ios::binary);
    if (!source)
        throw fs::filesystem_error("read", from, std::make_error_code(std::errc::no_such_file_or_directory));
    std::ostringstream bytes;
    // For an empty source this sets the fail bit on `bytes`, but str() is still empty, so the copy
    // is an empty file.
    bytes << source.rdbuf();
    if (!WriteFileAtomicallyClearingStale(to, bytes.str()))
        throw fs::filesystem_error("write", to, std::make_error_code(std::errc::io_error));
}

std::string MakeTimestamp(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    std::ostringstream text;
    // The month name must not follow the user's locale, because the text becomes part of file
    // names.
    text.imbue(std::locale::classic());
    // There is no year and nothing finer than a second, so two calls within one second give the
    // same text.
    text << std::put_time(&local, "%d-%B_%H-%M-%S");
    return text.str();
}

std::optional<std::string> CheckTutorialName(const std::string& name)
{
    // Dots are in the permitted set, so "." and "..", which name folders, need their own test.
    if (name.empty() || name.find_first_not_of(kNameCharacters) != std::string::npos || name == "." ||
        name == "..")
        return std::string("Wrong character in tutorial name !");
    return std::nullopt;
}

bool IsWritableProgramData(const std::string& resources, const std::string& sourceResources)
{
    std::error_code error;
    // Two empty names would otherwise compare as the same folder.
    if (resources.empty() || sourceResources.empty())
        return false;
    // Resolving both paths lets links and different spellings of one folder compare equal. A call
    // that fails gives an empty path, which differs from a resolved one; if both fail, the error
    // code is still set and the answer is false.
    const bool same = fs::weakly_canonical(resources, error) == fs::weakly_canonical(sourceResources, error);
    return same && !error;
}

std::string ExportAllTutorials(const std::string& destination, const std::vector<TutoFileEntry>& tutorials,
                               const std::string& presetsFolder, const std::string& timestamp)
{
    const fs::path folder = fs::path(destination) / ("export_tutorials_" + timestamp);
    // Creating "presets" creates the export folder too, and it exists even when there are no
    // presets to copy.
    fs::create_directories(folder / "presets");
    for (const auto& [name, path] : tutorials)
        CopyReplacing(path, (folder / (name + ".xml")).string());
    std::error_code missing;
    // The error_code overload makes a missing presets folder a plain "no" instead of an exception.
    // Files directly in the folder are taken, its subfolders are not.
    if (fs::is_directory(presetsFolder, missing))
        for (const auto& entry : fs::directory_iterator(presetsFolder))
            if (entry.is_regular_file())
                fs::copy_file(entry.path(), folder / "presets" / entry.path().filename());
    // Comes after the copies, since the archive is built from what is in the folder by now.
    WriteZipOfFolder(folder);
    return folder.string();
}

std::string BackupTutorialsFolder(const std::string& tutorialsFolder, const std::string& timestamp)
{
    const fs::path folder = fs::path(tutorialsFolder).lexically_normal();
    if (!fs::is_directory(folder)) {
        fs::create_directories(folder);
        return {};
    }
    bool holdsTutorial = false;
    for (const auto& entry : fs::directory_iterator(folder))
        holdsTutorial = holdsTutorial || (entry.is_regular_file() && entry.path().extension() == ".xml");
    // Without a tutorial there is nothing worth keeping, and no empty backup folder is left
    // behind. The extension test is case-sensitive.
    if (!holdsTutorial)
        return {};
    // A path ending in a slash has no file name: "gui_xml/tutorials/" becomes "gui_xml/tutorials"
    // first. Its parent would otherwise be the tutorials folder itself, and the backup would land
    // inside it.
    const fs::path base = folder.has_filename() ? folder : folder.parent_path();
    const fs::path backup = base.parent_path() / ("tutorials_backup_" + timestamp);
    fs::create_directories(backup);
    for (const auto& entry : fs::directory_iterator(folder))
        if (!entry.is_directory())
            fs::copy_file(entry.path(), backup / entry.path().filename());
    return backup.string();
}

void RewriteZoneElements(std::string& text, std::size_t start, const std::vector<TutoZone>& zones)
{
    // Without a closing tag the search runs to the end of the text.
    const std::size_t screenEnd = std::min(text.find("</screen>", start), text.size());
    std::size_t end = screenEnd;
    // The step of 6 is the length of "<zone ", so the search resumes behind the tag just handled.
    // At the end npos is not below `end`, which stops the loop.
    for (std::size_t pos = text.find("<zone ", start); pos < end; pos = text.find("<zone ", pos + 6)) {
        const std::size_t close = text.find("/>", pos);
        // An element that is not closed within this screen ends the work, so nothing of the next
        // screen is touched.
        if (close == std::string::npos || close > end)
            return;
        const std::string_view element(text.data() + pos, close + 2 - pos);
        const TutoZone* zone = Attribute(element, "parent") ? nullptr : MatchZone(element, zones);
        if (zone == nullptr)
            continue;
        const std::string replacement = ZoneElementText(*zone);
        text.replace(pos, element.size(), replacement);
        // The screen's end moves with the text: an element of 42 characters replaced by one of 79
        // shifts it by 37. Adding before subtracting keeps the unsigned value from wrapping when
        // the text shrinks.
        end = end + replacement.size() - (close + 2 - pos);
    }
}

void AppendSpellWarnings(const SpellChecker& checker, const std::string& text,
                         std::vector<std::string>& warnings)
{
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // One character goes, so "mixxer," becomes "mixxer" but "what?!" keeps its question mark.
        // A lone "-" becomes empty and is skipped below.
        if (std::string_view("?,;:!+&-.").find(word.back()) != std::string_view::npos)
            word.pop_back();
        if (word.empty() || checker.IsCorrect(word))
            continue;
        const auto suggestions = checker.Suggest(word);
        if (suggestions.empty())
            continue;
        std::string line = word + " -> ";
        for (const auto& suggestion : suggestions)
            line += suggestion + " ";
        warnings.push_back(line);
    }
}

void MoveFileReplacing(const std::string& from, const std::string& to)
{
    std::error_code error;
    fs::rename(from, to, error);
    if (!error)
        return;
    // A rename cannot cross file systems, so that one error leads to a copy instead; other errors
    // are thrown.
    if (error != std::errc::cross_device_link)
        throw fs::filesystem_error("rename", from, to, error);
    fs::copy_file(from, to, fs::copy_options::overwrite_existing);
    // The source is removed after the copy has succeeded; a failed copy throws first and leaves it
    // in place.
    fs::remove(from);
}

std::string ReadWholeFile(const std::string& path)
{
    return xml_tools::ReadFileContent(path);
}

}  // namespace Velmara::JuceVelmaraLib::TutoEditor
