/*
 * Turns the XML content of a rich text into a flat list of styled runs, once, at creation, and
 * lays them out again when the widget is laid out or a parameter changes. Create walks the
 * "content" children with a ContentReader and hands its runs and parameter ids to the constructor.
 * A run that holds an int points into that id list, so the two must stay in step. Draw paints the
 * cached juce::TextLayout without reading the parameters again.
 */
#include "jucevelmaralib/src/widgets/TextLayout/TextLayout.h"

#include "jucevelmaralib/src/graphics/AColour.h"
#include "jucevelmaralib/src/graphics/AFont.h"

#include "basictools/core/CException.h"
#include "basictools/xml/xml_tools.h"
#include "declarativecore/ControlNodes.h"
#include "declarativecore/EvaluateExpression.h"
#include "declarativecore/SShared.h"
#include "declarativecore/XMLUtils.h"

namespace Velmara::JuceVelmaraLib {
namespace {

constexpr std::string_view kLeadingWhitespace = " \t\n\v\f\r";

// Reads the "content" children into runs and the parameter ids the runs show.
class ContentReader {
public:
    explicit ContentReader(DeclarativeUI::SShared& shared) : mShared(shared) {}

    // Children are read in document order, and a "font" comes back here through ReadElement. The
    // style passed down is never changed, so a text after a closed "font" has the outer style
    // again.
    void ReadNodes(XmlNode& parent, const TextLayout::TextRun& style)
    {
        XmlNode* child = parent.first_node();
        while (child != nullptr) {
            if (IsControlNode(*child)) {
                // The returned node is already the next one to read, so the step to the next
                // sibling is left out; taking it would lose a node.
                child = ExpandControlNodes(*child, style);
                continue;
            }
            // Whitespace is normalised before constants are resolved, so a newline that a
            // constant's value brings in is kept.
            if (child->type() == rapidxml::node_data || child->type() == rapidxml::node_cdata)
                Append(style, mShared.ResolveConstants(NormaliseLayoutText(ValueOf(*child))));
            else if (child->type() == rapidxml::node_element)
                ReadElement(*child, style);
            child = child->next_sibling();
        }
    }

    std::vector<TextLayout::TextRun> runs;
    std::vector<int> paramIds;

private:
    void ReadElement(XmlNode& element, const TextLayout::TextRun& style)
    {
        const std::string name(NameOf(element));
        if (name == "font") {
            ReadNodes(element, NestedStyle(element, style));
        } else if (name == "br") {
            CheckNoChildren(element, name);
            // Added as a run of its own, past the normalising of text nodes, which would drop the
            // newline.
            Append(style, std::string("\n"));
        } else if (name == "param") {
            CheckNoChildren(element, name);
            const XmlAttribute* attribute = element.first_attribute("param");
            XMLUtils::GetAttributeRequired(__FILE__, __LINE__, attribute, "param", {});
            // The size before the push is the index the new id gets. Ids are not merged: showing
            // parameter 5 twice gives the entries 0 and 1.
            Append(style, static_cast<int>(paramIds.size()));
            paramIds.push_back(static_cast<int>(
                mShared.GetParamIdByName(mShared.ResolveConstants(ValueOf(*attribute)), "TextLayout")));
        } else {
            VELMARA_THROW("[TextLayout] found unknown node <" + name + "> !");
        }
    }

    // Elements not listed here go to ReadElement, which throws for a name it does not know.
    // "elseif" and "else" are listed so that they stay in one run with their "if".
    static bool IsControlNode(const XmlNode& node)
    {
        static constexpr std::string_view kNames[] = {"for",     "if",      "elseif", "else",  "with",
                                                      "message", "replace", "group",  "array", "attribute"};
        const std::string_view name = NameOf(node);
        return node.type() == rapidxml::node_element &&
               (std::find(std::begin(kNames), std::end(kNames), name) != std::end(kNames) ||
                name.starts_with("template:"));
    }

    static bool IsBlank(const XmlNode& node)
    {
        return node.type() == rapidxml::node_data &&
               ValueOf(node).find_first_not_of(kLeadingWhitespace) == std::string_view::npos;
    }

    // Expands the run of control elements that starts here (blank text between them belongs to the
    // run, so an if-chain stays whole) and reads the elements they give; returns the node after
    // the run. The walker hands on elements only: text inside a control element is not shown.
    XmlNode* ExpandControlNodes(XmlNode& first, const TextLayout::TextRun& style)
    {
        rapidxml::xml_document<char>& document = *first.document();
        XmlNode* holder = document.allocate_node(rapidxml::node_element, "content");
        XmlNode* child = &first;
        // Clones are gathered because a rapidxml node has one parent, and moving the originals
        // would break this walk over their siblings. Blank texts are stepped over and not cloned.
        for (; child != nullptr && (IsControlNode(*child) || IsBlank(*child)); child = child->next_sibling())
            if (IsControlNode(*child))
                holder->append_node(document.clone_node(child));
        DeclarativeUI::ForEachChildNode(*holder, mShared, DeclarativeUI::kNoControlNodeFlags,
                                        [&](XmlNode* element) { ReadElement(*element, style); });
        return child;
    }

    // Starts from a copy of the outer style and replaces just what the element or its style node
    // sets: inside a size of 10, a "font" with only "text-color" keeps 10. The size stays unscaled
    // here, as BuildString applies the scale factor.
    TextLayout::TextRun NestedStyle(XmlNode& element, const TextLayout::TextRun& outer)
    {
        TextLayout::TextRun style = outer;
        const XmlAttribute* named = element.first_attribute("style");
        const XmlNode* styleNode = named != nullptr ? mShared.GetStyleNode(named)
                                                    : mShared.GetPredefinedStyleNode(&element);
        if (const XmlAttribute* colour = FindStyledAttribute(styleNode, &element, "text-color"))
            style.colour = AColour::ColourFromXmlAttribute(colour, mShared);
        if (const XmlAttribute* font = FindStyledAttribute(styleNode, &element, "font"))
            style.font = AFont::GetInstance()->GetFont(mShared.ResolveConstants(ValueOf(*font)));
        if (const XmlAttribute* size = FindStyledAttribute(styleNode, &element, "fontsize"))
            style.fontSize = static_cast<float>(
                DeclarativeUI::EvaluateExpression(&mShared.numericConstants, ValueOf(*size)));
        return style;
    }

    static void CheckNoChildren(const XmlNode& element, const std::string& name)
    {
        const XmlNode* child = element.first_node();
        if (child == nullptr)
            return;
        const std::string_view found = child->type() == rapidxml::node_element ? NameOf(*child)
                                                                               : ValueOf(*child);
        VELMARA_THROW("[TextLayout] node <" + name + "> can't have child nodes ! (Found " +
                      std::string(found) + ")");
    }

    template <typename Content>
    void Append(const TextLayout::TextRun& style, Content content)
    {
        TextLayout::TextRun run = style;
        run.content = std::move(content);
        runs.push_back(std::move(run));
    }

    DeclarativeUI::SShared& mShared;
};

}  // namespace

std::string NormaliseLayoutText(std::string_view text)
{
    if (text.find('\n') == std::string_view::npos)
        return std::string(text);
    // For "\n    Hello \n    world\n" the indent is 0 and the lines give "", "Hello " and "world",
    // so "Hello world": the space before the newline is what parts the words.
    const std::size_t indent = std::min(text.find_first_not_of(' '), text.size());
    std::string result(text.substr(0, indent));
    std::string_view rest = text.substr(indent);
    while (!rest.empty()) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        const std::string_view piece = rest.substr(0, end);
        const std::size_t start = piece.find_first_not_of(kLeadingWhitespace);
        if (start != std::string_view::npos)
            result += piece.substr(start);
        rest = end < rest.size() ? rest.substr(end + 1) : std::string_view{};
    }
    return result;
}

TextLayout::TextLayout(const std::string& name, DeclarativeUI::IParameterControllerGenerator* generator,
                       const std::vector<int>& paramIds, std::vector<TextRun> runs)
    : SmartComponent(name), IViewControlled(generator, paramIds, this), mRuns(std::move(runs))
{}

TextLayout::~TextLayout() = default;

std::unique_ptr<DeclarativeUI::SmartComponent> TextLayout::Create(
    const DeclarativeUI::ComponentCreation& creation)
{
    // One reader serves all "content" children, so runs and parameter indices continue from one to
    // the next, while each child starts with a style that sets nothing.
    ContentReader reader(creation.shared);
    DeclarativeUI::ProcessChildNodes(
        creation.node, creation.shared, "content",
        [&](XmlNode* content) { reader.ReadNodes(*content, TextRun{}); }, DeclarativeUI::kNoControlNodeFlags);
    return std::make_unique<TextLayout>(creation.title, creation.shared.controllerGenerator, reader.paramIds,
                                        std::move(reader.runs));
}

std::string TextLayout::GetRunText(const TextRun& run)
{
    if (const auto* text = std::get_if<std::string>(&run.content))
        return *text;
    const int index = std::get<int>(run.content);
    IParameterController* controller = GetParamControllerAt(index);
    // Raw data is shown as its string; a number, and also an entry without a controller, goes on
    // to the value text.
    if (controller != nullptr && controller->IsRawData())
        return controller->GetValueAsString();
    return GetParamValueText(GetParamIdFromIdx(index));
}

juce::AttributedString TextLayout::BuildString()
{
    const juce::Colour defaultColour = Text().GetTextColour();
    const juce::Font defaultFont = Text().GetFont();
    const float defaultHeight = defaultFont.getHeightInPoints();
    const float scale = GetScaleFactor();
    juce::AttributedString string;
    string.setLineSpacing(0.0f);
    string.setWordWrap(juce::AttributedString::byWord);
    string.setReadingDirection(juce::AttributedString::natural);
    for (const TextRun& run : mRuns) {
        juce::Font font = run.font.value_or(defaultFont);
        // Each run gets an explicit height, so a "font" without "fontsize" takes the drawable's
        // height and not that of the font it names. Only the run's own size is scaled: 30 at a
        // scale of 2 gives 60 points.
        font = font.withPointHeight(run.fontSize ? *run.fontSize * scale : defaultHeight);
        string.append(juce::String::fromUTF8(GetRunText(run).c_str()), font,
                      run.colour.value_or(defaultColour));
    }
    string.setJustification(juce::Justification(Text().GetJustification()));
    return string;
}

void TextLayout::RebuildLayout()
{
    const juce::Rectangle<float> bounds = GetBounds();
    mLayout.createLayout(BuildString(), bounds.getWidth(), bounds.getHeight());
}

void TextLayout::UpdateAfterChildrenLoading()
{
    // Draw lets the base draw first and puts the rich text over it, so the drawable's own text has
    // to be off.
    SetTextDisplay(false);
    RebuildLayout();
}

void TextLayout::LayoutOwnedChildren()
{
    SmartComponent::LayoutOwnedChildren();
    // The cached line breaks were made for the earlier bounds, so they are made anew on each
    // layout pass.
    RebuildLayout();
}

void TextLayout::Draw(juce::Graphics& g)
{
    SmartComponent::Draw(g);
    mLayout.draw(g, GetBounds());
}

// The id is not looked at: several runs may show the parameter, and a longer text can move the
// line breaks after it.
void TextLayout::UpdateViewFromModel(std::uint32_t)
{
    RebuildLayout();
    repaint();
}

}  // namespace Velmara::JuceVelmaraLib
