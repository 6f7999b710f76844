# Shared by ./play, ./check and .ci/run, which set `root` to the project's folder before they source it.

# Names and installs the packages of packages.txt that this machine lacks.
install_missing_packages() {
    if ! command -v dpkg-query >/dev/null; then
        echo "This is not a Debian system: install the equivalents of packages.txt yourself." >&2
        return
    fi
    local package missing=() as_root=()
    for package in $(sed 's/#.*//' "$root/packages.txt"); do
        [[ $(dpkg-query -W -f='${db:Status-Status}\n' "$package" 2>/dev/null) =~ (^|$'\n')installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing missing packages: ${missing[*]}" >&2
    if ((EUID != 0)); then
        command -v sudo >/dev/null || {
            echo "There is no sudo here: install them as root, then try again." >&2
            return 1
        }
        as_root=(sudo)
    fi
    # One unreachable source must not stop an installation that the others can serve.
    "${as_root[@]}" apt-get update -qq >&2 || true
    "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive \
        apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}

# build PRESET [TARGET]: standard output is left to the program that runs next.
build() (
    cd "$root"
    # CMake refuses a build folder that was made before the project was moved or copied.
    local cache
    for cache in build/CMakeCache.txt build/*/CMakeCache.txt; do
        if [[ -f $cache && ! $(sed -n 's/^CMAKE_HOME_DIRECTORY:INTERNAL=//p' "$cache") -ef . ]]; then
            rm "$cache"
        fi
    done
    cmake --preset "$1" --log-level=WARNING >/dev/null
    cmake --build --preset "$1" ${2:+--target "$2"} --parallel "$(nproc)" >&2
)

# run_tests PRESET [CTEST OPTION...]
run_tests() (
    cd "$root"
    ctest --preset "$1" --parallel "$(nproc)" --no-tests=error "${@:2}"
)
