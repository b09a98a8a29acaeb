# shellcheck shell=bash
# Sourced, not run: it sets no shell options, which stay the caller's.
# The environment of every Wine process of the tests: Wine's own errors only (which say why a start
# failed; beginning with -all, without Debian's banner of a missing 32-bit Wine), and without the
# .NET and browser engines or desktop menu entries, which Wine would offer to download or create.
export WINEDEBUG=-all,err+all
export WINEDLLOVERRIDES="mscoree,mshtml=;winemenubuilder.exe=d"
