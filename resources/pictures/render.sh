#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Renders the program's pictures from their SVG sources in this folder.
#   each picture: NAME.jpg at its pixel size and NAME@2x.jpg at twice that size; a picture
#   drawn for a box: NAME-WxH.jpg and NAME-WxH@2x.jpg
#   icon: icon.png (32x32, at most 16 colours), icon-64/128/256.png for the icon theme, and
#   icon.xpm, icon-64.xpm: the same 32 and 64 pixel icons as arrays built into the program;
#   icon.ico: the Windows program's and installer's icon, 16 to 256 pixels
# Needs rsvg-convert (librsvg2-bin), ImageMagick convert, cjpeg (libjpeg-turbo-progs), python3,
# and for the plates' lettering the fonts DejaVu Sans Condensed, Liberation Serif and Z003
# (fonts-dejavu-extra, fonts-liberation, fonts-urw-base35).
# Output is deterministic: no timestamps or other metadata are written.
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
cd "$here"
export LC_ALL=C TZ=UTC

tmp="$(mktemp -d)"
trap 'rm -rf "$tmp"' EXIT

# name width height
pictures=(
  "scientist 142 163"
  "framestrip 142 55"
  "baby 256 318"
  "triangle 589 349"
  "joule 460 581"
  "no-fonts 500 96"
)

# Pictures drawn for the box a window shows them in, so that the window copies them as they are
# instead of scaling them when first painted: the main window's, which start-up paints.
# name width height (the box)
boxes=(
  "scientist 185 209"
  "framestrip 10 457"
  "framestrip 9 473"
  "framestrip 719 17"
)

# The picture buttons' plates: flat colour and lettering, kept sharp (no colour subsampling,
# high quality) so that no JPEG ringing shows round the letters.
# name width height
plates=(
  "plate-continue 81 33"
  "plate-exit 81 33"
  "plate-calculate 81 33"
  "plate-calculate-wide 89 33"
  "plate-start-over 81 33"
  "plate-ok 89 33"
  "plate-solution 89 33"
)

# svg -> png (rsvg) -> ppm on white (convert) -> baseline JPEG (cjpeg)
render_jpeg() {
  local svg="$1" w="$2" h="$3" out="$4" quality="${5:-90}" sample="${6:-2x2}"
  rsvg-convert --width="$w" --height="$h" --background-color=white "$svg" -o "$tmp/r.png"
  convert "$tmp/r.png" -background white -alpha remove -alpha off -depth 8 -strip "ppm:$tmp/r.ppm"
  cjpeg -quality "$quality" -sample "$sample" -dct int -optimize -outfile "$out" "$tmp/r.ppm"
}

# png written without time stamps or text chunks
clean_png() {
  convert "$1" -strip -define png:exclude-chunk=date,time,tEXt,zTXt,iTXt "${@:2}"
}

# NAME.svg at WIDTH x HEIGHT into OUT.jpg and at twice that into OUT@2x.jpg; QUALITY and SAMPLE
# as render_jpeg takes them
render_twice() { # NAME WIDTH HEIGHT OUT [QUALITY SAMPLE]
  render_jpeg "$1.svg" "$2" "$3" "$4.jpg" "${@:5}"
  render_jpeg "$1.svg" $(($2 * 2)) $(($3 * 2)) "$4@2x.jpg" "${@:5}"
}

for entry in "${pictures[@]}"; do
  read -r name w h <<<"$entry"
  render_twice "$name" "$w" "$h" "$name"
  echo "rendered $name.jpg (${w}x${h}) and $name@2x.jpg"
done

for entry in "${boxes[@]}"; do
  read -r name w h <<<"$entry"
  render_twice "$name" "$w" "$h" "$name-${w}x$h"
  echo "rendered $name-${w}x$h.jpg and $name-${w}x$h@2x.jpg for a box of ${w}x$h"
done

for entry in "${plates[@]}"; do
  read -r name w h <<<"$entry"
  render_twice "$name" "$w" "$h" "$name" 95 1x1
  echo "rendered $name.jpg (${w}x${h}) and $name@2x.jpg"
done

rsvg-convert --width=32 --height=32 icon.svg -o "$tmp/icon32.png"
clean_png "$tmp/icon32.png" -background white -alpha remove -alpha off +dither -colors 16 PNG8:icon.png
for size in 64 128 256; do
  rsvg-convert --width="$size" --height="$size" icon.svg -o "$tmp/icon$size.png"
  clean_png "$tmp/icon$size.png" -background white -alpha remove -alpha off "PNG24:icon-$size.png"
done
# The Windows icon: 16, 24 and 48 pixels besides the sizes above.
for size in 16 24 48; do
  rsvg-convert --width="$size" --height="$size" icon.svg -o "$tmp/icon$size.png"
  clean_png "$tmp/icon$size.png" -background white -alpha remove -alpha off "PNG24:$tmp/icon-$size.png"
done
./ico.py icon.ico "$tmp/icon-16.png" "$tmp/icon-24.png" icon.png "$tmp/icon-48.png" icon-64.png \
  icon-128.png icon-256.png
convert icon.png -depth 8 ppm:- | ./xpm.py icon >icon.xpm
convert icon-64.png -depth 8 ppm:- | ./xpm.py icon_64 >icon-64.xpm
echo "rendered icon.png (32x32, 16 colours), icon-64/128/256.png, icon.ico, icon.xpm and icon-64.xpm"
