#!/usr/bin/env python3
"""Draws the balancing report of `beltscan balance` as one self-contained page.

    balance_report.py --out DIR --assets ASSETS
    balance_report.py --compare OLD_DIR NEW_DIR --out DIR

Reads DIR/runs.csv and DIR/levels.csv (written by the game) and writes DIR/index.html with the
plots inlined as SVG, so the page opens from the disk without a server. With --compare, the
two reports' runs are drawn side by side.
"""

import argparse
import csv
import hashlib
import html
import io
import json
import os
import stat
import sys

import matplotlib

matplotlib.use("svg")
import matplotlib.pyplot as plt  # noqa: E402

# Reproducible SVG: no random ids, no date.
plt.rcParams["svg.hashsalt"] = "beltscan"
plt.rcParams["svg.fonttype"] = "none"
plt.rcParams["font.size"] = 9

POLICY_COLOURS = {"perfect": "#2b7bba", "human": "#e08214", "random": "#7f7f7f"}


def read_csv(path):
    with open(path, newline="", encoding="utf-8") as f:
        return list(csv.DictReader(f))


def read_report(folder):
    runs = read_csv(os.path.join(folder, "runs.csv"))
    meta_path = os.path.join(folder, "report.json")
    meta = {}
    if os.path.exists(meta_path):
        with open(meta_path, encoding="utf-8") as f:
            meta = json.load(f)
    return runs, meta


def assets_hash(folder):
    """SHA-256 over every file's relative path and bytes, in path order."""
    digest = hashlib.sha256()
    for root, dirs, files in os.walk(folder):
        dirs.sort()
        for name in sorted(files):
            path = os.path.join(root, name)
            digest.update(os.path.relpath(path, folder).encode("utf-8") + b"\0")
            with open(path, "rb") as f:
                digest.update(f.read())
            digest.update(b"\0")
    return digest.hexdigest()


def svg(fig):
    buffer = io.StringIO()
    fig.savefig(buffer, format="svg", bbox_inches="tight", metadata={"Date": None})
    plt.close(fig)
    text = buffer.getvalue()
    return text[text.index("<svg"):]


def levels_of(runs):
    return sorted({int(r["level"]) for r in runs})


def policies_of(runs):
    order = ["perfect", "human", "random"]
    present = {r["policy"] for r in runs}
    return [p for p in order if p in present] + sorted(present - set(order))


def values(runs, level, policy, key, fn=float):
    return [fn(r[key]) for r in runs
            if int(r["level"]) == level and r["policy"] == policy]


def outlawed_share(runs, level, policy):
    rows = [r for r in runs if int(r["level"]) == level and r["policy"] == policy]
    return [int(r["outlawed"]) / int(r["decided"]) if int(r["decided"]) else 0.0 for r in rows]


def pooled_accuracy(runs, level, policy):
    rows = [r for r in runs if int(r["level"]) == level and r["policy"] == policy]
    decided = sum(int(r["decided"]) for r in rows)
    return sum(int(r["correct"]) for r in rows) / decided if decided else 0.0


def grouped_boxes(ax, series_by_label, levels, ylabel):
    """One box per level and series, the series side by side within a level."""
    labels = list(series_by_label)
    width = 0.8 / max(1, len(labels))
    for i, label in enumerate(labels):
        data, colour = series_by_label[label]
        positions = [lv + (i - (len(labels) - 1) / 2) * width for lv in levels]
        parts = ax.boxplot(data, positions=positions, widths=width * 0.9, patch_artist=True,
                           showfliers=False, manage_ticks=False)
        for box in parts["boxes"]:
            box.set_facecolor(colour)
            box.set_alpha(0.75)
        for median in parts["medians"]:
            median.set_color("black")
        ax.plot([], [], color=colour, linewidth=6, alpha=0.75, label=label)
    ax.set_xticks(levels)
    ax.set_xlabel("level")
    ax.set_ylabel(ylabel)
    ax.grid(axis="y", alpha=0.3)
    if len(labels) > 1:
        ax.legend(loc="best", fontsize=8)


REPORTS = []  # (name, runs)


def series(key_fn, policy_filter=None, column=None):
    out = {}
    for index, (name, runs) in enumerate(REPORTS):
        if column and runs and column not in runs[0]:
            continue  # a report from before the column was written
        levels = levels_of(runs)
        for policy in policies_of(runs):
            if policy_filter and policy not in policy_filter:
                continue
            label = policy if len(REPORTS) == 1 else f"{name}: {policy}"
            colour = POLICY_COLOURS.get(policy, "#444444")
            if len(REPORTS) > 1 and index == 0:
                colour = matplotlib.colors.to_hex(
                    [0.55 + 0.45 * c for c in matplotlib.colors.to_rgb(colour)])
            out[label] = ([key_fn(runs, lv, policy) for lv in levels], colour)
    return out


def all_levels():
    return sorted({lv for _, runs in REPORTS for lv in levels_of(runs)})


def plot_scores():
    fig, ax = plt.subplots(figsize=(9, 3.6))
    grouped_boxes(ax, series(lambda runs, lv, p: values(runs, lv, p, "levelScore")),
                  all_levels(), "level score ($)")
    ax.set_title("Score per level, by policy")
    return svg(fig)


def plot_cases():
    fig, (top, bottom) = plt.subplots(2, 1, figsize=(9, 5.6), sharex=True)
    grouped_boxes(top, series(lambda runs, lv, p: values(runs, lv, p, "placed")), all_levels(),
                  "cases placed")
    top.set_title("Cases per level and the share that held an outlawed item")
    top.set_xlabel("")
    grouped_boxes(bottom, series(outlawed_share), all_levels(), "outlawed share of decided")
    return svg(fig)


def plot_length():
    fig, ax = plt.subplots(figsize=(9, 3.6))
    for index, (name, runs) in enumerate(REPORTS):
        levels = levels_of(runs)
        first = {lv: next(r for r in runs if int(r["level"]) == lv) for lv in levels}
        low = [float(first[lv]["configuredTimeMin"]) for lv in levels]
        high = [float(first[lv]["configuredTimeMax"]) for lv in levels]
        colour = "#2b7bba" if index == len(REPORTS) - 1 else "#999999"
        suffix = "" if len(REPORTS) == 1 else f" ({name})"
        ax.fill_between(levels, low, high, step="mid", alpha=0.2, color=colour,
                        label="configured range" + suffix)
        policy = policies_of(runs)[0]
        data = [values(runs, lv, policy, "levelTime") for lv in levels]
        parts = ax.boxplot(data, positions=levels, widths=0.5, showfliers=True,
                           manage_ticks=False, patch_artist=True)
        for box in parts["boxes"]:
            box.set_facecolor(colour)
            box.set_alpha(0.6)
        ax.plot([], [], color=colour, linewidth=6, alpha=0.6, label="played" + suffix)
    ax.set_xticks(all_levels())
    ax.set_xlabel("level")
    ax.set_ylabel("seconds")
    ax.set_title("The level's real length against its configured range")
    ax.grid(axis="y", alpha=0.3)
    ax.legend(loc="best", fontsize=8)
    return svg(fig)


def plot_curve():
    fig, (first, idle, right) = plt.subplots(3, 1, figsize=(9, 8.4), sharex=True)
    column = "firstCaseTime"
    grouped_boxes(first, series(lambda runs, lv, p: values(runs, lv, p, column), column=column),
                  all_levels(), "seconds")
    first.axhline(2.0, color="#b2182b", linewidth=0.8, linestyle="--")
    first.set_title("From START to the first case in the scanner (dashed: 2 s)")
    column = "scannerIdleShare"
    grouped_boxes(idle, series(lambda runs, lv, p: values(runs, lv, p, column), column=column),
                  all_levels(), "share of the level")
    idle.axhline(0.25, color="#b2182b", linewidth=0.8, linestyle="--")
    idle.set_title("The scanner standing empty (dashed: a quarter)")
    column = "accuracy"
    grouped_boxes(right, series(lambda runs, lv, p: values(runs, lv, p, column), column=column),
                  all_levels(), "right of decided")
    for name, runs in REPORTS:
        if not runs or "accuracy" not in runs[0]:
            continue
        levels = levels_of(runs)
        for policy in policies_of(runs):
            right.plot(levels, [pooled_accuracy(runs, lv, policy) for lv in levels],
                       color=POLICY_COLOURS.get(policy, "#444444"), linewidth=0.9,
                       marker=".", markersize=3)
    right.set_title("Accuracy per policy (lines: all decisions of the level counted once)")
    for ax in (first, idle):
        ax.set_xlabel("")
        ax.set_ylim(bottom=0)
    return svg(fig)


def plot_refusals():
    fig, ax = plt.subplots(figsize=(9, 3.2))
    grouped_boxes(ax, series(lambda runs, lv, p: values(runs, lv, p, "packingRefusals"),
                             policy_filter=None),
                  all_levels(), "items refused by the packer")
    ax.set_title("Packing refusals per level")
    return svg(fig)


def median(xs):
    xs = sorted(xs)
    if not xs:
        return 0.0
    mid = len(xs) // 2
    return xs[mid] if len(xs) % 2 else (xs[mid - 1] + xs[mid]) / 2


def table():
    columns = [("levelTime", "length s"), ("placed", "placed"), ("decided", "decided"),
               ("correct", "correct"), ("failed", "failed"), ("outlawed", "outlawed"),
               ("forcedAttempts", "forced attempts"), ("itemsPerCase", "items/case"),
               ("packingRefusals", "refusals"), ("levelScore", "score $"),
               ("firstCaseTime", "first case s"), ("scannerIdleShare", "idle share"),
               ("accuracy", "accuracy"), ("accuracyOverall", "accuracy, all decisions")]
    head = "".join(f"<th>{html.escape(t)}</th>" for _, t in columns)
    rows = []
    for name, runs in REPORTS:
        for lv in levels_of(runs):
            for policy in policies_of(runs):
                cells = []
                for key, _ in columns:
                    if key.removesuffix("Overall") not in runs[0]:
                        cells.append("<td>–</td>")
                        continue
                    if key == "accuracyOverall":
                        cells.append(f"<td>{pooled_accuracy(runs, lv, policy):.3f}</td>")
                        continue
                    m = median(values(runs, lv, policy, key))
                    if key in ("scannerIdleShare", "accuracy"):
                        cells.append(f"<td>{m:.2f}</td>")
                    elif key in ("levelTime", "itemsPerCase", "firstCaseTime"):
                        cells.append(f"<td>{m:.1f}</td>")
                    else:
                        cells.append(f"<td>{m:.0f}</td>")
                first = next(r for r in runs
                             if int(r["level"]) == lv and r["policy"] == policy)
                report = f"<td>{html.escape(name)}</td>" if len(REPORTS) > 1 else ""
                rows.append(
                    f"<tr>{report}<td>{lv}</td><td>{html.escape(policy)}</td>"
                    f"<td>{float(first['configuredTimeMin']):.0f}–"
                    f"{float(first['configuredTimeMax']):.0f}</td>"
                    f"<td>{len(values(runs, lv, policy, 'levelScore'))}</td>{''.join(cells)}</tr>")
    report_head = "<th>report</th>" if len(REPORTS) > 1 else ""
    return (f"<table><thead><tr>{report_head}<th>level</th><th>policy</th>"
            f"<th>configured s</th><th>runs</th>{head}</tr></thead>"
            f"<tbody>{''.join(rows)}</tbody></table>"
            "<p class=note>Medians over the runs of each level and policy; "
            "levels.csv has the 10th and 90th percentiles.</p>")


PAGE = """<!doctype html>
<html lang="en"><head><meta charset="utf-8">
<title>{title}</title>
<style>
body {{ font-family: sans-serif; margin: 2em auto; max-width: 980px; color: #222; }}
h1 {{ font-size: 1.5em; }} h2 {{ font-size: 1.15em; margin-top: 2em; }}
table {{ border-collapse: collapse; font-size: 0.85em; }}
th, td {{ border: 1px solid #ccc; padding: 2px 6px; text-align: right; }}
th {{ background: #f2f2f2; }}
.meta td {{ text-align: left; font-family: monospace; }}
.note {{ color: #666; font-size: 0.85em; }}
svg {{ max-width: 100%; height: auto; }}
</style></head><body>
<h1>{title}</h1>
<table class=meta>{meta}</table>
<h2>Score per level</h2>{scores}
<h2>Cases and outlawed share</h2>{cases}
<h2>The curve: first case, idle scanner, accuracy</h2>{curve}
<h2>Level length</h2>{length}
<h2>Packing refusals</h2>{refusals}
<h2>Figures</h2>{table}
</body></html>
"""


def meta_rows(entries):
    return "".join(f"<tr><th>{html.escape(k)}</th><td>{html.escape(str(v))}</td></tr>"
                   for k, v in entries)


def write_whole(path, text):
    """Writes a report file as the game writes its own: never through a link at the name, never
    into a FIFO or device, whole or not at all (beside it, synced, then renamed over it)."""
    try:
        kind = os.lstat(path).st_mode
    except FileNotFoundError:
        kind = None
    if kind is not None and not stat.S_ISREG(kind):
        what = "a link, which is never written through" if stat.S_ISLNK(kind) else \
            "not a regular file"
        sys.exit(f"{path}: {what}")
    temporary = path + ".tmp"
    try:
        os.unlink(temporary)
    except FileNotFoundError:
        pass
    fd = os.open(temporary, os.O_WRONLY | os.O_CREAT | os.O_EXCL | os.O_NOFOLLOW, 0o644)
    with os.fdopen(fd, "w", encoding="utf-8") as f:
        f.write(text)
        f.flush()
        os.fsync(f.fileno())
    os.replace(temporary, path)


def write_page(out, title, meta):
    page = PAGE.format(title=html.escape(title), meta=meta_rows(meta), scores=plot_scores(),
                       cases=plot_cases(), curve=plot_curve(), length=plot_length(),
                       refusals=plot_refusals(), table=table())
    write_whole(os.path.join(out, "index.html"), page)


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", required=True)
    parser.add_argument("--assets")
    parser.add_argument("--compare", nargs=2, metavar=("OLD_DIR", "NEW_DIR"))
    args = parser.parse_args()

    if args.compare:
        entries = []
        for label, folder in zip(("old", "new"), args.compare):
            runs, meta = read_report(folder)
            REPORTS.append((label, runs))
            entries.append((f"{label} report", os.path.abspath(folder)))
            entries.append((f"{label} assets", meta.get("assets", "?")))
            entries.append((f"{label} assets sha-256", meta.get("assetsHash", "?")))
        write_page(args.out, "Beltscan balancing: two reports compared", entries)
        return 0

    runs, _ = read_report(args.out)
    REPORTS.append(("report", runs))
    meta = {"assets": os.path.abspath(args.assets), "assetsHash": assets_hash(args.assets),
            "runs": len(runs), "levels": f"{levels_of(runs)[0]}-{levels_of(runs)[-1]}",
            "policies": ",".join(policies_of(runs))}
    write_whole(os.path.join(args.out, "report.json"),
                json.dumps(meta, indent=1, sort_keys=True) + "\n")
    write_page(args.out, "Beltscan balancing report",
               [("assets", meta["assets"]), ("assets sha-256", meta["assetsHash"]),
                ("runs", meta["runs"]), ("levels", meta["levels"]),
                ("policies", meta["policies"])])
    return 0


if __name__ == "__main__":
    sys.exit(main())
