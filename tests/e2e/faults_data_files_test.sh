#!/usr/bin/env bash
# Every data file of one kind missing, cut to half its length, filled with
# junk, or a directory, in turn: faults_data_files_test.sh ZORVEX DATA KIND [HOW...]
#   pictures  the game says which file is bad in one line on stderr and exits with status 1
#   effects   the game says which file is bad in one line on stderr and plays on in silence
#   music     the game plays on without music (the menu records silent)
# HOW is any of missing truncated junk directory (all four by default).
set -u
source "$(dirname "$0")/lib.sh"
source "$(dirname "$0")/faults_lib.sh"
ZORVEX_BIN=$1
DATA_DIR=$2
kind=$3
shift 3
hows=("$@")
((${#hows[@]})) || hows=(missing truncated junk directory)

case $kind in
pictures) numbers=(02 14 15 16 17 18 19 20) ;;
effects) numbers=(03 04 05 06 07 08 09 10 11 12 13) ;;
music) numbers=(01) ;;
*) fail "unknown kind $kind" ;;
esac

# RMS level (0..1) of the last second of a 16-bit stereo 44100 Hz recording.
last_second_level() {
    sox -t raw -r 44100 -e signed -b 16 -c 2 "$1" -n trim -1.0 stat 2>&1 | awk '/RMS +amplitude/ { print $3 }'
}
recorded_two_seconds() { (($(stat -c %s "$1" 2>/dev/null || echo 0) >= 2 * 176400)); }

start_desktop
for number in "${numbers[@]}"; do
    for how in "${hows[@]}"; do
        case_name="zorvex.p$number $how"
        play="$E2E_TMP/play-$number-$how"
        make_play_dir "$play"
        damage "$play/zorvex.p$number" "$how"
        case $kind in
        pictures)
            start_game "$play"
            wait_for_exit 60 || fail "$case_name: the game did not end"
            [[ "$GAME_STATUS" == 1 ]] || fail "$case_name: exit status $GAME_STATUS, not 1"
            [[ $(wc -l <"$E2E_TMP/zorvex.err") == 1 ]] || fail "$case_name: not one line on stderr"
            grep -q "^zorvex: picture file zorvex.p$number " "$E2E_TMP/zorvex.err" ||
                fail "$case_name: the message does not name the file"
            [[ ! -e "$play/Zorvex.ten" ]] || fail "$case_name: the high-score file was written"
            echo "$case_name: $(cat "$E2E_TMP/zorvex.err")"
            ;;
        effects)
            start_game "$play"
            play_and_quit
            if [[ $how == truncated ]]; then   # what is cut off plays as silence
                [[ -s "$E2E_TMP/zorvex.err" ]] && fail "$case_name: unexpected output on stderr"
            else
                check_plays_on_said "$number" "$case_name"
            fi
            echo "$case_name: plays on: $(cat "$E2E_TMP/zorvex.err")"
            ;;
        music)
            recording="$play/recording.raw"
            SDL_AUDIODRIVER=disk start_game "$play" SDL_DISKAUDIOFILE="$recording"
            wait_for_window
            wait_until 60 recorded_two_seconds "$recording" || fail "$case_name: the audio device recorded nothing"
            level=$(last_second_level "$recording")
            awk -v level="$level" 'BEGIN { exit !(level < 0.0005) }' || fail "$case_name: the menu sounds (RMS $level)"
            play_and_quit
            echo "$case_name: plays on without music (menu RMS $level)"
            ;;
        esac
    done
done
echo "$kind faults test passed"
