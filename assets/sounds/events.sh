# The daily game, the workshop and the leaderboard.

run wood 0 105 -2 C5 C5 E5 G5 E5
run bell 560 0 -4 G5 C6
bell 560 E6 -2 2600
swell 420 C4 1500 -9
swell 420 G4 1500 -12
clip daily_game_complete -9 50

# As long as a whole hold: a motor that winds up and a wrench that ticks a little higher each turn.
hum 0 C3 C4 5000 -6
run wood 0 250 -5 C4 G4 D4 A4 E4 C5 G4 D5 A4 E5 C5 G5 D5 A5 E5 G5 C6 G5 D6 E6
clip hold_repair_button -16

hum 0 C3 G3 420
hum 300 D3 D4 1200
air 350 1100 300 900 -12
clip car_drive_away -14

for start in 0 170; do
    voice "$start" 140 12 q 0 triangle E4 lowpass 2400
    voice "$start" 140 12 q 0 triangle G4 lowpass 2400
done
clip car_beep -15

run wood 0 80 -1 G4 G4 D5
run bell 260 70 -3 G5 C6 E6
clip car_complete_repair -11 40

air 0 520 380 1800 -7
run bell 380 45 -3 C5 G5 D6 E6
swell 200 C4 1200 -8
clip show_new_car -11 50

glide 0 G5 G6 320 -12
run glass 0 70 0 G5 A5 C6 E6 G6
clip stars_fly_sound -16 40

run bell 0 130 -3 G4 C5 E5
run bell 420 0 -3 G5 D6
swell 250 C4 1400 -8
clip rating_final_show -11 50

glide 0 E5 A4 220 -4
wood 170 A4
clip loose_star_sound -16 25

partial 0 D5 0 90 2 0
partial 0 D6 0 50 2 -10
clip rating_scroll -24
