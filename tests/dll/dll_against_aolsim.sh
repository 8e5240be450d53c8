#!/usr/bin/env bash
# dll_test.exe (aolib.dll loaded at run time) against the simulated client
# running as a separate Windows program (aolsim.exe), both under Wine; then
# the bytes the client received, checked in its log.
# Usage: dll_against_aolsim.sh RUNNER DLL_TEST.EXE AOLSIM.EXE
set -uo pipefail
runner=$(realpath "$1") program=$(realpath "$2") client=$(realpath "$3")

# Both programs must share one X display and one Wine session.
if [ -z "${DISPLAY:-}" ]; then
    exec xvfb-run -a -s "-screen 0 1024x768x24" bash "$0" "$@"
fi

# Inside the build tree, so that the runner finds the build's Wine prefix.
work=$(realpath "$(mktemp -d "$(dirname "$program")/dll-end-to-end.XXXXXX")")
trap 'rm -rf "$work"' EXIT
cd "$work"

"$runner" "$client" --fixture mailbox --log client.log &
client_pid=$!
for _ in $(seq 1 300); do
    grep -q '^ready' client.log 2>/dev/null && break
    sleep 0.1
done
grep -q '^ready' client.log 2>/dev/null || { echo "FAIL: aolsim.exe did not start"; kill "$client_pid"; exit 1; }

# The program loads aolib.dll from its own folder.
(cd "$(dirname "$program")" && "$runner" "$program")
status=$?

failures=0
if ! grep -qx 'said 95f795206869ad' client.log; then
    echo "FAIL ChatSend's bytes: $(grep '^said' client.log)"
    failures=$((failures + 1))
fi
if ! grep -qx 'im-sent 426f62 686920e9' client.log; then
    echo "FAIL SendIM's bytes: $(grep '^im-' client.log)"
    failures=$((failures + 1))
fi
lookups=$(grep -c '^profile-lookup 426f62$' client.log)
if [ "$lookups" -ne 1 ]; then
    echo "FAIL ProfileCheck looked Bob up $lookups times, not once"
    failures=$((failures + 1))
fi

# dll_test.exe closed the client's frame at its end.
for _ in $(seq 1 100); do
    kill -0 "$client_pid" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$client_pid" 2>/dev/null; then
    kill "$client_pid"
fi
wait "$client_pid" 2>/dev/null
if [ "$status" -ne 0 ] || [ "$failures" -ne 0 ]; then
    echo "dll_test.exe: status $status; log checks failed: $failures"
    exit 1
fi
echo "all checks passed"
