#!/usr/bin/env bash
# Runs an end-to-end test that prints: a private print service with a 600-dpi PDF printer as the
# default printer (scripts/print-service.sh), around run_e2e.sh. The program reaches the service
# through CUPS_SERVER; the printed pages arrive as PDF files in PRINT_OUTPUT_DIR.
# Usage: run_print_e2e.sh PROGRAM TEST_SCRIPT [ARGS...]
set -euo pipefail
here=$(dirname "$0")

source "$here/../../scripts/print-service.sh"
if ! start_print_service; then
  echo "The printing test cannot run: the private print service did not start (the reason is above)." >&2
  exit 1
fi
trap stop_print_service EXIT
if ! add_pdf_printer jigsaw-pdf 600; then
  echo "The printing test cannot run: the PDF printer could not be added to the print service." >&2
  exit 1
fi

"$here/run_e2e.sh" "$@"
