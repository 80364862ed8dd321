#!/usr/bin/env bash
# Builds the Debian package from a build folder, unpacks it into a temporary root and checks what the
# package puts there, as the desktop, the software centre and a user see it.
# Usage: check_package.sh CPACK BUILD_DIR DESKTOP_ID
set -euo pipefail
cpack=$1 build=$2 id=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# A umask that leaves folders group-writable must not reach the package.
umask 002
"$cpack" -G DEB -B "$work/out" --config "$build/CPackConfig.cmake" >"$work/cpack.log" 2>&1 ||
  fail "cpack: $(cat "$work/cpack.log")"
debs=("$work"/out/velaro_*.deb)
deb=${debs[0]}
dpkg-deb -x "$deb" "$work/root"
usr=$work/root/usr
desktop=$usr/share/applications/$id.desktop
metainfo=$usr/share/metainfo/$id.metainfo.xml
manpage=$usr/share/man/man1/velaro-engine.1.gz
program_manpage=$usr/share/man/man1/velaro.1.gz
archive_manpage=$usr/share/man/man1/velaro-archive.1.gz
copyright=$usr/share/doc/velaro/copyright

for f in "$usr/bin/velaro" "$usr/bin/velaro-engine" "$usr/bin/velaro-archive" "$desktop" "$metainfo" "$manpage" \
  "$program_manpage" "$archive_manpage" "$usr/share/velaro/archive-setup.sql" "$copyright" "$usr/share/icons/hicolor/scalable/apps/$id.svg"; do
  [ -f "$f" ] || fail "missing ${f#"$work/root"}"
done
for size in 16 24 32 48 64 128 256; do
  grep -q "PNG image data, $size x $size," <<<"$(file "$usr/share/icons/hicolor/${size}x$size/apps/$id.png")" ||
    fail "no $size x $size icon"
done

control() { dpkg-deb -f "$deb" "$1"; }
[ "$(control Package)" = velaro ] || fail "package name $(control Package)"
[ "$("$usr/bin/velaro-engine" --version)" = "velaro-engine $(control Version)" ] ||
  fail "velaro-engine --version differs from the package version $(control Version)"
# The toolkit libraries come from the binaries themselves, the translation from the package's own list.
for dependency in libqt6widgets6 libstdc++6 qt6-translations-l10n libqt6sql6-sqlite; do
  grep -qw "$dependency" <<<"$(control Depends)" || fail "Depends lacks $dependency: $(control Depends)"
done
[ "$(control Recommends)" = fonts-wine ] || fail "Recommends: $(control Recommends)"

# Validators: any finding, a hint included, fails the check.
findings=$(desktop-file-validate "$desktop" 2>&1) && [ -z "$findings" ] || fail "desktop-file-validate: $findings"
appstreamcli validate --no-net --strict "$metainfo" >"$work/appstream.log" 2>&1 ||
  fail "appstreamcli: $(cat "$work/appstream.log")"
grep -qx "Icon=$id" "$desktop" || fail "the desktop entry does not name the icon $id"
# Lintian judges the package as Debian does: an error or a warning fails the check, informational tags do not.
findings=$(lintian --fail-on error,warning "$deb" 2>&1) || fail "lintian: $findings"

# The machine-readable copyright file and the software centre state the same licence.
head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
  fail "the copyright file is not in the machine-readable format"
licence=$(awk '/^Files: \*$/ { files = 1 } files && /^License:/ { print $2; exit }' "$copyright")
[ "$licence" = GPL-3.0-or-later ] || fail "licence of the files in the copyright file: \"$licence\""
grep -qF "<project_license>$licence</project_license>" "$metainfo" ||
  fail "the AppStream file states another licence than the copyright file"

# The README's worked example: a concomitant esotropia of 20 degrees, right eye, 6.0 mm per muscle.
result=$("$usr/bin/velaro-engine" hdpp=20 hdn=20 hdo=20 hdu=20) || fail "velaro-engine: exit status $?"
grep -qF '"indikation": "RA Rect. lateralis Faltung 6,0 mm\r\n' <<<"$result" || fail "velaro-engine: $result"

for manual in "$manpage" "$program_manpage" "$archive_manpage"; do
  warnings=$(MANWIDTH=80 man --warnings -l "$manual" 2>&1 >/dev/null)
  [ -z "$warnings" ] || fail "man ${manual##*/}: $warnings"
done
page=$(MANWIDTH=200 man -l "$manpage" 2>/dev/null)
fields=$("$usr/bin/velaro-engine" --help | sed '1,/Fields and accepted values:/d' | awk '{print $1}')
[ -n "$fields" ] || fail "no fields in velaro-engine --help"
for field in $fields; do
  grep -qE "^ +$field +" <<<"$page" || fail "the manual page lacks the field $field"
done

# The running program's window class must be the desktop entry's StartupWMClass, or the desktop shows its
# windows apart from the menu entry. Neither program may write into its installed tree. The tests run
# with the offscreen platform, which shows no window to the X server.
find "$work/root" -printf '%p %s %T@\n' | sort >"$work/tree.before"
if command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v xprop >/dev/null; then
  class=$(sed -n 's/^StartupWMClass=//p' "$desktop")
  # shellcheck disable=SC2016
  # Display numbers from 150 on: xvfb-run -a started at the same moment from the same number can collide.
  xvfb-run -n 150 -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash -c '
    env -u QT_QPA_PLATFORM "$1" 2>/dev/null & program=$!
    window=$(timeout 60 xdotool search --sync --class "^$2\$" | head -n 1)
    [ -n "$window" ] && xprop -id "$window" WM_CLASS | grep -qF ", \"$2\""
    status=$?
    kill "$program"
    exit $status
  ' _ "$usr/bin/velaro" "$class" || fail "no window of class \"$class\" from the installed program"
fi
find "$work/root" -printf '%p %s %T@\n' | sort >"$work/tree.after"
diff "$work/tree.before" "$work/tree.after" >&2 || fail "a program wrote into its installed tree"
echo "package $(basename "$deb"): all checks passed"
