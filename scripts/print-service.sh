# Sourced by tests that print: a CUPS print service of their own, whose printers write every job as a
# PDF file into a folder. Its configuration, spool, logs and output live in one temporary folder, it
# listens only on a socket there, and it leaves any system CUPS alone (none needs to run). Needs no
# systemd; works as root (the backend then runs as root too) and as any other user.
#
#   start_print_service            starts the daemon and waits until it answers; exports CUPS_SERVER
#                                  (so that lp, lpstat and Qt's printing reach this service only),
#                                  PRINT_SERVICE_DIR and PRINT_OUTPUT_DIR
#   add_pdf_printer NAME [DPI]     a printer on A4 at DPI (600 unless given) whose printable area
#                                  starts a quarter inch from the left edge and half an inch from the
#                                  top; it becomes the default printer. Its jobs arrive unchanged (as
#                                  the PDF the program sent) as $PRINT_OUTPUT_DIR/NAME-JOB.pdf
#   add_failing_printer NAME POLICY REASON
#                                  a printer like add_pdf_printer's whose backend fails every job,
#                                  saying REASON; POLICY is what the service then does
#                                  (printer-error-policy: abort-job, stop-printer, retry-job ...).
#                                  It becomes the default printer
#   add_printer_ending_service NAME
#                                  a printer like add_pdf_printer's whose backend ends the print
#                                  service (SIGTERM) while it prints a job, as a crash would; it
#                                  becomes the default printer
#   refuse_jobs NAME [REASON]      the printer refuses new jobs (cupsreject), giving REASON
#   accept_jobs NAME               the printer takes new jobs again (cupsaccept)
#   pause_printer NAME [REASON]    the printer keeps new jobs in its queue (cupsdisable), giving REASON
#   resume_printer NAME            the printer prints its queue again (cupsenable)
#   wait_for_printed_jobs COUNT [SECONDS]
#                                  waits until COUNT jobs are in $PRINT_OUTPUT_DIR (30 s unless
#                                  given) and lists their files, oldest job first
#   stop_print_service             ends the daemon and removes its folder
#
# Each function returns non-zero with a sentence on the error output when it cannot do its part.
# Example:
#   source scripts/print-service.sh
#   start_print_service && add_pdf_printer jigsaw-pdf 600 || exit 1
#   trap stop_print_service EXIT
#   ...print...
#   page=$(wait_for_printed_jobs 1) && pdftoppm -r 200 -singlefile "$page" page   # page.ppm
# (pdftoppm smooths pictures it enlarges less than four times: render at a resolution where every
# picture pixel covers at least 4 × 4 rendered pixels to see them as printed.)

print_service_log_tail() {
  local said
  said=$(grep -E '^[EW] ' "$PRINT_SERVICE_DIR/log/error_log" 2>/dev/null | tail -n 5)
  if [ -n "$said" ]; then printf "The print service's log ends with:\n%s\n" "$said" >&2; fi
  return 0
}

start_print_service() {
  local cupsd program
  if [ -n "${PRINT_SERVICE_PID:-}" ]; then
    echo "The print service is running already (on $CUPS_SERVER); stop it before starting another." >&2
    return 1
  fi
  cupsd=$(command -v cupsd || echo /usr/sbin/cupsd)
  if [ ! -x "$cupsd" ]; then
    echo "The print service cannot start: cupsd is not installed (Debian package cups-daemon)." >&2
    return 1
  fi
  for program in lpadmin lpstat; do
    if ! command -v "$program" >/dev/null; then
      echo "The print service cannot start: $program is not installed (Debian package cups-client)." >&2
      return 1
    fi
  done
  if [ ! -d /usr/lib/cups ] || [ ! -f /usr/share/cups/mime/mime.types ]; then
    echo "The print service cannot start: the CUPS programs or file types are missing (Debian packages cups-daemon, cups-server-common)." >&2
    return 1
  fi

  # A short path: the socket's name must fit in 107 bytes.
  PRINT_SERVICE_DIR=$(mktemp -d /tmp/jigsaw-print.XXXXXX) || {
    echo "The print service cannot start: no temporary folder could be made." >&2
    return 1
  }
  PRINT_OUTPUT_DIR=$PRINT_SERVICE_DIR/output
  export PRINT_SERVICE_DIR PRINT_OUTPUT_DIR
  # The scheduler's helpers run as another user and must reach their folders.
  chmod 0755 "$PRINT_SERVICE_DIR"
  mkdir -p "$PRINT_SERVICE_DIR"/{conf,spool/temp,cache,state,log,bin/backend,data} "$PRINT_OUTPUT_DIR"

  # The system's helper programs, with one backend of our own beside its backends.
  local entry
  for entry in /usr/lib/cups/*; do
    [ "$(basename "$entry")" = backend ] || ln -s "$entry" "$PRINT_SERVICE_DIR/bin/"
  done
  for entry in /usr/lib/cups/backend/*; do
    if [ -e "$entry" ]; then ln -s "$entry" "$PRINT_SERVICE_DIR/bin/backend/"; fi
  done
  # The system's data, and a folder of banner pages (none) where the system has none.
  for entry in /usr/share/cups/*; do
    ln -s "$entry" "$PRINT_SERVICE_DIR/data/"
  done
  if [ ! -e "$PRINT_SERVICE_DIR/data/banners" ]; then mkdir "$PRINT_SERVICE_DIR/data/banners"; fi
  # pdfdir:FOLDER writes each job's document, as it arrives, to FOLDER/PRINTER-JOB.pdf; the file
  # appears whole, under its final name, when the job is done.
  cat >"$PRINT_SERVICE_DIR/bin/backend/pdfdir" <<'BACKEND'
#!/bin/sh
if [ $# -eq 0 ]; then
  echo 'file pdfdir "Unknown" "PDF files in a folder"'
  exit 0
fi
folder=${DEVICE_URI#pdfdir:}
file="$folder/$PRINTER-$1.pdf"
umask 022
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$file.part" && mv "$file.part" "$file" || exit 1
BACKEND
  # Only the owner may run it, so the scheduler runs it as root (when it runs as root).
  chmod 0700 "$PRINT_SERVICE_DIR/bin/backend/pdfdir"

  cat >"$PRINT_SERVICE_DIR/conf/cups-files.conf" <<FILES
ServerRoot $PRINT_SERVICE_DIR/conf
RequestRoot $PRINT_SERVICE_DIR/spool
TempDir $PRINT_SERVICE_DIR/spool/temp
CacheDir $PRINT_SERVICE_DIR/cache
StateDir $PRINT_SERVICE_DIR/state
ServerBin $PRINT_SERVICE_DIR/bin
DataDir $PRINT_SERVICE_DIR/data
ErrorLog $PRINT_SERVICE_DIR/log/error_log
AccessLog $PRINT_SERVICE_DIR/log/access_log
PageLog $PRINT_SERVICE_DIR/log/page_log
FILES
  if [ "$(id -u)" -ne 0 ]; then
    # Without root the scheduler cannot change user or group: everything runs as the caller.
    printf 'User %s\nGroup %s\nSystemGroup %s\n' "$(id -un)" "$(id -gn)" "$(id -gn)" \
      >>"$PRINT_SERVICE_DIR/conf/cups-files.conf"
  fi
  # Anyone who reaches the socket may do anything: it is a test's own service.
  cat >"$PRINT_SERVICE_DIR/conf/cupsd.conf" <<CONF
LogLevel info
Listen $PRINT_SERVICE_DIR/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
MaxJobs 0
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  JobPrivateAccess all
  JobPrivateValues none
  SubscriptionPrivateAccess all
  SubscriptionPrivateValues none
  <Limit All>
    Order deny,allow
  </Limit>
</Policy>
CONF

  "$cupsd" -f -c "$PRINT_SERVICE_DIR/conf/cupsd.conf" -s "$PRINT_SERVICE_DIR/conf/cups-files.conf" \
    >"$PRINT_SERVICE_DIR/log/cupsd.out" 2>&1 &
  PRINT_SERVICE_PID=$!
  export CUPS_SERVER=$PRINT_SERVICE_DIR/cups.sock

  local tries
  for tries in $(seq 1 100); do
    if lpstat -r 2>/dev/null | grep -qx "scheduler is running"; then
      return 0
    fi
    if ! kill -0 "$PRINT_SERVICE_PID" 2>/dev/null; then
      echo "The print service stopped as it started: $(tail -n 3 "$PRINT_SERVICE_DIR/log/cupsd.out" | tr '\n' ' ')" >&2
      print_service_log_tail
      stop_print_service
      return 1
    fi
    sleep 0.1
  done
  echo "The print service did not answer on $CUPS_SERVER within 10 seconds." >&2
  print_service_log_tail
  stop_print_service
  return 1
}

add_pdf_printer() {
  local name=$1 dpi=${2:-600}
  if [ -z "${PRINT_SERVICE_DIR:-}" ]; then
    echo "No printer can be added: the print service is not running (start_print_service)." >&2
    return 1
  fi
  # A4 (595 × 842 points); the printable area leaves 18 points (a quarter inch) at the sides and 36
  # (half an inch) at the top and bottom. The printer takes PDF as it is: no filter runs.
  local ppd=$PRINT_SERVICE_DIR/$name.ppd
  cat >"$ppd" <<PPD
*PPD-Adobe: "4.3"
*FormatVersion: "4.3"
*FileVersion: "1.0"
*LanguageVersion: English
*LanguageEncoding: ISOLatin1
*PCFileName: "PDFFOLDR.PPD"
*Manufacturer: "Generic"
*Product: "(PDF folder)"
*ModelName: "PDF folder"
*ShortNickName: "PDF folder"
*NickName: "PDF folder, $dpi dpi"
*PSVersion: "(3010.000) 0"
*LanguageLevel: "3"
*ColorDevice: True
*DefaultColorSpace: RGB
*FileSystem: False
*Throughput: "1"
*LandscapeOrientation: Plus90
*TTRasterizer: Type42
*cupsVersion: 2.4
*cupsFilter2: "application/pdf application/vnd.cups-pdf 0 -"
*OpenUI *PageSize/Page Size: PickOne
*OrderDependency: 10 AnySetup *PageSize
*DefaultPageSize: A4
*PageSize A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageSize
*OpenUI *PageRegion/Page Region: PickOne
*OrderDependency: 10 AnySetup *PageRegion
*DefaultPageRegion: A4
*PageRegion A4/A4: "<</PageSize[595 842]/ImagingBBox null>>setpagedevice"
*CloseUI: *PageRegion
*DefaultImageableArea: A4
*ImageableArea A4/A4: "18 36 577 806"
*DefaultPaperDimension: A4
*PaperDimension A4/A4: "595 842"
*OpenUI *Resolution/Resolution: PickOne
*OrderDependency: 10 AnySetup *Resolution
*DefaultResolution: ${dpi}dpi
*Resolution ${dpi}dpi/$dpi dpi: "<</HWResolution[$dpi $dpi]>>setpagedevice"
*CloseUI: *Resolution
PPD
  local said
  # lpadmin warns that drivers (PPD files) are deprecated; only its errors matter here.
  if ! said=$(lpadmin -p "$name" -E -v "pdfdir:$PRINT_OUTPUT_DIR" -P "$ppd" 2>&1) ||
     ! said=$(lpadmin -d "$name" 2>&1); then
    echo "The printer $name could not be added: $said" >&2
    print_service_log_tail
    return 1
  fi
}

# A printer like add_pdf_printer's whose backend is the shell commands given, run once the job's
# document is read; further lpadmin options may follow.
add_printer_with_backend() {
  local name=$1 commands=$2 backend said
  shift 2
  if [ -z "${PRINT_SERVICE_DIR:-}" ]; then
    echo "No printer can be added: the print service is not running (start_print_service)." >&2
    return 1
  fi
  backend=$PRINT_SERVICE_DIR/bin/backend/backend-$name
  cat >"$backend" <<BACKEND
#!/bin/sh
if [ \$# -eq 0 ]; then
  echo 'file backend-$name "Unknown" "A printer of the tests"'
  exit 0
fi
if [ \$# -ge 6 ]; then cat "\$6"; else cat; fi >/dev/null
$commands
BACKEND
  chmod 0700 "$backend"
  # The same paper and resolution as the PDF printer's.
  add_pdf_printer "$name" 600 || return 1
  if ! said=$(lpadmin -p "$name" -E -v "backend-$name:/" "$@" 2>&1); then
    echo "The printer $name could not be given its backend: $said" >&2
    print_service_log_tail
    return 1
  fi
}

add_failing_printer() {
  # It says why it fails as the service expects (an ERROR: line on its error output) and fails
  # (exit status 1).
  add_printer_with_backend "$1" "echo 'ERROR: $3' >&2; exit 1" -o "printer-error-policy=$2"
}

add_printer_ending_service() {
  # The job stays in printing until the service is gone.
  add_printer_with_backend "$1" "kill -TERM $PRINT_SERVICE_PID; sleep 30"
}

# Runs a queue command (cupsreject, cupsaccept, cupsdisable, cupsenable) on this service's printer.
print_queue_command() {
  local command=$1 name=$2 said
  shift 2
  if [ -z "${PRINT_SERVICE_DIR:-}" ]; then
    echo "The printer $name cannot be changed: the print service is not running (start_print_service)." >&2
    return 1
  fi
  if ! said=$("$command" -h "$CUPS_SERVER" "$@" "$name" 2>&1); then
    echo "The printer $name could not be changed with $command: $said" >&2
    print_service_log_tail
    return 1
  fi
}

refuse_jobs() {
  print_queue_command cupsreject "$1" ${2:+-r "$2"}
}

accept_jobs() {
  print_queue_command cupsaccept "$1"
}

pause_printer() {
  print_queue_command cupsdisable "$1" ${2:+-r "$2"}
}

resume_printer() {
  print_queue_command cupsenable "$1"
}

wait_for_printed_jobs() {
  local count=$1 seconds=${2:-30} tries files arrived=0
  for tries in $(seq 1 $((seconds * 10))); do
    files=$(ls "$PRINT_OUTPUT_DIR" 2>/dev/null | sed -n 's/^.*-\([0-9]*\)\.pdf$/\1 &/p' | sort -n | cut -d' ' -f2-)
    arrived=$(printf '%s' "$files" | grep -c . || true)
    if [ "$arrived" -ge "$count" ]; then
      printf '%s\n' "$files" | sed "s|^|$PRINT_OUTPUT_DIR/|"
      return 0
    fi
    sleep 0.1
  done
  echo "Only $arrived of $count printed jobs arrived within $seconds seconds; the service's jobs:" >&2
  lpstat -W all -o >&2 2>&1
  print_service_log_tail
  return 1
}

stop_print_service() {
  if [ -n "${PRINT_SERVICE_PID:-}" ]; then
    kill "$PRINT_SERVICE_PID" 2>/dev/null || true
    wait "$PRINT_SERVICE_PID" 2>/dev/null || true
  fi
  if [ -n "${PRINT_SERVICE_DIR:-}" ]; then rm -rf "$PRINT_SERVICE_DIR"; fi
  unset PRINT_SERVICE_PID PRINT_SERVICE_DIR PRINT_OUTPUT_DIR CUPS_SERVER
  return 0
}
