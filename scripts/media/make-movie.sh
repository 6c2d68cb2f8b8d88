#!/usr/bin/env bash
# The introductory movie: a title card with a drawn fern, faded in and out,
# with the title spoken. make-movie.sh OUT TITLE SUBTITLE WORKDIR
# Microsoft Video 1 and PCM sound, which every Windows media player plays;
# bit-exact flags keep encoder versions and dates out of the file.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
OUT="$1" TITLE="$2" SUBTITLE="$3" WORK="$4"
W=320 H=240

font() { fc-match -f '%{file}' "$1" 2>/dev/null || true; }
SERIF="$(font 'Liberation Serif:bold')"
SANS="$(font 'Liberation Sans')"

awk -f "$HERE/draw.awk" -v v_mode=fern -v v_seed=7 -v v_w=150 -v v_h=170 > "$WORK/fern.mvg"
convert -background none "mvg:$WORK/fern.mvg" "$WORK/fern.png"
convert -size "${W}x${H}" 'gradient:#2C5634-#0F2616' \
  "$WORK/fern.png" -geometry +85+8 -composite \
  ${SERIF:+-font "$SERIF"} -fill '#F4F1E4' -pointsize 34 -gravity south -annotate +0+38 "$TITLE" \
  ${SANS:+-font "$SANS"} -fill '#CFE3C4' -pointsize 13 -gravity south -annotate +0+18 "$SUBTITLE" \
  -alpha off "PNG24:$WORK/card.png"
printf '%s. %s.\n' "$TITLE" "$SUBTITLE" | espeak-ng --stdin -v en-us -s 130 -w "$WORK/voice.wav"
ffmpeg -nostdin -v error -y -loop 1 -framerate 12 -i "$WORK/card.png" -i "$WORK/voice.wav" -t 5 \
  -vf "fade=t=in:st=0:d=1,fade=t=out:st=4:d=1,format=rgb555le" \
  -c:v msvideo1 -c:a pcm_s16le -ar 22050 -ac 1 \
  -fflags +bitexact -flags:v +bitexact -flags:a +bitexact -map_metadata -1 \
  -f avi "$OUT"
