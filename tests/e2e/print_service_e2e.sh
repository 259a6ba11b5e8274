#!/usr/bin/env bash
# A real print through QtPrinter: a private CUPS service first without a printer (every query says
# so), then with a 600-dpi PDF printer; the page that arrives is rendered with pdftoppm and the
# picture checked at its place and size.
# Usage: print_service_e2e.sh PRINT_JOB_CHECK
set -euo pipefail
check=$1
# At 200 dpi each picture pixel covers 4 × 4 rendered pixels; pdftoppm smooths smaller enlargements.
render_dpi=200

source "$(dirname "$0")/../../scripts/print-service.sh"
command -v pdftoppm >/dev/null || { echo "pdftoppm is not installed (Debian package poppler-utils)." >&2; exit 1; }
start_print_service
trap stop_print_service EXIT

"$check" no-printer

add_pdf_printer jigsaw-pdf 600
"$check" print 600
page=$(wait_for_printed_jobs 1)
pdftoppm -r "$render_dpi" -singlefile "$page" "$PRINT_SERVICE_DIR/page"
"$check" verify "$PRINT_SERVICE_DIR/page.ppm" 600 "$render_dpi"
echo "Printed through $CUPS_SERVER and checked: $page"
