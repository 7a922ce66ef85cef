#!/usr/bin/env bash
# Runs one fuzz target.
#   run_fuzz.sh check FUZZER TARGET WORKDIR SOURCEDIR [RUNS]
#       the seed corpus and RUNS (default: the target's own number) new
#       inputs from a fixed seed, in a fresh WORKDIR: a regression fails ctest.
#   run_fuzz.sh fuzz FUZZER TARGET WORKDIR SOURCEDIR SECONDS
#       SECONDS of fuzzing; the corpus grows in WORKDIR/corpus from one run to
#       the next, and an input that fails is kept in WORKDIR/findings.
# The seeds are the shipped files in data/ and the test fixtures that the
# target reads, and the files in tests/fuzz/seeds/TARGET. A target that reads
# several files takes them in one input, separated by a line "--8<--".
set -euo pipefail

mode=$1 target=$3 limit=${6:-}
# The targets work in a folder of their own: every path given them is absolute.
fuzzer=$(realpath "$2") work=$(realpath -m "$4") src=$(realpath "$5")
data=$src/data
fixtures=$src/tests/fixtures

separator() { printf '\n--8<--\n'; }

# Several files as one input.
join_files() {
    local first=1 f
    for f in "$@"; do
        if [ $first = 0 ]; then separator; fi
        first=0
        [ -e "$f" ] && cat "$f"
    done
}

make_seeds() {
    local out=$1 f n=0
    mkdir -p "$out"
    case $target in
        team_file) cp "$data"/*.DAT "$fixtures"/teams/*.DAT "$out"/ ;;
        configuration) cp "$data"/BASEBALL.CFG "$out"/ ;;
        catalogue) cp "$data"/BASEBALL.MSG "$fixtures"/msg/* "$out"/ ;;
        schedule) cp "$data"/*.SCH "$fixtures"/schedules/* "$out"/ ;;
        series) cp "$data"/*.SER "$out"/ ;;
        stat_files)
            join_files "$fixtures"/stats/SEASON.STS "$fixtures"/stats/SEASON.STB "$fixtures"/stats/SEASON.STP \
                "$fixtures"/stats/SEASON.STF >"$out"/fixture ;;
        restart)
            for f in "$fixtures"/schedules/*.SCH; do
                join_files /dev/null /dev/null /dev/null "$f" >"$out"/fresh-$(basename "$f")
            done ;;
        game)
            join_files "$fixtures"/teams/BASE.DAT "$fixtures"/teams/BASE.DAT "$data"/BASEBALL.CFG >"$out"/base
            local teams=("$data"/*.DAT)
            for ((n = 0; n + 1 < ${#teams[@]}; n += 2)); do
                join_files "${teams[n]}" "${teams[n + 1]}" "$data"/BASEBALL.CFG >"$out"/league-$n
            done ;;
    esac
    if [ -d "$src/tests/fuzz/seeds/$target" ]; then cp "$src/tests/fuzz/seeds/$target"/* "$out"/; fi
}

# New inputs a check runs: a few seconds for each target.
check_runs() {
    case $target in
        game) echo 300 ;;
        schedule) echo 300 ;;
        stat_files | catalogue) echo 1000 ;;
        restart | checkpoint) echo 2000 ;;
        *) echo 5000 ;;
    esac
}

options=(-dict="$src/tests/fuzz/fuzz.dict" -rss_limit_mb=2048 -print_final_stats=1)
case $mode in
    check)
        rm -rf "$work"
        make_seeds "$work/corpus"
        seeds=$(ls "$work/corpus" | wc -l)
        runs=${limit:-$(check_runs)}
        mkdir -p "$work/findings"
        exec "$fuzzer" "${options[@]}" -seed=1 -timeout=30 -runs=$((seeds + runs)) \
            -artifact_prefix="$work/findings/" "$work/corpus"
        ;;
    fuzz)
        make_seeds "$work/seeds"
        mkdir -p "$work/corpus" "$work/findings"
        exec "$fuzzer" "${options[@]}" -timeout=10 -max_total_time="${limit:-60}" \
            -artifact_prefix="$work/findings/" "$work/corpus" "$work/seeds"
        ;;
    *)
        echo "usage: $0 check|fuzz FUZZER TARGET WORKDIR SOURCEDIR [LIMIT]" >&2
        exit 2
        ;;
esac
