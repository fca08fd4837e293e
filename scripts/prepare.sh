# shellcheck shell=bash
# Sourced by ./play and ./check: what they need installed, and how they build.

GAME_PACKAGES=(
    g++ cmake ninja-build pkg-config openjdk-17-jdk-headless
    libsdl2-dev libsdl2-image-dev libsdl2-mixer-dev libsdl2-ttf-dev libgles-dev libegl1 libgl1-mesa-dri
    libglm-dev libpng-dev libpugixml-dev libcjson-dev libcurl4-openssl-dev ca-certificates xdg-utils
    librsvg2-bin python3-numpy python3-pil fonts-quicksand fluidsynth musescore-general-soundfont-small lame
)
CHECK_PACKAGES=(clang-format libgtest-dev libgmock-dev libbenchmark-dev xvfb xauth xdotool)

fail() {
    echo "$(basename "$0"): $*" >&2
    exit 1
}

# Installs those of the named Debian packages that are missing.
install_packages() {
    if ! command -v apt-get >/dev/null; then
        [ -e build/release/build.ninja ] ||
            echo "There is no apt here. Install your system's versions of these Debian packages: $*" >&2
        return
    fi
    local installed package missing=() sudo=()
    installed=$(dpkg-query --show --showformat='${db:Status-Status} ${Package}\n' "$@" 2>/dev/null || true)
    for package; do
        grep -qxF "installed $package" <<<"$installed" || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local install=(apt-get install --yes --no-install-recommends "${missing[@]}")
    if ((EUID != 0)); then
        command -v sudo >/dev/null || fail "run this as root, then try again: apt-get update && ${install[*]}"
        sudo=(sudo)
    fi
    echo "Installing: ${missing[*]}"
    "${sudo[@]}" apt-get update &&
        "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive "${install[@]}" ||
        fail "could not install: ${missing[*]}"
}

# build PRESET TARGET...: shows its progress, and nothing when all is up to date.
build() {
    local preset=$1
    shift
    [ -e "build/$preset/build.ninja" ] || cmake --preset "$preset" || fail "could not set up the build"
    NINJA_STATUS='[%p] ' ninja -C "build/$preset" "$@" |
        grep --line-buffered -vE '^ninja: (Entering|no work)|Re-checking globbed'
    ((PIPESTATUS[0] == 0)) || fail "the build failed"
}
