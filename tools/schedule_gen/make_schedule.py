#!/usr/bin/env python3
"""Writes the shipped schedule of the 16-team league, and the small schedule
fixtures of the tests. Standard library only; the output depends only on the
seed, so running it again gives the same bytes.

    make_schedule.py season  [OUT.SCH] [--seed N]   (default data/SEASON25.SCH)
    make_schedule.py fixtures [DIR]                 (default tests/fixtures/schedules)

The season: 162 games per team from 04/01/25 to 09/28/25, every game one
slot of a 430-byte date line (eight games a date). Each team plays its three
division rivals 22 times (series of four, four and three at each park), the
four other teams of its league 16 times (two series of four at each park) and
each of the eight teams of the other league four times (a two-game series at
each park): 66 + 64 + 32 = 162, 81 at home. Series are played in rounds in
which every team plays one series of the same length, so a date holds all
eight games; the league rests on 16 single days and a three-day break in July.
"""

import argparse
import datetime
import os
import random
import sys

LINE = 430
SHORT_LINE = 210
SLOT = 28

DIVISIONS = {
    "AE": ["25AKES", "25AIRN", "25AHAR", "25ABEA"],
    "AW": ["25ADRO", "25ASTO", "25AQUA", "25ASEN"],
    "NE": ["25NHER", "25NMIL", "25NANC", "25NVOY"],
    "NW": ["25NCOM", "25NWRA", "25NCON", "25NFOX"],
}
LEAGUES = {
    "A": DIVISIONS["AE"] + DIVISIONS["AW"],
    "N": DIVISIONS["NE"] + DIVISIONS["NW"],
}
TEAMS = LEAGUES["A"] + LEAGUES["N"]

OPENING = datetime.date(2025, 4, 1)
CLOSING = datetime.date(2025, 9, 28)
SINGLE_OFF_DAYS = 16
BREAK_DAYS = 3
BREAK_NEAR = datetime.date(2025, 7, 14)


# ---- rounds ------------------------------------------------------------------

def round_robin(teams):
    """The circle method: len(teams) - 1 perfect matchings of the teams, as
    (visitor, home) pairs; each pair meets once."""
    n = len(teams)
    fixed, rest = teams[0], teams[1:]
    matchings = []
    for r in range(n - 1):
        rot = rest[r:] + rest[:r]
        ring = [fixed] + rot
        pairs = []
        for i in range(n // 2):
            a, b = ring[i], ring[n - 1 - i]
            pairs.append((a, b) if (r + i) % 2 == 0 else (b, a))
        matchings.append(pairs)
    return matchings


def flipped(pairs):
    return [(h, v) for v, h in pairs]


def build_rounds(rng):
    """Every round: (series length, [(visitor, home)] covering all 16 teams)."""
    rounds = []
    # Four-game series within each league: the league's round robin four
    # times, the home team swapped every other time.
    per_league = {}
    for lg, teams in LEAGUES.items():
        rr = round_robin(teams)
        per_league[lg] = [m if copy % 2 == 0 else flipped(m) for copy in range(4) for m in rr]
    order = list(range(len(per_league["N"])))
    rng.shuffle(order)
    for i, j in enumerate(order):
        rounds.append((4, per_league["A"][i] + per_league["N"][j]))
    # Three-game series within each division: the division's round robin
    # twice, once at each park; the four divisions play side by side.
    per_division = []
    for teams in DIVISIONS.values():
        rr = round_robin(teams)
        per_division.append(rr + [flipped(m) for m in rr])
    for d in range(6):
        games = []
        for div in per_division:
            games += div[d]
        rounds.append((3, games))
    # Two-game series between the leagues: team i of one league meets team
    # (i + r) mod 8 of the other, once at each park.
    a, n = LEAGUES["A"], LEAGUES["N"]
    for r in range(8):
        pairs = [(n[(i + r) % 8], a[i]) for i in range(8)]
        rounds.append((2, pairs))
        rounds.append((2, flipped(pairs)))
    return rounds


def order_rounds(rounds, rng, attempts=200):
    """An order that spreads the series lengths over the season and avoids the
    same two teams in consecutive series and long runs at home or away:
    greedy with random tie-breaks, best of many tries."""
    total = len(rounds)
    share = {n: sum(1 for r in rounds if r[0] == n) / total for n in (2, 3, 4)}
    best, best_cost = None, None
    for _ in range(attempts):
        left = rounds[:]
        rng.shuffle(left)
        last_opp = {}
        streak = {t: 0 for t in TEAMS}  # > 0 series at home in a row, < 0 away
        done = {2: 0, 3: 0, 4: 0}
        chosen, cost = [], 0
        while left:
            # The length furthest behind its share of the rounds played so far.
            step = len(chosen) + 1
            lengths = {r[0] for r in left}
            want = max(lengths, key=lambda n: (share[n] * step - done[n], n))

            def penalty(rd):
                p = 0
                for v, h in rd[1]:
                    if last_opp.get(v) == h:
                        p += 100
                    if streak[h] >= 2:
                        p += 3 * streak[h]
                    if streak[v] <= -2:
                        p += 3 * -streak[v]
                return p
            pool = [i for i, rd in enumerate(left) if rd[0] == want]
            scores = {i: penalty(left[i]) for i in pool}
            low = min(scores.values())
            pick = rng.choice([i for i in pool if scores[i] == low])
            rd = left.pop(pick)
            cost += low
            done[rd[0]] += 1
            for v, h in rd[1]:
                last_opp[v], last_opp[h] = h, v
                streak[h] = streak[h] + 1 if streak[h] > 0 else 1
                streak[v] = streak[v] - 1 if streak[v] < 0 else -1
            chosen.append(rd)
        if best_cost is None or cost < best_cost:
            best, best_cost = chosen, cost
    return best


def calendar(rounds, rng):
    """The dates of the season: a list of (date, [(visitor, home)])."""
    gaps = len(rounds) - 1
    rest_after = [0] * len(rounds)
    for g in rng.sample(range(gaps), SINGLE_OFF_DAYS):
        rest_after[g] += 1
    # The break goes after the round that ends nearest its date.
    day, ends = OPENING, []
    for i, (length, _) in enumerate(rounds):
        day += datetime.timedelta(days=length)
        ends.append(day)
        day += datetime.timedelta(days=rest_after[i])
    g = min(range(gaps), key=lambda i: abs((ends[i] - BREAK_NEAR).days))
    rest_after[g] += BREAK_DAYS

    dates, day = [], OPENING
    for i, (length, games) in enumerate(rounds):
        games = sorted(games, key=lambda vh: TEAMS.index(vh[1]))
        for _ in range(length):
            dates.append((day, games))
            day += datetime.timedelta(days=1)
        day += datetime.timedelta(days=rest_after[i])
    assert dates[-1][0] == CLOSING, dates[-1][0]
    return dates


# ---- file layout -------------------------------------------------------------

def header(line_length, stat_files=()):
    stats = "".join(s.ljust(16)[:16] for s in stat_files).ljust(160)
    text = "D " + "\0" * 8 + " " * 8 + stats
    return text.ljust(line_length).encode("latin-1")


def date_line(date, slots, line_length, deleted=False):
    """slots: a list of (visitor, home, options), or None for an empty slot."""
    text = ("D" if deleted else " ") + " " + date
    for s in slots:
        if s is None:
            text += " " * SLOT
        else:
            v, h, o = s
            text += v.ljust(8)[:8] + h.ljust(8)[:8] + o.ljust(12)[:12]
    assert len(text) <= line_length, len(text)
    return text.ljust(line_length).encode("latin-1")


def mmddyy(d):
    return d.strftime("%m/%d/%y")


def check_season(dates):
    games = {t: 0 for t in TEAMS}
    home = {t: 0 for t in TEAMS}
    for d, day_games in dates:
        playing = [t for g in day_games for t in g]
        assert len(playing) == len(set(playing)), d
        for v, h in day_games:
            games[v] += 1
            games[h] += 1
            home[h] += 1
    assert all(n == 162 for n in games.values()), games
    assert all(n == 81 for n in home.values()), home
    ds = [d for d, _ in dates]
    assert ds == sorted(ds) and len(ds) == len(set(ds))


def season(out, seed):
    rng = random.Random(seed)
    rounds = order_rounds(build_rounds(rng), rng)
    dates = calendar(rounds, rng)
    check_season(dates)
    data = bytearray(header(LINE))
    for d, games in dates:
        slots = [(v, h, "") for v, h in games] + [None] * (15 - len(games))
        data += date_line(mmddyy(d), slots, LINE)
    with open(out, "wb") as f:
        f.write(data)
    print(f"{out}: {len(dates)} dates, {sum(len(g) for _, g in dates)} games, {len(data)} bytes")


# ---- test fixtures -------------------------------------------------------------

def fixtures(folder):
    """Two small schedules whose every game the schedule tests know:

    SHORT7.SCH, 210-byte lines (7 slots), list "SEASON", "TRIAL":
      06/01/25  slot 1 25AKES at 25NHER; slot 2 1999AXYZ at 25AIRN "/N:3";
                slot 7 25NMIL at 25AHAR
      06/15/25  deleted: slot 1 25AKES at 25AIRN
      06/30/25  slot 1 25ABEA at 25AKES "/n:0"; slot 2 blank visitor, home 25NHER
      07/01/25  slot 3 25NVOY at 25NMIL "/DH:N /N:2"
    LONG15.SCH, 430-byte lines (15 slots), empty list:
      12/31/24  slot 15 25AKES at 25AIRN
      01/02/25  slot 1 25NHER at 25NMIL; slot 8 25ADRO at 25ASTO "/VM:+"
    """
    os.makedirs(folder, exist_ok=True)
    short = bytearray(header(SHORT_LINE, ["SEASON", "TRIAL"]))
    short += date_line("06/01/25", [("25AKES", "25NHER", ""), ("1999AXYZ", "25AIRN", "/N:3"), None, None,
                                    None, None, ("25NMIL", "25AHAR", "")], SHORT_LINE)
    short += date_line("06/15/25", [("25AKES", "25AIRN", "")], SHORT_LINE, deleted=True)
    short += date_line("06/30/25", [("25ABEA", "25AKES", "/n:0"), ("", "25NHER", "")], SHORT_LINE)
    short += date_line("07/01/25", [None, None, ("25NVOY", "25NMIL", "/DH:N /N:2")], SHORT_LINE)
    long = bytearray(header(LINE))
    long += date_line("12/31/24", [None] * 14 + [("25AKES", "25AIRN", "")], LINE)
    long += date_line("01/02/25", [("25NHER", "25NMIL", "")] + [None] * 6 + [("25ADRO", "25ASTO", "/VM:+")], LINE)
    for name, data in (("SHORT7.SCH", short), ("LONG15.SCH", long)):
        with open(os.path.join(folder, name), "wb") as f:
            f.write(data)
        print(f"{os.path.join(folder, name)}: {len(data)} bytes")


def main(argv):
    root = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
    ap = argparse.ArgumentParser(description="Writes the shipped schedule or the schedule test fixtures.")
    ap.add_argument("what", nargs="?", choices=["season", "fixtures"], default="season")
    ap.add_argument("out", nargs="?", help="output file (season) or folder (fixtures)")
    ap.add_argument("--seed", type=int, default=1925)
    a = ap.parse_args(argv[1:])
    if a.what == "season":
        season(a.out or os.path.join(root, "data", "SEASON25.SCH"), a.seed)
    else:
        fixtures(a.out or os.path.join(root, "tests", "fixtures", "schedules"))
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
