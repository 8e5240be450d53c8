#!/usr/bin/env bash
# aoldrv.exe against the simulated client running as a separate Windows
# program (aolsim.exe), both under Wine: results read from the other
# process, lines said checked byte for byte in the client's log.
# Usage: wine_end_to_end.sh RUNNER AOLDRV.EXE AOLSIM.EXE
set -uo pipefail
runner=$(realpath "$1") driver=$(realpath "$2") client=$(realpath "$3")

# Both programs must share one X display and one Wine session.
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

# Inside the build tree, so that the runner finds the build's Wine prefix.
work=$(realpath "$(mktemp -d ./driver-end-to-end.XXXXXX)")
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

"$runner" "$client" --log client.log &
client_pid=$!
for _ in $(seq 1 300); do
    grep -q '^ready' client.log 2>/dev/null && break
    sleep 0.1
done
grep -q '^ready' client.log 2>/dev/null || { echo "FAIL: aolsim.exe did not start"; kill "$client_pid"; exit 1; }

expect "screen name" "JoeSmith" GetScreenName
room=$(drv FindChatRoom)
[ -n "$room" ] && [ "$room" != 0 ] || fail "FindChatRoom gave [$room]"
expect "room caption" "Town Square" GetCaption "$room"
expect "room count" "4" RoomCount
expect "room list" $'Bob\nJoeSmith\nAnn\nZoeQ' AddRoomToList true
expect "room combo" $'Bob\nAnn\nZoeQ' AddRoomToCombo false
list=$(drv FindRoomList "$room")
expect "entry name" "Ann" ReadEntryName "$list" 2
# An index the list does not have (LB_ERR for its item data) reads no name:
# the empty text, one newline.
[ "$(drv ReadEntryName "$list" 99 | od -An -c | tr -d ' ')" = '\n' ] ||
    fail "entry past the end: $(drv ReadEntryName "$list" 99 | od -An -c)"

# A line with characters outside ASCII: the client gets the Windows-1252 bytes.
expect "chat send" "" -e ChatSend '\u2022\u00F7\u2022 hi\u00AD'
grep -qx 'said 95f795206869ad' client.log || fail "ChatSend bytes: $(grep '^said' client.log)"
expect "chat send utf-8" "" ChatSend 'mørkavël'
grep -qx 'said 6df8726b6176eb6c' client.log || fail "ChatSend UTF-8 argument: $(grep '^said' client.log)"

# Instant messages: sent and delivered, refused (the client's box pressed),
# and asked about, with the report line said in the room.
expect "send im" "" --wait-limit 10 SendIM Bob 'hi there'
grep -qx "im-sent 426f62 6869207468657265" client.log || fail "SendIM: $(grep '^im-' client.log)"
expect "send im refused" "" --wait-limit 10 SendIM Nobody 'hi'
expect "check ims" "true" --wait-limit 10 CheckIMs Ann
expect "check ims off" "false" --wait-limit 10 CheckIMs Nobody
grep -qx "said $(printf '</b>\x8b\xac\xad\x9b [Ann] \xad\x9b ims are on' | od -An -tx1 | tr -d ' \n')" client.log \
    || fail "CheckIMs report line: $(grep '^said' client.log)"

# A room opened by link and waited for.
expect "open room" "" OpenRoom2 'Hang Out'
expect "wait for room" "" --wait-limit 10 WaitForRoom 'Hang Out'
expect "new room" "Hang Out" GetCaption "$(drv FindChatRoom)"
grep -qx "keyword $(printf 'aol://2719:2-2-Hang Out' | od -An -tx1 | tr -d ' \n')" client.log \
    || fail "keyword not received: $(grep '^keyword' client.log)"

# Toolbar pop-up menus, by posted keys; keys as decimal virtual-key codes.
expect "icon 3 down 4" "" Icon3MenuDown4
wait_log() { for _ in $(seq 1 50); do grep -qx "$1" client.log && return 0; sleep 0.1; done; return 1; }
wait_log 'popup 3004' || fail "Icon3MenuDown4: $(grep '^popup' client.log)"
expect "menu pick up right" "true" ToolbarMenuPick 3 38 39
wait_log 'popup 3011' || fail "ToolbarMenuPick 3 38 39: $(grep '^popup' client.log)"
expect "menu pick no menu" "false" --wait-limit 1 ToolbarMenuPick 1 40
expect "mail prefs" "" SetMailPrefs
wait_log 'mail-prefs 011010' || fail "SetMailPrefs: $(grep '^mail-prefs' client.log)"
expect "master check" "true" MasterCheck
grep -qx "said $(printf '</b>\x8b\xac\xad\x9b [JoeSmith] \xad\x9b is a master' | od -An -tx1 | tr -d ' \n')" client.log \
    || fail "MasterCheck line: $(grep '^said' client.log | tail -1)"

expect "alive check" "true" AliveCheck Bob
wait_log 'answer no' || fail "AliveCheck: the unsent mail was not answered No"

# A bad call reaches nothing and ends with status 2.
drv GetLine abc 0 >/dev/null
[ $? -eq 2 ] || fail "GetLine abc 0 did not end with status 2"
drv --fixture demo GetScreenName >/dev/null
[ $? -eq 2 ] || fail "--fixture was not refused"
# aoldrv.exe's usage offers only what it takes.
usage=$(drv --help)
case $usage in
    *--fixture* | *--transcript*) fail "aoldrv.exe --help offers the native driver's options: $usage" ;;
    *"usage: aoldrv [-e] [--wait-limit SECONDS] Routine"*) ;;
    *) fail "aoldrv.exe --help: $usage" ;;
esac
drv -e ChatSend '\uD800' >/dev/null
[ $? -eq 2 ] || fail "a lone surrogate escape was not refused"

# The client goes away when its frame is closed.
drv CloseWindow "$(drv FindFrame)"
for _ in $(seq 1 100); do
    kill -0 "$client_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$client_pid" 2>/dev/null; then
    kill "$client_pid"
fi
wait "$client_pid" 2>/dev/null

if [ "$failures" -ne 0 ]; then
    echo "$failures check(s) failed"
    exit 1
fi
echo "all checks passed"
