// Starts a program on the current X display and prints, on one line, the milliseconds from the
// process's start to the mapping of its first top-level window and the process's resident memory
// (VmRSS, KiB) at that moment, then the same once it has settled: its first paint done, the
// process has used no processor time for kSettledMs; then ends the program. The mapping comes
// before the first paint, so only the settled figures hold everything a start costs. Meant for a
// private X server on which no other client maps windows.
// Usage: startup_probe PROGRAM [ARGUMENT...]
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>
#include <xcb/xcb.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

namespace {

constexpr int kTimeoutMs = 20000;
constexpr double kSettledMs = 300;
constexpr int kPollMs = 5;

double NowMs() {
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

long ResidentKib(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("VmRSS:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
  }
  return -1;
}

// The process's user and system time so far, in clock ticks.
long long ProcessorTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  // The fields after the command name, which is in parentheses and may hold spaces.
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  long long ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i >= 14) ticks += std::strtoll(field.c_str(), nullptr, 10);  // utime, stime
  }
  return ticks;
}

// Waits until the process has used no processor time for kSettledMs; returns when it last did.
double WaitUntilSettled(pid_t pid, double deadline) {
  long long ticks = ProcessorTicks(pid);
  double lastActive = NowMs();
  while (NowMs() - lastActive < kSettledMs && NowMs() < deadline) {
    poll(nullptr, 0, kPollMs);
    if (const long long now = ProcessorTicks(pid); now != ticks) {
      ticks = now;
      lastActive = NowMs();
    }
  }
  return lastActive;
}

// Asks the server to tell us whenever a child of the root window is mapped, and waits until it
// has taken the request.
bool WatchRoot(xcb_connection_t* connection, xcb_window_t root) {
  const std::uint32_t mask = XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY;
  xcb_change_window_attributes(connection, root, XCB_CW_EVENT_MASK, &mask);
  std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
  return xcb_connection_has_error(connection) == 0;
}

bool WaitForTopLevelMap(xcb_connection_t* connection, xcb_window_t root, double deadline) {
  pollfd descriptor{xcb_get_file_descriptor(connection), POLLIN, 0};
  while (NowMs() < deadline) {
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
      const bool mapped = (event->response_type & 0x7F) == XCB_MAP_NOTIFY &&
                          reinterpret_cast<xcb_map_notify_event_t*>(event)->event == root &&
                          !reinterpret_cast<xcb_map_notify_event_t*>(event)->override_redirect;
      std::free(event);
      if (mapped) return true;
    }
    if (xcb_connection_has_error(connection) != 0) return false;
    poll(&descriptor, 1, 100);
  }
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s PROGRAM [ARGUMENT...]\n", argv[0]);
    return 2;
  }
  xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
  if (xcb_connection_has_error(connection) != 0) {
    std::fprintf(stderr, "cannot open the X display\n");
    return 1;
  }
  const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(connection)).data->root;
  if (!WatchRoot(connection, root)) return 1;

  const double start = NowMs();
  const pid_t pid = fork();
  if (pid == 0) {
    execv(argv[1], argv + 1);
    _exit(127);
  }
  const bool mapped = WaitForTopLevelMap(connection, root, start + kTimeoutMs);
  const double elapsed = NowMs() - start;
  const long rss = ResidentKib(pid);
  const double settled = WaitUntilSettled(pid, start + kTimeoutMs) - start;
  const long settledRss = ResidentKib(pid);
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  xcb_disconnect(connection);
  if (!mapped) {
    std::fprintf(stderr, "%s mapped no window\n", argv[1]);
    return 1;
  }
  std::printf("%.2f %ld %.2f %ld\n", elapsed, rss, settled, settledRss);
  return 0;
}
