/*
 * Answers a hovered parameter id with a line of text, using the page's own parameters as the
 * channel in both directions. FromPage resolves the two parameter names from the page's XML, and
 * the constructor then listens to the host. A change of the hovered parameter leads to Answer,
 * which writes the text into the answer parameter.
 */
#include "gallery/src/GalleryEngineDescriber.h"

#include <cmath>
#include <optional>
#include <stdexcept>
#include <string>

namespace Velmara::Gallery {
namespace {

std::uint32_t RequiredParameter(const ParameterHost& host, const JuceVelmaraLib::XmlNode& element,
                                const char* attribute)
{
    const JuceVelmaraLib::XmlAttribute* name = JuceVelmaraLib::Attribute(element, attribute);
    // A missing attribute and an unknown name both end as an empty id and so throw the same error.
    const std::optional<std::uint32_t> id =
        name != nullptr ? host.FindId(std::string(JuceVelmaraLib::ValueOf(*name))) : std::nullopt;
    if (!id)
        throw std::invalid_argument(std::string("an engine-description names no page parameter as ") +
                                    attribute);
    return *id;
}

}  // namespace

std::unique_ptr<GalleryEngineDescriber> GalleryEngineDescriber::FromPage(ParameterHost& host,
                                                                         const JuceVelmaraLib::XmlNode& root)
{
    const JuceVelmaraLib::XmlNode* page = root.first_node("gallery-page");
    const JuceVelmaraLib::XmlNode* element = page != nullptr ? page->first_node("engine-description")
                                                             : nullptr;
    if (element == nullptr)
        return nullptr;
    return std::make_unique<GalleryEngineDescriber>(host, RequiredParameter(host, *element, "hovered"),
                                                    RequiredParameter(host, *element, "answer"));
}

GalleryEngineDescriber::GalleryEngineDescriber(ParameterHost& host, std::uint32_t hovered,
                                               std::uint32_t answer)
    : mHost(host), mHovered(hovered), mAnswer(answer)
{
    mToken = mHost.AddListener([this](std::uint32_t id) {
        if (id == mHovered)
            Answer();
    });
}

GalleryEngineDescriber::~GalleryEngineDescriber()
{
    // The listener captures this, so it must be gone before the object is.
    mHost.RemoveListener(mToken);
}

void GalleryEngineDescriber::Answer()
{
    const long id = std::lround(mHost.GetPlain(mHovered));
    // Ids count from 1: with 10 specs, 1 to 10 are answered while 0 and 11 are ignored. An ignored
    // id leaves mAnswered as it was, so returning to the same parameter writes nothing new.
    if (id == mAnswered || id < 1 || static_cast<std::size_t>(id) > mHost.GetSpecs().size())
        return;
    mAnswered = id;
    const std::string text = mHost.GetSpec(static_cast<std::uint32_t>(id)).name +
                             " as the engine describes it";
    mHost.SetData(mAnswer, text.data(), text.size());
}

}  // namespace Velmara::Gallery
