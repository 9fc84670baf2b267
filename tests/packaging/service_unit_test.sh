#!/bin/sh
# The systemd unit of zorcast serve: systemd reads it without a complaint,
# and its exposure, as systemd-analyze security rates it, is at most 2.0.
#   service_unit_test.sh UNIT PROGRAM MANUAL
# UNIT is the unit as built, PROGRAM the zorcast it is made to start here,
# MANUAL the manual page its Documentation= names. Exits 77 (skipped) without
# systemd-analyze, unless every test tool is required.
set -eu
unit=$1 program=$2 manual=$3
if ! command -v systemd-analyze >/dev/null 2>&1; then
    echo "this test needs systemd-analyze (systemd), which is not installed"
    [ -n "${ZORCAST_REQUIRE_TEST_TOOLS:-}" ] && exit 1
    exit 77
fi
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkdir -p "$scratch/man/man1"
cp "$manual" "$scratch/man/man1/zorcast.1"
# The unit as installed, but starting the program built here.
sed "s|^ExecStart=[^ ]*/zorcast |ExecStart=$program |" "$unit" > "$scratch/zorcast.service"
grep -q "^ExecStart=$program serve --fetch --listen 127.0.0.1:" "$scratch/zorcast.service" || {
    echo "the unit does not start zorcast serve --fetch on loopback"; exit 1; }

MANPATH="$scratch/man" systemd-analyze verify "$scratch/zorcast.service" > "$scratch/verify.txt" 2>&1 || {
    cat "$scratch/verify.txt"; echo "systemd-analyze verify refused the unit"; exit 1; }
if [ -s "$scratch/verify.txt" ]; then
    cat "$scratch/verify.txt"; echo "systemd-analyze verify complained of the unit"; exit 1
fi

systemd-analyze security --offline=yes --no-pager "$scratch/zorcast.service" > "$scratch/security.txt" 2>&1 || true
exposure=$(sed -n 's/.*Overall exposure level for zorcast.service: \([0-9.]*\) \([A-Z]*\).*/\1 \2/p' "$scratch/security.txt")
echo "exposure: $exposure"
case $exposure in
    *" OK") ;;
    *) cat "$scratch/security.txt"; echo "the unit's exposure is not rated OK"; exit 1 ;;
esac
awk -v level="${exposure% *}" 'BEGIN { exit !(level <= 2.0) }' || {
    grep '✗' "$scratch/security.txt"; echo "the unit's exposure ${exposure% *} is above 2.0"; exit 1; }
