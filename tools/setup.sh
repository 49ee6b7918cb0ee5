# What play.sh and test.sh share: the Debian 12 packages, and the build.

GAME_PACKAGES=(
    g++ cmake ninja-build mold pkg-config
    libsdl2-dev libsdl2-image-dev libgles-dev libfreetype-dev libharfbuzz-dev libfontconfig-dev
    libbullet-dev librecast-dev libopenal-dev libsqlite3-dev libzip-dev libgmp-dev libglm-dev libssl-dev
    nlohmann-json3-dev libpugixml-dev libspdlog-dev libfmt-dev libcli11-dev
    # Both scripts share one build folder, so it is configured with the tests even when only the game is built.
    libgtest-dev libgmock-dev libbenchmark-dev
    # Found while the game runs: OpenGL ES in a window, without one and without a graphics card, the fonts, and the
    # display's own fonts, which the message box of a refusal writes with.
    libglx-mesa0 libegl-mesa0 libgl1-mesa-dri fonts-quicksand fonts-noto-core fonts-noto-cjk xfonts-base
)
# The real window's tests also list the display's windows; the tests of a launch killed midway use strace.
TEST_PACKAGES=(xvfb xdotool x11-utils strace)

install_missing() {
    local package missing=() as_root=()
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not Debian, so nothing is installed for you. The game needs the likes of: $*"
        return
    fi
    for package in "$@"; do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}"
    if ((EUID != 0)); then
        command -v sudo >/dev/null || { echo "There is no sudo here: install them as root, then try again." >&2; exit 1; }
        as_root=(sudo)
    fi
    "${as_root[@]}" apt-get update -qq
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# For those who have ccache: without these it caches nothing that uses the precompiled header, or hashes all of that
# header again for every file.
export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros} CCACHE_DEPEND=1 CCACHE_INODECACHE=1

# build PRESET FOLDER [ARGUMENTS FOR cmake --build]
build() {
    [ -f "$2/build.ninja" ] || cmake --preset "$1"
    cmake --build "$2" "${@:3}"
}
