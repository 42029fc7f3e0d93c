#!/usr/bin/env bash
# Installs what is missing, builds, checks format and layering, and runs the tests. No display is needed.
# Usage: ./test.sh [release|debug|sanitize]
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"

preset=${1:-release}
case $preset in
release | debug) tools/install-packages build test ;;
sanitize) tools/install-packages build test sanitize ;;
*)
    echo "Usage: ./test.sh [release|debug|sanitize]" >&2
    [[ $preset == --help ]] && exit 0 || exit 2
    ;;
esac

tools/check-layers
find . -path ./build -prune -o \( -name '*.h' -o -name '*.cpp' \) -print0 |
    xargs -0 -n 64 -P "$(nproc)" clang-format-19 --dry-run --Werror
tools/build "$preset"
MESA_GLES_VERSION_OVERRIDE=3.0 ctest --preset "$preset" --parallel "$(nproc)"
