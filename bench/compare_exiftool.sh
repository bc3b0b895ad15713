#!/usr/bin/env bash
# Renames the same 10,000 small JPEGs by their date taken with ExifTool, with Tessaro's engine
# (Test and Preview, then the retitle run) and with the tessaro program's command line
# (tessaro --retitle with the title's settings as options, on a folder never opened before), each
# on its own copy of the data, for two data sets: taken one second apart, and all taken at the
# same moment (numbered to stay unique). Beside them the floor (bench_floor, built beside
# BENCH_RETITLE) renames a further copy doing only what any such program must: a look at each
# file, a read of its date and a rename. Prints the wall times, how many times faster Tessaro is
# than ExifTool and how many times the floor it takes. ExifTool numbers pictures taken at the same moment by trying every number from 1 on, so the
# second data set takes it long.
#
#   bench/compare_exiftool.sh [BENCH_RETITLE [apart|same ...]]
#
# BENCH_RETITLE defaults to build-bench/bench/bench_retitle; the data sets to both. The program
# is the tessaro of the same build folder.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
bench=${1:-$root/build-bench/bench/bench_retitle}
sets=("${@:2}")
[ ${#sets[@]} -gt 0 ] || sets=(apart same)
for taken in "${sets[@]}"; do
  case $taken in
    apart | same) ;;
    *) echo "Unknown data set '$taken': use apart or same." >&2; exit 1 ;;
  esac
done
pictures=10000

if ! command -v exiftool >/dev/null; then
  echo "ExifTool is not installed. Install it with:" >&2
  echo "  sudo apt-get install libimage-exiftool-perl" >&2
  exit 2
fi
floor=$(dirname "$bench")/bench_floor
for program in "$bench" "$floor"; do
  if [ ! -x "$program" ]; then
    echo "No program at $program: build the targets bench_retitle and bench_floor" \
      "(see bench/README.md)." >&2
    exit 1
  fi
done
built=$(cd "$(dirname "$bench")/.." && pwd)
program=$built/src/app/tessaro
overall=$built/tools/TessOverallSet.dat
if [ ! -x "$program" ] || [ ! -f "$overall" ]; then
  echo "No program at $program or no $overall: build the targets tessaro and overall_settings." >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

now() { date +%s.%N; }
# Seconds since a start taken with now.
since() { awk -v start="$1" -v end="$(now)" 'BEGIN { printf "%.3f", end - start }'; }
# The pictures of a folder whose name starts with the date taken.
renamed() { find "$1" -maxdepth 1 -name '20240315*.jpg' | wc -l; }
check() {
  if [ "$2" -ne "$pictures" ]; then
    echo "$1 renamed $2 of $pictures pictures" >&2
    exit 1
  fi
}

# The command line of a new user: the overall settings only, the title given as options.
home=$work/home
mkdir -p "$home/Tessaro"
cp "$overall" "$home/Tessaro/"
options=(--date yyyymmdd --time hhmmss --separator underscore --force-unique --quiet)

printf '%-6s %12s %12s %10s %8s %8s %8s %8s %8s %8s\n' set exiftool_s tessaro_s engine_s cli_s \
  floor_s ratio eng_ratio cli_ratio eng_floors
for taken in "${sets[@]}"; do
  data=$work/$taken
  "$bench" --make-folder="$data" --taken="$taken"
  cp -a "$data" "$data-exiftool"
  cp -a "$data" "$data-tessaro"
  cp -a "$data" "$data-cli"
  cp -a "$data" "$data-floor"

  start=$(now)
  exiftool -q -q '-FileName<DateTimeOriginal' -d '%Y%m%d_%H%M%S%%-c.%%e' "$data-exiftool"
  exiftool_s=$(since "$start")
  check ExifTool "$(renamed "$data-exiftool")"

  start=$(now)
  outcome=$("$bench" --retitle-folder="$data-tessaro" --taken="$taken")
  tessaro_s=$(since "$start")
  check Tessaro "$(renamed "$data-tessaro")"
  engine_s=$(sed -n 's/.*total_s=\([0-9.e+-]*\).*/\1/p' <<<"$outcome")

  start=$(now)
  XDG_DATA_HOME=$home "$program" --retitle "$data-cli" "${options[@]}" >/dev/null
  cli_s=$(since "$start")
  check "tessaro --retitle" "$(renamed "$data-cli")"

  start=$(now)
  "$floor" "$data-floor" >/dev/null
  floor_s=$(since "$start")
  check Floor "$(renamed "$data-floor")"

  awk -v set="$taken" -v e="$exiftool_s" -v t="$tessaro_s" -v g="$engine_s" -v c="$cli_s" \
    -v f="$floor_s" 'BEGIN { printf "%-6s %12.2f %12.2f %10.2f %8.2f %8.2f %8.1f %8.1f %8.1f %8.2f\n",
      set, e, t, g, c, f, e / t, e / g, e / c, g / f }'
  rm -rf "$data" "$data-exiftool" "$data-tessaro" "$data-cli" "$data-floor"
done
echo "tessaro_s: the whole bench_retitle process (opening the session included);" \
  "engine_s: Test and Preview plus the retitle run;" \
  "cli_s: the whole tessaro --retitle process (${options[*]});" \
  "eng_floors: the engine as a multiple of the floor's whole process (floor_s)."
