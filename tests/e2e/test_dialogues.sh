#!/usr/bin/env bash
# Under a window manager, the tip of the day, the about box and the thanks
# window keep the size they were drawn for: they can be neither resized nor
# maximised, and minimising one takes the window that opened it along, so
# that no window is left blocked behind a dialog nobody can see.
source "$(dirname "$0")/commun.sh" "$@"
command -v openbox >/dev/null || { echo "pas d'openbox : test sauté"; exit 0; }
command -v wmctrl >/dev/null || { echo "pas de wmctrl : test sauté"; exit 0; }
openbox >/dev/null 2>&1 & PIDS+=($!)
attend_que "openbox ne démarre pas" xprop -root _NET_SUPPORTING_WM_CHECK >/dev/null

etat() { xprop -id "$1" WM_STATE 2>/dev/null | awk '/window state:/ {print $3}'; }
dans_l_etat() { [ "$(etat "$1")" = "$2" ]; }
taille() { xwininfo -id "$1" | awk '/Width:/ {w=$2} /Height:/ {h=$2} END {print w " by " h}'; }

# Usage: verifie FENETRE NOM "L by H" OUVREUR
verifie() {
  local d=$1 nom=$2 voulue=$3 ouvreur=$4 indices actions
  indices=$(xprop -id "$d" WM_NORMAL_HINTS)
  [[ $indices == *"minimum size: $voulue"* && $indices == *"maximum size: $voulue"* ]] ||
    echec "$nom : taille libre ($indices)"
  actions=$(xprop -id "$d" _NET_WM_ALLOWED_ACTIONS)
  [[ $actions == *_NET_WM_ACTION_MOVE* ]] || echec "$nom : pas encore géré ($actions)"
  [[ $actions != *RESIZE* && $actions != *MAXIMIZE* ]] || echec "$nom : $actions"
  [[ $(xprop -id "$d" _NET_WM_WINDOW_TYPE) == *"= _NET_WM_WINDOW_TYPE_DIALOG"* ]] || echec "$nom : pas un dialogue"
  # Asked all the same, the window manager refuses.
  wmctrl -i -r "$d" -b add,maximized_vert,maximized_horz
  # Minimised, it goes with the window that opened it; that one brought back, both are.
  xdotool windowminimize "$d"
  attend_que "$nom : la fenêtre qui l'a ouvert reste seule, bloquée" dans_l_etat "$ouvreur" Iconic
  wmctrl -i -a "$ouvreur"
  attend_que "$nom ne revient pas avec elle" dans_l_etat "$d" Normal
  [[ $(xprop -id "$d" _NET_WM_STATE) != *MAXIMIZED* ]] || echec "$nom : agrandie"
  [ "$(taille "$d")" = "$voulue" ] || echec "$nom : $(taille "$d") au lieu de $voulue"
}

printf '[General]\r\nTipFlag=1\r\nSplashFlag=0\r\n' > "$INI"
"$PROG" & PIDS+=($!); pid=$!
fen=$(attend_fenetre "^Kinovex version 1.0$")
astuce=$(attend_fenetre "^ Astuce du jour$")
verifie "$astuce" astuce "328 by 173" "$fen"
capture dialogue-astuce.png
xdotool windowfocus --sync "$astuce" key Escape
attend_que "l'astuce reste ouverte" bash -c "! xdotool search --onlyvisible --name '^ Astuce du jour$' >/dev/null 2>&1"

ouvre_menu "$pid" "$fen" a
xdotool key p
about=$(attend_fenetre "^ A propos de Kinovex...$")
verifie "$about" "à-propos" "393 by 258" "$fen"
xdotool windowfocus --sync "$about" key ctrl
plume=$(attend_fenetre "^ Remerciements$")
verifie "$plume" remerciements "235 by 111" "$about"
capture dialogue-remerciements.png
xdotool windowfocus --sync "$plume" key x
attend_que "les remerciements restent" bash -c "! xdotool search --onlyvisible --name '^ Remerciements$' >/dev/null 2>&1"
xdotool windowfocus --sync "$about" key shift
attend_que "l'à-propos reste ouvert" bash -c "! xdotool search --onlyvisible --name '^ A propos de Kinovex...$' >/dev/null 2>&1"

ouvre_menu "$pid" "$fen" u
xdotool key q
attend_fin "$pid" || echec "fin en erreur"
echo "e2e dialogues : OK"
