#pragma once

// The score and the life meter: every change the rules make to them goes
// through here, so they stay within their bounds and the campaign's life bonus
// is granted in one place. The status line only draws what these leave.

constexpr int LifeBonusPoints = 2000;
constexpr unsigned FullLifeMeter = 99;

// A new game: no points, no bonus yet, the meter at `lifeMeter`.
void StartScore(unsigned lifeMeter);
void AddScore(int points);
// Takes `points` off while the score is above `above`; nothing at or below it.
void ChargeScore(int points, int above);

// Life units up to a full meter.
void GainLife(unsigned units);
// The campaign's meter counts life down, to 0 at least.
void LoseLife(unsigned units);
// Training's meter counts damage up: a meter at `fatalFrom` or more fills at once.
void AddDamage(unsigned units, unsigned fatalFrom);

// Makes the score the status line shows: not below 0, and in a campaign one
// life unit for every full 2000 points above the bonus mark, which then moves
// up to the score (the points above the last full 2000 are not carried over).
// True when it changed the life meter.
bool SettleScore();
