/*
 * Writes the state of play as one line of text, so two runs can be compared by comparing strings.
 * GameDigest reads the shared game records, adds them group by group and ends with the hash of the
 * grid; it changes none of them.
 */
#include "app/replay_digest.h"

#include <cstdio>

#include "core/game_state.h"
#include "playfield/playfield.h"

namespace {
void Append(std::string& out, const char* format, auto... values) {
    char buffer[160];
    // A piece holds at most 159 characters, as snprintf cuts what is longer; the movers are
    // therefore added one at a time.
    std::snprintf(buffer, sizeof buffer, format, values...);
    out += buffer;
}
}   // namespace

uint32_t GridHash() {
    uint32_t hash = 2166136261u;
    for (CellCode code : playfield.cells) {
        // The cast keeps a negative code from setting the upper 24 bits. The product wraps at 32
        // bits, as the hash needs.
        hash ^= static_cast<uint8_t>(code);
        hash *= 16777619u;
    }
    return hash;
}

std::string GameDigest(int frame) {
    std::string out;
    Append(out,
           "frame=%d phase=%d board=%d,%d,%d level=%d score=%d life=%u bonus=%d step=%d wait=%d stopped=%d ingame=%d",
           frame, phaseState.phase, phaseState.boardActive, phaseState.boardDuration, phaseState.boardFrame,
           gameState.levelNumber, gameState.score, gameState.lifeMeter, gameState.bonusMark, gameState.stepFrame,
           gameState.waitForKey, gameState.playStopped, appFlags.inGame);
    Append(out, " arrow=%d,%d,%d,%d,%d,%d,%d,%d", arrow.x, arrow.y, arrow.dx, arrow.dy, arrow.frame, arrow.laying,
           arrow.safeX, arrow.safeY);
    out += " balls=";
    for (int i = 0; i < gameState.ballCount && i < BallSlots; ++i)
        Append(out, "%s%d,%d,%d,%d", i ? ";" : "", balls[i].x, balls[i].y, balls[i].dx, balls[i].dy);
    out += " bugs=";
    for (int i = 0; i < gameState.bugCount && i < BugSlots; ++i)
        Append(out, "%s%d,%d,%d,%d,%d,%d,%d", i ? ";" : "", bugs[i].x, bugs[i].y, bugs[i].dx, bugs[i].dy,
               static_cast<int>(bugs[i].kind), static_cast<int>(bugs[i].heading), bugs[i].stepsLeft);
    Append(out, " grid=%08x", GridHash());
    return out;
}
