// The runtime error's answer to a refused allocation, installed as the text heap's failure
// handler at start-up.
#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

// "分配 <size> 字节内存失败!"
std::string AllocationFailureText(std::uint32_t size);

[[noreturn]] void ReportAllocationFailure(std::uint32_t size);

}  // namespace toolkit
