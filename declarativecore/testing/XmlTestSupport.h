#pragma once

#include "basictools/core/CException.h"
#include "declarativecore/ParsedXmlFile.h"
#include "declarativecore/SShared.h"

#include <functional>
#include <memory>
#include <string>

namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test {

// A GUI XML fragment parsed from a text, with a build context to evaluate it in.
struct XmlFixture {
    explicit XmlFixture(const std::string& text, int syntaxVersion = 2)
        : file(std::make_unique<ParsedXmlFile>(ParsedXmlFile::kDefaultNodes, "<test>", text))
    {
        shared.SetSyntaxVersion(syntaxVersion);
    }
    XmlNode& Root() { return *file->GetRoot(); }

    std::unique_ptr<ParsedXmlFile> file;
    SShared shared;
};

// The message of the CException that `action` throws; empty when it throws none. The location
// suffix "(origin:line)" is cut off.
inline std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const CException& error) {
        std::string text = error.what();
        const std::size_t open = text.rfind('(');
        return open == std::string::npos ? text : text.substr(0, open);
    }
    return {};
}

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI::Test
