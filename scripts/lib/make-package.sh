# shellcheck shell=bash
# Sourced, not run: it sets no shell options, which stay the caller's.
# make_package BUILD_DIRECTORY OUTPUT_DIRECTORY: the package of a configured, built tree, as
# cmake/Packaging.cmake lays it out, written into OUTPUT_DIRECTORY; prints the package's path.
# The archive is the same, byte for byte, for the same sources, wherever the tree lies: every entry
# has the time SOURCE_DATE_EPOCH (which the caller sets), owner 0, mode 755 or 644, and the
# entries stand in the order of their names.
make_package() {
    local build=$1 output=$2 name format stage
    read -r name format <"$build/package-name.txt"
    stage=$(mktemp -d)
    cmake --install "$build" --prefix "$stage/$name" >/dev/null
    find "$stage/$name" -type d -exec chmod 755 {} +
    find "$stage/$name" -type f -perm -u+x -exec chmod 755 {} +
    find "$stage/$name" -type f ! -perm -u+x -exec chmod 644 {} +
    find "$stage/$name" -exec touch -h -d "@$SOURCE_DATE_EPOCH" {} +
    mkdir -p "$output"
    output=$(cd "$output" && pwd)
    rm -f "$output/$name.$format"
    case $format in
    tar.gz)
        tar -C "$stage" --sort=name --owner=0 --group=0 --numeric-owner --mtime="@$SOURCE_DATE_EPOCH" \
            --format=gnu -cf - "$name" | gzip -9 -n >"$output/$name.$format"
        ;;
    zip)
        # -X leaves out the owners and the extra times; a ZIP keeps local times, hence UTC.
        (cd "$stage" && find "$name" | LC_ALL=C sort | TZ=UTC zip -q -X -9 -@ "$output/$name.$format")
        ;;
    esac
    rm -rf "$stage"
    echo "$output/$name.$format"
}

# The time of the sources' commit, for make_package, unless the caller has set one.
set_source_date_epoch() {
    if [ -z "${SOURCE_DATE_EPOCH:-}" ]; then
        SOURCE_DATE_EPOCH=$(git -C "$1" log -1 --format=%ct 2>/dev/null) || {
            echo "Not a git checkout: set SOURCE_DATE_EPOCH to the sources' time." >&2
            exit 1
        }
    fi
    export SOURCE_DATE_EPOCH
}
