#!/bin/sh
# The Debian package installed, by apt and its Depends alone, into a clean
# root made from Debian's packages, then run there with no network but
# loopback: its version, a forecast (byte for byte the golden one), a png
# map, zorcast fetch from a local server laid out as NOAA's, zorcast serve,
# the bash completion, and each library the program opens by soname.
#   deb_install_test.sh DEB_DIR TEST_DATA
# DEB_DIR holds the package (make deb) and keeps the clean root (root.tar)
# and the packages apt fetched between runs; TEST_DATA is tests/data. Needs
# root (chroot, namespaces) and mmdebstrap.
set -eu
deb_dir=$(cd "$1" && pwd)
data=$(cd "$2" && pwd)
fail() { echo "deb-test: $*" >&2; exit 1; }
[ "$(id -u)" -eq 0 ] || fail "this test needs root, to make a root with mmdebstrap and chroot into it; run it as root"
deb=$(ls "$deb_dir"/zorcast_*.deb 2>/dev/null | head -n 1)
[ -n "$deb" ] || fail "there is no zorcast_*.deb in $deb_dir; run make deb first"
base=$deb_dir/root.tar
archives=$deb_dir/apt-archives
root=$deb_dir/root
mkdir -p "$archives"

# The clean root, once: Debian's minimal system with apt, from the machine's
# own apt sources and release.
if [ ! -s "$base" ]; then
    codename=$(. /etc/os-release && echo "$VERSION_CODENAME")
    sources=""
    for file in /etc/apt/sources.list /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; do
        [ -s "$file" ] && sources="$sources $file"
    done
    echo "deb-test: making a clean $codename root in $base"
    # shellcheck disable=SC2086
    mmdebstrap --quiet --variant=apt --mode=root --skip=cleanup/apt/lists "$codename" "$deb_dir/root.part.tar" $sources \
        || fail "mmdebstrap could not make the clean root; is Debian's mirror reachable through apt?"
    mv "$deb_dir/root.part.tar" "$base"
fi
rm -rf "$root"
mkdir "$root"
tar -xf "$base" -C "$root"
cp "$deb" "$root/tmp/zorcast.deb"
cp /etc/resolv.conf "$root/etc/resolv.conf"
for conf in /etc/apt/apt.conf.d/*; do cp "$conf" "$root/etc/apt/apt.conf.d/"; done

# Runs a command in the root, with /dev, /proc and apt's kept packages there,
# in mount and process namespaces of its own.
in_root() {
    unshare --mount --pid --fork --propagation private sh -c '
        root=$1 archives=$2; shift 2
        mount --rbind /dev "$root/dev"
        mount -t proc proc "$root/proc"
        mount --bind "$archives" "$root/var/cache/apt/archives"
        exec chroot "$root" "$@"' sh "$root" "$archives" "$@"
}

echo "deb-test: installing $(basename "$deb") and its Depends, no Recommends"
in_root env DEBIAN_FRONTEND=noninteractive sh -c '
    apt-get install -y -q --no-install-recommends /tmp/zorcast.deb >/tmp/apt.log 2>&1 ||
    { apt-get update -q >>/tmp/apt.log 2>&1 && apt-get install -y -q --no-install-recommends /tmp/zorcast.deb >>/tmp/apt.log 2>&1; }' \
    || { tail -20 "$root/tmp/apt.log"; fail "apt could not install the package into the clean root"; }
[ ! -e "$root/etc/systemd/system/multi-user.target.wants/zorcast.service" ] || fail "installing enabled the service"
[ -f "$root/lib/systemd/system/zorcast.service" ] || fail "the package has no systemd unit"

# The folder the checks run in, from the test data and the package's examples.
work=$root/tmp/run
mkdir -p "$work/noaa/text" "$work/noaa/json/solar-cycle"
cp "$data/golden/ZOR_QTH.DAT" "$data/golden/forecast_tokyo.csv" "$work/"
cp "$data/noaa/wwv.txt" "$data/noaa/27-day-outlook.txt" "$work/noaa/text/"
cp "$data/noaa/predicted-solar-cycle.json" "$work/noaa/json/solar-cycle/"
python=/usr/bin/python3
[ -x "$python" ] || python=python3

# The checks, in a network namespace of their own: loopback alone, so
# nothing reaches out, and the ports are this test's.
cat > "$root/tmp/checks.sh" <<'CHECKS'
set -eu
fail() { echo "deb-test: $*" >&2; exit 1; }
cd /tmp/run
# A user of the root's own, whatever the caller's environment holds.
export HOME=/tmp/run/home PATH=/usr/bin:/bin:/usr/sbin:/sbin LC_ALL=C.UTF-8
unset XDG_CACHE_HOME XDG_CONFIG_HOME NO_COLOR
mkdir -p "$HOME"
day="--flux 150 --a-index 10 --k-index 3 --field 4 --date 07/04/90 --activity 2"

version=$(dpkg-query -W -f '${Version}' zorcast)
zorcast --version | grep -q "$version" || fail "zorcast --version does not say the package's version $version"

for soname in $(grep -a -o 'lib[a-z0-9_+-]*\(-[0-9.]*\)\?\.so\.[0-9]*' /usr/bin/zorcast | sort -u); do
    ldconfig -p | awk -v soname="$soname" '$1 == soname { found = 1 } END { exit !found }' || fail "$soname, which zorcast opens, is not installed by the package's Depends"
done

# shellcheck disable=SC2086
zorcast forecast $day --format csv --to 35.7,-139.7 --to-name TOKYO > forecast.csv
cmp forecast.csv forecast_tokyo.csv || fail "the installed forecast differs from the golden one"

# shellcheck disable=SC2086
zorcast map $day --step 10 --hour 18 --threads 2 --format png --output map.png || fail "zorcast map --format png failed"
[ "$(od -A n -t x1 -N 8 map.png | tr -d ' ')" = 89504e470d0a1a0a ] || fail "map.png is no png"

zorcast fetch --source "http://127.0.0.1:$NOAA_PORT/" || fail "zorcast fetch from the local server failed"
cmp "$HOME/.cache/zorcast/wwv.txt" noaa/text/wwv.txt || fail "zorcast fetch did not keep the bulletin"

zorcast serve --listen "127.0.0.1:$SERVE_PORT" --quiet 2>serve.log &
echo $! > serve.pid
CHECKS

cat > "$root/tmp/completion.sh" <<'COMPLETION'
source /usr/share/bash-completion/completions/zorcast
COMP_WORDS=(zorcast map --format p); COMP_CWORD=3; _zorcast
[[ ${COMPREPLY[*]} == png ]]
COMPLETION

unshare --net --mount --pid --fork --propagation private sh -c '
    root=$1 python=$2 work=$3
    ip link set lo up
    "$python" -m http.server --bind 127.0.0.1 --directory "$work/noaa" 8401 >"$work/noaa.log" 2>&1 &
    noaa=$!
    "$python" -c "import socket,time
for _ in range(100):
    try: socket.create_connection((\"127.0.0.1\", 8401)).close(); break
    except OSError: time.sleep(0.05)"
    mount -t proc proc "$root/proc"
    status=0
    NOAA_PORT=8401 SERVE_PORT=8402 chroot "$root" sh /tmp/checks.sh || status=1
    if [ $status -eq 0 ]; then
        "$python" - "$work" <<PAGE || status=1
import json, sys, time, urllib.request
base = "http://127.0.0.1:8402"
for _ in range(100):
    try:
        page = urllib.request.urlopen(base + "/", timeout=5)
        break
    except OSError:
        time.sleep(0.05)
else:
    sys.exit("deb-test: zorcast serve did not answer on 127.0.0.1:8402")
assert page.status == 200, page.status
answer = json.load(urllib.request.urlopen(base + "/api/forecast?to=35.7,-139.7&flux=150&a-index=10&k-index=3&field=4&activity=2", timeout=30))
assert answer, "an empty answer"
PAGE
        pid=$(cat "$work/serve.pid")
        # The server runs in this process namespace, under the chroot.
        kill -TERM "$pid" 2>/dev/null || true
    fi
    kill "$noaa"
    exit $status' sh "$root" "$python" "$work" || { cat "$work/serve.log" 2>/dev/null; fail "a check in the clean root failed"; }

in_root bash --norc -i /tmp/completion.sh 2>/dev/null || fail "bash does not complete from the installed completion"
echo "deb-test: the package installs and runs in a clean root"
