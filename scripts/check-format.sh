#!/bin/sh
# Fails, and lists them, when .cpp or .h files of the repository differ from
# what clang-format (Debian 12's, version 14) makes of them with
# .clang-format. Build folders are left out.
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
cd "$here"
if ! command -v clang-format >/dev/null 2>&1; then
    echo "clang-format is missing: install the Debian package clang-format." >&2
    exit 2
fi

sources() {
    if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
        git ls-files --cached --others --exclude-standard -- '*.cpp' '*.h'
    else
        find . \( -name .git -o -name build -o -name 'build-*' \) -prune -o \
            -type f \( -name '*.cpp' -o -name '*.h' \) -print | sed 's|^\./||' | sort
    fi
}

unformatted=$(sources | while IFS= read -r file; do
    [ -f "$file" ] || continue
    clang-format --style=file "$file" | cmp -s - "$file" || printf '%s\n' "$file"
done)
if [ -n "$unformatted" ]; then
    echo "Not formatted as .clang-format says (clang-format -i FILE formats one):" >&2
    printf '%s\n' "$unformatted" >&2
    exit 1
fi
