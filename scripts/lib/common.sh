# Shared by the scripts: where things are, and making sure the Debian packages are there.
# shellcheck shell=bash

ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
JOBS="${JOBS:-$(nproc 2>/dev/null || echo 2)}"

# The LLVM tools' version wherever a script names one (clang, lld, llvm-* for the fuzz targets
# and the macOS build).
LLVM_VERSION=14

# Packages the build and the tests need.
KARVOS_PACKAGES=(cmake make g++ pkg-config libgtest-dev libgmock-dev nlohmann-json3-dev libstb-dev python3)

# ensure_packages PKG...: installs what is missing when run as root; otherwise prints the
# apt-get line that would and fails.
ensure_packages() {
    local missing=()
    local pkg
    for pkg in "$@"; do
        if ! dpkg-query -W -f='${Status}' "$pkg" 2>/dev/null | grep -q "install ok installed"; then
            missing+=("$pkg")
        fi
    done
    if [ ${#missing[@]} -eq 0 ]; then
        return 0
    fi
    if [ "$(id -u)" -eq 0 ]; then
        echo "Installing: ${missing[*]}"
        export DEBIAN_FRONTEND=noninteractive
        apt-get update -qq
        apt-get install -y -qq --no-install-recommends "${missing[@]}"
    else
        echo "Missing packages: ${missing[*]}" >&2
        echo "Run as root:  apt-get install -y ${missing[*]}" >&2
        return 1
    fi
}

# configure_and_build DIR [CMAKE ARGS...]
configure_and_build() {
    local dir="$1"
    shift
    cmake -S "$ROOT" -B "$dir" "$@"
    cmake --build "$dir" -j "$JOBS"
}
