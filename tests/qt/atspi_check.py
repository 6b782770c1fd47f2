"""The main window as a screen reader meets it, read and driven through the accessibility bus,
and the details window's tables and chart.

Run by atspi_test, with the program (process id PID) started on the test's buses and X server.
Every wait is bounded; the first check that does not hold ends the run with exit code 1.
Usage: atspi_check.py PID
"""

import subprocess
import sys
import time
import warnings

import gi

gi.require_version("Atspi", "2.0")
from gi.repository import Atspi  # noqa: E402

# The introspection data marks Action.get_action_name deprecated, though it is the very
# atspi_action_get_name that replaced the deprecated call.
warnings.filterwarnings("ignore", "Atspi.Action.get_action_name is deprecated", DeprecationWarning)

CAPTION = "云岚信用卡步步安分期"
TERMS = ("12期", "18期", "24期")
AMOUNT_NAME = "透支金额，单位为元"
REPAID_NAME = "已偿还的期数"
PROMPT = "请输入透支金额"
AMOUNT = "100"


def summary(monthly, fee, total, term, total_fee, repayment):
    return (f"每月还欠款:{monthly}\r\n每月手续费:{fee}\r\n每月总共:{total}\r\n"
            f"————————\r\n{term}期总手续费:{total_fee}\r\n{term}期总还款金额:{repayment}\r\n")


SUMMARIES = {
    "12期": summary("8.33", "0.65", "8.98", "12", "7.80", "107.80"),
    "18期": summary("5.56", "0.70", "6.26", "18", "12.60", "112.60"),
    "24期": summary("4.17", "0.72", "4.89", "24", "17.28", "117.28"),
}
TIMEOUT = 5.0


class CheckFailed(Exception):
    pass


def poll(what, probe, timeout=TIMEOUT):
    """Returns probe()'s first true answer; fails naming WHAT and the last answer after TIMEOUT."""
    deadline = time.monotonic() + timeout
    while True:
        answer = probe()
        if answer:
            return answer
        if time.monotonic() > deadline:
            raise CheckFailed(f"{what}; last seen: {answer!r}")
        time.sleep(0.05)


def expect(condition, what):
    if not condition:
        raise CheckFailed(what)


def children(accessible):
    return [accessible.get_child_at_index(i) for i in range(accessible.get_child_count())]


def has_state(accessible, state):
    return accessible.get_state_set().contains(state)


def related_names(accessible, relation):
    names = []
    for related in accessible.get_relation_set():
        if related.get_relation_type() == relation:
            names += [related.get_target(i).get_name() for i in range(related.get_n_targets())]
    return names


def find_window(pid):
    """The program's application on the bus and its top-level object with the caption."""
    def probe():
        desktop = Atspi.get_desktop(0)
        for application in children(desktop):
            if application is None or application.get_process_id() != pid:
                continue
            for window in children(application):
                if window is not None and window.get_name() == CAPTION:
                    return application, window
        return None
    return poll(f"no application of process {pid} with a window named {CAPTION}", probe)


class Window:
    """The main window's objects by role, read afresh at each question."""

    def __init__(self, window):
        self.window = window
        objects = children(window)
        # Qt's bridge puts a grouping on the bus as a panel.
        groups = [o for o in objects if o.get_role() == Atspi.Role.PANEL]
        expect(len(groups) == 1, f"one panel in the window, not {len(groups)}")
        self.group = groups[0]
        self.boxes = children(self.group)
        loose = [o.get_name() for o in objects if o.get_role() == Atspi.Role.RADIO_BUTTON]
        expect(not loose, f"radio buttons outside the group: {loose}")
        self.edits = [o for o in objects if o.get_role() == Atspi.Role.TEXT]
        labels = [o for o in objects if o.get_role() == Atspi.Role.LABEL]
        prompts = [label for label in labels if label.get_name() == PROMPT]
        expect(len(prompts) == 1, f"one label reads {PROMPT}, not {len(prompts)}")
        self.summary = prompts[0]

    def checked(self):
        return [box.get_name() for box in self.boxes if has_state(box, Atspi.StateType.CHECKED)]

    def summary_text(self):
        """What a screen reader reads of the summary: its text where it has one, else its name."""
        name = self.summary.get_name()
        if "Text" in self.summary.get_interfaces():
            text = self.summary.get_text(0, -1)
            expect(text == name, f"the summary's text {text!r} differs from its name {name!r}")
        return name

    def box(self, name):
        return next(box for box in self.boxes if box.get_name() == name)


def check_layout(window):
    role = window.window.get_role_name()
    expect(window.window.get_role() == Atspi.Role.FRAME, f"the window's role is {role}, not frame")
    names = [box.get_name() for box in window.boxes]
    expect(tuple(names) == TERMS, f"the group holds {names}, expected {list(TERMS)}")
    for index, box in enumerate(window.boxes):
        role = box.get_role_name()
        expect(box.get_role() == Atspi.Role.RADIO_BUTTON, f"{box.get_name()} is a {role}")
        expect(box.get_parent() == window.group, f"{box.get_name()}'s parent is not the group")
        expect(box.get_index_in_parent() == index, f"{box.get_name()} not at {index} in the group")
    expect(window.group.get_parent() == window.window, "the group's parent is not the window")
    expect(window.checked() == ["24期"], f"checked at start: {window.checked()}")
    edits = [edit.get_name() for edit in window.edits]
    expect(edits == [AMOUNT_NAME, REPAID_NAME], f"edit boxes named {edits}")
    labelled = {edit.get_name(): related_names(edit, Atspi.RelationType.LABELLED_BY)
                for edit in window.edits}
    expect(labelled == {AMOUNT_NAME: ["元"], REPAID_NAME: ["已偿还:", "期"]},
           f"edit boxes labelled by {labelled}")


def type_amount(window):
    """Types the amount with the X keyboard into the amount box, which has the focus at start."""
    amount = window.edits[0]
    poll("the amount box has no focus at start",
         lambda: has_state(amount, Atspi.StateType.FOCUSED))
    subprocess.run(["xdotool", "type", "--delay", "20", AMOUNT], check=True, timeout=TIMEOUT)
    poll(f"the amount box never read {AMOUNT}", lambda: amount.get_text(0, -1) == AMOUNT)
    poll("the summary never showed the 24-term figures",
         lambda: window.summary_text() == SUMMARIES["24期"])


def actions_of(box):
    """BOX's actions by index and name: those that stand for a click (press, toggle, click), and
    the others."""
    actions = [(i, box.get_action_name(i)) for i in range(box.get_n_actions())]
    clicks = [(i, name) for i, name in actions if name.lower() in ("press", "toggle", "click")]
    expect(clicks, f"{box.get_name()} offers no click among its actions {actions}")
    return clicks, [action for action in actions if action not in clicks]


def expect_checked(window, term, why):
    def settled():
        return window.checked() == [term] and window.summary_text() == SUMMARIES[term]
    if not settled():
        raise CheckFailed(f"{why}: checked {window.checked()}, summary {window.summary_text()!r}")


def do(box, index, name):
    expect(box.do_action(index), f"{box.get_name()} refused its action {name}")


def check_actions(window):
    """Each click action: on an unchecked box it moves the check and the summary follows; on the
    checked box it changes nothing. Any other action (the focus) leaves the check where it is.
    Atspi's call returns once the program has acted."""
    clicks, others = actions_of(window.box("12期"))
    for index, name in clicks:
        for term in TERMS:
            box = window.box(term)
            do(box, index, name)
            expect_checked(window, term, f"{name} on {term}")
            do(box, index, name)
            expect_checked(window, term, f"{name} on the checked {term}")
    for index, name in others:
        box = window.box("12期")
        do(box, index, name)
        expect_checked(window, "24期", f"{name} on 12期")
        if name.lower() == "setfocus":
            poll(f"{name} left 12期 without the focus",
                 lambda: has_state(box, Atspi.StateType.FOCUSED))
    return [name for _, name in clicks], [name for _, name in others]


DETAILS_CAPTION = "分期明细"
SCHEDULE_NAME = "每月还款明细"
SCHEDULE_HEADERS = ["期数", "本金", "手续费", "应还", "剩余应还"]
CHART_NAME = ("12期：本金100.00，手续费7.80；18期：本金100.00，手续费12.60；"
              "24期：本金100.00，手续费17.28")


def descendants(accessible):
    found = []
    for child in children(accessible):
        if child is not None:
            found += [child] + descendants(child)
    return found


def details_window(application):
    def probe():
        return next((w for w in children(application)
                     if w is not None and w.get_name() == DETAILS_CAPTION), None)
    return poll(f"no window named {DETAILS_CAPTION}", probe)


def check_details(application):
    """Ctrl+D opens the details window: its tables are tables with their column headers as
    headers and their cells as cells, and the chart is named with its figures. Esc closes it."""
    subprocess.run(["xdotool", "key", "ctrl+d"], check=True, timeout=TIMEOUT)
    details = details_window(application)

    def schedule():
        return next((o for o in descendants(details)
                     if o.get_role() == Atspi.Role.TABLE and o.get_name() == SCHEDULE_NAME), None)
    table = poll(f"no table named {SCHEDULE_NAME}", schedule)
    expect("Table" in table.get_interfaces(), "the schedule offers no Table interface")
    headers = [table.get_column_header(i).get_name() for i in range(table.get_n_columns())]
    expect(headers == SCHEDULE_HEADERS, f"the schedule's column headers are {headers}")
    rows = table.get_n_rows()
    expect(rows == 25, f"the schedule has {rows} rows, not 24 months and 合计")
    last = table.get_accessible_at(rows - 1, 0).get_name()
    expect(last == "合计", f"the schedule's last row starts with {last!r}")
    figure = table.get_accessible_at(0, 1).get_name()
    expect(figure == "4.17", f"the first month's principal reads {figure!r}")
    tables = [o.get_name() for o in descendants(details) if o.get_role() == Atspi.Role.TABLE]
    names = [o.get_name() for o in descendants(details)]
    expect(CHART_NAME in names, f"no object named {CHART_NAME}; names {names}")
    subprocess.run(["xdotool", "key", "Escape"], check=True, timeout=TIMEOUT)
    poll("Esc left the details window open",
         lambda: all(w is None or w.get_name() != DETAILS_CAPTION for w in children(application)))
    return tables


def main():
    pid = int(sys.argv[1])
    application, frame = find_window(pid)
    # Each question goes to the program, never to what the library kept of an earlier answer.
    application.set_cache_mask(Atspi.Cache.NONE)
    window = Window(frame)
    check_layout(window)
    type_amount(window)
    expect_checked(window, "24期", "the 24-term summary at start")
    clicks, others = check_actions(window)
    tables = check_details(application)
    print(f"checked: the {frame.get_role_name()} {CAPTION}, radio buttons {list(TERMS)} in a "
          f"{window.group.get_role_name()}, "
          f"click actions {clicks}, other actions {others}; amount typed with xdotool; "
          f"details tables {tables} with headers, the chart named by its figures")


if __name__ == "__main__":
    try:
        main()
    except CheckFailed as failure:
        print(f"FAIL: {failure}", file=sys.stderr)
        sys.exit(1)
