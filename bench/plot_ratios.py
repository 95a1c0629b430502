#!/usr/bin/python3

# SPDX-FileCopyrightText: 2026 The navigation pane developers
#
# SPDX-License-Identifier: BSD-3-Clause

"""plot_ratios.py OUTPUT.png RUN.json...: one picture of every ratio against the number of views,
from the JSON that bench_sidebyside --json writes, a panel for each run (such as Qt 6 and Qt 5):
the pane over the hand-built column (solid), over the tab bar (dashed), and the shown pane over
the hidden one (dotted), on logarithmic axes, with the line of 1. The wake-ups are counts with
no target, and are left out."""

import json
import sys

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402


def series(table, numerator, denominator):
    """Each operation's points (views, ratio) where both sides were measured."""
    lines = {}
    for row in table["rows"]:
        values = row.get("values", {})
        if row["growth"] or not row["views"] or row["operation"] == "wake-ups" \
                or numerator not in values or denominator not in values:
            continue
        lines.setdefault(row["operation"], []).append(
            (int(row["views"]), values[numerator] / values[denominator]))
    return lines


def main():
    if len(sys.argv) < 3:
        sys.exit(__doc__)
    runs = []
    for path in sys.argv[2:]:
        with open(path, encoding="utf-8") as file:
            runs.append(json.load(file))
    figure, axes = plt.subplots(1, len(runs), figsize=(7 * len(runs), 7), squeeze=False, sharey=True)
    for run, axis in zip(runs, axes[0]):
        columns, bulk = run["tables"][0], run["tables"][1]
        colours = {}
        pairs = [("-", columns, columns["sides"][0], columns["sides"][1], " / " + columns["sides"][1]),
                 ("--", columns, columns["sides"][0], columns["sides"][2], " / " + columns["sides"][2]),
                 (":", bulk, bulk["sides"][0], bulk["sides"][1], " %s / %s" % tuple(bulk["sides"][:2]))]
        for style, table, numerator, denominator, suffix in pairs:
            for operation, points in series(table, numerator, denominator).items():
                views, ratios = zip(*points)
                line, = axis.plot(views, ratios, style, marker="o", color=colours.get(operation),
                                  label=operation + suffix)
                colours.setdefault(operation, line.get_color())
        axis.axhline(1.0, color="black", linewidth=0.8)
        axis.set_xscale("log")
        axis.set_yscale("log")
        axis.set_xlabel("views")
        axis.set_title("Qt %s, %s, %s" % (run["qt"], run["platform"],
                                          "core %d" % run["core"] if run["core"] >= 0 else "not pinned"))
        axis.grid(True, which="both", alpha=0.3)
        axis.legend(fontsize="small", ncol=2, loc="upper center", bbox_to_anchor=(0.5, -0.12))
    axes[0][0].set_ylabel("ratio (medians of %d samples)" % runs[0]["samples"])
    figure.tight_layout()
    figure.savefig(sys.argv[1], dpi=100)


if __name__ == "__main__":
    main()
