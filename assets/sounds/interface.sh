# Buttons, counters and the end of a level.

glide 0 C6 G5 32 -5
partial 0 G5 0 150 3 0
clip system_tap -19

partial 0 E6 0 130 2 0
partial 0 E5 0 90 2 -8
clip increase_counter -22

run wood 0 95 -2 G4 C5 E5 G5
run bell 400 0 -4 E5 G5
bell 400 C6 0 2600
swell 300 C4 1300 -9
run glass 620 80 -15 E6 G6 C7
clip level_complete -9 50

run wood 0 190 0 E5 D5 C5
bell 600 A4 -1 2200
swell 450 A3 1100 -9
clip level_lose -12 40

index=0
for note in G6 E6 A6 G6 C7 A6 C7; do
    glass $((index * 68)) "$note" $((-index % 2 * 4))
    index=$((index + 1))
done
clip flying_coins -16 25

run wood 0 48 0 C5 D5 E5 G5 A5 C6
air 0 380 200 2000 -13
clip item_spin -16

glide 0 C4 C5 90
air 0 140 8 1200 -6
run bell 90 60 -4 G5 C6 E6 G6
clip open_gift -11 45

glide 0 C5 C6 130 -5
bell 100 C6 -2
run glass 150 55 -8 G6 C7
clip scale_accent_with_shine -14 45
