#!/usr/bin/env bash
# The module windows as a screen reader reads them (accessibilite.py): every
# control a pupil can reach has a name of its own, never what it shows; the
# wheel's trace boxes and colour squares say which point they are for, as the
# speed graph says what it is; and a screen reader's toggle of a trace box
# draws the trace on the picture, as a click does.
source "$(dirname "$0")/commun.sh" "$@"
ICI=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
a11y() { "$ICI/accessibilite.py" "$@"; }

printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
bus_accessibilite
"$PROG" 2>"$TMP/stderr" & PIDS+=($!); pid=$!
ACCUEIL="Kinovex version 1.0"
attend_fenetre "^$ACCUEIL$" >/dev/null

# A window's controls, kept among the artefacts; each one a pupil reaches is
# named, by neither its text, its number nor any choice of its list.
CONTROLES=$TMP/controles
verifie_noms() {  # TITRE FICHIER
  a11y controles "$1" | tee "$ARTEFACTS/$2" >"$CONTROLES"
  local fautes
  fautes=$(awk -F'\t' '
    function net(s) { gsub(/^[ \t]+|[ \t]+$/, "", s); return s }
    $4 == "atteint" {
      n++; nom = net($2)
      if (nom == "") { print "sans nom : " $1 " « " $3 " »"; next }
      k = split($3, valeurs, "|")
      for (i = 1; i <= k; i++) if (nom == net(valeurs[i])) print "nommé par ce qu il montre : " $1 " « " nom " »"
    }
    END { if (n < 12) print "seulement " n " contrôles atteints" }' "$CONTROLES")
  [ -z "$fautes" ] || echec "« $1 » : $fautes"
}
# Whether the listing holds a control of this role and name.
nomme() {  # ROLE NOM
  awk -F'\t' -v r="$1" -v n="$2" '$1 == r && $2 == n {t = 1} END {exit !t}' "$CONTROLES"
}

ouvre() {  # ITEM TITRE
  a11y active "$ACCUEIL" Utiliser "$1"
  a11y attend "$2"
}
ferme() {  # TITRE
  a11y active "$1" "Fermer la fenêtre"
  a11y absente "$1"
  a11y attend "$ACCUEIL"
}

# The picture as on the screen: the part of the root window where the tree puts it.
IMAGE=$TMP/image.png
image() {
  import -window root -crop "${LARGEUR}x${HAUTEUR}+${X}+${Y}" +repage "$1"
}
differentes() {
  local r=0
  compare -metric AE "$1" "$2" null: >/dev/null 2>&1 || r=$?
  [ "$r" -eq 1 ]
}
# Two captures in a row alike: the picture is drawn and stays.
image_stable() {
  image "$IMAGE" && image "$TMP/encore.png" && ! differentes "$IMAGE" "$TMP/encore.png"
}
image_changee() {
  image "$TMP/apres.png" && differentes "$IMAGE" "$TMP/apres.png"
}

ROUE=" Roue de bicyclette"
ouvre "Roue de bicyclette" "$ROUE"
verifie_noms "$ROUE" accessibilite-roue.txt
for p in A B C; do
  nomme "check box" "Suivi du point $p" || echec "pas de case « Suivi du point $p »"
  nomme filler "Couleur du point $p" || echec "pas de carré « Couleur du point $p »"
done
nomme combo\ box "Vitesse de lecture" || echec "liste des vitesses mal nommée"
nomme filler "Image du mouvement" || echec "image sans nom"

# At the last image, a trace shows fifty crosses; the toggle through the tree
# ticks the box, and the picture changes as after a click.
a11y active "$ROUE" "Dernière image"
read -r X Y LARGEUR HAUTEUR < <(a11y cadre "$ROUE" "Image du mouvement")
attend_que "image de la roue jamais stable" image_stable
cp "$IMAGE" "$ARTEFACTS/accessibilite-sans-trace.png"
a11y active "$ROUE" "Suivi du point A"
attend_que "la case « Suivi du point A » cochée par le lecteur d'écran ne trace rien" image_changee
cp "$TMP/apres.png" "$ARTEFACTS/accessibilite-trace-a.png"

# The table of positions and its speed graph, opened from the picture's keys.
roue=$(attend_fenetre "^$ROUE$")
xdotool windowfocus --sync "$roue" key --clearmodifiers ctrl+t
TABLEAU="Tableau des positions — Roue de bicyclette"
a11y attend "$TABLEAU"
a11y active "$TABLEAU" Graphique
graphique_nomme() {
  a11y controles "$TABLEAU" >"$CONTROLES" && nomme filler "Graphique des vitesses"
}
for _ in 1 2 3 4 5; do graphique_nomme && break; done || echec "graphique sans nom : $(cat "$CONTROLES")"
a11y active "$TABLEAU" Fermer
a11y absente "$TABLEAU"
ferme "$ROUE"

DISQUE=" Disque en rotation"
ouvre "Disque en rotation" "$DISQUE"
verifie_noms "$DISQUE" accessibilite-disque.txt
ferme "$DISQUE"

BALLE=" Mouvement d'un projectile"
ouvre "Mouvement d'un projectile" "$BALLE"
verifie_noms "$BALLE" accessibilite-projectile.txt
for nom in "Suivi du point B" "Augmenter l'angle de tir" "Diminuer la vitesse initiale"; do
  nomme "check box" "$nom" || nomme "push button" "$nom" || echec "pas de « $nom » dans le projectile"
done
nomme text "Angle de tir" && nomme text "Vitesse initiale" || echec "cases du projectile sans nom"
ferme "$BALLE"

CHUTE=" Chute libre d'une bille"
ouvre "Chute d'une bille" "$CHUTE"
verifie_noms "$CHUTE" accessibilite-chute.txt
ferme "$CHUTE"

# The slope opens beside the home window, which stays.
PENTE=" Mobile glissant sur une pente"
ouvre "Mobile glissant sur une pente" "$PENTE"
verifie_noms "$PENTE" accessibilite-pente.txt
ferme "$PENTE"

a11y active "$ACCUEIL" Utiliser Quitter
attend_fin "$pid" || echec "fin en erreur : $(cat "$TMP/stderr")"
echo "e2e accessibilité : OK"
