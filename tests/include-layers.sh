#!/usr/bin/env bash
# Each folder of the core compiles against its own headers and those of the folders below it, and no
# others: an include against that way (platform/ including app/, textfile/ including schedule/) fails
# to compile, while the same tree without it compiles. Built from a copy of the core's sources, with
# the C++ compiler named as $1 (default c++).
set -euo pipefail
cd "$(dirname "$0")/.."
compiler=${1:-c++}

work=$(mktemp -d /tmp/brimsel-include-layers-XXXXXX)
trap 'rm -rf "$work"' EXIT
source=$work/source
build=$work/build
mkdir -p "$source"
cp -r CMakeLists.txt cmake platform textfile schedule placement app "$source"
cmake -S "$source" -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=Release \
    -DBRIMSEL_FRONT_END=none -DBRIMSEL_TESTS=OFF -DBRIMSEL_BENCH=OFF >"$work/configure.log" ||
    { cat "$work/configure.log"; exit 1; }

# Builds the core; prints its log on a failure.
BuildsAsItIs() {
    cmake --build "$build" -j 2 >"$work/build.log" 2>&1 || { cat "$work/build.log"; return 1; }
}

BuildsAsItIs || { echo "the core does not build as it is" >&2; exit 1; }

status=0
# Each row: a file, an include that goes against the way, the library that compiles the file.
while read -r file include target; do
    cp "$source/$file" "$work/original"
    printf '#include "%s"\n' "$include" >>"$source/$file"
    if cmake --build "$build" -j 2 --target "$target" >"$work/build.log" 2>&1; then
        echo "not refused: $file compiles with #include \"$include\"" >&2
        status=1
    elif ! grep -qF "$include: No such file" "$work/build.log"; then
        echo "$file with #include \"$include\" fails for another reason:" >&2
        cat "$work/build.log" >&2
        status=1
    else
        echo "refused: $file including $include"
    fi
    cp "$work/original" "$source/$file"
done <<'ROWS'
platform/FilePath.cpp app/Form1.h brimsel-platform
platform/FilePath.cpp textfile/NumberText.h brimsel-platform
textfile/NumberText.cpp schedule/ReadSchedule.h brimsel-textfile
textfile/NumberText.cpp placement/ReadPosition.h brimsel-textfile
schedule/ReadSchedule.cpp placement/ReadPosition.h brimsel-schedule
placement/ReadPosition.cpp schedule/ReadSchedule.h brimsel-placement
placement/ReadPosition.cpp app/Form1.h brimsel-placement
ROWS

BuildsAsItIs || { echo "the core does not build again without the includes" >&2; exit 1; }
exit $status
