/*
 * Turns tutorial XML files into TutoInfo records. ListTutorialFiles collects the files,
 * GetTutosAndParams sorts them and reads them one by one, and a TutorialFileReader walks the
 * elements under the root node, filling steps with parameter values, signals, a preset and a
 * screen. TutoReading gathers what spans the files, such as parameter ids and the finished
 * tutorials. A failed check is logged and leaves out that tutorial, while reading goes on with the
 * next file. The order of the files matters, because one without a category takes that of the file
 * read before it.
 */
#include "jucevelmaralib/src/Tutorials/TutorialReader.h"

#include "jucevelmaralib/src/DeclarativeUI/ParametersAttributes.h"
#include "jucevelmaralib/src/Preset/PresetFolders.h"
#include "jucevelmaralib/src/Tutorials/TutoTextFormat.h"

#include "basictools/log/CLog.h"
#include "basictools/stlutils/stlutils.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/ParsedXmlFile.h"
#include "declarativecore/XMLUtils.h"

#include <algorithm>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <optional>
#include <string_view>
#include <system_error>

namespace Velmara::JuceVelmaraLib {

namespace {

// An empty result means unknown text and makes the caller drop the screen. None, for empty text,
// is accepted here but fails the check at the end of ReadScreen, so only "next" leads to a valid
// tutorial.
std::optional<TutoCondition> ConditionOf(std::string_view text)
{
    if (text == "next")
        return TutoCondition::Next;
    if (text.empty())
        return TutoCondition::None;
    return std::nullopt;
}

// The search resumes behind the inserted text, so a replacement that contains `from` is not
// replaced again. `from` must not be empty, since an empty text is found at every position and the
// loop would not end.
std::string Replace(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

// Reads one document's elements into a tutorial; messages name the tutorial.
class TutorialFileReader {
public:
    TutorialFileReader(TutoInfo& info, TutoReading& reading, BasicShared& shared)
        : mInfo(info), mReading(reading), mShared(shared)
    {}

    // Whether the tutorial is valid.
    bool Read(XmlNode& root)
    {
        // Elements with a "skip" above 0 are passed over before ReadElement, so they do not
        // disturb the rule that a screen follows a set.
        for (XmlNode* element = root.first_node(); element; element = element->next_sibling())
            if (element->type() == rapidxml::node_element && StyledInt(*element, "skip") <= 0)
                ReadElement(*element);
        return mValid;
    }

private:
    void ReadElement(XmlNode& element)
    {
        const std::string name(NameOf(element));
        // mPrevious stays "set" after this failure, so each further element fails as well until a
        // screen comes.
        if (mPrevious == "set" && name != "screen") {
            Fail("Tutorials - The node 'Set' isn't followed by a node 'Screen'" + mInfo.name);
            return;
        }
        // Steps are created on demand. Only a stored screen advances the index, so a set and the
        // screen after it share a step: set, screen, screen fill steps 0, 0 and 1.
        if (mInfo.steps.size() < mStepIndex + 1)
            mInfo.steps.resize(mStepIndex + 1);
        TutoStep& step = mInfo.steps[mStepIndex];
        if (name == "set") {
            DeclarativeUI::ForEachChildNode(element, mShared, DeclarativeUI::kNoControlNodeFlags,
                                            [&](XmlNode* child) { ReadSetChild(*child, step); });
        } else if (name == "category") {
            mInfo.category = Required(element, "title", "category");
            mReading.hasCategories = true;
        } else if (name == "screen" && !ReadScreen(element, step)) {
            // A dropped screen leaves mPrevious and mStepIndex as they were. ReadScreen has
            // already called Fail, so the tutorial is invalid and reading goes on only to log
            // further problems.
            return;
        }
        mPrevious = name;
    }

    void ReadSetChild(XmlNode& child, TutoStep& step)
    {
        const std::string_view name = NameOf(child);
        if (name == "multiple_params")
            ReadParamValue(child, step);
        else if (name == "signal")
            step.preSignals.push_back(ReadSignal(child));
    }

    // "title" is "<mode>:<number>"; "SetToMapped" marks a real parameter value.
    void ReadParamValue(XmlNode& node, TutoStep& step)
    {
        const int paramId =
            DeclarativeUI::ReadParameterAttribute(mInfo.name, Attribute(node, "param"), mShared).second;
        const std::string title = Required(node, "title", "multiple_params");
        if (paramId == -1)
            return;
        // Recorded before the title is taken apart, so a title without a colon still reports its
        // parameter but adds no value to the step.
        mReading.paramIds.push_back(paramId);
        const std::size_t colon = title.find(':');
        if (colon == std::string::npos)
            return;
        // In "SetToMapped:0.5" the colon is at 11, the number is read from 12 as 0.5, and the
        // first 11 characters match the mode. Text that is no number gives 0.
        const auto value = static_cast<float>(std::atof(title.c_str() + colon + 1));
        step.paramValues.push_back({paramId, value, title.compare(0, colon, "SetToMapped") == 0});
    }

    TutoPreSignal ReadSignal(XmlNode& node)
    {
        return {Required(node, "dest", "signal"), Required(node, "slot", "signal"),
                XMLUtils::GetAttributeString(mShared, "value", &node, nullptr, std::string())};
    }

    // False when the screen is dropped (unknown condition, missing preset).
    bool ReadScreen(XmlNode& node, TutoStep& step)
    {
        // Built apart and moved into the step only at the end, so a dropped screen does not
        // replace step.screen. Preset and signals are written to the step directly.
        TutoScreen screen;
        screen.title = mInfo.name;
        if (!ReadScreenAttributes(node, step, screen))
            return false;
        // Comes after the attributes, so that the title and the "text" body precede the body
        // children in the content, and so that messages can name the screen's own title.
        ReadScreenChildren(node, step, screen);
        ReadZones(node, screen);
        ReadTooltips(node, screen);
        // Marks the tutorial invalid but still stores the screen, so that the elements after it
        // are read into the next step and checked too.
        if (screen.condition != TutoCondition::Next)
            Fail("Tutorials - No condition has been specified to go to the next step : " + screen.title +
                 " " + mInfo.name);
        step.screen = std::move(screen);
        ++mStepIndex;
        return true;
    }

    bool ReadScreenAttributes(XmlNode& node, TutoStep& step, TutoScreen& screen)
    {
        // Without "cond" the screen keeps its initial condition, which ReadScreen checks once the
        // children are read.
        if (const XmlAttribute* cond = Attribute(node, "cond")) {
            const std::optional<TutoCondition> condition = ConditionOf(ValueOf(*cond));
            if (!condition) {
                Fail("Tutorials - The specified condition is unknown" + std::string(ValueOf(*cond)) + " " +
                     mInfo.name);
                return false;
            }
            screen.condition = *condition;
        }
        // Without this attribute the tutorial's name stays as the title, and no Title content is
        // added.
        if (const XmlAttribute* title = Attribute(node, "title")) {
            screen.title = mShared.ResolveConstants(ValueOf(*title));
            screen.content.push_back({TutoContentKind::Title, screen.title});
        }
        // The name is shared by the whole reading, so a later screen with this flag replaces it.
        if (const XmlAttribute* news = Attribute(node, "is-news-tuto");
            news && xml_tools::GetAttributeBool("screen", news))
            mReading.newsTutoName = mInfo.name;
        if (!ReadPreset(node, step))
            return false;
        ReadPlainAttributes(node, screen);
        return true;
    }

    bool ReadPreset(XmlNode& node, TutoStep& step)
    {
        const XmlAttribute* attribute = Attribute(node, "preset");
        // A preset is optional; only one that is named but not found drops the screen.
        if (!attribute)
            return true;
        const std::string preset = mShared.ResolveConstants(ValueOf(*attribute));
        if (FindTutoPresetFile(preset).empty()) {
            Fail("Tutorials - Preset not found  : " + preset + " " + mInfo.name);
            return false;
        }
        // Keeps the resolved name, not the path found, so whoever loads the preset has to look up
        // the file again.
        step.preset = preset;
        return true;
    }

    // Both values are taken as written, without the ResolveConstants that title and preset go
    // through.
    static void ReadPlainAttributes(XmlNode& node, TutoScreen& screen)
    {
        if (const XmlAttribute* text = Attribute(node, "text"))
            screen.content.push_back({TutoContentKind::Body, std::string(ValueOf(*text))});
        if (const XmlAttribute* components = Attribute(node, "components"))
            screen.components = std::string(ValueOf(*components));
    }

    // Signals found here are appended behind those of a preceding set, as both use the step's one
    // list.
    void ReadScreenChildren(XmlNode& node, TutoStep& step, TutoScreen& screen)
    {
        for (XmlNode* child = node.first_node(); child; child = child->next_sibling()) {
            if (child->type() != rapidxml::node_element || StyledInt(*child, "hide") > 0)
                continue;
            if (NameOf(*child) == "body")
                ReadBody(*child, screen);
            else if (NameOf(*child) == "signal")
                step.preSignals.push_back(ReadSignal(*child));
        }
    }

    void ReadBody(XmlNode& node, TutoScreen& screen)
    {
        const std::string style = Required(node, "style", "body");
        const std::optional<int> found = FindTutoTextStyleIndex(style);
        if (!found) {
            Fail("Tutorials - Style doesn't exists  : " + style + " " + mInfo.name);
            return;
        }
        // The style's index is used directly as the content kind, so the style table and the
        // TutoContentKind enum must keep the same order.
        const auto kind = static_cast<TutoContentKind>(*found);
        // An image names its file in "path"; the other kinds carry their words in "text".
        const bool image = kind == TutoContentKind::Image;
        screen.content.push_back({kind, Required(node, image ? "path" : "text", "body")});
    }

    void ReadZones(XmlNode& node, TutoScreen& screen)
    {
        for (XmlNode* child = node.first_node("zone"); child; child = child->next_sibling("zone")) {
            if (StyledInt(*child, "hide") != 0)
                continue;
            std::optional<TutoZone> zone = ReadZone(*child);
            if (!zone) {
                Fail("Tutorials - A zone is missing a mandatory argument for step " + screen.title + " " +
                     mInfo.name);
                // Stops at the first incomplete zone. The screen itself is kept, but Fail has
                // already ruled out the tutorial.
                return;
            }
            screen.zones.push_back(std::move(*zone));
        }
    }

    static std::optional<TutoZone> ReadZone(XmlNode& node)
    {
        const XmlAttribute* x = Attribute(node, "x");
        const XmlAttribute* y = Attribute(node, "y");
        const XmlAttribute* w = Attribute(node, "w");
        const XmlAttribute* h = Attribute(node, "h");
        // Tests that the attributes are present, not their values, so a coordinate of 0 is
        // accepted.
        if (!x || !y || !w || !h)
            return std::nullopt;
        TutoZone zone;
        zone.base = {Int(x), Int(y), Int(w), Int(h)};
        zone.id = Text(node, "id");
        zone.parentName = Text(node, "parent");
        // Unlike Int, std::stoi throws on text that is no number. ReadTutorialFile catches that
        // and leaves out the tutorial.
        if (const XmlAttribute* offset = Attribute(node, "offset-y"))
            zone.offsetY = std::stoi(std::string(ValueOf(*offset)));
        return zone;
    }

    void ReadTooltips(XmlNode& node, TutoScreen& screen)
    {
        for (XmlNode* child = node.first_node("tooltip"); child; child = child->next_sibling("tooltip")) {
            const XmlAttribute* id = Attribute(*child, "id");
            const XmlAttribute* text = Attribute(*child, "text");
            if (!id || !text) {
                Fail("Tutorials - A tooltip is missing a mandatory argument for step " + screen.title + " " +
                     mInfo.name);
                return;
            }
            AddTooltip(screen, ReadTooltip(*child, std::string(ValueOf(*id)), std::string(ValueOf(*text))));
        }
    }

    static TutoTooltip ReadTooltip(XmlNode& node, std::string id, std::string text)
    {
        TutoTooltip tooltip;
        tooltip.id = std::move(id);
        // The attribute holds a backslash followed by an n; these two characters become one line
        // break.
        tooltip.text = Replace(std::move(text), "\\n", "\n");
        const XmlAttribute* x = Attribute(node, "x");
        const XmlAttribute* y = Attribute(node, "y");
        const XmlAttribute* w = Attribute(node, "w");
        // One missing coordinate is enough: with x and y but no w, the tooltip is auto-placed and
        // the given x and y are not used.
        tooltip.autoPlaced = !x || !y || !w;
        // No height is read for a tooltip, so a placed one gets a height of 1.
        if (!tooltip.autoPlaced)
            tooltip.base = {Int(x), Int(y), Int(w), 1};
        return tooltip;
    }

    // At most one auto-placed tooltip per zone id.
    void AddTooltip(TutoScreen& screen, TutoTooltip tooltip)
    {
        // Indexing creates an empty group for an id seen for the first time.
        std::vector<TutoTooltip>& group = screen.tooltips[tooltip.id];
        // A second auto-placed tooltip for an id fails the tutorial but is still added; tooltips
        // with coordinates are not limited.
        if (tooltip.autoPlaced && std::any_of(group.begin(), group.end(),
                                              [](const TutoTooltip& other) { return other.autoPlaced; }))
            Fail("Tutorials - This tooltip already has empty coords " + screen.title + " " + mInfo.name);
        group.push_back(std::move(tooltip));
    }

    // "skip" and "hide": the element's, else its predefined style's; 0 when neither has one.
    int StyledInt(const XmlNode& node, std::string_view name)
    {
        const XmlAttribute* attribute =
            FindStyledAttribute(mShared.GetPredefinedStyleNode(&node), &node, name);
        return attribute ? Int(attribute) : 0;
    }

    std::string Required(XmlNode& node, std::string_view name, std::string_view element)
    {
        return XMLUtils::GetRequiredStringAttribute(mShared, name, &node, nullptr,
                                                    "Tutorials - " + std::string(element));
    }

    static int Int(const XmlAttribute* attribute)
    {
        // The copy supplies the terminating null that atoi needs. "12px" gives 12 and text that is
        // no number gives 0; the attribute must not be null.
        return std::atoi(std::string(ValueOf(*attribute)).c_str());
    }
    static std::string Text(const XmlNode& node, std::string_view name)
    {
        const XmlAttribute* attribute = Attribute(node, name);
        return attribute ? std::string(ValueOf(*attribute)) : std::string();
    }

    // Does not stop the reading, so one pass can log several problems. Nothing sets mValid back to
    // true, so a single call is enough to leave out the tutorial.
    void Fail(const std::string& message)
    {
        LOG_ERROR("gui", message);
        mValid = false;
    }

    // The three references must outlive the reader, which writes its results straight into the
    // first two.
    TutoInfo& mInfo;
    TutoReading& mReading;
    BasicShared& mShared;
    // Index of the step being filled, which equals the number of screens stored so far.
    std::size_t mStepIndex = 0;
    std::string mPrevious;
    bool mValid = true;
};

// Turns a parse exception into null, so that one broken file does not end the reading of the
// others.
std::unique_ptr<DeclarativeUI::ParsedXmlFile> LoadDocument(const TutoFile& file)
{
    try {
        return DeclarativeUI::LoadParsedXmlFile(file.path);
    } catch (const std::exception& error) {
        LOG_ERROR("gui", "Tutorials - Error parsing the XML document ", file.name, "\n", error.what());
    }
    return nullptr;
}

// The tutorial of one file, or nothing when it cannot be read; `category` is the category of
// the file read before, taken by a file that names none.
std::optional<TutoInfo> ReadTutorialFile(const TutoFile& file, TutoReading& reading, BasicShared& shared,
                                         std::string& category)
{
    // Has to live until the reader is done, because root points into the document.
    const std::unique_ptr<DeclarativeUI::ParsedXmlFile> document = LoadDocument(file);
    XmlNode* root = document ? document->GetDocument().first_node("rootnode") : nullptr;
    if (!root)
        return std::nullopt;
    TutoInfo info{file.name, {}, file.path, {}, {}, {}};
    bool valid = false;
    try {
        valid = TutorialFileReader(info, reading, shared).Read(*root);
    } catch (const std::exception& error) {
        LOG_ERROR("gui", "Tutorials - Error reading the tutorial ", file.name, ", left out\n", error.what());
        // Returns before `category` is updated, so a file that threw does not pass its category
        // on, whereas one that merely failed a check does.
        return std::nullopt;
    }
    // If the first file names "Routing Help" and the second names none, the second gets "Routing
    // Help" too. Without any earlier category it is "Main Panel".
    if (info.category.empty())
        info.category = category.empty() ? "Main Panel" : category;
    category = info.category;
    return valid ? std::optional<TutoInfo>(std::move(info)) : std::nullopt;
}

}  // namespace

// Looks below the presets root first, then takes the name as a path of its own. Empty means not
// found, which ReadPreset relies on; with the error code, a failed check counts as not found
// instead of throwing.
std::string FindTutoPresetFile(const std::string& preset)
{
    std::error_code error;
    for (const std::filesystem::path& path :
         {std::filesystem::path(GetPresetsRootFolder()) / preset, std::filesystem::path(preset)})
        if (std::filesystem::exists(path, error))
            return path.string();
    return {};
}

void ListTutorialFiles(const std::string& folder, std::vector<TutoFile>& files)
{
    std::error_code error;
    // A folder that is empty, missing or unreadable adds nothing and is no error.
    if (folder.empty() || !std::filesystem::is_directory(folder, error))
        return;
    // An error during the walk ends it without an exception and keeps the files found so far.
    for (auto it = std::filesystem::recursive_directory_iterator(folder, error);
         !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
        const std::string path = it->path().string();
        // The length test keeps size() - 4 from wrapping around on short paths. The comparison is
        // case-sensitive, so ".XML" is not taken.
        if (path.size() < 4 || path.compare(path.size() - 4, 4, ".xml") != 0)
            continue;
        // Lets the function be called for several folders with the same list: a path already
        // present is not added twice.
        if (std::none_of(files.begin(), files.end(),
                         [&](const TutoFile& file) { return file.path == path; })) {
            const std::string name = it->path().filename().string();
            // Cuts off the extension: "01_Intro.xml" has 12 characters and gives "01_Intro".
            files.push_back({name.substr(0, name.size() - 4), path});
        }
    }
}

void GetTutosAndParams(std::vector<TutoFile> files, TutoReading& reading, BasicShared& shared)
{
    LOG_NOTICE("gui", "Parsing tutorials");
    reading.hasCategories = false;
    // Directory order is unspecified, so sorting makes category inheritance repeatable, with the
    // path deciding between equal names. Names compare as text, which puts "10_B" before "2_A".
    std::sort(files.begin(), files.end(), [](const TutoFile& a, const TutoFile& b) {
        return a.name != b.name ? a.name < b.name : a.path < b.path;
    });
    // Carried from file to file by ReadTutorialFile, so the files must be read in sorted order.
    std::string category;
    for (const TutoFile& file : files)
        if (std::optional<TutoInfo> info = ReadTutorialFile(file, reading, shared, category))
            reading.tutorials.push_back(std::move(*info));
}

// Drops a leading number: "01_Intro" gives "Intro", and "Intro_Live" gives "Intro" because its
// first part is no number. A lone "01" is returned whole.
std::string TutorialDisplayName(const std::string& tutorialName)
{
    std::vector<std::string> parts;
    stlutils::split(parts, false, tutorialName, "_");
    if (parts.empty())
        return tutorialName;
    try {
        // Only the exception matters here, not the value. Leading digits are enough for std::stoi,
        // so "3D_View" gives "View".
        std::stoi(parts[0]);
    } catch (const std::exception&) {
        return parts[0];
    }
    return parts.size() > 1 ? parts[1] : tutorialName;
}

}  // namespace Velmara::JuceVelmaraLib
