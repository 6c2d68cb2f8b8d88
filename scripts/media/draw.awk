# Drawing instructions (ImageMagick MVG) for the installation's pictures,
# from a few hints. Deterministic: every variation comes from the seed, drawn
# from a Park-Miller generator that stays exact in double arithmetic, so any
# awk gives the same picture.
#
# Variables (awk shares one name space between functions and variables, so
# the inputs carry a v_ prefix): v_mode (plant, part, label, fern), v_seed,
# v_w, v_h and the hints of the mode (v_habit, v_leaf, v_leafcolour,
# v_flower, v_flowercolour; v_kind, v_colour; v_top, v_bottom, v_text,
# v_style).

function rnd() { S = (S * 16807) % 2147483647; return S / 2147483647 }
function rr(a, b) { return a + (b - a) * rnd() }
function ri(a, b) { return int(a + (b - a + 1) * rnd()) }
function rad(d) { return d * 3.14159265358979 / 180 }

function hexv(h,   i, v) {
  v = 0; h = tolower(h)
  for (i = 1; i <= length(h); i++) v = v * 16 + index("0123456789abcdef", substr(h, i, 1)) - 1
  return v
}
function clamp(v) { return v < 0 ? 0 : (v > 255 ? 255 : int(v + 0.5)) }
# shade(c, f): f < 1 darkens towards black, f > 1 mixes (f - 1) of white in.
function shade(c, f,   r, g, b) {
  r = hexv(substr(c, 2, 2)); g = hexv(substr(c, 4, 2)); b = hexv(substr(c, 6, 2))
  if (f <= 1) { r *= f; g *= f; b *= f }
  else { r += (255 - r) * (f - 1); g += (255 - g) * (f - 1); b += (255 - b) * (f - 1) }
  return sprintf("#%02X%02X%02X", clamp(r), clamp(g), clamp(b))
}
function f1(v) { return sprintf("%.1f", v) }
function pt(x, y) { return f1(x) "," f1(y) }
function out(s) { print s }

function begin(x, y, a, s) {
  out("push graphic-context"); out("translate " pt(x, y))
  if (a != 0) out("rotate " f1(a))
  if (s != 1) out("scale " sprintf("%.3f,%.3f", s, s))
}
function end() { out("pop graphic-context") }
function style(fillc, strokec, sw) {
  out("fill " fillc); out("stroke " strokec); out("stroke-width " f1(sw))
}

# ---- Leaves: drawn along +x from the origin, length L.
function leafpath(L, w, ins) {
  out("path 'M 0 0 C " f1(L * 0.25) " " f1(-w * ins) " " f1(L * 0.7) " " f1(-w) " " f1(L) " 0 C " \
      f1(L * 0.7) " " f1(w) " " f1(L * 0.25) " " f1(w * ins) " 0 0 Z'")
}
function midrib(L, c) { out("stroke " shade(c, 0.65)); out("stroke-width 0.8"); out("line 0,0 " pt(L * 0.92, 0)) }
function leafshape(L, shape, c,   i, n, a, w) {
  style(c, shade(c, 0.6), 0.8)
  if (shape == "lanceolate") { leafpath(L, L * 0.16, 1.2); midrib(L, c) }
  else if (shape == "ovate") { leafpath(L, L * 0.3, 1.6); midrib(L, c) }
  else if (shape == "heart") {
    w = L * 0.42
    out("path 'M " f1(L * 0.1) " 0 C " f1(-L * 0.18) " " f1(-w * 1.25) " " f1(L * 0.6) " " f1(-w * 1.05) " " f1(L) \
        " 0 C " f1(L * 0.6) " " f1(w * 1.05) " " f1(-L * 0.18) " " f1(w * 1.25) " " f1(L * 0.1) " 0 Z'")
    midrib(L, c)
  } else if (shape == "round") {
    out("circle " pt(L * 0.55, 0) " " pt(L * 0.55, L * 0.45)); midrib(L * 0.9, c)
  } else if (shape == "palmate") {
    for (i = -2; i <= 2; i++) { begin(0, 0, i * 28, 1); style(c, shade(c, 0.6), 0.8); leafpath(L * (1 - 0.12 * (i < 0 ? -i : i)), L * 0.14, 1.2); midrib(L * 0.8, c); end() }
  } else if (shape == "lobed") {
    for (i = 1; i <= 3; i++) {
      out("circle " pt(L * (0.2 + 0.22 * i), -L * 0.14) " " pt(L * (0.2 + 0.22 * i), -L * 0.14 - L * (0.2 - 0.03 * i)))
      out("circle " pt(L * (0.2 + 0.22 * i), L * 0.14) " " pt(L * (0.2 + 0.22 * i), L * 0.14 + L * (0.2 - 0.03 * i)))
    }
    out("stroke none"); leafpath(L, L * 0.22, 1.3); midrib(L, c)
  } else if (shape == "pinnate") {
    out("stroke " shade(c, 0.6)); out("stroke-width 1.2"); out("line 0,0 " pt(L, 0))
    n = 4
    for (i = 1; i <= n; i++) {
      begin(L * i / (n + 1), 0, -55, 1); style(c, shade(c, 0.6), 0.6); leafpath(L * 0.32, L * 0.08, 1.4); end()
      begin(L * i / (n + 1), 0, 55, 1); style(c, shade(c, 0.6), 0.6); leafpath(L * 0.32, L * 0.08, 1.4); end()
    }
    begin(L, 0, 0, 1); style(c, shade(c, 0.6), 0.6); leafpath(L * 0.3, L * 0.08, 1.4); end()
  } else if (shape == "needle") {
    out("fill none"); out("stroke " c); out("stroke-width 1.6"); out("stroke-linecap round")
    for (i = -2; i <= 2; i++) out("line 0,0 " pt(L * cos(rad(i * 9)), L * sin(rad(i * 9))))
  } else if (shape == "fan") {
    a = 38
    out("path 'M 0 0 L " pt(L * cos(rad(-a)), L * sin(rad(-a))) " A " f1(L) " " f1(L) " 0 0 1 " \
        pt(L * cos(rad(a)), L * sin(rad(a))) " Z'")
    out("stroke " shade(c, 0.65)); out("stroke-width 0.5")
    for (i = -3; i <= 3; i++) out("line 0,0 " pt(L * 0.95 * cos(rad(i * 10)), L * 0.95 * sin(rad(i * 10))))
  } else if (shape == "fleshy") {
    leafpath(L, L * 0.2, 1.6)
    out("fill " shade(c, 1.25)); out("stroke none"); leafpath(L * 0.8, L * 0.07, 1.3)
  } else if (shape == "grass") {
    out("path 'M 0 -1.5 Q " f1(L * 0.5) " " f1(-L * 0.08) " " f1(L) " 0 Q " f1(L * 0.5) " " f1(-L * 0.02) " 0 1.5 Z'")
  } else { leafpath(L, L * 0.2, 1.3); midrib(L, c) }
}
function leaf(x, y, a, L, shape, c) { begin(x, y, a, 1); leafshape(L, shape, c); end() }

# ---- Flowers, centred at x, y, of size s (radius-like).
function flowerhead(x, y, s, shape, c,   i, n, a, px, py) {
  if (shape == "none" || shape == "") return
  if (shape == "daisy") {
    n = 14
    for (i = 0; i < n; i++) {
      begin(x, y, i * 360 / n, 1); style(c, shade(c, 0.75), 0.5)
      out("ellipse " pt(s * 0.62, 0) " " pt(s * 0.45, s * 0.13) " 0,360"); end()
    }
    style("#C89B2C", "#8A6418", 0.6); out("circle " pt(x, y) " " pt(x + s * 0.3, y))
  } else if (shape == "umbel") {
    out("fill none"); out("stroke #4E7A35"); out("stroke-width 0.8")
    for (i = 0; i < 9; i++) {
      a = -160 + i * 17.5
      px = x + s * 1.1 * cos(rad(a)); py = y + s * 0.8 + s * 1.1 * sin(rad(a))
      out("line " pt(x, y + s * 0.8) " " pt(px, py))
      style(c, shade(c, 0.7), 0.4); out("circle " pt(px, py) " " pt(px + s * 0.16, py))
      out("fill none"); out("stroke #4E7A35"); out("stroke-width 0.8")
    }
  } else if (shape == "spike") {
    for (i = 0; i < 11; i++) {
      style(c, shade(c, 0.7), 0.4)
      out("ellipse " pt(x + (i % 2 ? 1 : -1) * s * 0.12, y - i * s * 0.22) " " pt(s * (0.26 - i * 0.012), s * 0.13) " 0,360")
    }
  } else if (shape == "bell") {
    style("none", "#4E7A35", 0.8); out("line " pt(x, y - s * 0.6) " " pt(x, y - s * 0.2))
    style(c, shade(c, 0.65), 0.7)
    out("path 'M " pt(x - s * 0.25, y - s * 0.2) " C " pt(x - s * 0.3, y + s * 0.3) " " pt(x - s * 0.55, y + s * 0.45) " " \
        pt(x - s * 0.6, y + s * 0.6) " L " pt(x + s * 0.6, y + s * 0.6) " C " pt(x + s * 0.55, y + s * 0.45) " " \
        pt(x + s * 0.3, y + s * 0.3) " " pt(x + s * 0.25, y - s * 0.2) " Z'")
  } else if (shape == "cup") {
    style(shade(c, 0.85), shade(c, 0.6), 0.7); out("ellipse " pt(x - s * 0.28, y) " " pt(s * 0.3, s * 0.55) " 0,360")
    out("ellipse " pt(x + s * 0.28, y) " " pt(s * 0.3, s * 0.55) " 0,360")
    style(c, shade(c, 0.6), 0.7); out("ellipse " pt(x, y - s * 0.05) " " pt(s * 0.3, s * 0.6) " 0,360")
  } else if (shape == "star") {
    style(c, shade(c, 0.65), 0.7)
    px = "polygon"
    for (i = 0; i < 10; i++) { a = -90 + i * 36; px = px " " pt(x + (i % 2 ? s * 0.4 : s) * cos(rad(a)), y + (i % 2 ? s * 0.4 : s) * sin(rad(a))) }
    out(px); style("#E8C440", "#9A7A20", 0.4); out("circle " pt(x, y) " " pt(x + s * 0.18, y))
  } else if (shape == "tubular") {
    begin(x, y, -60, 1); style(c, shade(c, 0.65), 0.7)
    out("path 'M 0 -2 L " pt(s * 0.9, -s * 0.12) " Q " pt(s * 1.2, -s * 0.45) " " pt(s * 1.3, -s * 0.3) " L " \
        pt(s * 1.3, s * 0.3) " Q " pt(s * 1.2, s * 0.45) " " pt(s * 0.9, s * 0.12) " L 0 2 Z'"); end()
  } else if (shape == "cluster") {
    for (i = 0; i < 9; i++) {
      a = rr(0, 360); px = x + rr(0, s * 0.55) * cos(rad(a)); py = y + rr(0, s * 0.4) * sin(rad(a))
      style(c, shade(c, 0.7), 0.5); out("circle " pt(px, py) " " pt(px + s * 0.22, py))
      out("fill " shade(c, 1.4)); out("stroke none"); out("circle " pt(px - s * 0.06, py - s * 0.06) " " pt(px - s * 0.01, py - s * 0.06))
    }
  } else if (shape == "cone") {
    style(c, shade(c, 0.6), 0.7)
    out("path 'M " pt(x, y - s) " Q " pt(x + s * 0.55, y - s * 0.3) " " pt(x + s * 0.4, y + s * 0.35) " Q " pt(x, y + s * 0.55) " " \
        pt(x - s * 0.4, y + s * 0.35) " Q " pt(x - s * 0.55, y - s * 0.3) " " pt(x, y - s) " Z'")
    out("fill none"); out("stroke " shade(c, 0.55)); out("stroke-width 0.7")
    for (i = 0; i < 4; i++) out("path 'M " pt(x - s * 0.38, y - s * 0.6 + i * s * 0.3) " Q " pt(x, y - s * 0.4 + i * s * 0.3) " " pt(x + s * 0.38, y - s * 0.6 + i * s * 0.3) "'")
  } else if (shape == "catkin") {
    style("none", "#6B5A3A", 0.8); out("line " pt(x, y) " " pt(x + s * 0.1, y + s * 0.2))
    begin(x + s * 0.1, y + s * 0.2, 80, 1); style(c, shade(c, 0.6), 0.6)
    out("roundrectangle 0,-" f1(s * 0.16) " " pt(s * 1.4, s * 0.16) " " pt(s * 0.15, s * 0.15))
    out("stroke " shade(c, 0.55)); out("stroke-width 0.5")
    for (i = 1; i < 7; i++) out("line " pt(i * s * 0.2, -s * 0.15) " " pt(i * s * 0.2 - s * 0.05, s * 0.15))
    end()
  }
}

function stem(x0, y0, cx, cy, x1, y1, w, c) {
  out("fill none"); out("stroke " c); out("stroke-width " f1(w)); out("stroke-linecap round")
  out("path 'M " f1(x0) " " f1(y0) " Q " f1(cx) " " f1(cy) " " f1(x1) " " f1(y1) "'")
}
# A point t of the way along the quadratic curve p0 -> c -> p1 into QX, QY, and its direction into QA.
function qpoint(x0, y0, cx, cy, x1, y1, t,   u, dx, dy) {
  u = 1 - t
  QX = u * u * x0 + 2 * u * t * cx + t * t * x1; QY = u * u * y0 + 2 * u * t * cy + t * t * y1
  dx = 2 * u * (cx - x0) + 2 * t * (x1 - cx); dy = 2 * u * (cy - y0) + 2 * t * (y1 - cy)
  QA = atan2(dy, dx) * 180 / 3.14159265358979
}
# Leaves along a stem, alternating sides; a flower at its tip.
function leafystem(x0, y0, cx, cy, x1, y1, n, L, w,   i, t, side) {
  stem(x0, y0, cx, cy, x1, y1, w, STEM)
  for (i = 1; i <= n; i++) {
    t = 0.15 + 0.8 * i / n; qpoint(x0, y0, cx, cy, x1, y1, t); side = (i % 2) ? 1 : -1
    leaf(QX, QY, QA + side * rr(35, 60), L * (1.1 - 0.45 * t) * rr(0.85, 1.1), LEAF, LEAFC)
  }
  if (FLOWER != "none") flowerhead(x1, y1, FS * rr(0.85, 1.1), FLOWER, FLOWERC)
}

function background(w, h, ground) {
  out("viewbox 0 0 " w " " h)
  out("fill #FBF9F1"); out("stroke none"); out("rectangle 0,0 " w "," h)
  out("fill #EFE9D8"); out("rectangle 0," f1(ground) " " w "," h)
  out("fill #D8C8A6"); out("ellipse " pt(w / 2, ground) " " pt(w * 0.36, 9) " 0,360")
}

function plant(cx, ground, top,   i, n, a, x1, y1, h, L, k) {
  STEM = shade(LEAFC, 0.7)
  if (HABIT == "upright herb") {
    x1 = cx + rr(-14, 14); leafystem(cx, ground, cx + rr(-20, 20), (ground + top) / 2, x1, top, 9, 36, 3)
    for (k = 0; k < 2; k++) { qpoint(cx, ground, cx, (ground + top) / 2, x1, top, 0.45 + 0.15 * k)
      a = k ? 1 : -1; leafystem(QX, QY, QX + a * 30, QY - 30, QX + a * rr(45, 65), QY - rr(60, 90), 4, 28, 2) }
  } else if (HABIT == "low herb") {
    n = 5
    for (i = 0; i < n; i++) { a = -150 + i * 30 + rr(-6, 6); h = rr(80, 110)
      leafystem(cx, ground, cx + h * 0.4 * cos(rad(a)), ground + h * 0.4 * sin(rad(a)) - 20, cx + h * cos(rad(a)), ground + h * 0.85 * sin(rad(a)), 4, 30, 2) }
  } else if (HABIT == "shrub") {
    n = 7
    for (i = 0; i < n; i++) { a = -145 + i * 18.3; h = rr(120, 160)
      stem(cx, ground, cx + h * 0.3 * cos(rad(a)), ground - h * 0.4, cx + h * 0.75 * cos(rad(a)), ground + h * sin(rad(a)), 2.5, shade(LEAFC, 0.45)) }
    for (i = 0; i < 46; i++) { a = rr(0, 360); x1 = cx + rr(0, 92) * cos(rad(a)); y1 = ground - 95 + rr(0, 62) * sin(rad(a))
      leaf(x1, y1, rr(-170, 10), rr(20, 30), LEAF, i % 3 ? LEAFC : shade(LEAFC, 0.85)) }
    if (FLOWER != "none") for (i = 0; i < 9; i++) { a = rr(0, 360)
      flowerhead(cx + rr(10, 85) * cos(rad(a)), ground - 95 + rr(5, 55) * sin(rad(a)), FS * 0.7, FLOWER, FLOWERC) }
  } else if (HABIT == "tree") {
    style("#7A5A3A", "#4E3822", 1)
    out("path 'M " pt(cx - 11, ground) " Q " pt(cx - 6, ground - 60) " " pt(cx - 4, ground - 120) " L " pt(cx + 4, ground - 120) \
        " Q " pt(cx + 6, ground - 60) " " pt(cx + 11, ground) " Z'")
    stem(cx - 3, ground - 100, cx - 30, ground - 130, cx - 55, ground - 150, 4, "#6B4E32")
    stem(cx + 3, ground - 110, cx + 30, ground - 140, cx + 50, ground - 165, 4, "#6B4E32")
    for (i = 0; i < 70; i++) { a = rr(0, 360); x1 = cx + rr(0, 95) * cos(rad(a)); y1 = top + 70 + rr(0, 62) * sin(rad(a))
      leaf(x1, y1, rr(-180, 180), rr(18, 26), LEAF, i % 3 ? LEAFC : shade(LEAFC, 0.82)) }
    if (FLOWER != "none") for (i = 0; i < 12; i++) { a = rr(0, 360)
      flowerhead(cx + rr(10, 85) * cos(rad(a)), top + 70 + rr(5, 55) * sin(rad(a)), FS * 0.6, FLOWER, FLOWERC) }
  } else if (HABIT == "vine") {
    out("stroke #8A6A44"); out("stroke-width 3"); out("line " pt(cx, ground + 4) " " pt(cx, top - 6))
    out("fill none"); out("stroke " STEM); out("stroke-width 2.2")
    k = "polyline"
    for (i = 0; i <= 40; i++) k = k " " pt(cx + 26 * sin(i * 0.45), ground - i * (ground - top) / 40)
    out(k)
    for (i = 2; i <= 38; i += 3) { y1 = ground - i * (ground - top) / 40; x1 = cx + 26 * sin(i * 0.45)
      leaf(x1, y1, (sin(i * 0.45) > 0 ? -20 : -160) + rr(-15, 15), rr(26, 34), LEAF, LEAFC)
      if (FLOWER != "none" && i % 9 == 5) flowerhead(x1 + (sin(i * 0.45) > 0 ? 16 : -16), y1 + 6, FS * 0.8, FLOWER, FLOWERC) }
  } else if (HABIT == "succulent") {
    if (FLOWER != "none") { stem(cx, ground - 20, cx + 8, top + 60, cx + 4, top + 12, 2.5, STEM); flowerhead(cx + 4, top + 12, FS, FLOWER, FLOWERC) }
    n = 13
    for (i = 0; i < n; i++) { a = -168 + i * 156 / (n - 1) + rr(-4, 4)
      leaf(cx + rr(-4, 4), ground - 4, a, rr(70, 110) * (1 - 0.35 * (a + 90 < 0 ? -(a + 90) : a + 90) / 90), LEAF == "fleshy" ? "fleshy" : LEAF, i % 2 ? LEAFC : shade(LEAFC, 0.88)) }
  } else if (HABIT == "grass") {
    n = 26
    for (i = 0; i < n; i++) { a = -150 + i * 120 / (n - 1) + rr(-5, 5); leaf(cx + rr(-8, 8), ground, a, rr(90, 170), "grass", i % 2 ? LEAFC : shade(LEAFC, 0.85)) }
    if (FLOWER != "none") for (i = -1; i <= 1; i++) { stem(cx + i * 10, ground, cx + i * 20, ground - 120, cx + i * 34, top + 10, 1.5, STEM)
      flowerhead(cx + i * 34, top + 10, FS * 0.8, FLOWER, FLOWERC) }
  } else if (HABIT == "rosette") {
    if (FLOWER != "none") for (i = -1; i <= 1; i += 2) { x1 = cx + i * rr(20, 40)
      stem(cx, ground - 6, cx + i * 8, ground - 90, x1, top + 20, 2, STEM); flowerhead(x1, top + 20, FS, FLOWER, FLOWERC) }
    n = 12
    for (i = 0; i < n; i++) { a = -175 + i * 170 / (n - 1) + rr(-5, 5); leaf(cx, ground - 4, a, rr(55, 80), LEAF, i % 2 ? LEAFC : shade(LEAFC, 0.86)) }
  }
}

# ---- Part used: the piece of the plant that is taken, on its own.
function root(cx, cy, c, n,   i, a, L, x1, y1, k) {
  style(shade(c, 0.8), shade(c, 0.55), 1); out("ellipse " pt(cx, cy) " " pt(22, 10) " 0,360")
  for (i = 0; i < n; i++) {
    a = 60 + i * 60 / (n - 1) + rr(-6, 6); L = rr(80, 120) * RL
    x1 = cx + L * cos(rad(a)); y1 = cy + L * sin(rad(a))
    style(i % 2 ? c : shade(c, 0.9), shade(c, 0.55), 0.8)
    out("path 'M " pt(cx - 7 + i * 3, cy) " Q " pt(cx + L * 0.5 * cos(rad(a)) - 6, cy + L * 0.5 * sin(rad(a))) " " pt(x1, y1) \
        " Q " pt(cx + L * 0.5 * cos(rad(a)) + 6, cy + L * 0.5 * sin(rad(a))) " " pt(cx + 7 + i * 3, cy) " Z'")
    out("fill none"); out("stroke " shade(c, 0.6)); out("stroke-width 0.6")
    for (k = 1; k <= 3; k++) { QX = cx + L * k / 4 * cos(rad(a)); QY = cy + L * k / 4 * sin(rad(a))
      out("line " pt(QX, QY) " " pt(QX + rr(-14, 14), QY + rr(6, 14))) }
  }
}
function part(kind, c, cx, cy,   i, a, x, y, n, L) {
  if (kind == "root") root(cx, cy - 45, c, 5)
  else if (kind == "rhizome") {
    for (i = 0; i < 5; i++) { x = cx - 80 + i * 40; y = cy + (i % 2 ? 6 : -6)
      style(i % 2 ? c : shade(c, 0.9), shade(c, 0.55), 1); out("ellipse " pt(x, y) " " pt(26, 15) " 0,360")
      out("fill none"); out("stroke " shade(c, 0.6)); out("stroke-width 0.7")
      out("line " pt(x - 5, y + 12) " " pt(x - 12, y + 32)); out("line " pt(x + 6, y + 13) " " pt(x + 10, y + 30))
      style(shade(c, 1.2), shade(c, 0.6), 0.6); out("circle " pt(x + 8, y - 6) " " pt(x + 11, y - 6)) }
  } else if (kind == "bark") {
    for (i = 0; i < 4; i++) { begin(cx - 60 + i * 40, cy + rr(-10, 10), rr(-25, 25), 1)
      style(i % 2 ? c : shade(c, 0.88), shade(c, 0.5), 1); out("roundrectangle -16,-55 16,55 10,10")
      out("fill " shade(c, 1.25)); out("stroke none"); out("roundrectangle -10,-50 -2,50 4,4")
      out("stroke " shade(c, 0.6)); out("stroke-width 0.7")
      for (n = -40; n <= 40; n += 16) out("line " pt(-12, n) " " pt(12, n + rr(-4, 4)))
      end() }
  } else if (kind == "leaf") {
    if (LEAF == "fan" || LEAF == "palmate") leaf(cx, cy + 78, -90, 140, LEAF, c)
    else if (LEAF == "round" || LEAF == "heart") leaf(cx - 70, cy + 10, -10, 140, LEAF, c)
    else if (LEAF == "needle" || LEAF == "grass") { for (i = -3; i <= 3; i++) leaf(cx - 90, cy + 30 + i * 6, -12 + i * 4, 170, LEAF, c) }
    else leaf(cx - 85, cy + 20, -15, 170, LEAF == "" ? "ovate" : LEAF, c)
  }
  else if (kind == "flower") { flowerhead(cx, cy, 62, FLOWER == "" || FLOWER == "none" ? "daisy" : FLOWER, c) }
  else if (kind == "berry") {
    out("fill none"); out("stroke #5A6A30"); out("stroke-width 1.5"); out("line " pt(cx, cy - 70) " " pt(cx, cy - 20))
    for (i = 0; i < 11; i++) { a = rr(0, 360); x = cx + rr(0, 40) * cos(rad(a)); y = cy + 10 + rr(0, 32) * sin(rad(a))
      style(c, shade(c, 0.55), 0.8); out("circle " pt(x, y) " " pt(x + 14, y))
      out("fill " shade(c, 1.5)); out("stroke none"); out("circle " pt(x - 4, y - 4) " " pt(x - 1.5, y - 4)) }
  } else if (kind == "seed") {
    for (i = 0; i < 38; i++) { begin(cx + rr(-85, 85), cy + rr(-50, 50), rr(0, 180), 1)
      style(i % 3 ? c : shade(c, 0.85), shade(c, 0.55), 0.6); out("ellipse 0,0 7,4 0,360"); end() }
  } else if (kind == "fruit") {
    for (i = -1; i <= 1; i++) { x = cx + i * 55; y = cy + (i == 0 ? -10 : 15)
      style(c, shade(c, 0.6), 1); out("circle " pt(x, y) " " pt(x + 30, y))
      out("fill " shade(c, 1.45)); out("stroke none"); out("ellipse " pt(x - 10, y - 11) " 8,5 0,360")
      out("stroke #5A4A2A"); out("stroke-width 2"); out("line " pt(x, y - 30) " " pt(x + 4, y - 40)) }
    leaf(cx + 6, cy - 48, -35, 40, "ovate", "#4F7F3A")
  } else if (kind == "bulb") {
    out("fill none"); out("stroke #B8A078"); out("stroke-width 0.8")
    for (i = -4; i <= 4; i++) out("line " pt(cx + i * 5, cy + 40) " " pt(cx + i * 9, cy + 62))
    style(c, shade(c, 0.6), 1)
    out("path 'M " pt(cx, cy - 70) " C " pt(cx + 10, cy - 30) " " pt(cx + 62, cy - 10) " " pt(cx + 48, cy + 22) " C " pt(cx + 38, cy + 44) \
        " " pt(cx - 38, cy + 44) " " pt(cx - 48, cy + 22) " C " pt(cx - 62, cy - 10) " " pt(cx - 10, cy - 30) " " pt(cx, cy - 70) " Z'")
    out("fill none"); out("stroke " shade(c, 0.7)); out("stroke-width 0.8")
    for (i = -2; i <= 2; i++) out("path 'M " pt(cx, cy - 66) " Q " pt(cx + i * 26, cy) " " pt(cx + i * 14, cy + 40) "'")
  } else if (kind == "gel") {
    style("#E8EEF0", "#9AA8AE", 1.2); out("ellipse " pt(cx, cy + 30) " 95,24 0,360")
    for (i = 0; i < 6; i++) { x = cx - 60 + (i % 3) * 55 + rr(-6, 6); y = cy + 5 + int(i / 3) * 26
      out("fill-opacity 0.8"); style(c, shade(c, 0.7), 0.8); out("roundrectangle " pt(x - 18, y - 14) " " pt(x + 18, y + 14) " 7,7")
      out("fill-opacity 1"); out("fill " shade(c, 1.6)); out("stroke none"); out("roundrectangle " pt(x - 12, y - 10) " " pt(x - 4, y - 6) " 2,2") }
  } else if (kind == "resin") {
    for (i = 0; i < 9; i++) { x = cx + rr(-80, 80); y = cy + rr(-40, 45); L = rr(12, 22)
      style(i % 2 ? c : shade(c, 0.85), shade(c, 0.55), 0.8)
      out("path 'M " pt(x, y - L * 1.6) " Q " pt(x + L, y - L * 0.2) " " pt(x, y + L * 0.9) " Q " pt(x - L, y - L * 0.2) " " pt(x, y - L * 1.6) " Z'")
      out("fill " shade(c, 1.5)); out("stroke none"); out("ellipse " pt(x - L * 0.3, y - L * 0.2) " " pt(L * 0.16, L * 0.3) " 0,360") }
  } else if (kind == "stem") {
    for (i = 0; i < 6; i++) { begin(cx - 50 + i * 20, cy, 20 + rr(-6, 6), 1)
      style(i % 2 ? c : shade(c, 0.88), shade(c, 0.55), 0.8); out("rectangle -5,-70 5,70")
      out("stroke " shade(c, 0.5)); out("stroke-width 1.5"); out("line -5,-20 5,-20"); out("line -5,30 5,30")
      out("fill " shade(c, 1.3)); out("stroke " shade(c, 0.55)); out("stroke-width 0.6"); out("ellipse 0,-70 5,2 0,360")
      end() }
  } else if (kind == "whole") {
    RL = 0.42; root(cx, cy + 40, "#A8865A", 5); RL = 1
    begin(cx, cy + 36, 0, 0.62); LEAFC = c; HABIT = "upright herb"; plant(0, 0, -190); end()
  }
}

# ---- A fern frond: pinnae along a curved rachis, smaller towards the tip.
function frond(x0, y0, cx, cy, x1, y1, n, L, c,   i, t, s) {
  stem(x0, y0, cx, cy, x1, y1, 2, shade(c, 0.6))
  for (i = 1; i <= n; i++) {
    t = i / (n + 1); qpoint(x0, y0, cx, cy, x1, y1, t); s = L * (1 - t * 0.85)
    leaf(QX, QY, QA - 70, s, "pinnate", i % 2 ? c : shade(c, 0.9))
    leaf(QX, QY, QA + 70, s, "pinnate", i % 2 ? shade(c, 0.9) : c)
  }
}

function label(w, h, top, bottom, text, c, st,   i, y0, y1, band) {
  out("viewbox 0 0 " w " " h)
  style(c, "none", 0); out("rectangle 0,0 " w "," h)
  if (st == "stripe") { out("fill " shade(c, 1.25))
    for (i = -h; i < w; i += 22) out("polygon " pt(i, h) " " pt(i + 10, h) " " pt(i + 10 + h, 0) " " pt(i + h, 0)) }
  if (st == "border") { out("fill none"); out("stroke " shade(c, 0.6)); out("stroke-width 4"); out("rectangle 6,6 " (w - 6) "," (h - 6))
    out("stroke " shade(c, 1.5)); out("stroke-width 1.5"); out("rectangle 12,12 " (w - 12) "," (h - 12)) }
  y0 = top * h; y1 = bottom * h
  # The band where the program prints the product name: dark under white
  # text, light under black text.
  band = text == "white" ? shade(c, 0.45) : shade(c, 1.75)
  style(band, "none", 0); out("rectangle 0," f1(y0) " " w "," f1(y1))
  out("stroke " shade(c, text == "white" ? 1.4 : 0.6)); out("stroke-width 1"); out("line 0," f1(y0) " " w "," f1(y0)); out("line 0," f1(y1) " " w "," f1(y1))
  # A sprig above the band, or below it when the band is high.
  LEAFC = text == "white" ? shade(c, 1.6) : shade(c, 0.5)
  if (y0 > h * 0.35) frond(w / 2, y0 - 6, w / 2 - 14, y0 * 0.5, w / 2 + 8, 10, 8, y0 * 0.4, LEAFC)
  else if (h - y1 > h * 0.3) frond(w / 2, h - 8, w / 2 - 14, (y1 + h) / 2, w / 2 + 8, y1 + 8, 8, (h - y1) * 0.4, LEAFC)
}

BEGIN {
  S = (v_seed + 0) % 2147483646 + 1
  for (i = 0; i < 3; i++) rnd()
  W = v_w + 0; H = v_h + 0
  LEAF = v_leaf; LEAFC = v_leafcolour; FLOWER = v_flower; FLOWERC = v_flowercolour; HABIT = v_habit
  if (FLOWERC == "") FLOWERC = "#FFFFFF"
  if (LEAFC == "") LEAFC = "#4F7F3A"
  FS = 16
  RL = 1
  if (v_mode == "plant") {
    background(W, H, H - 30)
    plant(W / 2, H - 30, 38)
  } else if (v_mode == "part") {
    background(W, H, H - 18)
    part(v_kind, v_colour, W / 2, H / 2)
  } else if (v_mode == "label") {
    label(W, H, v_top + 0, v_bottom + 0, v_text, v_colour, v_style)
  } else if (v_mode == "fern") {
    out("viewbox 0 0 " W " " H)
    if (v_colour != "") { out("fill " v_colour); out("stroke none"); out("rectangle 0,0 " W "," H) }
    frond(W * 0.5, H * 0.95, W * 0.42, H * 0.5, W * 0.6, H * 0.1, 16, W * 0.14, "#5E9A48")
    frond(W * 0.48, H * 0.95, W * 0.2, H * 0.62, W * 0.12, H * 0.25, 12, W * 0.1, "#4E8A3C")
    frond(W * 0.52, H * 0.95, W * 0.8, H * 0.62, W * 0.9, H * 0.3, 12, W * 0.1, "#4E8A3C")
  }
}
