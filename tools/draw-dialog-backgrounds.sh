#!/bin/sh
# Draws the touch-screen dialog's own background and splash pictures (run by
# hand with ImageMagick; the results are kept in the tree).
set -e
out="$(dirname "$0")/../src/TouchScreen/Images/Backgrounds"
mkdir -p "$out"
convert -size 1024x768 gradient:'#2b2b30'-'#0e0c0d' -strip "$out/Background01.png"
# Five faders under a ring on black: the splash of the touch screen. The
# unconnected screens write two lines of text from y 500 on, below them.
convert -size 1024x768 xc:black \
    -fill none -stroke '#c8232c' -strokewidth 14 -draw "circle 512,210 512,110" \
    -stroke none -fill '#3a3a40' \
    -draw "rectangle 382,340 394,470" -draw "rectangle 447,340 459,470" -draw "rectangle 512,340 524,470" \
    -draw "rectangle 577,340 589,470" -draw "rectangle 642,340 654,470" \
    -fill '#d8d8dc' \
    -draw "rectangle 370,450 406,466" -draw "rectangle 435,380 471,396" -draw "rectangle 500,420 536,436" \
    -draw "rectangle 565,360 601,376" -draw "rectangle 630,400 666,416" \
    -strip "$out/Splash screen.png"
