# Shared by the scripts: installs what is missing and builds into build/.
# Sourced, not run.

HALVEX_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
HALVEX_BUILD=${HALVEX_BUILD:-$HALVEX_ROOT/build}
HALVEX_JOBS=${HALVEX_JOBS:-$(nproc 2>/dev/null || echo 2)}
HALVEX_FUZZ_BUILD=${HALVEX_FUZZ_BUILD:-$HALVEX_BUILD/fuzz}
HALVEX_FUZZ_CORPUS=$HALVEX_ROOT/tests/fuzz/corpus

as_root() {
    if [ "$(id -u)" -eq 0 ]; then
        "$@"
    else
        sudo "$@"
    fi
}

# Runs a command as the person who started the script: under sudo, as the user who called sudo,
# with that user's home, so that build/ and the application's settings stay theirs.
as_invoking_user() {
    if [ "$(id -u)" -eq 0 ] && [ -n "${SUDO_USER:-}" ] && [ "$SUDO_USER" != root ]; then
        sudo -u "$SUDO_USER" -H \
            --preserve-env=DISPLAY,XAUTHORITY,WAYLAND_DISPLAY,XDG_RUNTIME_DIR,QT_QPA_PLATFORM,HALVEX_BUILD,HALVEX_JOBS,HALVEX_FUZZ_BUILD \
            "$@"
    else
        "$@"
    fi
}

# Installs the packages of scripts/packages that are not installed yet; does nothing when all are.
install_missing_packages() {
    local wanted missing=()
    wanted=$(grep -v '^#' "$HALVEX_ROOT/scripts/packages" | grep -v '^$')
    for pkg in $wanted; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q 'install ok installed'; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -gt 0 ]; then
        if [ "$(id -u)" -ne 0 ] && ! command -v sudo >/dev/null; then
            echo "Missing packages: ${missing[*]}; run this script as root or through sudo." >&2
            exit 1
        fi
        echo "Installing: ${missing[*]}"
        as_root apt-get update -qq
        as_root env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    fi
}

# configure_and_build BUILD_DIR [cmake options...]
configure_and_build() {
    local dir=$1
    shift
    as_invoking_user cmake -S "$HALVEX_ROOT" -B "$dir" "$@" >/dev/null
    as_invoking_user cmake --build "$dir" -j "$HALVEX_JOBS"
}

# The core and the libFuzzer targets of tests/fuzz, built with clang in $HALVEX_FUZZ_BUILD.
build_fuzz_targets() {
    configure_and_build "$HALVEX_FUZZ_BUILD" -DHALVEX_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
}
