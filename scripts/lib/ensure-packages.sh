# shellcheck shell=bash
# Sourced, not run: it sets no shell options, which stay the caller's.
# Installs the Debian packages named as arguments that are missing: with apt-get as root, otherwise
# it prints the one line to run and stops. Call it once with every package that a script needs, so
# that a user installs them all in one go.
ensure_packages() {
    local missing=()
    local package
    for package in $(printf '%s\n' "$@" | sort -u); do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed' ||
            missing+=("$package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    # A package of another architecture (wine32:i386) needs that architecture added first.
    local architectures=()
    for package in "${missing[@]}"; do
        local architecture=${package#*:}
        [ "$architecture" = "$package" ] && continue
        [ "$architecture" = "$(dpkg --print-architecture)" ] && continue
        dpkg --print-foreign-architectures | grep -qx "$architecture" || architectures+=("$architecture")
    done
    if [ "$(id -u)" -ne 0 ]; then
        echo "Missing Debian packages. Install them with:" >&2
        for architecture in $(printf '%s\n' "${architectures[@]}" | sort -u); do
            echo "  sudo dpkg --add-architecture $architecture" >&2
        done
        [ ${#architectures[@]} -eq 0 ] || echo "  sudo apt-get update" >&2
        echo "  sudo apt-get install ${missing[*]}" >&2
        exit 1
    fi
    for architecture in $(printf '%s\n' "${architectures[@]}" | sort -u); do
        dpkg --add-architecture "$architecture"
    done
    echo "Installing ${missing[*]}"
    apt-get update -q
    DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-install-recommends "${missing[@]}"
}
