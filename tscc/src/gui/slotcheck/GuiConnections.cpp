/*
 * Turns GUI texts into a flat list of titled elements and slot connections. The GuiReader
 * constructor parses all texts and then gathers template definitions and the ids in use, so that a
 * file can use a template from a later one. Read then walks each tree with two stacks, one of name
 * bindings and one of open loops, which grow on the way into an instance or loop and shrink on the
 * way out. Titles, destinations and slots pass through Texts, which first substitutes bound names,
 * then expands the loops, and each resulting text becomes one record under the file being walked.
 */
#include "tscc/src/gui/slotcheck/GuiConnections.h"

#include "declarativecore/ParsedXmlFile.h"
#include "declarativecore/XmlAccess.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdlib>
#include <fstream>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <sstream>
#include <utility>

namespace Velmara::Tessaro::SlotCheck {
namespace {

using JuceVelmaraLib::XmlAttribute;
using JuceVelmaraLib::XmlNode;

// Joins the texts of one element that a loop's values replace together.
constexpr char kSeparator = '\x1f';

// The list variables of a <for> element ("src" with "in", "src2" with "in2", ...), each as the
// text that stands for it ("${name}") and its values, which all variables run through in step.
using LoopVariables = std::vector<std::pair<std::string, std::vector<std::string>>>;

// The result has at least one value: an empty list gives one empty string, and "a,,b" gives three
// values with an empty one in the middle. Nothing is trimmed, so "a, b" gives " b" as its second
// value.
std::vector<std::string> Split(std::string_view list, char separator)
{
    std::vector<std::string> values;
    for (std::size_t start = 0;;) {
        const std::size_t end = list.find(separator, start);
        // Without a further separator `end` is npos, and substr cuts the huge count down to the
        // rest of the list.
        values.emplace_back(list.substr(start, end - start));
        if (end == std::string_view::npos)
            return values;
        start = end + 1;
    }
}

// A missing attribute and an empty one both read as an empty string, so callers that must tell
// them apart ask for the attribute first.
std::string AttributeText(const XmlNode& element, std::string_view name)
{
    const XmlAttribute* attribute = JuceVelmaraLib::Attribute(element, name);
    return attribute ? std::string(JuceVelmaraLib::ValueOf(*attribute)) : std::string();
}

void ReplaceAll(std::string& text, const std::string& from, const std::string& to)
{
    // The search goes on behind the inserted text. A value that itself contains `from` would
    // otherwise be replaced again without end.
    for (std::size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
}

// The texts a text stands for inside the loops: one per value of each loop whose variables it
// uses.
std::vector<std::string> Expanded(const std::string& text, const std::vector<LoopVariables>& loops)
{
    // Starts with the text itself, and each loop, outermost first, replaces the list by its
    // expansion. With KIND = Edit, Clear and N = 1, 2 in one loop, "${KIND}Group_${N}" becomes
    // EditGroup_1 and ClearGroup_2, not four texts; two nested loops would give all four.
    std::vector<std::string> texts{text};
    for (const LoopVariables& loop : loops) {
        const auto uses = [&loop](const std::string& candidate) {
            return std::any_of(loop.begin(), loop.end(), [&](const auto& variable) {
                return candidate.find(variable.first) != std::string::npos;
            });
        };
        std::vector<std::string> expanded;
        for (const std::string& candidate : texts) {
            // A text that uses none of the loop's variables is kept once instead of being repeated
            // per value. A loop whose variables could not be read is empty and must not reach the
            // front() below.
            if (loop.empty() || !uses(candidate)) {
                expanded.push_back(candidate);
                continue;
            }
            // The first variable sets the number of rounds. A shorter list beside it leaves its
            // "${name}" standing in the rounds past its end, and a first list without values drops
            // the text altogether.
            for (std::size_t i = 0; i < loop.front().second.size(); ++i) {
                std::string value = candidate;
                for (const auto& [variable, values] : loop)
                    if (i < values.size())
                        ReplaceAll(value, variable, values[i]);
                expanded.push_back(std::move(value));
            }
        }
        texts = std::move(expanded);
    }
    return texts;
}

// "animate(0, `x`)" becomes "animate". Without a parenthesis find returns npos and the whole slot
// is kept.
std::string WithoutArguments(const std::string& slot)
{
    return slot.substr(0, slot.find('('));
}

bool IsTrue(const std::string& text)
{
    return text == "1" || text == "true";
}

// The whole text must be the number: from_chars stops at the "p" of "2px", so `end` falls short
// and the result is none. Empty text, leading blanks, a plus sign and values too large for a long
// give none as well.
std::optional<long> WholeNumber(const std::string& text)
{
    long value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() && end == text.data() + text.size() ? std::optional(value) : std::nullopt;
}

// The values of a whole-number range, up or down; none for other bounds or over 1000 values.
std::optional<std::vector<std::string>> RangeValues(const std::string& from, const std::string& to,
                                                    const std::string& increment,
                                                    const std::string& inclusive)
{
    const std::optional<long> first = WholeNumber(from);
    const std::optional<long> last = WholeNumber(to);
    // A missing increment counts as 1, an unreadable one as 0, which the next check refuses. That
    // check tests the step before dividing by it. The increment carries no direction, so a
    // negative one is refused too.
    const long step = increment.empty() ? 1 : WholeNumber(increment).value_or(0);
    // The limit is on the distance divided by the step: 0 to 1000 by 1 gives exactly 1000 and
    // still passes.
    if (!first || !last || step < 1 || std::labs(*last - *first) / step > 1000)
        return std::nullopt;
    const long direction = *last >= *first ? 1 : -1;
    // A range without "inclusive" takes its last value; any text but "1" or "true" leaves it out.
    const bool withLast = inclusive.empty() || IsTrue(inclusive);
    std::vector<std::string> values;
    // Multiplying by the direction lets one condition serve both ways: 5 to 1 by 2 gives 5, 3, 1.
    // The last bound is added only when a step lands on it, so 1 to 4 by 2 gives 1, 3. Equal
    // bounds without the last give an empty list, which still counts as a range that was read.
    for (long value = *first; direction * (*last - value) > 0 || (withLast && value == *last);
         value += direction * step)
        values.push_back(std::to_string(value));
    return values;
}

// Values of "${NAME}": a template instance's attributes, a file's constants.
using Bindings = std::map<std::string, std::string, std::less<>>;

// Template instances nest at most this deep (a template that instantiates itself stops there).
constexpr int kMaxInstanceDepth = 16;

// One input text with its document. The templates point into both members, so they must outlive
// the reading.
struct ParsedGui {
    std::string file;
    std::unique_ptr<JuceVelmaraLib::DeclarativeUI::ParsedXmlFile> parsed;
};

// Reads the files together: the templates and the constants of one serve the others.
class GuiReader {
public:
    explicit GuiReader(const std::vector<GuiText>& texts)
    {
        for (const GuiText& text : texts) {
            std::unique_ptr<JuceVelmaraLib::DeclarativeUI::ParsedXmlFile> parsed;
            xml_tools::ParseString(text.text, parsed, false);
            mFiles.push_back({text.file, std::move(parsed)});
        }
        // Templates are collected in a second pass because they keep the addresses of the file
        // names, which would move while mFiles is still growing.
        for (const ParsedGui& gui : mFiles)
            if (gui.parsed && gui.parsed->GetRoot())
                CollectTemplates(*gui.parsed->GetRoot(), gui.file);
    }

    // Moves the gathered content out, so a reader is good for one call.
    GuiContent Read()
    {
        for (const ParsedGui& gui : mFiles) {
            if (!gui.parsed || !gui.parsed->GetRoot())
                continue;
            mFile = &gui.file;
            // The bottom of the stack is set anew for each file, so one file's constants do not
            // show in the next unless it includes them.
            mBindings = {ConstantsOf(gui.file, 0)};
            Walk(*gui.parsed->GetRoot());
        }
        return std::move(mContent);
    }

private:
    // Searches the whole tree, template bodies included, so an instance inside another template's
    // body also marks its id as used. Definitions with the same id are all kept, with their files,
    // for Instantiate to choose from.
    void CollectTemplates(const XmlNode& element, const std::string& file)
    {
        const std::string_view name = JuceVelmaraLib::NameOf(element);
        if (name == "template" && JuceVelmaraLib::Attribute(element, "id"))
            mTemplates.emplace(AttributeText(element, "id"), std::pair{&element, &file});
        else if (name.starts_with("template:"))
            mInstantiated.emplace(name.substr(std::string_view("template:").size()));
        for (const XmlNode* child = element.first_node(); child; child = child->next_sibling())
            if (child->type() == rapidxml::node_element)
                CollectTemplates(*child, file);
    }

    // The string constants of the file's "constants" sections and of the files they include.
    Bindings ConstantsOf(const std::string& file, int depth) const
    {
        // An include is found by its exact name among the files read; an unknown one adds nothing.
        // The depth limit ends the recursion when files include each other.
        Bindings constants;
        const auto gui =
            std::find_if(mFiles.begin(), mFiles.end(), [&](const ParsedGui& g) { return g.file == file; });
        if (gui == mFiles.end() || !gui->parsed || !gui->parsed->GetRoot() || depth > kMaxInstanceDepth)
            return constants;
        const XmlNode& root = *gui->parsed->GetRoot();
        // Looks for sections directly below the root, not deeper in the tree.
        for (const XmlNode* section = root.first_node("constants"); section;
             section = section->next_sibling("constants"))
            for (const XmlNode* entry = section->first_node(); entry; entry = entry->next_sibling()) {
                const std::string_view kind = JuceVelmaraLib::NameOf(*entry);
                // emplace and merge both leave a name that is already there alone, so for a
                // duplicate the entry that comes first in the document wins, whether written here
                // or included.
                if (kind == "string" && JuceVelmaraLib::Attribute(*entry, "value"))
                    constants.emplace(AttributeText(*entry, "name"), AttributeText(*entry, "value"));
                else if (kind == "xmlfile")
                    constants.merge(ConstantsOf(AttributeText(*entry, "filename"), depth + 1));
            }
        return constants;
    }

    void Walk(const XmlNode& element)
    {
        const std::string name(JuceVelmaraLib::NameOf(element));
        // A definition that has an instance in some file is read through its instances. Walking it
        // here too would add its texts a second time with the "${NAME}" unfilled.
        if (name == "template" && mInstantiated.contains(AttributeText(element, "id")))
            return;
        // An instance element passes on its attributes alone; its own children are not walked.
        if (name.starts_with("template:")) {
            Instantiate(element, name.substr(std::string_view("template:").size()));
            return;
        }
        // Both calls come before the loop is pushed, since a loop's variables hold for its
        // children and not for the element itself.
        AddTitled(element, name);
        AddConnections(element, name);
        const bool loop = name == "for";
        if (loop)
            mLoops.push_back(ListVariablesOf(element));
        for (const XmlNode* child = element.first_node(); child; child = child->next_sibling())
            if (child->type() == rapidxml::node_element)
                Walk(*child);
        if (loop)
            mLoops.pop_back();
    }

    // Reads the template's body with the instance's attributes, its defaults beneath them.
    void Instantiate(const XmlNode& instance, const std::string& id)
    {
        const auto [first, last] = mTemplates.equal_range(id);
        // mBindings holds one entry for the file's constants and one per open instance, so the
        // limit is reached with 16 instances open.
        if (first == last || mBindings.size() > kMaxInstanceDepth)
            return;
        // Among several definitions of one id, one from the file being walked is preferred, the
        // last if it has more; otherwise the first collected is taken.
        auto definition = first;
        for (auto it = first; it != last; ++it)
            if (*it->second.second == *mFile)
                definition = it;
        const XmlNode& body = *definition->second.first;
        Bindings bindings;
        // Defaults go in first so that the instance's attributes below overwrite them. A declared
        // attribute without a default gets no binding, and its "${NAME}" may then be filled from
        // an outer one.
        for (const XmlNode* attribute = body.first_node("attribute"); attribute;
             attribute = attribute->next_sibling("attribute"))
            if (JuceVelmaraLib::Attribute(*attribute, "default"))
                bindings[AttributeText(*attribute, "name")] =
                    Substituted(AttributeText(*attribute, "default"));
        for (const XmlAttribute* attribute = instance.first_attribute(); attribute;
             attribute = attribute->next_attribute())
            bindings[std::string(attribute->name(), attribute->name_size())] =
                InstanceValue(std::string(JuceVelmaraLib::ValueOf(*attribute)));
        // Pushed after all values are worked out, so they refer to the place of the instance:
        // NAME="${NAME}" takes the outer NAME. Loops around the instance stay open, so with
        // NAME="Message ${N}" and N from 1 to 2, a dest of "${NAME}" in the body becomes "Message
        // 1" and "Message 2".
        mBindings.push_back(std::move(bindings));
        for (const XmlNode* child = body.first_node(); child; child = child->next_sibling())
            if (child->type() == rapidxml::node_element && JuceVelmaraLib::NameOf(*child) != "attribute")
                Walk(*child);
        mBindings.pop_back();
    }

    // An instance's attribute: a text, or the bare name of a loop's variable or of a constant,
    // which a numeric attribute takes as an expression ("TAB=\"MIX\"").
    std::string InstanceValue(const std::string& value) const
    {
        // Letters, digits and underscores alone make a bare name. The cast is needed because
        // isalnum is undefined for negative char values.
        const bool bare = !value.empty() && std::all_of(value.begin(), value.end(), [](char c) {
            return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
        });
        if (!bare)
            return Substituted(value);
        // A loop's variable is returned as "${MIX}" and left for Expanded to fill in, and it goes
        // before a constant of the same name. A bare word that names neither, such as "Yes", stays
        // as it is.
        const std::string variable = "${" + value + "}";
        for (const LoopVariables& loop : mLoops)
            for (const auto& entry : loop)
                if (entry.first == variable)
                    return variable;
        const std::string bound = Substituted(variable);
        return bound == variable ? value : bound;
    }

    // The text with the values bound to its "${NAME}", the innermost binding first.
    std::string Substituted(const std::string& text) const
    {
        // Goes through the text once, from left to right. Inserted values are not searched again,
        // so a value that holds its own name cannot recurse.
        std::string result;
        for (std::size_t at = 0;;) {
            const std::size_t open = text.find("${", at);
            // The first closing brace ends the name. In "${MIXER_${N}}" that name is "MIXER_${N",
            // which is normally unbound, so the piece is copied as written and the last brace
            // follows with the rest.
            const std::size_t close = open == std::string::npos ? open : text.find('}', open);
            if (close == std::string::npos)
                return result + text.substr(at);
            result += text.substr(at, open - at);
            const std::string_view name = std::string_view(text).substr(open + 2, close - open - 2);
            const auto bound =
                std::find_if(mBindings.rbegin(), mBindings.rend(),
                             [&](const Bindings& bindings) { return bindings.contains(name); });
            result += bound == mBindings.rend() ? text.substr(open, close + 1 - open)
                                                : bound->find(name)->second;
            at = close + 1;
        }
    }

    // The texts a text stands for; a loop's value can complete a constant's name
    // ("${MIXER_${N}}"), which is then replaced too.
    std::vector<std::string> Texts(const std::string& text) const
    {
        // With N = 1, "${MIXER_${N}}" passes the first substitution unchanged, the loop makes it
        // "${MIXER_1}", and the second substitution finds the constant of that name.
        std::vector<std::string> texts = Expanded(Substituted(text), mLoops);
        for (std::string& expanded : texts)
            expanded = Substituted(expanded);
        return texts;
    }

    // The variables of a <for>: lists ("in") and whole-number ranges ("from", "to", "inc",
    // "inclusive"); a range of other bounds (an expression, letters) is left unread.
    LoopVariables ListVariablesOf(const XmlNode& loop) const
    {
        LoopVariables variables;
        // The numbering ends at the first missing "src", so a "src3" without a "src2" is not read.
        for (int k = 1; JuceVelmaraLib::Attribute(loop, JuceVelmaraLib::NumberedName("src", k)); ++k) {
            const auto text = [&](std::string_view word) {
                return Substituted(AttributeText(loop, JuceVelmaraLib::NumberedName(word, k)));
            };
            const std::string variable = "${" + text("src") + "}";
            // A list goes before a range if both are given. The "inclusive" attribute has no
            // number and serves all ranges of the element.
            if (JuceVelmaraLib::Attribute(loop, JuceVelmaraLib::NumberedName("in", k)))
                variables.emplace_back(variable, Split(text("in"), ','));
            else if (auto values =
                         RangeValues(text("from"), text("to"), text("inc"), AttributeText(loop, "inclusive")))
                variables.emplace_back(variable, std::move(*values));
        }
        return variables;
    }

    void AddTitled(const XmlNode& element, const std::string& name)
    {
        if (!JuceVelmaraLib::Attribute(element, "title"))
            return;
        const std::string built = name == "component" ? AttributeText(element, "component") : name;
        // The three texts are expanded as one so that a loop's values stay together: title, type
        // and view of one record come from the same round. Expanded apart, they could differ in
        // number.
        const std::string joined = AttributeText(element, "title") + kSeparator +
                                   AttributeText(element, "type") + kSeparator +
                                   AttributeText(element, "view");
        for (const std::string& texts : Texts(joined)) {
            // Missing attributes are empty but keep their separators, so there are three parts.
            // XML 1.0 does not allow the separator character in a document, so a value does not
            // bring its own.
            const std::vector<std::string> parts = Split(texts, kSeparator);
            mContent.elements.push_back({parts[0], built, parts[1], parts[2], *mFile});
        }
    }

    void AddConnections(const XmlNode& element, const std::string& name)
    {
        if (!JuceVelmaraLib::Attribute(element, "slot"))
            return;
        if (name == "multi_connect") {
            // The slot stands on the multi_connect element and the destinations on its children,
            // so each child is paired with the parent's slot.
            for (const XmlNode* child = element.first_node("dest"); child;
                 child = child->next_sibling("dest"))
                Add(AttributeText(*child, "name"), false, element);
        } else if (name == "target") {
            Add(AttributeText(element, "title"), false, element);
        } else if (JuceVelmaraLib::Attribute(element, "dest")) {
            // An element with a slot but no destination, such as a droppresetcomponent with
            // slot="0", falls through all branches and adds nothing.
            const std::string destination = AttributeText(element, "dest");
            const bool broadcast = destination == "*" ||
                                   (name == "connect" && IsTrue(AttributeText(element, "subname")));
            Add(destination, broadcast, element);
        }
    }

    void Add(const std::string& destination, bool broadcast, const XmlNode& element)
    {
        // Destination and slot are expanded together, as for the titled elements, so "Edit Group"
        // meets EditGroup_1 and not ClearGroup_2. The arguments are cut off afterwards, so a loop
        // variable used in them alone still repeats the connection once per value.
        for (const std::string& texts : Texts(destination + kSeparator + AttributeText(element, "slot"))) {
            const std::vector<std::string> parts = Split(texts, kSeparator);
            mContent.connections.push_back({parts[0], broadcast, WithoutArguments(parts[1]), *mFile});
        }
    }

    std::vector<ParsedGui> mFiles;
    // Definitions by id, each with its element and its file's name, both pointing into mFiles,
    // which must not change once they are collected.
    std::multimap<std::string, std::pair<const XmlNode*, const std::string*>> mTemplates;
    std::set<std::string, std::less<>> mInstantiated;
    // The file being walked. It stays the same inside a template's body, so what the body adds
    // belongs to the file with the instance.
    const std::string* mFile = nullptr;
    std::vector<Bindings> mBindings;  // the file's constants, then the instances' attributes
    // The loops open around the current element, outermost first.
    std::vector<LoopVariables> mLoops;
    GuiContent mContent;
};

}  // namespace

GuiContent ReadGuiTexts(const std::vector<GuiText>& texts)
{
    // The reader and its documents end with this statement; the content holds its own strings and
    // does not point into them.
    return GuiReader(texts).Read();
}

GuiContent ReadGuiFiles(const std::filesystem::path& resources,
                        const std::vector<std::filesystem::path>& files)
{
    std::vector<GuiText> texts;
    for (const std::filesystem::path& file : files) {
        std::ifstream stream(file);
        std::ostringstream text;
        text << stream.rdbuf();
        // The name is worked out from the paths alone, without the disk, so both must be absolute
        // or both relative. Forward slashes let it match the names in "xmlfile" includes on any
        // platform.
        texts.push_back({file.lexically_relative(resources).generic_string(), text.str()});
    }
    return ReadGuiTexts(texts);
}

}  // namespace Velmara::Tessaro::SlotCheck
