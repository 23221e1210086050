# Shared by ./play and ./test. Expects ROOT to name the repository.

# Installs whatever packages.txt lists and this machine lacks.
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: assuming that the equivalents of packages.txt are installed." >&2
        return
    fi

    local package missing=()
    for package in $(sed 's/#.*//' "$ROOT/packages.txt"); do
        [[ $(dpkg-query -W -f '${db:Status-Status} ' "$package" 2>/dev/null) == installed* ]] || missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    local as_root=()
    if ((EUID != 0)); then
        if ! command -v sudo >/dev/null; then
            echo "Packages are missing and there is no sudo. As root, run: apt-get install ${missing[*]}" >&2
            return 1
        fi
        as_root=(sudo)
    fi
    echo "Installing ${missing[*]}" >&2
    "${as_root[@]}" apt-get update -qq >&2 || echo "Could not refresh every package list; trying with what there is." >&2
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET...]: configures the preset when that has not been done, then builds it.
build() {
    local preset=$1
    shift
    [[ -f $ROOT/build/$preset/build.ninja ]] || (cd "$ROOT" && cmake --preset "$preset" >&2)
    cmake --build "$ROOT/build/$preset" ${1:+--target "$@"} >&2
}
