#pragma once

#include "declarativecore/BasicShared.h"
#include "declarativecore/IParameterController.h"

#include <tsl/robin_map.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace Velmara::JuceVelmaraLib {
class MultiSampleMemory;
class ISamplesManager;
}  // namespace Velmara::JuceVelmaraLib

namespace Velmara::JuceVelmaraLib::DeclarativeUI {

// Types of the widget layer that the registries refer to; the context only keeps pointers.
class SmartComponent;
class ISmartComponentListener;
class MessageManager;
class ParamTooltipManager;
class TextTooltipManager;
class ISamplesProvider;
struct ComponentTemplateDefinition;

// The file a style or template came from, and when its parsing began (microseconds since the
// build started).
struct OriginRecord {
    std::string path;
    std::int32_t startMicroseconds = 0;
};

struct StyleEntry {
    std::string name;
    OriginRecord origin;
    const XmlNode* node = nullptr;  // a copy in the builder's styles document
};

struct TemplateEntry {
    OriginRecord origin;
    std::shared_ptr<ComponentTemplateDefinition> definition;
};

// A built component with the signal and slot registries it exposes (given by the widget layer
// when it registers the component).
struct RegisteredComponent {
    SmartComponent* component = nullptr;
    Signals* signals = nullptr;
    Slots* slots = nullptr;
};

// An action, owned by the context; signals or slots are null when the action has none.
struct RegisteredListener {
    using Deleter = void (*)(ISmartComponentListener*);
    std::unique_ptr<ISmartComponentListener, Deleter> listener{nullptr, nullptr};
    Signals* signals = nullptr;
    Slots* slots = nullptr;
};

struct RegisteredSampleMemory {
    using Deleter = void (*)(JuceVelmaraLib::MultiSampleMemory*);
    std::string title;
    std::uint32_t memoryIndex = 0;
    std::unique_ptr<JuceVelmaraLib::MultiSampleMemory, Deleter> memory{nullptr, nullptr};
    Signals* signals = nullptr;
};

// Components whose children are built later than the rest, when first needed.
class IDeferredChildren {
public:
    virtual ~IDeferredChildren() = default;
    // Builds the waiting children that include a component of that name; false when none do.
    // While the actions section runs, this throws instead, so that the action waits for them.
    virtual bool BuildHolding(std::string_view name) = 0;
    // The same, building also while the actions section runs.
    virtual bool BuildHoldingNow(std::string_view name) = 0;
    // Whether waiting children include a component of that name; builds nothing.
    virtual bool Holds(std::string_view name) const = 0;
};

// The build context of the UI builder, and the evaluation state of a parameter file load:
// constants, registries of everything built so far, and the lookups with their failure texts.
struct SShared : BasicShared {
    SShared();
    ~SShared() override;
    SShared(const SShared&) = delete;
    SShared& operator=(const SShared&) = delete;

    Signals* GetSignalsByName(const std::string& name) override;
    Slots* GetSlotsByName(const std::string& name) override;
    // The base substitution; then an "item_list(<param>)" result becomes the item names of
    // that discrete parameter joined with ",".
    std::string ResolveConstants(const char* text, std::size_t length) override;
    using BasicShared::ResolveConstants;

    // The registered component of that name, its children built first when they were waiting.
    const RegisteredComponent* FindRegisteredComponent(std::string_view name) const;
    SmartComponent* FindComponent(std::string_view name) const;
    // For an action that works on the model whatever shows: the component, built now also while
    // the actions section runs.
    SmartComponent* FindComponentNow(std::string_view name) const;
    ISmartComponentListener* FindComponentListener(std::string_view name) const;
    // The first sample memory of that index; null when none.
    JuceVelmaraLib::MultiSampleMemory* FindSampleMemory(std::uint32_t memoryIndex) const;
    SmartComponent* GetRequiredComponent(std::string_view name, std::string_view context = {},
                                         std::string_view detail = {}) const;
    ISmartComponentListener* GetRequiredComponentListener(std::string_view name,
                                                          std::string_view context = {},
                                                          std::string_view detail = {}) const;
    // The typed forms: T must be complete where they are used (the widget layer).
    template <typename T>
    T* GetRequiredComponentAs(std::string_view name, std::string_view context = {},
                              std::string_view detail = {}) const
    {
        return CastOrThrow<T>(GetRequiredComponent(name, context, detail), kComponentKind, name, context,
                              detail);
    }
    template <typename T>
    T* GetRequiredComponentListenerAs(std::string_view name, std::string_view context = {},
                                      std::string_view detail = {}) const
    {
        return CastOrThrow<T>(GetRequiredComponentListener(name, context, detail), kListenerKind, name,
                              context, detail);
    }

    // The samples provider's answers; null and empty without a provider.
    JuceVelmaraLib::ISamplesManager* GetSamplesManager() const;
    std::string GetSamplesFolder() const;

    // The parameter id of a name; an unknown name, or no lookup set, throws.
    std::uint32_t GetParamIdByName(const std::string& parameterName, std::string_view componentName) const;
    void SetParamIdLookup(std::function<std::optional<std::uint32_t>(const std::string&)> lookup);

    // The style named by the node's "predefined-style" (constants resolved), or null.
    const XmlNode* GetPredefinedStyleNode(const XmlNode* node);
    // The style named by the attribute (constants resolved), or null for a null attribute.
    const XmlNode* GetStyleNode(const XmlAttribute* attribute);

    // Builder state (resolutions, skins), kept here for the builder.
    std::vector<std::string> resolutions;
    std::string currentResolution;
    float scaleFactor = 1.0f;
    std::int32_t resolutionParamId = -1;
    std::string currentSkin;
    std::string sizeText;
    std::int32_t sizeParamId = -1;
    std::string guiFolder;

    SmartComponent* rootComponent = nullptr;
    MessageManager* messageManager = nullptr;
    ParamTooltipManager* paramTooltipManager = nullptr;
    TextTooltipManager* textTooltipManager = nullptr;
    void* serviceContext = nullptr;
    // Not owned; null when the program gives no samples.
    ISamplesProvider* samplesProvider = nullptr;
    tsl::robin_map<std::string, StyleEntry> styles;
    tsl::robin_map<std::string, TemplateEntry> templates;
    tsl::robin_map<std::string, RegisteredComponent> components;
    // The children still to build (not owned); null when none wait.
    IDeferredChildren* deferredChildren = nullptr;
    tsl::robin_map<std::string, RegisteredListener> listeners;
    std::vector<RegisteredSampleMemory> sampleMemories;
    bool insideTemplate = false;
    IParameterControllerGenerator* controllerGenerator = nullptr;
    // Build switches copied from the builder's settings.
    bool hosted = false;
    // The program runs standalone; the host's kind (0 none); the part a part's GUI shows (0 the
    // whole preset).
    bool standalone = false;
    int hostCode = 0;
    int partIndex = 0;
    bool checkBounds = false;
    bool strictParameters = false;
    bool timingLogs = false;
    std::int32_t buildOptions = 0;
    std::function<std::optional<std::uint32_t>(const std::string&)> paramIdLookup;

private:
    static constexpr std::string_view kComponentKind = "Mandatory component ";
    static constexpr std::string_view kListenerKind = "Mandatory component listener ";

    template <typename T, typename Object>
    static T* CastOrThrow(Object* object, std::string_view kind, std::string_view name,
                          std::string_view context, std::string_view detail)
    {
        auto* typed = dynamic_cast<T*>(object);
        if (!typed)
            ThrowWrongType(kind, name, context, detail);
        return typed;
    }
    [[noreturn]] static void ThrowWrongType(std::string_view kind, std::string_view name,
                                            std::string_view context, std::string_view detail);
};

// Null for a null node, else the member lookup.
const XmlNode* GetPredefinedStyleNode(SShared& shared, const XmlNode* node);
// The style named by the attribute's text as written (no constant resolution).
const XmlNode* GetStyleNode(const XmlAttribute* attribute,
                            const tsl::robin_map<std::string, StyleEntry>& styles);

// The attribute found on the node or its style, required, then passed through Translate.
std::string GetRequiredResolvedAttribute(const BasicShared& shared, std::string_view name,
                                         const XmlNode* node, const XmlNode* style);

// Walks the attributes of a node that bear one name (every attribute for an empty name).
class XmlAttributeIterator {
public:
    XmlAttributeIterator(const XmlNode* node, std::string_view name);
    XmlAttribute* Current() const { return mCurrent; }
    void Next();

private:
    std::string mName;
    XmlAttribute* mCurrent = nullptr;
};

}  // namespace Velmara::JuceVelmaraLib::DeclarativeUI
