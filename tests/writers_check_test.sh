#!/usr/bin/env bash
# scripts/check-writers on a small house of its own: it reads each record's
# writer from its declaration, names every write from another floor (through
# the record, an element, a reference bound to it, ++/--, a compound
# assignment, a field's address, a writable reference to a mover), lets through
# the writer's own writes, reads and comparisons, and the declaring floor's
# reset of a whole record; a field that names no writer is an error; the table
# lists each writer's fields.
set -euo pipefail
source_dir=$1
tree=$(mktemp -d)
trap 'rm -rf "$tree"' EXIT

mkdir -p "$tree/cmake" "$tree/core" "$tree/rules" "$tree/game" "$tree/tests"
cat >"$tree/cmake/floors.cmake" <<'HOUSE'
zorvex_floor(zorvex_core core)
zorvex_floor(zorvex_rules rules zorvex_core)
zorvex_floor(zorvex_game game zorvex_rules)
HOUSE
cat >"$tree/core/state.h" <<'CODE'
struct State {
    int score = 0;   // written by rules/
    int level = 0;   // written by game/: the level in play
};
extern State state;
void ResetState();
CODE
cat >"$tree/core/state.cpp" <<'CODE'
State state;
void ResetState() { state = State{}; }
CODE
cat >"$tree/rules/board.h" <<'CODE'
struct Mover {
    int x, y;
};
extern Mover movers[4];   // written by rules/
extern int unwatched;
CODE
cat >"$tree/rules/rules.cpp" <<'CODE'
void Score() { state.score += 10; ++movers[1].x; }
void Step(Mover& mover) { mover.x = 1; }
void Level() {
    if (state.level == 2 && state.score >= 3) state.level = 3;
}
CODE
cat >"$tree/game/levels.cpp" <<'CODE'
void Next() { ++state.level; }
void Cheat() {
    state.score = 0;   // "state.score = 1" in a comment or a string is no write
    Mover& first = movers[0];
    first.y -= 2;
    for (Mover& mover : movers) mover.x = 0;
    Touch(&state.score);
    unwatched = 1;
}
void Look(const Mover& mover) { Draw(mover.x == movers[2].y); }
void Hold(Mover* mover);
CODE
echo 'void Test() { state.score = 5; }' >"$tree/tests/rules_test.cpp"

status=0
report=$(python3 "$source_dir/scripts/check-writers" "$tree" 2>&1) || status=$?
expected="game/levels.cpp:3 game/levels.cpp:4 game/levels.cpp:5 game/levels.cpp:6 game/levels.cpp:6 game/levels.cpp:7"
expected+=" game/levels.cpp:11 rules/rules.cpp:4"
found=$(sed -E 's/^([^:]+:[0-9]+):.*/\1/' <<<"$report" | sort -t: -k1,1 -k2,2n | tr '\n' ' ' | sed 's/ $//')
if [[ $status -ne 1 || "$found" != "$expected" ]]; then
    echo "exit status $status, expected 1; reported:" >&2
    echo "$report" >&2
    echo "expected exactly: $expected" >&2
    exit 1
fi
grep -q '^game/levels.cpp:3: writes state.score, which only rules/ writes$' <<<"$report" ||
    { echo "no clear message: $report" >&2; exit 1; }
grep -q '^game/levels.cpp:11: holds a writable Mover, which only rules/ write$' <<<"$report" ||
    { echo "no clear message for a writable mover: $report" >&2; exit 1; }

table=$(python3 "$source_dir/scripts/check-writers" --table "$tree")
grep -qx '| `state` | `score` | `rules/` |' <<<"$table" || { echo "table: $table" >&2; exit 1; }
grep -qx '| `movers` | every field | `rules/` |' <<<"$table" || { echo "table: $table" >&2; exit 1; }
grep -qx '| `state` | `level` | `game/` |' <<<"$table" || { echo "table: $table" >&2; exit 1; }
if grep -q unwatched <<<"$table"; then echo "a global that names no writer is no record: $table" >&2; exit 1; fi

# A field that names no writer is an error, not a field anyone may write.
sed -i 's|int level = 0;   // written by game/: the level in play|int level = 0;|' "$tree/core/state.h"
report=$(python3 "$source_dir/scripts/check-writers" "$tree" 2>&1) && { echo "passed a field with no writer" >&2; exit 1; }
grep -q '^core/state.h:3: field level of State names no writer$' <<<"$report" ||
    { echo "no clear message for a field with no writer: $report" >&2; exit 1; }
echo "writers check test passed"
