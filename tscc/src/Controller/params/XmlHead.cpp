/*
 * Finds one element near the start of an XML file without parsing the whole of it. The file is
 * read in chunks, and after each chunk a fresh scanner walks all the text so far from its
 * beginning, reporting whether it found the element, needs more text or gives up. The scanner
 * compares the depth of open elements with the number of path names matched, which tells it
 * whether a start tag is the next one on the path. Giving up and running out of file look the same
 * to the caller: no result.
 */
#include "tscc/src/Controller/params/XmlHead.h"

#include <fstream>

namespace Velmara {

namespace {

// What a step of the scan over the text read so far came to.
enum class Step {
    next,     // a construct passed: go on
    found,    // the element's start tag was read
    more,     // the text ends inside a construct: read more of the file
    refused,  // the head cannot be read this way
};

bool IsSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The zero byte ends a name too, so it is left in place for the attribute checks to refuse.
bool EndsName(char c)
{
    return IsSpace(c) || c == '>' || c == '/' || c == '?' || c == '=' || c == '\0';
}

// Walks the markup of the text from its start; elements off the path are passed over with their
// content.
class HeadScanner {
public:
    HeadScanner(std::string_view text, const std::vector<std::string_view>& path) : mText(text), mPath(path)
    {}

    // Steps from one '<' to the next. The scanner keeps its position between steps, so an object
    // serves for one run only.
    Step Run(XmlAttributes& found)
    {
        if (mText.substr(0, 3) == "\xEF\xBB\xBF")
            mPos = 3;
        while (true) {
            const std::size_t open = mText.find('<', mPos);
            // With no '<' left, the length passed to substr is larger than what remains and is cut
            // to it, so the trailing text is checked as well.
            if (mText.substr(mPos, open - mPos).find('\0') != std::string_view::npos)
                return Step::refused;
            if (open == std::string_view::npos)
                return Step::more;
            mPos = open;
            if (const Step step = Construct(found); step != Step::next)
                return step;
        }
    }

private:
    Step Construct(XmlAttributes& found)
    {
        const std::string_view rest = mText.substr(mPos);
        // Nine characters is the length of "<![CDATA[", the longest opening compared below; with
        // fewer, the kind of construct may still be undecided.
        if (rest.size() < 9)
            return Step::more;
        if (rest.substr(0, 2) == "<?")
            return PassTo("?>");
        if (rest.substr(0, 4) == "<!--")
            return PassTo("-->");
        if (rest.substr(0, 9) == "<![CDATA[")
            return PassTo("]]>");
        // Comes after the comment and CDATA tests, so what is left here is a declaration such as a
        // document type.
        if (rest[1] == '!')
            return Step::refused;
        if (rest[1] == '/') {
            if (const Step step = PassTo(">"); step != Step::next)
                return step;
            // Leaving an element of the path before its next name was found.
            if (mDepth == 0 || --mDepth < mMatched)
                return Step::refused;
            return Step::next;
        }
        return StartTag(found);
    }

    // Leaves the position untouched when the end is not in the text yet.
    Step PassTo(std::string_view end)
    {
        const std::size_t at = mText.find(end, mPos);
        if (at == std::string_view::npos)
            return Step::more;
        mPos = at + end.size();
        return Step::next;
    }

    // Moves past white space; false at the end of the text.
    bool SkipSpace(std::size_t& at) const
    {
        while (at < mText.size() && IsSpace(mText[at]))
            ++at;
        return at < mText.size();
    }

    std::string_view Name(std::size_t& at) const
    {
        const std::size_t start = at;
        while (at < mText.size() && !EndsName(mText[at]))
            ++at;
        return mText.substr(start, at - start);
    }

    Step StartTag(XmlAttributes& found)
    {
        std::size_t at = mPos + 1;
        const std::string_view name = Name(at);
        // The name may continue in the next chunk, so it cannot be judged yet.
        if (at == mText.size())
            return Step::more;
        if (name.empty())
            return Step::refused;
        // Equal counts mean that the open elements are exactly the matched ones, so this tag is a
        // direct child of the last match. The index stays in range because the scan stops once the
        // last name is matched.
        const bool onPath = mDepth == mMatched && name == mPath[mMatched];
        XmlAttributes attributes;
        while (true) {
            if (!SkipSpace(at))
                return Step::more;
            if (mText[at] == '>' || mText[at] == '/')
                break;
            const std::string_view attribute = Name(at);
            if (!SkipSpace(at))
                return Step::more;
            if (attribute.empty() || mText[at] != '=')
                return Step::refused;
            ++at;
            if (!SkipSpace(at))
                return Step::more;
            const char quote = mText[at];
            if (quote != '"' && quote != '\'')
                return Step::refused;
            // Looks for the same kind of quote that opened the value, so '>', '<' and the other
            // quote are plain text inside it.
            const std::size_t close = mText.find(quote, at + 1);
            if (close == std::string_view::npos)
                return Step::more;
            const std::string_view value = mText.substr(at + 1, close - at - 1);
            // The length 2 is needed, as the zero byte would otherwise end the literal. The test
            // covers each start tag passed, on the path or not.
            if (value.find_first_of(std::string_view("&\0", 2)) != std::string_view::npos)
                return Step::refused;
            if (onPath)
                attributes.emplace_back(attribute, value);
            at = close + 1;
        }
        const bool empty = mText[at] == '/';
        // The '>' after the slash may be in the next chunk.
        if (empty && at + 1 == mText.size())
            return Step::more;
        if (empty && mText[at + 1] != '>')
            return Step::refused;
        mPos = at + (empty ? 2 : 1);
        // The match is counted before the depth below, so after a matched element that is not the
        // last, both counts are equal again.
        if (onPath && ++mMatched == mPath.size()) {
            found = std::move(attributes);
            return Step::found;
        }
        // An empty element on the path has no children, so the next name cannot be found in it.
        if (empty)
            return onPath ? Step::refused : Step::next;
        ++mDepth;
        return Step::next;
    }

    std::string_view mText;
    // A reference: the caller's path has to outlive the scanner.
    const std::vector<std::string_view>& mPath;
    std::size_t mPos = 0;
    std::size_t mDepth = 0;    // of the elements open at mPos
    std::size_t mMatched = 0;  // names of the path found
};

}  // namespace

std::optional<XmlAttributes> ReadElementAttributesFromHead(const std::string& path,
                                                           const std::vector<std::string_view>& elementPath)
{
    // The scanner reads the path's first name without a check, so an empty path must not reach it.
    if (elementPath.empty())
        return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    constexpr std::size_t kChunk = 4096;
    std::string text;
    while (true) {
        const std::size_t before = text.size();
        text.resize(before + kChunk);
        in.read(text.data() + before, static_cast<std::streamsize>(kChunk));
        // Cuts the text back to the bytes really read, so no filler zeros are scanned.
        text.resize(before + static_cast<std::size_t>(in.gcount()));
        XmlAttributes found;
        // Built anew for each chunk, because growing the text can move it and leave an older view
        // dangling. The attributes are copied into strings and do not depend on the text.
        const Step step = HeadScanner(text, elementPath).Run(found);
        if (step == Step::found)
            return found;
        // A short read marks the end of the file. A file of exactly 4096 bytes takes a second read
        // of 0 bytes before it ends here.
        if (step == Step::refused || text.size() < before + kChunk)
            return std::nullopt;
    }
}

// The pointer leads into the given list and is valid only while that list is alive and unchanged.
const std::string* FindXmlAttribute(const XmlAttributes& attributes, std::string_view name)
{
    for (const auto& [attribute, value] : attributes)
        if (attribute == name)
            return &value;
    return nullptr;
}

}  // namespace Velmara
