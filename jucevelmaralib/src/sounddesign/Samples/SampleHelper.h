#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace Velmara::JuceVelmaraLib {

// A preset parameter that holds a sample path; preview is the section's "preview" value.
struct SampleParameter {
    std::string param;
    std::int32_t preview = 0;
};

// What "SamplesParameters.xml" says of one product's samples.
struct SampleHelper {
    std::vector<SampleParameter> samples;
    std::string slug;                           // the registry's, empty when it has none
    std::vector<std::string> exportSubfolders;  // one per sample, empty when absent
    bool exportAll = false;
};

// "SamplesParameters.xml" in the development tree: <tree>/jucevelmaralib/data/resources/samples/.
std::filesystem::path GetSamplesParametersPath(const std::string& developmentTree);

// Fills the helper from the "samplesmanager" sections whose "value" is the product's registry
// name: true as soon as a matching section lists a sample (a later matching section may still add
// them). Without a development tree, or without the file, logs on "sample" and answers false; so
// does a product with samples but no section. A file without "rootnode" throws CException.
bool GetSampleHelper(const int& productId, SampleHelper& helper, const std::string& developmentTree);

}  // namespace Velmara::JuceVelmaraLib
