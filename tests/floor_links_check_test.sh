#!/usr/bin/env bash
# scripts/check-floor-links on three small floors built here: a call up or
# sideways through a hand-written declaration is named, whatever the includes
# say; calls down two floors, into the floor's other libraries and into the
# system's libraries pass.
#   floor_links_check_test.sh SOURCE_DIR CXX AR NM
set -euo pipefail
source_dir=$1 cxx=$2 ar=$3 nm=$4
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

floor() {   # floor NAME CODE: builds libNAME.a of one file
    echo "$2" >"$tree/$1.cpp"
    "$cxx" -c -o "$tree/$1.o" "$tree/$1.cpp"
    "$ar" qc "$tree/lib$1.a" "$tree/$1.o"
}
floor helper 'int Help() { return 1; }'
floor low 'int Help(); int Low() { return Help(); }'
floor middle '#include <string>
int Low(); int Middle() { return Low() + int(std::to_string(Low()).size()); }'
floor side 'int Low(); int Side() { return Low(); }'
floor top 'int Middle(); int Low(); int Side(); int Top() { return Middle() + Low() + Side(); }'
# The plants: a call up and a call sideways, each in a file of its own.
floor low_up 'int Top(); int Sneak() { return Top(); }'
floor side_across 'int Middle(); int Across() { return Middle(); }'

check() {   # check LINE...: runs the check on a manifest of these lines
    printf '%s\n' "$@" >"$tree/manifest"
    bash "$source_dir/scripts/check-floor-links" "$nm" "$tree/manifest" 2>&1
}
house=("low - $tree/liblow.a $tree/libhelper.a" "middle low $tree/libmiddle.a" "side low $tree/libside.a"
    "top middle,side,low $tree/libtop.a")
report=$(check "${house[@]}") || { echo "a sound house was refused: $report" >&2; exit 1; }

status=0
planted=("low - $tree/liblow.a $tree/libhelper.a $tree/liblow_up.a" "middle low $tree/libmiddle.a"
    "side low $tree/libside.a $tree/libside_across.a" "top middle,side,low $tree/libtop.a")
report=$(check "${planted[@]}") || status=$?
expected="liblow_up.a[low_up.o] uses Top(), which is defined in top, but low may use only: nothing
libside_across.a[side_across.o] uses Middle(), which is defined in middle, but side may use only: low"
if [[ $status -eq 0 || "$report" != "$expected" ]]; then
    echo "exit status $status; reported:" >&2
    echo "$report" >&2
    echo "expected exactly:" >&2
    echo "$expected" >&2
    exit 1
fi
