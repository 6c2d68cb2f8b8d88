#!/usr/bin/env bash
# Makes the program's bitmaps and its hand cursor from the text sources in
# art/: the glyphs, list marks and cursor through art/pictures.py, the
# splash picture through ImageMagick. Everything lands flat in OUTPUT_DIR,
# named after its resource in lower case (idb_copy.bmp, idc_hand.cur, ...).
#   make_art.sh OUTPUT_DIR [SHEET_DIR]
# SHEET_DIR, when given, also receives every small picture scaled up as a
# PNG, for looking at them.
set -euo pipefail
HERE="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
ART="$HERE/art"
OUT="${1:?usage: make_art.sh OUTPUT_DIR [SHEET_DIR]}"
SHEET="${2:-}"
PYTHON="${PYTHON:-python3}"
CONVERT="${CONVERT:-convert}"
export CONVERT
mkdir -p "$OUT"
WORK="$(mktemp -d)"
trap 'rm -rf "$WORK"' EXIT

# Glyphs, list marks, row pictures and the cursor.
if [ -n "$SHEET" ]; then
  "$PYTHON" "$ART/pictures.py" --sheet "$SHEET" "$OUT" "$ART"/*.txt
else
  "$PYTHON" "$ART/pictures.py" "$OUT" "$ART"/*.txt
fi

# The splash: its drawing over a pale gradient, reduced to 256 colours and
# written as an uncompressed 8-bit bitmap. The drawing's serif faces come
# with Ghostscript's fonts; where those are missing a DejaVu face stands in.
splash="$ART/splash.mvg"
fonts="$("$CONVERT" -list font)"
if ! grep -q 'Font: C059-Bold$' <<<"$fonts"; then
  sed -e 's/C059-Bold/DejaVu-Serif-Bold/; s/C059-Italic/DejaVu-Serif-Italic/' \
    "$splash" >"$WORK/splash.mvg"
  splash="$WORK/splash.mvg"
fi
# Drawn on its own first: a drawing error inside a composite goes unreported.
"$CONVERT" -background none "mvg:$splash" "$WORK/drawing.png"
"$CONVERT" -size 428x334 'gradient:#FBF8EE-#E2EBD5' "$WORK/drawing.png" -composite \
  -dither None -colors 256 -type Palette -compress None "BMP3:$WORK/splash.bmp"
made="$("$CONVERT" "$WORK/splash.bmp" -format '%wx%h %z-bit %[type]' info:)"
if [ "$made" != "428x334 8-bit Palette" ]; then
  echo "make_art.sh: the splash came out $made, not 428x334 8-bit Palette" >&2
  exit 1
fi
mv "$WORK/splash.bmp" "$OUT/idb_splash.bmp"
