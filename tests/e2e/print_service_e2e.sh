#!/usr/bin/env bash
# A real print through QtPrinter: first a service that never answers, then a private CUPS service
# without a printer (every query says so), then with a 600-dpi PDF printer; the page that arrives is
# rendered with pdftoppm and the picture checked at its place and size. A job that cannot be written
# whole is not handed over. Then the printer refuses jobs, and then it is paused. Last, printers whose
# backend fails: one aborts the job, the other is stopped by it; and one whose backend ends the service.
# Usage: print_service_e2e.sh PRINT_JOB_CHECK
set -euo pipefail
check=$1
# At 200 dpi each picture pixel covers 4 × 4 rendered pixels; pdftoppm smooths smaller enlargements.
render_dpi=200

source "$(dirname "$0")/../../scripts/print-service.sh"
command -v pdftoppm >/dev/null || { echo "pdftoppm is not installed (Debian package poppler-utils)." >&2; exit 1; }
scratch=$(mktemp -d)
trap 'stop_print_service; rm -rf "$scratch"' EXIT
TMPDIR=$scratch "$check" no-answer

start_print_service

"$check" no-printer

add_pdf_printer jigsaw-pdf 600
"$check" print 600
page=$(wait_for_printed_jobs 1)
pdftoppm -r "$render_dpi" -singlefile "$page" "$PRINT_SERVICE_DIR/page"
"$check" verify "$PRINT_SERVICE_DIR/page.ppm" 600 "$render_dpi"

# A temporary folder where the job cannot be written whole: nothing is handed over.
mkdir "$scratch/spool"
TMPDIR=$scratch/spool "$check" spool-fails

# A queue that refuses jobs: the job fails with the service's reason, and nothing arrives.
refuse_jobs jigsaw-pdf "Closed for the test"
"$check" refused "Closed for the test"
accept_jobs jigsaw-pdf
# A paused queue: the job is said to wait, and arrives once the printer is resumed.
pause_printer jigsaw-pdf "Held back for the test"
"$check" paused "Held back for the test"
resume_printer jigsaw-pdf
wait_for_printed_jobs 2 >/dev/null
# A moment for a refused job that was printed after all to arrive as well.
sleep 1
pages=$(wait_for_printed_jobs 2)
if [ "$(printf '%s\n' "$pages" | grep -c .)" -ne 2 ]; then
  echo "Other jobs than the first one and the paused one arrived: $pages" >&2
  exit 1
fi

# Jobs that fail after the handing over.
add_failing_printer jigsaw-aborts abort-job "The paper path is blocked"
"$check" aborted "The paper path is blocked"
add_failing_printer jigsaw-stops stop-printer "The fuser is cold"
"$check" stopped "The fuser is cold"
# The service ends while it prints the job: the job is said to be unknown, not refused.
add_printer_ending_service jigsaw-ends
"$check" service-ends
echo "Printed through $CUPS_SERVER and checked: $page; a refused job said so, a paused one waited and then printed," \
  "an aborted one, one that stopped its printer and one whose service ended were said"
