#!/usr/bin/env bash
# cups-print-test.sh WORKDIR [--skip-reason TEXT] -- COMMAND [ARG...]
#
# Prints through a real print scheduler and checks what it received. A private
# cupsd is started with its own configuration, spool, logs and socket, all under
# WORKDIR (the system's /etc/cups and /run/cups are never touched); a cups-pdf
# queue becomes its default; COMMAND runs with CUPS_SERVER pointing at it. Then
# the scheduler must hold exactly two completed one-page jobs titled
# "パズモ(No.7)", sent question sheet first, both portrait A4 and showing
# problem number 7, the second one with the answer outlines and the first one
# without. The scheduler is stopped by its process id on every exit path.
#
# CUPS_TEST_KEEP_OUTPUT=FOLDER keeps a copy of the documents and of cups-pdf's output.
# Exit status: 0 passed, 1 failed, 77 skipped (with a reason on stderr).
set -euo pipefail

readonly SKIP=77
readonly TITLE='パズモ(No.7)'
readonly QUEUE=NazorioTest
readonly PPD=/usr/share/ppd/cups-pdf/CUPS-PDF_noopt.ppd

log() { printf 'cups-print-test: %s\n' "$*" >&2; }
fail() { log "FAIL: $*"; exit 1; }
skip() { log "SKIPPED: $*"; exit "$SKIP"; }

[ $# -ge 1 ] || { sed -n '2,15p' "$0" >&2; exit 2; }
work=$1; shift
skip_reason=
if [ "${1:-}" = --skip-reason ]; then skip_reason=$2; shift 2; fi
[ "${1:-}" = -- ] && shift
[ $# -ge 1 ] || fail "no print command given"
[ -z "$skip_reason" ] || skip "$skip_reason"
[ "$(id -u)" -eq 0 ] || skip "needs root: the cups-pdf backend refuses to run otherwise"
for tool in cupsd lpadmin lpstat cupsenable cupsaccept ipptool pdfinfo pdftotext pdftoppm od awk timeout; do
  command -v "$tool" > /dev/null || fail "'$tool' is missing; run tools/install-deps.sh"
done
[ -x /usr/lib/cups/backend/cups-pdf ] && [ -r "$PPD" ] || fail "cups-pdf is missing; run tools/install-deps.sh"

mkdir -p "$work"
work=$(cd "$work" && pwd)
# The scheduler's filters run as lp and read the spooled documents by path, and a
# unix socket path must fit in sun_path: otherwise use a private folder in /tmp.
probe=$work/lp-can-read
: > "$probe"; chmod 644 "$probe"
if ! setpriv --reuid=lp --regid=lp --clear-groups test -r "$probe" 2> /dev/null || [ ${#work} -gt 80 ]; then
  short=$(mktemp -d /tmp/nazorio-cups.XXXXXX)
  chmod 755 "$short"
  log "using $short: $work is out of the print filters' reach or too long for a socket"
  work=$short
fi
rm -f "$probe"
sock=$work/cups.sock
etc=$work/etc
spool=$work/spool
pidfile=$work/cupsd.pid
export CUPS_SERVER=$sock
unset LPDEST PRINTER
uri="ipp://$(printf %s "$sock" | sed 's|/|%2F|g')"

# A scheduler left over from an interrupted run of this test in the same folder.
stop_cupsd() {
  local pid i
  [ -s "$pidfile" ] || return 0
  pid=$(cat "$pidfile")
  if [ -r "/proc/$pid/cmdline" ] && tr '\0' ' ' < "/proc/$pid/cmdline" | grep -qF -- "$etc/cupsd.conf"; then
    kill -TERM "$pid" 2> /dev/null || true
    for ((i = 0; i < 100; i++)); do kill -0 "$pid" 2> /dev/null || break; sleep 0.05; done
    kill -0 "$pid" 2> /dev/null && { kill -KILL "$pid" 2> /dev/null || true; }
    wait "$pid" 2> /dev/null || true
  fi
  rm -f "$pidfile"
}

cups_pdf_outputs() { { find "$1" -maxdepth 1 -type f -name '*.pdf' 2> /dev/null || true; } | sort; }
# cups-pdf writes into the job owner's home; remember what was there to remove only ours.
pdf_home=$(getent passwd "$(id -un)" | cut -d: -f6)/PDF
had_pdf_home=0; [ -d "$pdf_home" ] && had_pdf_home=1
before_outputs=$(cups_pdf_outputs "$pdf_home")
# Its own log and spool folder, fixed by the system-wide cups-pdf.conf that this test leaves alone.
pdf_log=/var/log/cups/cups-pdf-${QUEUE}_log
pdf_spool=/var/spool/cups-pdf/SPOOL
had_pdf_log=0; [ -e "$pdf_log" ] && had_pdf_log=1
had_pdf_spool=0; [ -d "$pdf_spool" ] && had_pdf_spool=1

cleanup() {
  local rc=$? f
  stop_cupsd
  # To look at what cups-pdf made of the jobs: CUPS_TEST_KEEP_OUTPUT=FOLDER.
  if [ -n "${CUPS_TEST_KEEP_OUTPUT:-}" ]; then
    mkdir -p "$CUPS_TEST_KEEP_OUTPUT"
    comm -13 <(printf '%s\n' "$before_outputs") <(cups_pdf_outputs "$pdf_home") | while IFS= read -r f; do
      [ -n "$f" ] && cp -- "$f" "$CUPS_TEST_KEEP_OUTPUT/"
    done
    cp -- "$spool"/d*-001 "$CUPS_TEST_KEEP_OUTPUT/" 2> /dev/null || true
  fi
  comm -13 <(printf '%s\n' "$before_outputs") <(cups_pdf_outputs "$pdf_home") | while IFS= read -r f; do
    [ -n "$f" ] && rm -f -- "$f"
  done
  [ "$had_pdf_home" -eq 0 ] && { rmdir "$pdf_home" 2> /dev/null || true; }
  [ "$had_pdf_log" -eq 0 ] && rm -f "$pdf_log"
  [ "$had_pdf_spool" -eq 0 ] && { rmdir "$pdf_spool" 2> /dev/null || true; }
  if [ "$rc" -ne 0 ] && [ "$rc" -ne "$SKIP" ] && [ -r "$work/log/error_log" ]; then
    log "last lines of the scheduler's log:"; tail -n 25 "$work/log/error_log" >&2
  fi
  [ -n "${short:-}" ] && rm -rf "$short"
  return 0
}
trap cleanup EXIT
trap 'exit 1' INT TERM

stop_cupsd
rm -rf "$etc" "$spool" "$work/log" "$work/run" "$work/cache" "$work/home"
mkdir -p "$etc/ppd" "$etc/ssl" "$spool" "$work/log" "$work/run" "$work/cache" "$work/home"
chmod 755 "$work" "$etc"

cat > "$etc/cups-files.conf" << EOF
ServerRoot $etc
RequestRoot $spool
StateDir $work/run
CacheDir $work/cache
AccessLog $work/log/access_log
ErrorLog $work/log/error_log
PageLog $work/log/page_log
SystemGroup root
User lp
Group lp
EOF

# Only the private socket; no network, no browsing. abort-job keeps a failing job
# from being retried (and the test from waiting for it); the submitted documents
# are kept so that their content can be checked. The queue is written to disk at
# once, so that a scheduler killed and started again still has it.
cat > "$etc/cupsd.conf" << EOF
LogLevel info
MaxLogSize 0
Listen $sock
Browsing No
WebInterface No
DefaultAuthType Basic
ErrorPolicy abort-job
PreserveJobHistory Yes
PreserveJobFiles Yes
MaxJobs 0
DirtyCleanInterval 0
<Location />
  Order allow,deny
  Allow localhost
</Location>
<Location /admin>
  Order allow,deny
  Allow localhost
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
EOF

cupsd -t -c "$etc/cupsd.conf" -s "$etc/cups-files.conf" > "$work/log/cupsd-check" 2>&1 ||
  { cat "$work/log/cupsd-check" >&2; fail "cupsd rejects the private configuration"; }

cupsd -f -c "$etc/cupsd.conf" -s "$etc/cups-files.conf" > "$work/log/cupsd.out" 2>&1 &
echo $! > "$pidfile"

# `lpstat -r` exits 0 whether or not the scheduler runs: compare its text.
running() { [ "$(timeout 5 lpstat -r 2> /dev/null)" = 'scheduler is running' ]; }
for ((i = 0; i < 200; i++)); do
  running && break
  kill -0 "$(cat "$pidfile")" 2> /dev/null || { cat "$work/log/cupsd.out" >&2; fail "cupsd exited at start"; }
  sleep 0.05
done
running || fail "cupsd did not answer on $sock within 10 s"

timeout 20 lpadmin -p "$QUEUE" -v cups-pdf:/ -P "$PPD" -o PageSize=A4 -o printer-error-policy=abort-job 2>&1 |
  grep -v -i deprecated >&2 || true
timeout 10 cupsenable "$QUEUE"
timeout 10 cupsaccept "$QUEUE"
timeout 10 lpadmin -d "$QUEUE"
[ "$(timeout 5 lpstat -d)" = "system default destination: $QUEUE" ] || fail "queue $QUEUE is not the default"

log "scheduler up (pid $(cat "$pidfile")) on $sock; running: $*"
# For a command that stops the scheduler and starts it again (print_sample --stop-scheduler-between-sheets).
export NAZORIO_TEST_CUPSD_PIDFILE=$pidfile NAZORIO_TEST_CUPSD_CONF=$etc/cupsd.conf NAZORIO_TEST_CUPSD_FILES=$etc/cups-files.conf
# A private HOME keeps the user's own lpoptions (another default queue) out of it.
HOME=$work/home timeout 120 "$@" || fail "print command failed with status $?"

# Wait until the scheduler has finished every job (lpstat -o lists unfinished ones).
for ((i = 0; i < 1200; i++)); do
  [ -z "$(timeout 5 lpstat -o 2> /dev/null)" ] && break
  sleep 0.05
done
[ -z "$(timeout 5 lpstat -o 2> /dev/null)" ] || fail "jobs still unfinished after 60 s: $(lpstat -o)"

cat > "$work/get-jobs.test" << 'EOF'
{
  NAME "Get-Jobs"
  OPERATION Get-Jobs
  GROUP operation-attributes-tag
  ATTR charset attributes-charset utf-8
  ATTR naturalLanguage attributes-natural-language en
  ATTR uri printer-uri $uri
  ATTR keyword which-jobs all
  ATTR name requesting-user-name root
  ATTR keyword requested-attributes job-id,job-state,job-impressions-completed,job-name
  STATUS successful-ok
  DISPLAY job-id
  DISPLAY job-state
  DISPLAY job-impressions-completed
  DISPLAY job-name
}
EOF
# Rows "id,state,pages,title" sorted by job id, which is the order of submission.
jobs=$(timeout 20 ipptool -c "$uri/" "$work/get-jobs.test" | tail -n +2 | sort -t, -k1,1n)
log "jobs on the scheduler:"; printf '%s\n' "$jobs" | sed 's/^/  /' >&2
[ "$(printf '%s\n' "$jobs" | grep -c .)" -eq 2 ] || fail "expected exactly two jobs"
ids=()
while IFS=, read -r id state pages name; do
  [ "$state" = completed ] || fail "job $id is $state, not completed"
  [ "$pages" = 1 ] || fail "job $id has $pages pages, not 1"
  [ "$name" = "$TITLE" ] || fail "job $id is titled '$name', not '$TITLE'"
  ids+=("$id")
done <<< "$jobs"

# The documents exactly as the program sent them.
docs=()
for id in "${ids[@]}"; do
  doc=$(printf '%s/d%05d-001' "$spool" "$id")
  [ -r "$doc" ] || fail "the scheduler kept no document for job $id"
  info=$(pdfinfo "$doc") || fail "job $id did not send a PDF"
  [ "$(sed -n 's/^Pages: *//p' <<< "$info")" = 1 ] || fail "document of job $id is not one page"
  read -r w h < <(sed -n 's/^Page size: *\([0-9.]*\) x \([0-9.]*\) pts.*/\1 \2/p' <<< "$info")
  # A4 portrait is 595.3 x 841.9 pt.
  awk -v w="$w" -v h="$h" 'BEGIN { exit !(w > 593 && w < 598 && h > 839 && h < 845) }' ||
    fail "document of job $id is $w x $h pt, not portrait A4"
  pdftotext "$doc" - | tr -d ' ' | grep -q '問題No\.7' || fail "document of job $id does not show problem number 7"
  docs+=("$doc")
done

# Render both pages without anti-aliasing (thin outlines stay solid) and compare
# them pixel by pixel: the answer sheet is the question sheet plus outlines.
dark_pixels() { # PDF -> one 0/1 per pixel
  pdftoppm -gray -r 100 -aa no -aaVector no -singlefile "$1" "$work/page"
  tail -c "$(( $(head -c 30 "$work/page.pgm" | awk 'NR == 2 { print $1 * $2 }') ))" "$work/page.pgm" |
    od -An -v -tu1 -w1 | awk '{ print ($1 < 128) }'
}
dark_pixels "${docs[0]}" > "$work/question.bits"
dark_pixels "${docs[1]}" > "$work/answer.bits"
read -r question answer only_answer only_question < <(paste "$work/question.bits" "$work/answer.bits" |
  awk '{ q += $1; a += $2; if ($2 && !$1) oa++; if ($1 && !$2) oq++ } END { print q + 0, a + 0, oa + 0, oq + 0 }')
log "dark pixels at 100 dpi: question $question, answer $answer, only in answer $only_answer, only in question $only_question"
[ "$question" -gt 2000 ] || fail "the question sheet is nearly blank"
[ "$only_question" -le $((question / 100)) ] || fail "the answer sheet lacks parts of the question sheet"
[ "$only_answer" -gt 500 ] || fail "the answer sheet shows no outlines beyond the question sheet"

log "passed: two one-page portrait A4 jobs '$TITLE', question (job ${ids[0]}) then answer (job ${ids[1]})"
