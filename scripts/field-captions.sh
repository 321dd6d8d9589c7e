#!/usr/bin/env bash
# Writes refdata/SheetInfo/field_caption.sql: for each field of an MMC's table, the caption its sheet
# shows it under. The save-net sheets find it (tests/mmc/unchanged/WhereEachFieldShowsTest.cpp): each
# field is changed in the file and the cells of the reopened sheet that change give the caption. A
# field two selections of a sheet show under different captions gets no row.
#
#   scripts/field-captions.sh [build folder]      (default: build; test_mmc_unchanged must be built)
#
# Run it after a sheet's layout, captions or loader changes; the test then checks the rows.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
test=$build/tests/test_mmc_unchanged
out=$root/refdata/SheetInfo/field_caption.sql
[ -x "$test" ] || { echo "no $test: build the tests first" >&2; exit 1; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
shards=$(nproc)
for ((i = 0; i < shards; ++i)); do
  GTEST_TOTAL_SHARDS=$shards GTEST_SHARD_INDEX=$i ORVIK_FIELD_CAPTIONS=$work/rows$i QT_QPA_PLATFORM=offscreen \
    "$test" --gtest_filter='EverySheet/*' >"$work/log$i" 2>&1 &
done
wait || true
for ((i = 0; i < shards; ++i)); do
  if ! grep -q '^\[  PASSED  \]' "$work/log$i" || grep -q '^\[  FAILED  \]' "$work/log$i"; then
    tail -20 "$work/log$i" >&2
    exit 1
  fi
done

# Lines are table|field|text_mmc|text_id|text_id2|caption; a field with more than one caption is left out.
cat "$work"/rows* 2>/dev/null | sort -t'|' -k1,1n -k2,2n -u | awk -F'|' '
  { key = $1 "|" $2; row[key] = $0; n[key]++; if (!(key in first)) order[++count] = key; first[key] = 1 }
  END {
    print "-- The caption each field of an MMC'"'"'s table is shown under on its sheet (table, field from 0, the"
    print "-- MMC whose mmc_text rows hold the caption, its number, a second caption). Written by"
    print "-- scripts/field-captions.sh from what the sheets show; the English caption follows each row."
    for (i = 1; i <= count; ++i) {
      key = order[i]
      if (n[key] != 1) continue
      split(row[key], v, "|")
      printf "INSERT INTO field_caption (mmc_no, field_no, text_mmc, text_id, text_id2) VALUES (%s, %s, %s, %s, %s); -- %s\n", v[1], v[2], v[3], v[4], v[5], v[6]
    }
  }' >"$out"
echo "$(grep -c '^INSERT' "$out") rows written to $out"
