/*
 * Walks an XML text once from front to back and finds the first element nested deeper than a
 * limit, so the depth can be known before a recursive parser sees the text. Run takes one node at
 * a time and hands it to the method for its kind, which moves the shared position behind the node.
 * Opening tags raise the count of open elements and closing tags lower it. Malformed text ends the
 * walk with null, the same result as a text within the limit.
 */
#include "basictools/xml/ElementDepth.h"

#include <rapidxml.hpp>

#include <algorithm>
#include <cstring>

namespace xml_tools {

namespace {

using Tables = rapidxml::internal::lookup_tables<0>;

bool IsWhitespace(char c)
{
    // Uses the parser's own table, so both agree on every character. The cast keeps bytes above
    // 127 from becoming negative indexes.
    return Tables::lookup_whitespace[static_cast<unsigned char>(c)] != 0;
}

bool IsNodeNameCharacter(char c)
{
    return Tables::lookup_node_name[static_cast<unsigned char>(c)] != 0;
}

bool IsAttributeNameCharacter(char c)
{
    return Tables::lookup_attribute_name[static_cast<unsigned char>(c)] != 0;
}

// Follows rapidxml's parser (rapidxml.hpp 1.13) without building anything and without recursion:
// every method mirrors the parser's function of the same kind and returns false where it throws.
class DepthScanner {
public:
    DepthScanner(const char* text, std::size_t maxDepth, bool keepAllNodes)
        : mText(text), mMaxDepth(maxDepth), mKeepAllNodes(keepAllNodes)
    {}

    const char* Run()
    {
        // A UTF-8 byte order mark is not whitespace, so left in place it would count as text
        // outside an element and end the walk.
        if (std::strncmp(mText, "\xEF\xBB\xBF", 3) == 0)
            mText += 3;
        for (;;) {
            SkipWhile(IsWhitespace);
            if (mDepth == 0) {
                if (*mText != '<')
                    return nullptr;  // the end, or text outside an element
            } else if (*mText != '<') {
                if (*mText == '\0')
                    return nullptr;
                while (*mText != '<' && *mText != '\0')
                    ++mText;  // element text
                continue;
            } else if (mText[1] == '/') {
                // Reached only with an element open, so the unsigned depth cannot drop below zero.
                // At depth 0 a "</" goes to Node instead and fails there for want of a name.
                if (!CloseElement())
                    return nullptr;
                continue;
            }
            // Keeps the position of the '<', which is what the caller gets for an element that is
            // too deep.
            const char* start = mText++;
            if (!Node())
                return nullptr;
            // A node raises the deepest level by at most one, so the first excess belongs to the
            // node just read. With a limit of 1, "<a><b/></a>" reaches 1 at a and 2 at b, and the
            // result points to "<b/>".
            if (mDeepest > mMaxDepth)
                return start;
        }
    }

private:
    void SkipWhile(bool (*test)(char))
    {
        // Stops at the end of the text too, because none of the tables accepts the terminating
        // zero.
        while (test(*mText))
            ++mText;
    }

    // Moves behind the next occurrence of end; false when the text ends first.
    bool SkipPast(const char* end)
    {
        const std::size_t length = std::strlen(end);
        // strncmp stops at the terminating zero, so the comparison does not read past a text
        // shorter than the end mark.
        while (std::strncmp(mText, end, length) != 0) {
            if (*mText == '\0')
                return false;
            ++mText;
        }
        mText += length;
        return true;
    }

    bool CloseElement()
    {
        // Passes the "</". The name is skipped without being compared with the opening one, as
        // only the depth matters here.
        mText += 2;
        SkipWhile(IsNodeNameCharacter);
        SkipWhile(IsWhitespace);
        if (*mText != '>')
            return false;
        ++mText;
        --mDepth;
        return true;
    }

    // The text behind a '<' that does not close an element.
    bool Node()
    {
        if (*mText == '?')
            return ProcessingInstruction();
        if (*mText == '!')
            return Markup();
        return Element();
    }

    bool ProcessingInstruction()
    {
        ++mText;
        // Tested from left to right, so a text that ends early fails on its zero before a later
        // character is read.
        const bool declaration = (mText[0] == 'x' || mText[0] == 'X') &&
                                 (mText[1] == 'm' || mText[1] == 'M') &&
                                 (mText[2] == 'l' || mText[2] == 'L') && IsWhitespace(mText[3]);
        // The declaration's attributes are checked only when nodes are kept; otherwise it is
        // skipped up to "?>" like other instructions.
        if (declaration && mKeepAllNodes) {
            mText += 4;
            SkipWhile(IsWhitespace);
            if (!Attributes() || mText[0] != '?' || mText[1] != '>')
                return false;
            mText += 2;
            return true;
        }
        if (!declaration && mKeepAllNodes && !IsNodeNameCharacter(*mText))
            return false;  // a processing instruction kept as a node needs a target name
        return SkipPast("?>");
    }

    // Comments, CDATA, DOCTYPE and other "<!" nodes.
    bool Markup()
    {
        if (std::strncmp(mText, "!--", 3) == 0) {
            mText += 3;
            return SkipPast("-->");
        }
        // Skipped as a whole, so tags inside a CDATA section do not count as elements.
        if (std::strncmp(mText, "![CDATA[", 8) == 0) {
            mText += 8;
            return SkipPast("]]>");
        }
        if (std::strncmp(mText, "!DOCTYPE", 8) == 0 && IsWhitespace(mText[8])) {
            mText += 9;
            return Doctype();
        }
        ++mText;
        return SkipPast(">");
    }

    bool Doctype()
    {
        while (*mText != '>') {
            if (*mText == '\0')
                return false;
            // A '>' inside brackets does not end the DOCTYPE: in "<!DOCTYPE a [<!ELEMENT a ANY>]>"
            // only the last one does. Nested brackets are counted, and the loop leaves the
            // position behind the matching ']'.
            if (*mText++ != '[')
                continue;
            for (int brackets = 1; brackets > 0; ++mText) {
                if (*mText == '[')
                    ++brackets;
                else if (*mText == ']')
                    --brackets;
                else if (*mText == '\0')
                    return false;
            }
        }
        ++mText;
        return true;
    }

    bool Element()
    {
        const char* name = mText;
        SkipWhile(IsNodeNameCharacter);
        if (mText == name)
            return false;
        mDeepest = std::max(mDeepest, mDepth + 1);  // an empty element counts as deep as an open one
        SkipWhile(IsWhitespace);
        if (!Attributes())
            return false;
        // Only this form leaves an element open. "<a/>" raises the deepest level above but not the
        // current depth, so its siblings are measured from the same level.
        if (*mText == '>') {
            ++mText;
            ++mDepth;
            return true;
        }
        if (mText[0] != '/' || mText[1] != '>')
            return false;
        mText += 2;
        return true;
    }

    bool Attributes()
    {
        // Ends without failing at the first character that cannot start a name; the caller decides
        // whether that character may follow.
        while (IsAttributeNameCharacter(*mText)) {
            SkipWhile(IsAttributeNameCharacter);
            SkipWhile(IsWhitespace);
            if (*mText != '=')
                return false;
            ++mText;
            SkipWhile(IsWhitespace);
            const char quote = *mText;
            if (quote != '\'' && quote != '"')
                return false;
            ++mText;
            // Only the same quote ends the value, so '>', '<' or the other kind of quote inside it
            // is plain content.
            while (*mText != quote && *mText != '\0')
                ++mText;
            if (*mText != quote)
                return false;
            ++mText;
            SkipWhile(IsWhitespace);
        }
        return true;
    }

    const char* mText;
    const std::size_t mMaxDepth;
    const bool mKeepAllNodes;
    std::size_t mDepth = 0;    // elements open
    std::size_t mDeepest = 0;  // the deepest element read so far
};

}  // namespace

// The text must end with a zero, and the result points into it, so it is valid only as long as the
// text is. Null does not prove the text well formed.
const char* FindElementDeeperThan(const char* text, std::size_t maxDepth, bool keepAllNodes)
{
    return DepthScanner(text, maxDepth, keepAllNodes).Run();
}

}  // namespace xml_tools
