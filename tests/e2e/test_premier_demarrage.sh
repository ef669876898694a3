#!/usr/bin/env bash
# A first start: the splash card, then the tip of the day once it has gone;
# the about box typing its text, Ctrl and the thanks window above it; a tip
# box unticked keeps the tip away at the next start.
source "$(dirname "$0")/commun.sh" "$@"
# A window manager, which keeps the card above the home window.
command -v openbox >/dev/null || { echo "pas d'openbox : test sauté"; exit 0; }
openbox >/dev/null 2>&1 & PIDS+=($!)
attend_que "openbox ne démarre pas" xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null

# A window's pixel as "r,g,b".
pixel() {
  xwd -id "$1" -silent 2>/dev/null | convert xwd:- -format \
    "%[fx:round(255*u.p{$2,$3}.r)],%[fx:round(255*u.p{$2,$3}.g)],%[fx:round(255*u.p{$2,$3}.b)]" info:
}
# How many pixels of a window are near a colour.
combien() {
  xwd -id "$1" -silent 2>/dev/null | convert xwd:- -alpha off -fuzz 25% -transparent "$2" -alpha extract -negate \
    -format "%[fx:round(mean*w*h)]" info:
}
# A window alone, as it shows, in the artefacts.
capture_fenetre() {
  xwd -id "$1" -silent 2>/dev/null | convert xwd:- "$ARTEFACTS/$2" 2>/dev/null || true
}
plus_que() { (($(combien "$1" "$2") > $3)); }
moins_que() { (($(combien "$1" "$2") < $3)); }
autre_que() { (($(combien "$1" "$2") != $3)); }
orange() { local r b; IFS=, read -r r _ b <<<"$(pixel "$@")"; ((r > 150 && b < 100)); }
# The window shows that colour at that pixel once it is painted.
couleur() { [ "$(pixel "$1" "$2" "$3")" = "$4" ]; }
absente() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }
# No window of that title comes up within a second.
jamais() {
  for _ in $(seq 20); do absente "$1" || echec "$2"; sleep 0.05; done
}

# No configuration folder, no settings file.
rmdir "$XDG_CONFIG_HOME"
"$PROG" & PIDS+=($!); pid=$!
splash=$(attend_carte)
fen=$(attend_fenetre "^Kinovex version 1.0$")
attend_que "le logo n'est pas peint sur la carte" orange "$splash" 72 19
capture premier-splash.png
jamais "^ Astuce du jour$" "l'astuce s'ouvre sous l'écran de démarrage"

# Clicked inside its bevel, the card goes; the tip comes, its bulb lit.
clic "$splash" 180 120
attend_que "l'écran de démarrage reste" sans_carte
astuce=$(attend_fenetre "^ Astuce du jour$")
attend_que "boîte de l'astuce pas peinte" couleur "$astuce" 150 12 "255,255,226"
attend_que "ampoule éteinte" plus_que "$astuce" "#FFFF00" 30
capture_fenetre "$astuce" premier-astuce.png
xdotool windowfocus --sync "$astuce" key --clearmodifiers alt+s
# Unticked, the bulb goes out at once.
clic "$astuce" 18 128
attend_que "l'ampoule reste allumée" moins_que "$astuce" "#FFFF00" 5
xdotool windowfocus --sync "$astuce" key Escape
attend_que "l'astuce reste ouverte" absente "^ Astuce du jour$"

# Aide > A propos de...: the text typed on the teal screen.
ouvre_menu "$pid" "$fen" a
xdotool key p
about=$(attend_fenetre "^ A propos de Kinovex...$")
attend_que "écran de l'à-propos pas peint" couleur "$about" 300 230 "0,128,128"
attend_que "aucun texte tapé" plus_que "$about" "#00FF00" 400
capture_fenetre "$about" premier-apropos.png
# Ctrl: the thanks window above, the typing going on behind it.
xdotool windowfocus --sync "$about" key ctrl
plume=$(attend_fenetre "^ Remerciements$")
attend_que "les remerciements ne sont pas peints" moins_que "$plume" "#000000" 5000
capture_fenetre "$plume" premier-remerciements.png
avant=$(combien "$about" "#00FF00")
attend_que "l'à-propos ne tape plus derrière les remerciements" autre_que "$about" "#00FF00" "$avant"
xdotool windowfocus --sync "$plume" key x
attend_que "les remerciements restent" absente "^ Remerciements$"
absente "^ A propos de Kinovex...$" && echec "l'à-propos s'est fermé avec les remerciements"
xdotool windowfocus --sync "$about" key shift
attend_que "l'à-propos reste ouvert" absente "^ A propos de Kinovex...$"

ouvre_menu "$pid" "$fen" u
xdotool key q
attend_fin "$pid" || echec "fin en erreur"
grep -q '^TipFlag=0' "$INI" || echec "TipFlag : $(grep TipFlag "$INI")"
grep -q '^TipIndex=2' "$INI" || echec "TipIndex : $(grep TipIndex "$INI")"

# The next start: the splash again, the tip no more.
"$PROG" & PIDS+=($!); pid=$!
splash=$(attend_carte)
fen=$(attend_fenetre "^Kinovex version 1.0$")
clic "$splash" 180 120
attend_que "l'écran de démarrage reste" sans_carte
jamais "^ Astuce du jour$" "l'astuce s'ouvre encore"
ouvre_menu "$pid" "$fen" u
xdotool key q
attend_fin "$pid" || echec "fin en erreur"
echo "e2e premier démarrage : OK"
