#!/usr/bin/env bash
# The DLL's export table against the driver's routine tables: every routine
# aoldrv.exe lists is exported under its own name, and nothing else is but
# the library's own GetLastTextResult.
# Usage: check_exports.sh OBJDUMP DLL RUNNER AOLDRV.EXE
set -uo pipefail
objdump=$1 dll=$2 runner=$3 driver=$4
exports=$("$objdump" -p "$dll" | awk '
    /^\[Ordinal\/Name Pointer\] Table/ { table = 1; next }
    table && /^\t\[ *[0-9]+\] / { print $NF; next }
    table { table = 0 }' | sort)
# One line per routine, its name first; the lines under it are indented.
routines=$("$runner" "$driver" --routines | grep -v '^ ' | sed 's/(.*//' | tr -d '\r')
if [ -z "$routines" ]; then
    echo "FAIL: aoldrv --routines listed nothing"
    exit 1
fi
routines=$(printf '%s\nGetLastTextResult\n' "$routines" | sort)
only_dll=$(comm -23 <(echo "$exports") <(echo "$routines"))
only_driver=$(comm -13 <(echo "$exports") <(echo "$routines"))
if [ -n "$only_dll$only_driver" ]; then
    [ -n "$only_driver" ] && echo "in the driver's tables, not exported by $(basename "$dll"):" $only_driver
    [ -n "$only_dll" ] && echo "exported by $(basename "$dll"), not in the driver's tables:" $only_dll
    exit 1
fi
echo "$(echo "$exports" | wc -l) exports, one for each of the driver's routines"
