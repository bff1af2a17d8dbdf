#pragma once

// Test and demo support: parameters for the live displays. A stream parameter carries a
// publisher's record address and reports its stream available; a data parameter holds bytes; a
// value parameter a normalised value over a range. Every change comes back to the bound views as
// UpdateViewFromModel, like the program's parameter model. Message thread only.

#include "jucevelmaralib/src/widgets/LiveDisplays/StreamPublisher.h"

#include "declarativecore/IParameterView.h"
#include "declarativecore/testing/ParameterControllerTestSupport.h"

#include <map>
#include <set>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib::Testing {

class LiveParameterModel : public DeclarativeUI::IParameterControllerGenerator {
public:
    struct Parameter {
        std::string name = "Level";
        std::string unit;
        float value = 0.0f;
        float defaultValue = 0.0f;
        bool data = false;
        bool streamAvailable = false;
        std::vector<std::uint8_t> bytes;
        MappingTools::MappedRange range;
        std::vector<float> writes;
        std::set<DeclarativeUI::IParameterView*> views;
    };

    // A stream parameter over the publisher's key in the stream registry.
    void AddStream(int id, const StreamPublisher& publisher, const std::string& name = "Stream");
    // A stream parameter whose bytes are the address of the publisher's record, as a made-up block
    // could hold: no widget may read it.
    void AddStreamAddress(int id, StreamPublisher& publisher, const std::string& name = "Stream");
    // A data parameter holding the bytes (not a stream).
    void AddData(int id, std::vector<std::uint8_t> bytes = {}, const std::string& name = "Data");
    // A data parameter holding the floats.
    void AddFloats(int id, const std::vector<float>& values, const std::string& name = "Data");
    // A continuous parameter over minimum .. maximum (linear).
    void AddValue(int id, float value, float minimum = 0.0f, float maximum = 1.0f,
                  const std::string& name = "Level");

    void SetValue(int id, float value);
    void SetBytes(int id, std::vector<std::uint8_t> bytes);
    void SetFloats(int id, const std::vector<float>& values);
    void SetStreamAvailable(int id, bool available);

    IParameterController* CreateParameterController(std::uint32_t paramId, DeclarativeUI::SmartComponent*,
                                                    DeclarativeUI::IParameterView* view) override;
    void ParameterControllerHook(IParameterController*, std::int32_t) override {}

    std::map<int, Parameter> parameters;

private:
    void Notify(int id);
};

}  // namespace Velmara::JuceVelmaraLib::Testing
