#pragma once

#include "tscc/src/StateControllers/MultiState/GenericMultistateController.h"

#include <filesystem>

namespace Velmara::Tessaro {

// Writes the screenshot as an opaque RGB PNG file, atomically; false when it could not.
bool SaveScreenshotPng(const StateScreenshot& shot, const std::filesystem::path& path);

}  // namespace Velmara::Tessaro
