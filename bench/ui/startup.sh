#!/usr/bin/env bash
# startup.sh BINARY [RUNS]: times `BINARY --quit-after-first-paint` as a whole process
# (start until it exits right after its first frame is on the display) and prints min,
# median and max in ms. Runs under whatever QT_QPA_PLATFORM / DISPLAY the caller sets.
set -euo pipefail
bin=$1
runs=${2:-20}
"$bin" --quit-after-first-paint  # warm the font cache and the page cache
times=()
for ((i = 0; i < runs; i++)); do
    start=$(date +%s%N)
    "$bin" --quit-after-first-paint
    end=$(date +%s%N)
    times+=($(((end - start) / 1000)))
done
sorted=($(printf '%s\n' "${times[@]}" | sort -n))
ms() { awk -v us="$1" 'BEGIN { printf "%.1f", us / 1000 }'; }
echo "runs=$runs min=$(ms "${sorted[0]}") median=$(ms "${sorted[$((runs / 2))]}") max=$(ms "${sorted[$((runs - 1))]}") ms"
