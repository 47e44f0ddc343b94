# A music box over slow chords, with more rests than notes so that it stays out of the player's thoughts.

beat=1000
bar=0

# measure "CHORD" NOTE...: four beats of eighth notes, where a dot is a rest.
measure() {
    local note start=0 gain=-9
    for note in $1; do
        swell 0 "$note" $((6 * beat)) "$gain"
        gain=-13
    done
    for note in "${@:2}"; do
        if [[ $note != . ]]; then
            bell "$start" "$note" $((start % beat == 0 ? -5 : -8)) 5000
        fi
        start=$((start + beat / 2))
    done
    phrase $((bar++ * 4 * beat))
}

measure "C3 G3 E4" . . E5 . G5 . . .
measure "A2 E3 C4" A5 . . G5 E5 . . .
measure "D3 A3 E4" . . D5 . E5 . A4 .
measure "G2 D3 A3" D5 . . . . . . .
measure "C3 G3 D4" . . E5 . G5 . C6 .
measure "E3 G3 D4" A5 . . G5 . . . .
measure "A2 E3 C4" . . E5 D5 C5 . . .
measure "G2 D3 C4" . . . . D5 . . .
measure "A2 G3 C4" E5 . . . . . A4 C5
measure "D3 A3 C4" D5 . . . . . . .
measure "E3 G3 C4" . . G5 . E5 . . D5
measure "G2 D3 A3" . . . . . . G4 .
measure "C3 G3 E4" C5 . . . . . . .
measure "G2 G3 D4" . . . . . . . .
loop music -14 $((bar * 4 * beat))
