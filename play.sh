#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Arguments go to the game: try --help.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)
source "$root/tools/setup.sh"

install_missing "${GAME_PACKAGES[@]}"
(cd "$root" && build default build --target quindle)
exec "$root/build/quindle" "$@"
