# The Debian 12 packages that the project needs, and how to get those that are missing. Sourced by ./play and ./check.

BUILD_PACKAGES=(
    g++ cmake ninja-build ccache mold pkg-config librsvg2-bin
    libsdl2-dev libsdl2-mixer-dev libvorbis-dev libgles-dev libegl1 libegl-mesa0 libgl1-mesa-dri xdg-utils
    libbullet-dev libglm-dev libfreetype-dev libharfbuzz-dev libstb-dev
    libsqlite3-dev nlohmann-json3-dev libcurl4-openssl-dev libmbedtls-dev libzip-dev
    libfmt-dev libre2-dev libcli11-dev
    libgtest-dev libgmock-dev libbenchmark-dev libcpp-httplib-dev
    fonts-quicksand fonts-tlwg-loma-otf fonts-wqy-microhei
)

CHECK_PACKAGES=(clang-format xvfb xauth xdotool x11-utils xfonts-base sqlite3)

install_missing() {
    local package missing=() sudo=()
    for package in "$@"; do
        [[ $(dpkg-query --show --showformat='${db:Status-Status} ' "$package" 2>/dev/null) =~ (^| )installed ]] ||
            missing+=("$package")
    done
    ((${#missing[@]})) || return 0

    echo "Installing ${missing[*]}" >&2
    ((EUID == 0)) || sudo=(sudo)
    "${sudo[@]}" apt-get update -qq >&2
    "${sudo[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}" >&2
}
