#!/usr/bin/env bash
# Fuzzes the salvage of a damaged save under the sanitizers, with clang and libFuzzer:
#   tools/fuzz.sh save|journal|both|rollback [SECONDS] [libFuzzer options...]
# "save" takes the bytes as the save, "journal" as its journal in WAL mode beside an empty save, "both" as the two
# (the save's length in the first four bytes), "rollback" as a save and its rollback journal, given as both are, to the
# look at the journal before the save is opened. The seeds are saves that SQLite made in every page size, written once
# into build-fuzz/fuzz/seeds; what the fuzzer finds goes into build-fuzz/fuzz/corpus-INPUT, and a crash, a leak, a
# timeout or too much memory into build-fuzz/fuzz/ as a file to read back with the target.
set -euo pipefail
cd "$(dirname "$0")/.."
source tools/setup.sh

input=${1:?usage: tools/fuzz.sh save|journal|both|rollback [SECONDS] [libFuzzer options...]}
seconds=${2:-600}
case "$input" in save | journal | both | rollback) ;; *) echo "no such input: $input" >&2; exit 2 ;; esac

work=build-fuzz/fuzz
mkdir -p "$work"
# One build at a time, so that two inputs can be fuzzed at once.
(
    flock 9
    [ -f build-fuzz/build.ninja ] || cmake --preset fuzz
    cmake --build build-fuzz -j8 --target salvage_fuzz_seeds "salvage_${input}_fuzzer"
    [ -d "$work/seeds" ] || build-fuzz/salvage_fuzz_seeds "$work/seeds"
) 9>"$work/build.lock"
mkdir -p "$work/corpus-$input"
# No input that takes seconds, and no allocation larger than a small multiple of the largest seed (libFuzzer's own
# corpus and the sanitizer's quarantine take hundreds of MB of the process's memory besides).
exec "build-fuzz/salvage_${input}_fuzzer" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -malloc_limit_mb=64 \
    -artifact_prefix="$work/" "${@:3}" "$work/corpus-$input" "$work/seeds/$input"
