#!/usr/bin/env bash
# aoldrv.exe's local file, INI, attribute, sound and slide routines under
# Wine, on real files in a folder of the build tree, one run after another:
# what one run saves the next one loads.
# Usage: wine_local.sh RUNNER AOLDRV.EXE
set -uo pipefail
runner=$(realpath "$1") driver=$(realpath "$2")

# Inside the build tree, so that the runner finds the build's Wine prefix.
work=$(realpath "$(mktemp -d ./driver-local.XXXXXX)")
trap 'rm -rf "$work"' EXIT
cd "$work"

failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

drv() { "$runner" "$driver" "$@" 2>"$work/stderr"; }

# expect NAME EXPECTED ARGS...: exit status 0, and on standard output
# exactly EXPECTED and one newline (nothing at all when EXPECTED is empty).
expect() {
    local name=$1 expected=$2
    shift 2
    local out status
    out=$(drv "$@"; status=$?; printf x; exit $status)
    status=$?
    out=${out%x}
    [ -n "$expected" ] && expected+=$'\n'
    if [ "$status" -ne 0 ] || [ "$out" != "$expected" ]; then
        fail "$name: status $status, output [$out], expected [$expected] (stderr: $(cat "$work/stderr"))"
    fi
}

# Paths relative to the current folder, and absolute ones.
expect "save list" "" SaveListBox 'list.txt' $'a\nb c\n'
[ "$(od -An -c list.txt | tr -s ' ')" = " a \r \n b c \r \n \r \n" ] \
    || fail "list file: $(od -An -c list.txt)"
expect "load list" $'a\nb c\n' LoadListBox 'list.txt' 'kept'
expect "load combo" $'a\nb c\n' LoadComboBox ".\\list.txt" ''
expect "save pairs" "" SaveListPairs 'pairs.txt' $'a\nb\nc' $'1\n2'
expect "load pairs" $'a\t1\nb\t2\nc\t' LoadListPairs 'pairs.txt' '' ''
expect "join" "(a), (b c)" JoinListItems $'a\nb c'
expect "save text" "" -e SaveTextBox 'h\u00e9llo' 'text.txt'
[ "$(od -An -tx1 text.txt | tr -d ' \n')" = "68e96c6c6f0d0a" ] || fail "text file: $(od -An -tx1 text.txt)"
expect "load text" 'h\u00E9llo\r\n' -e LoadTextBox 'old' 'text.txt'
# A file that cannot be read empties the text box: the empty text, one newline.
[ "$(drv LoadTextBox 'old' 'missing.txt' | od -An -c | tr -d ' ')" = '\n' ] \
    || fail "missing text: $(drv LoadTextBox 'old' 'missing.txt' | od -An -c)"

# INI settings in a file of the current folder.
expect "write ini" "" WriteIniValue Main Name Joe '.\settings.ini'
expect "read ini" "Joe" ReadIniValue main NAME '.\settings.ini'
[ "$(tr -d '\r' < settings.ini)" = $'[Main]\nNAME=Joe' ] || fail "INI file: $(od -An -c settings.ini)"

# Attributes on a real file. Wine keeps the archive bit on every file.
expect "exists" "true" FileExists 'list.txt'
expect "pattern" "true" FileExists '*.ini'
expect "folder" "false" FileExists '.'
expect "archive" "32" GetAttributes 'list.txt'
expect "read-only" "" SetReadOnly 'list.txt'
expect "read-only bits" "33" GetAttributes 'list.txt'
expect "normal" "" SetNormal 'list.txt'
expect "hidden" "" SetHidden 'list.txt'
expect "hidden not found" "false" FileExists 'list.txt'
expect "hidden bits" "0" GetAttributes 'list.txt'

# Sounds and slides say nothing and return.
expect "wave" "" PlayWave 'missing.wav'
expect "media" "" PlayMedia 'text.txt'
expect "stop" "" StopMedia 'text.txt'
expect "slide" "" SlideDown 0
expect "slide right" "" SlideRight 0

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
