// operator new as the C++ runtime's, except that a test can make it refuse one chosen request:
// it then throws std::bad_alloc, as it does when memory runs out. Linked only into the suites
// that use it, since it replaces the global operator new of the whole test program.
#pragma once

#include <cstddef>
#include <cstdint>

namespace refusing_new {

// Refuses the nth request from now on of at least minimumSize bytes (1: the next one); 0 refuses
// none. Either way the requests are counted afresh.
void RefuseRequest(std::uint64_t nth, std::size_t minimumSize = 0);

// Requests of at least minimumSize bytes since the last RefuseRequest.
std::uint64_t RequestsSinceArmed();

}  // namespace refusing_new
