# Background textures: small, tileable, light enough for black text (the
# few dark ones of the settings table are named so, for white text). Every
# function writes $WORK/t.png; noise is seeded from $SEED, so a texture
# comes out the same on every build.

shade() { awk -v c="$1" -v f="$2" '
  function hexv(h,  i, v) { v = 0; h = tolower(h); for (i = 1; i <= length(h); i++) v = v * 16 + index("0123456789abcdef", substr(h, i, 1)) - 1; return v }
  function cl(v) { return v < 0 ? 0 : (v > 255 ? 255 : int(v + 0.5)) }
  BEGIN { r = hexv(substr(c, 2, 2)); g = hexv(substr(c, 4, 2)); b = hexv(substr(c, 6, 2))
    if (f <= 1) { r *= f; g *= f; b *= f } else { r += (255 - r) * (f - 1); g += (255 - g) * (f - 1); b += (255 - b) * (f - 1) }
    printf "#%02X%02X%02X", cl(r), cl(g), cl(b) }'; }

tex_solid() { convert -size "${2}x${2}" "xc:$1" "$WORK/t.png"; }
tex_flat() {  # colour size noise
  convert -size "${2}x${2}" "xc:$1" -seed "$SEED" -attenuate "$3" +noise Gaussian "$WORK/t.png"
}
tex_paper() {
  convert -size "${2}x${2}" "xc:$1" -seed "$SEED" -attenuate 0.35 +noise Gaussian \
    -virtual-pixel tile -blur 0x0.6 "$WORK/t.png"
}
tex_blotch() {  # dark light size blur
  convert -size "${3}x${3}" xc:gray50 -seed "$SEED" +noise Random -colorspace Gray \
    -virtual-pixel tile -blur "0x$4" -auto-level -colorspace sRGB +level-colors "$1,$2" \
    -attenuate 0.15 +noise Gaussian "$WORK/t.png"
}
tex_bumps() {  # colour size
  convert -size "${2}x${2}" xc:gray50 -seed "$SEED" +noise Random -colorspace Gray \
    -virtual-pixel tile -blur 0x1.6 -shade 120x45 -auto-level \
    -colorspace sRGB +level-colors "$(shade "$1" 0.86),$(shade "$1" 1.12)" "$WORK/t.png"
}
tex_wrinkle() {
  convert -size "${2}x${2}" xc:gray50 -seed "$SEED" +noise Random -colorspace Gray \
    -virtual-pixel tile -blur 0x4 -shade 100x30 -auto-level \
    -colorspace sRGB +level-colors "$(shade "$1" 0.88),$(shade "$1" 1.06)" "$WORK/t.png"
}
tex_marble() {  # dark light size
  convert -size "${3}x${3}" xc:gray50 -seed "$SEED" +noise Random -colorspace Gray \
    -virtual-pixel tile -blur 0x5 -auto-level -function Sinusoid 3,0 -virtual-pixel tile -blur 0x0.7 \
    -colorspace sRGB +level-colors "$1,$2" "$WORK/t.png"
}
tex_pelt() {
  convert -size "${2}x${2}" xc:gray50 -seed "$SEED" +noise Random -colorspace Gray \
    -virtual-pixel tile -motion-blur 0x9+75 -auto-level \
    -colorspace sRGB +level-colors "$(shade "$1" 0.8),$(shade "$1" 1.15)" "$WORK/t.png"
}
tex_manycolour() {  # size blur
  convert -size "${1}x${1}" xc:gray50 -colorspace sRGB -type TrueColor -seed "$SEED" +noise Random -virtual-pixel tile -blur "0x$2" \
    -auto-level +level 62%,100% "$WORK/t.png"
}
# Patterns drawn as shapes, each repeated across the edges so the tile joins.
tex_drawn() {  # pattern colour size
  awk -v pat="$1" -v c="$2" -v n="$3" -v seed="$SEED" -v dark="$(shade "$2" 0.82)" -v light="$(shade "$2" 1.25)" '
    function rnd() { S = (S * 16807) % 2147483647; return S / 2147483647 }
    function f1(v) { return sprintf("%.1f", v) }
    function wrap(cmd, x, y,   dx, dy) {
      for (dx = -n; dx <= n; dx += n) for (dy = -n; dy <= n; dy += n) {
        print "push graphic-context"; print "translate " f1(x + dx) "," f1(y + dy); print cmd; print "pop graphic-context" } }
    BEGIN {
      S = seed % 2147483646 + 1
      print "viewbox 0 0 " n " " n; print "fill " c; print "stroke none"; print "rectangle 0,0 " n "," n
      if (pat == "linen") {
        print "stroke-width 1"
        for (i = 0; i < n; i += 4) { print "stroke " dark; print "stroke-opacity 0.35"; print "line 0," i " " n "," i
          print "line " i ",0 " i "," n; print "stroke " light; print "stroke-opacity 0.5"; print "line 0," (i + 2) " " n "," (i + 2) }
      } else if (pat == "speckle") {
        for (i = 0; i < n * n / 90; i++) { r = 0.6 + 1.2 * rnd()
          wrap("fill " (rnd() < 0.6 ? dark : light) "\ncircle 0,0 " f1(r) ",0", n * rnd(), n * rnd()) }
      } else if (pat == "leaves") {
        for (i = 0; i < n * n / 700; i++) { a = 360 * rnd(); L = 10 + 8 * rnd()
          wrap("rotate " f1(a) "\nfill " (rnd() < 0.5 ? dark : light) "\nfill-opacity 0.55\npath '\''M 0 0 Q " f1(L * 0.4) " " f1(-L * 0.3) " " f1(L) " 0 Q " f1(L * 0.4) " " f1(L * 0.3) " 0 0 Z'\''", n * rnd(), n * rnd()) }
      } else if (pat == "bricks") {
        print "fill " light; print "rectangle 0,0 " n "," n
        h = n / 6
        for (row = 0; row < 6; row++) { off = (row % 2) ? n / 8 : 0
          for (col = -1; col < 4; col++) { x = off + col * n / 4; g = 0.9 + 0.14 * rnd()
            print "fill " (g < 0.97 ? dark : c); print "roundrectangle " f1(x + 1.5) "," f1(row * h + 1.5) " " f1(x + n / 4 - 1.5) "," f1(row * h + h - 1.5) " 2,2" } }
      }
    }' > "$WORK/t.mvg"
  convert "mvg:$WORK/t.mvg" -seed "$SEED" -attenuate 0.2 +noise Gaussian "$WORK/t.png"
}

# A herb's own background: PATTERN #RRGGBB.
pattern_texture() {  # pattern colour size
  case "$1" in
    paper) tex_paper "$2" "$3" ;;
    linen | speckle | leaves) tex_drawn "$1" "$2" "$3" ;;
    *) tex_paper "$2" "$3" ;;
  esac
}

# The forty textures of the settings, by file name.
settings_texture() {
  local s=96
  case "$1" in
    None.bmp) tex_solid '#FFFFFF' 16; HINT[depth]=24 ;;
    blue1.bmp) tex_flat '#D2E2F6' $s 0.15 ;;
    bluetex1.bmp) tex_paper '#C9DCF1' $s ;;
    bluetex2.bmp) tex_drawn linen '#C6D9EE' $s ;;
    blueston.bmp) tex_blotch '#A4B8CF' '#DCE6F2' $s 3 ;;
    bumps1.bmp) tex_bumps '#E6E2D6' $s ;;
    bumps2.bmp) tex_bumps '#DCE7D3' $s ;;
    bumps3.bmp) tex_bumps '#E5DCEA' $s ;;
    chalk.bmp) tex_drawn speckle '#F1F1EC' $s ;;
    clouds.bmp) tex_blotch '#B9D5F1' '#FFFFFF' $s 9 ;;
    dark.bmp) tex_blotch '#26231F' '#4A4339' $s 4 ;;
    gray.bmp) tex_bumps '#C9C9C6' $s ;;
    marble.bmp) tex_marble '#B4B4B4' '#F5F5F3' $s ;;
    green1.bmp) tex_flat '#D5ECC9' $s 0.15 ;;
    green2.bmp) tex_paper '#C6E1B6' $s ;;
    light.bmp) tex_flat '#FAF8F0' $s 0.1 ;;
    manyclr1.bmp) tex_manycolour $s 6 ;;
    manyclr2.bmp) tex_manycolour $s 3 ;;
    ci.bmp) tex_marble '#E3C4C4' '#FFF5F1' $s ;;
    olive.bmp) tex_paper '#CACB9D' $s ;;
    paper1.bmp) tex_paper '#F6F1E2' $s ;;
    paper2.bmp) tex_paper '#EEEEE8' $s ;;
    paper3.bmp) tex_drawn linen '#F2E9D3' $s ;;
    pelt.bmp) tex_pelt '#C9A983' $s ;;
    redgrn.bmp) tex_blotch '#E6C6BE' '#C8E1C1' $s 5 ;;
    redrock.bmp) tex_blotch '#C98D73' '#EAC3AC' $s 2 ;;
    rockwall.bmp) tex_drawn bricks '#BDB5A8' $s ;;
    sand.bmp) tex_drawn speckle '#EADCB9' $s ;;
    sldblack.bmp) tex_solid '#000000' 16; HINT[depth]=24 ;;
    sldgray.bmp) tex_solid '#C0C0C0' 16; HINT[depth]=24 ;;
    sky.bmp) tex_blotch '#AACDF0' '#EAF3FC' $s 11 ;;
    tan1.bmp) tex_paper '#E3D0A9' $s ;;
    tan2.bmp) tex_drawn linen '#DDC9A1' $s ;;
    teal.bmp) tex_paper '#C0E1DC' $s ;;
    texture1.bmp) tex_bumps '#E1DED5' $s ;;
    texture2.bmp) tex_drawn linen '#E5E1D7' $s ;;
    wrinkle.bmp) tex_wrinkle '#F1EDE1' $s ;;
    yellow1.bmp) tex_flat '#FAF0B9' $s 0.15 ;;
    yellow2.bmp) tex_paper '#F6EAA9' $s ;;
    yellow3.bmp) tex_drawn linen '#F2E6A1' $s ;;
    *) tex_paper '#F4F0E4' $s ;;
  esac
}
