#include "playfield/cell_tick.h"

#include "core/game_state.h"
#include "playfield/bugs.h"
#include "playfield/capture.h"
#include "playfield/hits.h"
#include "playfield/playfield.h"
#include "playfield/score.h"

using enum CellCode;

namespace {

bool IsFrameColumn(int col) { return col == 0 || col == BoardCols - 1; }
bool IsFrameRow(int row) { return row == 0 || row == BoardRows - 1; }
bool IsClaimed(CellCode code) { return code == Filled || code == Interior; }

// The penalty comes off only while the score is above the threshold, and both thresholds exceed
// their penalties, so these charges cannot push it below 0: a trail hit turns 121 into 21 and
// leaves 120 alone.
struct BallHitRule {
    SoundEffect sound;
    int threshold, penalty;
    HitKind kind;
};
constexpr BallHitRule TrailHit = {SoundBallOnTrail, 120, 100, HitBallOnTrail};
constexpr BallHitRule ArrowHit = {SoundBallMeetsArrow, 60, 50, HitBallOnArrow};

void BallHits(const BallHitRule& rule, int ballCol, PlayReport& report) {
    report.sound(rule.sound, ballCol);
    ChargeScore(rule.penalty, rule.threshold);
    ApplyHit(rule.kind, report);
}

// The six hit tests of one ball, each made on the grid as the ones before left it;
// true when any took effect.
bool TestBall(const Ball& ball, ArrowCell arrowCell, PlayReport& report) {
    const int col = CellColumnAt(ball.x), row = CellRowAt(ball.y);
    const int ahead[3][2] = {{col + ball.dx, row}, {col, row + ball.dy}, {col + ball.dx, row + ball.dy}};
    bool hit = false;
    for (const auto& cell : ahead) {
        if (playfield.at(cell[0], cell[1]) == Trail) {
            BallHits(TrailHit, col, report);
            hit = true;
        }
    }
    for (const auto& cell : ahead) {
        if (cell[0] == arrowCell.col && cell[1] == arrowCell.row) {
            BallHits(ArrowHit, col, report);
            hit = true;
        }
    }
    return hit;
}

void LayOrCloseTrail(ArrowCell arrowCell, PlayReport& report) {
    if (arrow.laying) {
        playfield.at(arrow.trailCol, arrow.trailRow) = Trail;
        report.cellsChanged = true;
        // Claimed land of either kind closes the trail: a capture can reopen
        // a pocket beside land walled in before, and the arrow may reach that
        // land from the pocket.
        if (IsClaimed(playfield.at(arrowCell.col, arrowCell.row))) {
            ReplaceCells(Trail, Filled);
            CaptureAreas(report);
        }
    }
    const CellCode ground = playfield.at(arrowCell.col, arrowCell.row);
    if (IsClaimed(ground)) {
        arrow.laying = 0;
        arrow.safeX = arrow.x;
        arrow.safeY = arrow.y;
    } else if (ground == Empty) {
        arrow.laying = 1;
        arrow.trailCol = arrowCell.col;
        arrow.trailRow = arrowCell.row;
    }
}

// A horizontal key wins over a vertical one; opposite keys on one axis cancel.
void SteerArrow(ArrowCell arrowCell, Steering held, PlayReport& report) {
    if (held.up == held.down) arrow.dy = 0;
    if (held.right == held.left) arrow.dx = 0;
    if (held.up && !held.down) {
        arrow.dy = -1;
        arrow.frame = 7;
    }
    if (held.down && !held.up) {
        arrow.dy = 1;
        arrow.frame = 5;
    }
    if (held.right && !held.left) {
        arrow.dx = 1;
        arrow.frame = 4;
    }
    if (held.left && !held.right) {
        arrow.dx = -1;
        arrow.frame = 6;
    }
    if (arrow.dx != 0) arrow.dy = 0;
    if (arrow.dx == 0 && arrow.dy == 0) return;
    const int col = arrowCell.col + arrow.dx, row = arrowCell.row + arrow.dy;
    // A step off the board is stopped by the motion's limits, not here.
    if (col < 0 || col >= BoardCols || row < 0 || row >= BoardRows) return;
    if (playfield.at(col, row) == Trail) {
        arrow.dx = arrow.dy = 0;
        ChargeScore(1, 10);
        report.sound(SoundArrowBlocked, arrowCell.col);
    }
}

void DecayScore(PlayReport& report) {
    if (gameState.decayTicks > 0) --gameState.decayTicks;
    if (gameState.decayTicks == 0) ChargeScore(1, 10);
    if (gameState.score != gameState.shownScore) {
        if (SettleScore()) report.lifeChanged = true;
        report.scoreChanged = true;
        if (gameState.decayTicks == 0) gameState.decayTicks = 10;
    }
}

}   // namespace

bool BounceBall(int col, int row, int& dx, int& dy) {
    const bool sideX = playfield.at(col + dx, row) != Empty;
    const bool sideY = playfield.at(col, row + dy) != Empty;
    const bool corner = playfield.at(col + dx, row + dy) != Empty;
    if (sideX) dx = -dx;
    if (sideY) dy = -dy;
    if (!sideX && !sideY && corner) {
        dx = -dx;
        dy = -dy;
    }
    if (!sideX && !sideY && !corner) return false;
    // Beside the frame a reflection would point at a frame cell; the frame is a
    // wall for the reflected direction too, so the ball stays off it.
    if (IsFrameColumn(col + dx)) dx = -dx;
    if (IsFrameRow(row + dy)) dy = -dy;
    return true;
}

PlayReport CellTick(Steering steering) {
    PlayReport report;
    report.cellTick = true;
    const ArrowCell arrowCell{CellColumnAt(arrow.x), CellRowAt(arrow.y)};
    for (int i = 0; i < gameState.ballCount; ++i) {
        Ball& ball = balls[i];
        if (TestBall(ball, arrowCell, report)) report.ballHit = true;
        const int col = CellColumnAt(ball.x);
        if (BounceBall(col, CellRowAt(ball.y), ball.dx, ball.dy)) report.sound(SoundBallBounce, col);
    }
    if (report.ballHit) {
        HoldBugsOnBoard();
    } else {
        LayOrCloseTrail(arrowCell, report);
        SteerArrow(arrowCell, steering, report);
        for (int i = 0; i < gameState.bugCount; ++i) BugStep(bugs[i], arrowCell, report);
    }
    DecayScore(report);
    return report;
}
