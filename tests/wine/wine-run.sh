#!/usr/bin/env bash
# Runs a Windows program of the tests in a prefix made by make-wine-prefix.sh, with its exit status:
# wine-run.sh PREFIX PROGRAM [ARGUMENT...]
set -euo pipefail
source "$(dirname "$0")/wine-environment.sh"
export WINEPREFIX=$1
shift
exec wine "$@"
