/*
 * Builds each order afresh as a list of control indices and steps to the neighbour in that list,
 * wrapping at the ends. The keyboard order repeats the step past disabled controls; the radio
 * group takes a single step and does not look at them.
 */
#include "toolkit/keyboard_order.h"

#include <vector>

#include "toolkit/backend.h"
#include "toolkit/window_queries.h"

namespace toolkit {
namespace {

template <typename Belongs>
std::vector<int> Members(const WindowDescription& window, Belongs belongs) {
  std::vector<int> members;
  for (std::size_t i = 0; i < window.controls.size(); ++i) {
    if (belongs(window.controls[i])) members.push_back(static_cast<int>(i));
  }
  return members;
}

int Neighbour(const std::vector<int>& members, int from, bool backwards) {
  if (members.empty()) return kNoControl;
  const int count = static_cast<int>(members.size());
  for (int i = 0; i < count; ++i) {
    if (members[static_cast<std::size_t>(i)] == from) {
      // Adding count first keeps the index from going negative: with 3 members, backwards from 0
      // is (0 + 3 - 1) % 3 = 2.
      const int next = backwards ? (i + count - 1) % count : (i + 1) % count;
      return members[static_cast<std::size_t>(next)];
    }
  }
  return backwards ? members.back() : members.front();
}

std::vector<int> KeyboardOrder(const WindowDescription& window) {
  return Members(window, [](const ControlDescription& c) { return c.inKeyboardOrder; });
}

}  // namespace

int NextEnabledInKeyboardOrder(const WindowDescription& window, const std::vector<bool>& disabled,
                               int from, bool backwards) {
  const std::vector<int> order = KeyboardOrder(window);
  int next = from;
  // One step for each member bounds the walk when all are disabled. From a member of the order,
  // the last step comes back to from itself, which is returned if it is the only enabled one.
  for (std::size_t step = 0; step < order.size(); ++step) {
    next = Neighbour(order, next, backwards);
    if (!IsDisabled(disabled, next)) return next;
  }
  return kNoControl;
}

int EnabledFocus(const WindowDescription& window, const std::vector<bool>& disabled, int wanted) {
  if (wanted != kNoControl && !IsDisabled(disabled, wanted)) return wanted;
  return NextEnabledInKeyboardOrder(window, disabled, wanted, false);
}

int NextInRadioGroup(const WindowDescription& window, int from, bool backwards) {
  const auto group =
      Members(window, [](const ControlDescription& c) { return c.kind == ControlKind::kRadioBox; });
  return Neighbour(group, from, backwards);
}

}  // namespace toolkit
