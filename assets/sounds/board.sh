# The board. These are heard thousands of times, so they are the shortest and the quietest.

glide 0 G4 D5 95
partial 35 D5 0 260 12 -7
clip item_move_up -17

# A run of rings climbs the scale, one note for each landing.
index=0
for note in G4 A4 C5 D5 E5 G5 A5 C6 D6 E6 G6 A6; do
    wood 0 "$note"
    glide 0 G3 C3 45 -13
    clip "item_move_down_$index" $((-13 - index / 3))
    index=$((index + 1))
done

wood 0 E4
glide 0 G3 C3 60 -7
clip item_move_down_empty -13

run bell 0 65 -2 C5 E5 G5
bell 195 C6
glass 260 G6 -14
clip column_complete -11 35

glide 0 C4 G4 110 -3
run wood 80 75 0 G4 C5
glass 200 G6 -13
clip extra_item_added -12 25

air 0 340 130 1500
glide 60 G4 G5 260 -17
clip cloth_up -17

index=0
for note in E6 G6 A6; do
    glass 0 "$note"
    air 0 110 8 4200 -11
    clip "item_freeze_$index" -21 30
    index=$((index + 1))
done

glass 0 A5
glass 55 E5 -2
air 0 70 5 3000 -10
clip item_frozen -17 20

# Every block of the column plays this in the same instant, so it is heard four times as strong.
air 0 260 12 3600 -7
run glass 0 55 0 C6 E6 G6 A6 C7
bell 0 C5 -5
clip ice_column_complete -24 45

index=0
for hertz in 1900 2400 3000; do
    air 0 90 14 "$hertz"
    air $((55 + 12 * index)) 120 18 $((hertz + 700)) -4
    clip "bush_accent_$index" -22
    index=$((index + 1))
done

air 0 130 12 1500
air 70 170 20 2400 -1
air 170 260 30 3200 -5
run wood 20 70 -8 C4 G4 D5
clip bush_destroy -14
