// Replacing a file's contents so that a failure never leaves a half-written or truncated file:
// the bytes go into a new file beside the target, which then takes the target's place.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "toolkit/backend.h"

namespace toolkit {

// The file written beside the target first.
std::string PartFilePath(const std::string& target);

// Writes the bytes to the target; on failure the error, no part file left behind and the
// target as it was.
std::error_code ReplaceFileContents(Backend& backend, const std::string& target,
                                    std::string_view bytes);

}  // namespace toolkit
