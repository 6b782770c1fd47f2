// The text heap the application's texts live in, and the runtime error's answer to a refused
// allocation, installed as the heap's failure handler at start-up.
#pragma once

#include <cstdint>
#include <string>

namespace toolkit {

void* AllocateMemory(std::uint32_t size);  // never null: failure is the runtime error
void ReleaseMemory(void* block);           // null is ignored

// "分配 <size> 字节内存失败!"
std::string AllocationFailureText(std::uint32_t size);

[[noreturn]] void ReportAllocationFailure(std::uint32_t size);

}  // namespace toolkit
