/*
 * Composes the whole text at construction, a null location counting as empty; what() only returns
 * it.
 */
#include "basictools/core/CException.h"

namespace Velmara {

CException::CException(const std::string& message, const char* location, int line)
    : mText(message + "(" + (location ? location : "") + ":" + std::to_string(line) + ")")
{}

const char* CException::what() const noexcept
{
    return mText.c_str();
}

}  // namespace Velmara
