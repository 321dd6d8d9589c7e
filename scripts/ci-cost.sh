#!/usr/bin/env bash
# What a clean CI run costs on a small machine: clones the repository afresh, builds it with 2 jobs
# pinned to 2 cores, once without a compiler cache and once with a warm one, runs every test, and
# prints the build CPU-minutes (user+sys of every compiler and linker), the build wall time, the test
# wall time and the 10 slowest tests.
#
#   scripts/ci-cost.sh [--ref REF] [--cpus 0,1] [--jobs 2] [--no-warm | --no-fill] [--keep]
#
# The warm-cache figure is taken in a second fresh clone at another path after a first cached build
# has filled the cache, so it shows whether a clone elsewhere on the machine reuses the cache.
# --no-fill skips that first cached build when an earlier build of the same commit (a worktree, say)
# has filled the cache already.
# Wall times depend on what else the machine is doing; CPU-minutes much less so.
set -euo pipefail

repo="$(cd "$(dirname "$0")/.." && git rev-parse --show-toplevel)"
ref=HEAD cpus=0,1 jobs=2 warm=1 fill=1 keep=0
while [ $# -gt 0 ]; do
  case "$1" in
    --ref) ref="$2"; shift 2 ;;
    --cpus) cpus="$2"; shift 2 ;;
    --jobs) jobs="$2"; shift 2 ;;
    --no-warm) warm=0; shift ;;
    --no-fill) fill=0; shift ;;
    --keep) keep=1; shift ;;
    *) echo "usage: $0 [--ref REF] [--cpus 0,1] [--jobs 2] [--no-warm | --no-fill] [--keep]" >&2; exit 2 ;;
  esac
done
for tool in git cmake ninja taskset ctest; do
  command -v "$tool" >/dev/null || { echo "ci-cost: $tool is missing" >&2; exit 1; }
done
commit="$(git -C "$repo" rev-parse "$ref")"
work="$(mktemp -d /tmp/orvik-ci-cost.XXXXXX)"
# The scratch clones go when all went well; after a failure they stay for a look at the logs.
trap 'rc=$?; if [ $rc -eq 0 ] && [ "$keep" = 0 ]; then rm -rf "$work"; else echo "ci-cost: kept $work" >&2; fi' EXIT
pin=(taskset -c "$cpus")

# clone DIR: a fresh clone of the commit under test.
clone() {
  git clone --quiet --no-hardlinks "$repo" "$1"
  git -C "$1" checkout --quiet "$commit"
}

# timed OUTVAR CMD...: runs CMD, stores "wall user sys" (seconds, children included) in OUTVAR.
timed() {
  local var="$1"; shift
  local tf="$work/time.$$"
  /usr/bin/time -f "%e %U %S" -o "$tf" "$@"
  printf -v "$var" '%s' "$(tail -n 1 "$tf")"
}

# build DIR LOG: configures and builds DIR/build; prints "wall user sys".
build() {
  local dir="$1" log="$2" t
  timed t "${pin[@]}" bash -c "cmake -S '$dir' -B '$dir/build' -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
      && cmake --build '$dir/build' -j $jobs" >"$log" 2>&1 || { echo "ci-cost: build failed, see $log" >&2; exit 1; }
  echo "$t"
}

report_build() {
  local label="$1" t="$2"
  read -r wall user sys <<<"$t"
  awk -v l="$label" -v w="$wall" -v u="$user" -v s="$sys" 'BEGIN {
    printf "%-28s CPU %6.1f min (user %.1f + sys %.1f)   wall %5.1f min\n", l, (u + s) / 60, u / 60, s / 60, w / 60 }'
}

echo "ci-cost: commit $(git -C "$repo" log -1 --format='%h %s' "$commit")"
echo "ci-cost: $jobs jobs on cpus $cpus, scratch in $work"
echo "ci-cost: load average now $(cut -d' ' -f1-3 /proc/loadavg) on $(nproc) cpus"

clone "$work/cold"
cold="$(CCACHE_DISABLE=1 build "$work/cold" "$work/cold.log")"

timed twall "${pin[@]}" bash -c "cd '$work/cold/build' && QT_QPA_PLATFORM=offscreen ctest -j $jobs --timeout 300 \
    --output-on-failure" >"$work/test.log" 2>&1 || { echo "ci-cost: tests failed, see $work/test.log" >&2; keep=1; }
read -r test_wall _ _ <<<"$twall"

if [ "$warm" = 1 ]; then
  if [ "$fill" = 1 ]; then
    clone "$work/fill"
    filled="$(build "$work/fill" "$work/fill.log")"
  fi
  clone "$work/warm-clone-elsewhere"
  warmt="$(build "$work/warm-clone-elsewhere" "$work/warm.log")"
fi

echo
report_build "build, no cache:" "$cold"
if [ "$warm" = 1 ]; then
  [ "$fill" = 1 ] && report_build "build, filling the cache:" "$filled"
  report_build "build, warm cache:" "$warmt"
fi
awk -v w="$test_wall" 'BEGIN { printf "%-28s wall %5.1f min (%.0f s)\n", "tests (ctest):", w / 60, w }'
grep -E "tests passed|tests failed" "$work/test.log" || true
echo
echo "10 slowest tests:"
grep -E "^ *[0-9]+/[0-9]+ Test +#[0-9]+:" "$work/test.log" \
  | sed -E 's/^.*Test +#[0-9]+: ([^ ]+) .* ([0-9.]+) sec$/\2 \1/' | sort -rn | sed -n '1,10p' \
  | awk '{ printf "  %7.2f s  %s\n", $1, $2 }'
exit 0
