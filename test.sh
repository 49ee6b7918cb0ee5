#!/usr/bin/env bash
# Installs what is missing, builds the game and runs its tests. It needs no display, graphics card or sound card.
# With --long it also plays the game to its end and runs the tests under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")"
source tools/setup.sh

case "${1:-}" in
    "") long=false ;;
    --long) long=true ;;
    *) echo "usage: $0 [--long]" >&2; exit 2 ;;
esac

install_missing "${GAME_PACKAGES[@]}" "${TEST_PACKAGES[@]}"
build default build
run_tests() { ctest --test-dir "$1" --output-on-failure --no-tests=error --parallel "$(nproc)" "${@:2}"; }

if $long; then
    run_tests build
    build sanitize build-sanitize
    ASAN_OPTIONS=detect_leaks=0 run_tests build-sanitize --exclude-regex 'LongPlay\.'
else
    run_tests build --exclude-regex '\.Long[A-Za-z]*[./]'
fi
