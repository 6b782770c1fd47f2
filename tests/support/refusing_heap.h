// The heap behind the program's own operator new (toolkit/program_new.cpp) as the C runtime's,
// except that a test can make it refuse one chosen request, as a heap does when memory runs out:
// the program then does what it does for a real refusal. Linked in place of
// toolkit_raw_allocation.
#pragma once

#include <cstddef>
#include <cstdint>

namespace refusing_heap {

// Refuses the nth request from now on of at least minimumSize bytes (1: the next one); 0
// refuses none. Either way the requests are counted afresh.
void RefuseRequest(std::uint64_t nth, std::size_t minimumSize = 0);

// Requests of at least minimumSize bytes since the last RefuseRequest.
std::uint64_t RequestsSinceArmed();

// The size of the request refused since the last RefuseRequest; 0 while none has been.
std::size_t RefusedSize();

}  // namespace refusing_heap
