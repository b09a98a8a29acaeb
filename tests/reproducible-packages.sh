#!/usr/bin/env bash
# shellcheck source-path=SCRIPTDIR/..
# Anyone can rebuild the packages byte for byte: the sources of this checkout, copied into two
# folders of different names and lengths and packaged there by scripts/package with the commit's
# time, give the same tarball, ZIP and executable. On a difference it names the file and keeps
# both folders.
set -euo pipefail
cd "$(dirname "$0")/.."
source scripts/lib/make-package.sh
set_source_date_epoch .

work=$(mktemp -d /tmp/brimsel-reproducible-XXXXXX)
first=$work/a
second=$work/second-copy-of-the-sources
for copy in "$first" "$second"; do
    mkdir -p "$copy"
    git ls-files -z --cached --others --exclude-standard | xargs -0 cp --parents -t "$copy"
    (cd "$copy" && scripts/package >"$work/$(basename "$copy").log" 2>&1) ||
        { echo "scripts/package failed in $copy: see $work/$(basename "$copy").log" >&2; exit 1; }
done

status=0
for file in build/packages/todays-brimsel-1.0.0-linux-x86_64.tar.gz build/packages/todays-brimsel-1.0.0-windows-x86.zip \
            build/package-windows-x86/todays-brimsel.exe build/package-linux/todays-brimsel; do
    if ! cmp "$first/$file" "$second/$file"; then
        echo "not reproducible: $file differs between $first and $second" >&2
        status=1
    fi
done
[ $status -eq 0 ] && rm -rf "$work" && echo "the packages of both copies are the same, byte for byte"
exit $status
