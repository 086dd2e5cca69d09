#!/usr/bin/env bash
# The installation as a desktop and a packager see it: every file in its
# standard place, the program reached through bin/ with its modules beside
# it, the desktop entry and its AppStream file valid, the icon named by the
# entry, the manual pages clean. Usage: InstallTreeTest.sh PREFIX
set -euo pipefail
prefix=$1
for tool in desktop-file-validate appstreamcli groff python3; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
id=org.palimex.Palimex
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

expected=(
  bin/palimex bin/palimex-lanceur bin/palimex-resultats bin/palimex-phrases
  libexec/palimex/palimex libexec/palimex/palimex-window.so libexec/palimex/palimex-speaker.so
  libexec/palimex/palimex-printer.so libexec/palimex/palimex-terminfo.so
  share/palimex/PALIMEX.CFG share/palimex/PROVERBE.PLX
  share/applications/$id.desktop share/metainfo/$id.metainfo.xml
  share/icons/hicolor/scalable/apps/$id.svg share/icons/hicolor/256x256/apps/$id.png
  share/man/man1/palimex.1.gz share/man/man1/palimex-lanceur.1.gz share/man/man1/palimex-resultats.1.gz
  share/man/man1/palimex-phrases.1.gz
  share/doc/palimex/guide-enseignant.md share/doc/palimex/guide-technicien.md share/doc/palimex/LICENSE share/doc/palimex/copyright
  share/doc/palimex/palimex.conf
)
for file in "${expected[@]}"; do [ -f "$prefix/$file" ] || fail "$file is not installed"; done
for program in bin/palimex bin/palimex-lanceur bin/palimex-resultats bin/palimex-phrases libexec/palimex/palimex; do
  [ -x "$prefix/$program" ] || fail "$program is not executable"
done
# The program finds its modules beside its own file, which the link leads to.
[ -L "$prefix/bin/palimex" ] || fail "bin/palimex is not a link"
[ "$(readlink -f "$prefix/bin/palimex")" = "$(readlink -f "$prefix/libexec/palimex/palimex")" ] ||
  fail "bin/palimex does not lead to the program"
[ "$("$prefix/bin/palimex" --version | head -1)" = "palimex (Palimex) 2.55" ] || fail "bin/palimex does not run"

desktop=$prefix/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop-file-validate refuses the desktop entry"
appstreamcli validate --no-net "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "appstreamcli refuses the AppStream file"
command=$(sed -n 's/^Exec=//p' "$desktop")
[ -x "$prefix/bin/$command" ] || fail "the desktop entry's command $command is not installed"
[ "$(sed -n 's/^Icon=//p' "$desktop")" = "$id" ] || fail "the desktop entry names another icon"
grep -q '<project_license>GPL-3.0-or-later</project_license>' "$prefix/share/metainfo/$id.metainfo.xml" ||
  fail "the AppStream file names no GPL-3.0-or-later licence"

# The icons: a 256 by 256 PNG, and an SVG that an XML reader takes.
python3 - "$prefix/share/icons/hicolor/256x256/apps/$id.png" "$prefix/share/icons/hicolor/scalable/apps/$id.svg" <<'PY' ||
import struct, sys, xml.dom.minidom, zlib
data = open(sys.argv[1], "rb").read()
assert data[:8] == b"\x89PNG\r\n\x1a\n", "not a PNG"
pos, chunks = 8, {}
while pos < len(data):
    length, kind = struct.unpack(">I4s", data[pos:pos + 8])
    body = data[pos + 8:pos + 8 + length]
    assert zlib.crc32(kind + body) == struct.unpack(">I", data[pos + 8 + length:pos + 12 + length])[0], kind
    chunks[kind] = chunks.get(kind, b"") + body
    pos += 12 + length
width, height = struct.unpack(">II", chunks[b"IHDR"][:8])
assert (width, height) == (256, 256), (width, height)
assert len(zlib.decompress(chunks[b"IDAT"])) == 256 * (1 + 256 // 4)
svg = xml.dom.minidom.parse(sys.argv[2]).documentElement
assert svg.tagName == "svg" and svg.getElementsByTagName("path"), "no hare in the SVG"
PY
  fail "the icons are not sound"

# The manual pages: no warning from groff, and every entry of --help (an
# option, a file, a setting) in them.
for page in "$prefix"/share/man/man1/*.1.gz; do
  name=$(basename "$page" .1.gz)
  warnings=$(zcat "$page" | groff -man -ww -z -K utf8 2>&1)
  [ -z "$warnings" ] || fail "$name.1: $warnings"
  manual=$(zcat "$page" | groff -man -K utf8 -T utf8 -P -cbou 2>/dev/null)
  while IFS= read -r entry; do
    grep -qF -- "$entry" <<<"$manual" || fail "$name.1 lacks \"$entry\" of --help"
  done < <("$prefix/bin/$name" --help | sed -n 's/^  \([^ ]\)/\1/p' | sed 's/  .*//')
done

[ "$failures" -eq 0 ] && echo "the installation is complete and valid"
exit "$failures"
