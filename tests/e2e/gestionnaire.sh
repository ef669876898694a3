# Shared by the scripts that run the program under a window manager: starting
# one on the private X server, and the outer places of the program's windows.
# Usage: source gestionnaire.sh PROGRAM ARTEFACTS
source "$(dirname "${BASH_SOURCE[0]}")/commun.sh" "$@"

# CI sets KINOVEX_TOUS_GESTIONNAIRES=1: there, a window manager missing fails.
saute() {
  [ "${KINOVEX_TOUS_GESTIONNAIRES:-0}" = 1 ] && echec "$* (KINOVEX_TOUS_GESTIONNAIRES=1)"
  echo "$* : test sauté"; exit 0
}

# Whether a window manager runs and declares frames: the window it names
# names itself, and it says it sets _NET_FRAME_EXTENTS.
gestionnaire_pret() {
  local id
  id=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | awk '/window id/ {print $5}')
  [ -n "$id" ] && [[ $(xprop -id "$id" _NET_SUPPORTING_WM_CHECK 2>/dev/null) == *"$id"* ]] &&
    [[ $(xprop -root _NET_SUPPORTED 2>/dev/null) == *_NET_FRAME_EXTENTS* ]]
}

# A session bus of the test's own, for a window manager that keeps its settings
# on one (xfwm4); its address in BUS.
bus_de_session() {
  command -v dbus-daemon >/dev/null || saute "pas de dbus-daemon pour $GESTIONNAIRE"
  dbus-daemon --session --nofork --print-address 3 3>"$TMP/bus" >/dev/null 2>&1 & PIDS+=($!)
  attend_que "pas de bus de session pour $GESTIONNAIRE" test -s "$TMP/bus"
  BUS=$(head -n 1 "$TMP/bus")
}

# Starts a window manager by its name and waits until it is ready; one that is
# not installed, or cannot run on this server, skips the test, naming it.
demarre_gestionnaire() {
  GESTIONNAIRE=$1
  local commande
  case $1 in
    openbox) commande=(openbox) ;;
    xfwm4) command -v xfwm4 >/dev/null || saute "pas de xfwm4"
           bus_de_session
           commande=(env "DBUS_SESSION_BUS_ADDRESS=$BUS" xfwm4 --compositor=off) ;;
    metacity) commande=(metacity) ;;
    marco) commande=(marco) ;;
    mutter) commande=(mutter --x11 --replace) ;;
    kwin) commande=(kwin_x11) ;;
    fluxbox) commande=(fluxbox) ;;
    icewm) commande=(icewm) ;;
    *) echec "gestionnaire inconnu : $1" ;;
  esac
  command -v "${commande[0]}" >/dev/null || saute "pas de $1"
  # No accessibility bus nor desktop session to reach: the window manager alone.
  NO_AT_BRIDGE=1 GTK_A11Y=none "${commande[@]}" >"$TMP/gestionnaire.log" 2>&1 & PIDS+=($!)
  local pid=$! i
  for i in $(seq 200); do
    gestionnaire_pret && return 0
    vivant "$pid" || break
    sleep 0.05
  done
  saute "$1 ne démarre pas sous Xvfb ($(tail -n 1 "$TMP/gestionnaire.log"))"
}

# A window's frame as its window manager declares it: "left right top bottom".
extents() {
  xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | awk -F' = ' '/=/ {gsub(/ /, "", $2); gsub(/,/, " ", $2); print $2}'
}

# The outer place and size of a window: its client area and the frame its
# window manager declares for it (the frame window may be wider, with borders
# nobody sees).
cadre() {
  local g l r t b
  read -r l r t b < <(extents "$1") || true
  g=$(xwininfo -id "$1" 2>/dev/null | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                                           /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}')
  read -r x y w h <<<"$g"
  echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}

# Waits until a window's outer place and size are the ones given, and stay so
# a moment, or fails saying where it is.
attend_cadre() {  # fenêtre "X Y W H" quoi
  local vue i stable=0
  for i in $(seq 200); do
    vue=$(cadre "$1")
    if [ "$vue" = "$2" ]; then
      stable=$((stable + 1))
      [ "$stable" -ge 4 ] && return 0
    else
      stable=0
    fi
    sleep 0.05
  done
  echec "${GESTIONNAIRE:-} $3 : cadre « $vue » au lieu de « $2 »"
}

# Waits until the window manager holds a window and its outer place and size
# stay the same a moment; prints them.
attend_stable() {
  local vue avant="" stable=0
  for _ in $(seq 200); do
    vue=$(cadre "$1")
    if geree "$1" && [ "$vue" = "$avant" ]; then
      stable=$((stable + 1))
      [ "$stable" -ge 4 ] && { echo "$vue"; return 0; }
    else
      stable=0
    fi
    avant=$vue
    sleep 0.05
  done
  echec "${GESTIONNAIRE:-} : la fenêtre $1 ne se pose pas (cadre $vue)"
}

# Waits until a window's outer size is the one given, or fails saying what it is.
attend_taille() {  # fenêtre "W H" quoi
  local vue
  for _ in $(seq 100); do
    vue=$(cadre "$1" | cut -d' ' -f3-)
    [ "$vue" = "$2" ] && return 0
    sleep 0.05
  done
  echec "${GESTIONNAIRE:-} $3 : cadre $vue au lieu de $2"
}

# Whether the window manager has the window in hand and has framed it.
geree() {
  [[ $(xprop -id "$1" WM_STATE 2>/dev/null) == *"window state: Normal"* ]] && [ -n "$(extents "$1")" ]
}

etat_net() { xprop -id "$1" _NET_WM_STATE 2>/dev/null; }
agrandie() { [[ $(etat_net "$1") == *_NET_WM_STATE_MAXIMIZED_VERT*_NET_WM_STATE_MAXIMIZED_HORZ* || $(etat_net "$1") == *_NET_WM_STATE_MAXIMIZED_HORZ*_NET_WM_STATE_MAXIMIZED_VERT* ]]; }

lance() {
  "$PROG" & PIDS+=($!); pid=$!
  fen=$(attend_fenetre "^Kinovex version 1.0$")
  attend_que "${GESTIONNAIRE:-} : l'accueil n'est pas géré" geree "$fen"
}
quitte() {
  xdotool windowactivate --sync "$fen"
  ouvre_menu "$pid" "$fen" u
  xdotool key q
  attend_fin "$pid" || echec "fin en erreur"
}
placement() {  # section → "X Y W H"
  awk -v s="[$1]" 'BEGIN {RS="\r\n"} $0 == s {on=1; next} /^\[/ {on=0}
                   on && /^[XYWH]=/ {split($0, kv, "="); v[kv[1]]=kv[2]} END {print v["X"], v["Y"], v["W"], v["H"]}' "$INI"
}
valeur() {  # section clé → valeur
  awk -v s="[$1]" -v k="$2" 'BEGIN {RS="\r\n"} $0 == s {on=1; next} /^\[/ {on=0}
                             on && index($0, k "=") == 1 {print substr($0, length(k) + 2)}' "$INI"
}
# Opens a module from the home window's menu (letter of its item); prints its window.
ouvre() {
  xdotool windowactivate --sync "$fen"
  ouvre_menu "$pid" "$fen" u
  xdotool key "$1"
  attend_fenetre "$2"
}
# Closes a module by its window manager, as its title bar's button or Alt+F4
# would (a window manager without its desktop may have no keys bound); the
# home window comes back.
ferme_module() {
  wmctrl -i -c "$1"
  fen=$(attend_fenetre "^Kinovex version 1.0$")
  attend_que "${GESTIONNAIRE:-} : l'accueil revenu n'est pas géré" geree "$fen"
}

# --- The program's windows under the window manager started -----------------

ACCUEIL="100 80 600 450"
ROUE="300 200 477 400"
fichier_connu() {
  printf '[MainF]\r\nX=100\r\nY=80\r\nW=600\r\nH=450\r\n[RoueF]\r\nX=300\r\nY=200\r\nW=477\r\nH=400\r\n' > "$INI"
  printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' >> "$INI"
}

# Three runs from a file of known places: each start puts the windows where the
# file says, the home window comes back there after each of three module
# closes, and the file says the same at the end of each run.
aller_retour() {
  local essai fois
  fichier_connu
  for essai in 1 2 3; do
    lance
    attend_cadre "$fen" "$ACCUEIL" "essai $essai, accueil au départ"
    for fois in $(seq $((essai == 1 ? 3 : 1))); do
      roue=$(ouvre r "^ Roue de bicyclette$")
      attend_cadre "$roue" "$ROUE" "essai $essai, roue ouverte ($fois)"
      ferme_module "$roue"
      attend_cadre "$fen" "$ACCUEIL" "essai $essai, accueil après la roue ($fois)"
    done
    quitte
    [ "$(placement MainF)" = "$ACCUEIL" ] || echec "$GESTIONNAIRE essai $essai : accueil écrit « $(placement MainF) »"
    [ "$(placement RoueF)" = "$ROUE" ] || echec "$GESTIONNAIRE essai $essai : roue écrite « $(placement RoueF) »"
  done
}

# A maximised home window is maximised again when a module closes, and
# remembered so.
accueil_agrandi() {
  printf '[MainF]\r\nMaxis=1\r\n[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
  lance
  attend_que "$GESTIONNAIRE : accueil pas agrandi au départ ($(etat_net "$fen"))" agrandie "$fen"
  roue=$(ouvre r "^ Roue de bicyclette$")
  attend_que "$GESTIONNAIRE : la roue n'est pas gérée" geree "$roue"
  ferme_module "$roue"
  attend_que "$GESTIONNAIRE : accueil plus agrandi après la roue ($(etat_net "$fen"), cadre $(cadre "$fen"))" agrandie "$fen"
  quitte
  [ "$(valeur MainF Maxis)" = 1 ] || echec "$GESTIONNAIRE : accueil écrit Maxis=$(valeur MainF Maxis)"
}

# The window a dialog is transient for, in decimal as xdotool prints it.
parent_de() {
  local p
  p=$(xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | awk '/window id/ {print $NF}')
  [ -n "$p" ] && echo $((p))
}
verifie_parent() {  # dialogue nom ouvreur nom-ouvreur
  local p
  p=$(parent_de "$1")
  [ "$p" = "$3" ] || echec "$GESTIONNAIRE : $2 transitoire pour ${p:-rien} au lieu de $4 ($3)"
}
# The place of a window in the window manager's stacking, bottom first.
rang() {
  local i=0 w
  for w in $(xprop -root _NET_CLIENT_LIST_STACKING | sed 's/.*# //; s/,/ /g'); do
    [ $((w)) = "$1" ] && { echo "$i"; return; }
    i=$((i + 1))
  done
  echo -1
}
dessus() { [ "$(rang "$1")" -gt "$(rang "$2")" ]; }
disparue() { [ -z "$(fenetres "$1")" ]; }
# The work area, "X Y W H": the screen less the panels, or the whole screen
# from a window manager that says nothing of it (kwin alone).
zone() {
  xprop -root _NET_WORKAREA | awk -F' = ' '/=/ {gsub(/,/, "", $2); split($2, a, " "); print a[1], a[2], a[3], a[4]; z=1}
                                       END {if (!z) exit 1}' ||
    xdpyinfo | awk '/dimensions:/ {split($2, d, "x"); print 0, 0, d[1], d[2]}'
}
# Whether a window's outer frame lies at the centre of the work area, to the pixel.
au_centre() {
  local x y w h zx zy zw zh
  read -r x y w h < <(cadre "$1")
  read -r zx zy zw zh < <(zone)
  [ $((2 * x + w - 2 * zx - zw)) -ge -1 ] && [ $((2 * x + w - 2 * zx - zw)) -le 1 ] &&
    [ $((2 * y + h - 2 * zy - zh)) -ge -1 ] && [ $((2 * y + h - 2 * zy - zh)) -le 1 ]
}

# Each dialog is transient for the window that opened it; a click on the home
# window leaves the colour chooser above the options dialog that opened it.
dialogues() {
  printf '[General]\r\nTipFlag=1\r\nSplashFlag=0\r\n' > "$INI"
  lance
  local astuce about plume opt choix
  astuce=$(attend_fenetre "^ Astuce du jour$")
  attend_que "$GESTIONNAIRE : astuce pas gérée" geree "$astuce"
  verifie_parent "$astuce" astuce "$fen" accueil
  attend_que "$GESTIONNAIRE : astuce pas au centre ($(cadre "$astuce"))" au_centre "$astuce"
  xdotool windowfocus --sync "$astuce" key Escape
  attend_que "$GESTIONNAIRE : l'astuce reste ouverte" disparue "^ Astuce du jour$"

  ouvre_menu "$pid" "$fen" a
  xdotool key p
  about=$(attend_fenetre "^ A propos de Kinovex...$")
  verifie_parent "$about" "à-propos" "$fen" accueil
  xdotool windowfocus --sync "$about" key ctrl
  plume=$(attend_fenetre "^ Remerciements$")
  verifie_parent "$plume" remerciements "$about" "à-propos"
  xdotool windowfocus --sync "$plume" key x
  attend_que "$GESTIONNAIRE : les remerciements restent" disparue "^ Remerciements$"
  xdotool windowfocus --sync "$about" key shift
  attend_que "$GESTIONNAIRE : l'à-propos reste ouvert" disparue "^ A propos de Kinovex...$"

  ouvre_menu "$pid" "$fen" o
  xdotool key --clearmodifiers c
  opt=$(attend_fenetre "^ Options de Kinovex$")
  verifie_parent "$opt" options "$fen" accueil
  attend_que "$GESTIONNAIRE : options pas gérées" geree "$opt"
  # Marker A's swatch is the only red in the page's left column; the background's is 64 pixels lower.
  local rx ry rw rh
  rouge() {
    xwd -id "$opt" -silent | convert xwd:- -crop 60x318+0+0 +repage -fill black +opaque "#FF0000" \
      -fill white -opaque "#FF0000" -trim -format "%X %Y %w %h\n" info: 2>/dev/null | tr -d '+'
  }
  trouve_rouge() { read -r rx ry rw rh < <(rouge) && [ "${rw:-0}" -ge 10 ] && [ "${rw:-0}" -le 20 ]; }
  attend_que "$GESTIONNAIRE : pas de pastille rouge" trouve_rouge
  clic "$opt" $((rx + rw / 2)) $((ry + 64 + rh / 2))
  choix=$(attend_fenetre "^ Choix d'une couleur$")
  attend_que "$GESTIONNAIRE : choix pas géré" geree "$choix"
  verifie_parent "$choix" "choix de couleur" "$opt" options
  attend_que "$GESTIONNAIRE : choix sous les options" dessus "$choix" "$opt"
  # From here on, no key: openbox, sent the click's press and release at once,
  # keeps the keyboard for itself a while. The window manager closes the windows.
  clic "$fen" 300 200
  # The click raises whatever it raises: once the window manager has done so, the chooser is still above.
  attend_que "$GESTIONNAIRE : après un clic sur l'accueil, choix sous les options" dessus "$choix" "$opt"
  attend_que "$GESTIONNAIRE : après un clic sur l'accueil, options sous l'accueil" dessus "$opt" "$fen"
  wmctrl -i -c "$choix"
  attend_que "$GESTIONNAIRE : le choix reste ouvert" disparue "^ Choix d'une couleur$"
  wmctrl -i -c "$opt"
  attend_que "$GESTIONNAIRE : les options restent ouvertes" disparue "^ Options de Kinovex$"
  wmctrl -i -c "$fen"
  attend_fin "$pid" || echec "fin en erreur"
}

# Usage: parcours GESTIONNAIRE — the whole tour under that window manager.
parcours() {
  demarre_gestionnaire "$1"
  aller_retour
  accueil_agrandi
  dialogues
  echo "e2e sous $1 : OK"
}
