// The text heap the application's texts live in, and the runtime error's answer to a refused
// allocation: installed as the heap's failure handler at start-up, and at every edge where a
// library's std::bad_alloc meets the program.
#pragma once

#include <cstddef>
#include <cstdint>
#include <new>
#include <string>

namespace toolkit {

void* AllocateMemory(std::uint32_t size);  // never null: failure is the runtime error
void ReleaseMemory(void* block);           // null is ignored

// "分配 <size> 字节内存失败!"
std::string AllocationFailureText(std::uint32_t size);

// Builds its message without the heap, which has just refused.
[[noreturn]] void ReportAllocationFailure(std::uint32_t size);

// A size for the message; one beyond 32 bits is shown as the most it can say.
constexpr std::uint32_t RequestedSize(std::size_t size) {
  return size > UINT32_MAX ? UINT32_MAX : static_cast<std::uint32_t>(size);
}

// Memory of a known size that a library allocates for the program (a std::string, a QString):
// its refusal is the runtime error with that size.
template <class Allocation>
decltype(auto) AllocateOrReport(std::size_t size, Allocation&& allocation) {
  try {
    return allocation();
  } catch (const std::bad_alloc&) {
    ReportAllocationFailure(RequestedSize(size));
  }
}

// Makes a std::bad_alloc that ends in std::terminate (thrown through a noexcept function, or out
// of Qt's event handling, which cannot pass it on) the runtime error with 0 bytes as well; any
// other reason to terminate keeps the C++ runtime's answer.
void EndRefusalsOnTerminate();

// A refusal the heap behind operator new got over with its reserve (program_new.cpp): raised as
// the runtime error with its size once the event in hand is handled, when every window can be
// drawn again. The box opened at once, inside Qt's own work on a widget, would let its loop paint
// that widget half made. The first such refusal is the one reported.
void PutOffAllocationFailure(std::uint32_t size);

namespace detail {

// Counts the events in hand, one inside another; the end of the outermost raises a refusal that
// was put off.
class EventScope {
 public:
  EventScope();
  ~EventScope();
  EventScope(const EventScope&) = delete;
  EventScope& operator=(const EventScope&) = delete;
};

}  // namespace detail

// The edge of an event (a report from a backend, a native message, a Qt event): a refusal on the
// way that nobody could size ends as the runtime error too, with 0 bytes, never as an abort.
template <class Handling>
decltype(auto) AtEventEdge(Handling&& handling) {
  const detail::EventScope scope;
  try {
    return handling();
  } catch (const std::bad_alloc&) {
    ReportAllocationFailure(0);
  }
}

}  // namespace toolkit
