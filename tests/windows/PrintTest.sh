#!/usr/bin/env bash
# The teacher's printout from the Windows program, as a school's PC prints
# it: through the Windows spooler, which Wine hands to CUPS, to a queue of
# the test's own scheduler that prints to PDF; the PDF holds the table's
# text, a pupil's accented name and the frames included. The program runs
# in its console through tmux, in a Wine prefix made once the scheduler is
# there, so that Wine finds its printer.
# Usage: PrintTest.sh WINE PALIMEX_EXE CHECK REPLAY DATA_DIR
# (CHECK and REPLAY are the Linux build's palimex-window-check and
# palimex-replay, which prepare the folder and record a grade in it.)
set -euo pipefail
wine=$1 exe=$2 check=$3 replay=$4 data=$5
for tool in tmux /usr/sbin/cupsd ps2pdf pdftotext; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed"; exit 77; }
done
[ -x "$check" ] && [ -x "$replay" ] || { echo "SKIP: no Linux build's checkers"; exit 77; }
source "$(dirname "$0")/ConsoleSession.sh"

# The scheduler: one queue, the default, whose filter turns the spooler's
# PostScript into PDF and whose device is a file.
root=$work/cups
mkdir -p "$root"/{ppd,spool/tmp,cache,state,log}
# The filter runs as the scheduler's own user, who must reach it.
chmod 755 "$work" "$root"
cat >"$root/cupsd.conf" <<CONF
Listen $root/cups.sock
Browsing No
WebInterface No
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order allow,deny
    Allow all
  </Limit>
</Policy>
CONF
cat >"$root/cups-files.conf" <<CONF
FileDevice Yes
ServerRoot $root
RequestRoot $root/spool
TempDir $root/spool/tmp
CacheDir $root/cache
StateDir $root/state
ErrorLog $root/log/error_log
AccessLog $root/log/access_log
PageLog $root/log/page_log
CONF
printf '#!/bin/sh\nif [ -n "$6" ]; then exec ps2pdf "$6" -; else exec ps2pdf - -; fi\n' >"$root/topdf"
chmod 755 "$root/topdf"
cat >"$root/ppd/PDF.ppd" <<PPD
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PDF.PPD"
*Manufacturer: "Palimex"
*Product: "(PDF)"
*ModelName: "PDF"
*ShortNickName: "PDF"
*NickName: "PDF"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: False
*DefaultResolution: 300dpi
*cupsVersion: 2.4
*cupsFilter: "application/postscript 0 $root/topdf"
*OpenUI *PageSize: PickOne
*DefaultPageSize: A4
*PageSize A4: "<</PageSize[595 842]>>setpagedevice"
*CloseUI: *PageSize
*DefaultImageableArea: A4
*ImageableArea A4: "18 18 577 824"
*DefaultPaperDimension: A4
*PaperDimension A4: "595 842"
PPD
printf '<DefaultPrinter PDF>\nDeviceURI file://%s/printed.pdf\nState Idle\nAccepting Yes\n</DefaultPrinter>\n' \
  "$root" >"$root/printers.conf"
/usr/sbin/cupsd -f -c "$root/cupsd.conf" -s "$root/cups-files.conf" &
cupsd=$!
trap 'kill $cupsd 2>/dev/null || true; cleanup' EXIT
export CUPS_SERVER=$root/cups.sock
for _ in $(seq 100); do [ -S "$CUPS_SERVER" ] && break; sleep 0.1; done

export WINEPREFIX=$work/prefix WINEDEBUG=-all
"$wine" wineboot --init >"$work/wineboot.log" 2>&1

# A class folder with one grade in it.
mkdir "$work/run"
cp "$data"/* "$work/run"
"$check" --prepare "$work/run"
"$replay" --dir "$work/run" <"$(dirname "$0")/../support/GradedTraining.replay" >/dev/null

palimex=$work/palimex
printf '#!/bin/sh\nexec "%s" "%s" "$@"\n' "$wine" "$exe" >"$palimex"
chmod +x "$palimex"
start_console "$work/run"
wait_for "Cliquez sur un bouton"
keys p
wait_for "Imprimer"
keys i
for _ in $(seq 150); do [ -s "$root/printed.pdf" ] && break; sleep 0.2; done
[ -s "$root/printed.pdf" ] || { echo "nothing printed"; tail -20 "$root/log/error_log"; exit 1; }
sleep 1
printed=$(pdftotext -layout "$root/printed.pdf" -)
echo "$printed"
grep -q "DUPONT Jérôme" <<<"$printed"
grep -q "3A" <<<"$printed"
grep -q "[┌╔]" <<<"$printed"
