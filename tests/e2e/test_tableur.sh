#!/usr/bin/env bash
# The tables of positions that the real program saves open in LibreOffice Calc
# cell for cell, numbers as numbers and accents whole, with the import's settings
# of a first use (tab, comma and semicolon ticked together, text between double
# quotes, UTF-8, French) and with the semicolon alone. Each module's table is
# copied (its clipboard text, which a spreadsheet pastes right, is the reference)
# and saved through "Enregistrer…" under the name the dialog offers; Calc then
# converts each file headless, in a profile of the test's own, to a flat
# OpenDocument spreadsheet read cell by cell. Skipped (77) without soffice
# (Debian's libreoffice-calc-nogui, which scripts/setup.sh installs) or xclip.
source "$(dirname "$0")/commun.sh" "$@"
command -v soffice >/dev/null || { echo "pas de soffice (libreoffice-calc-nogui) : test sauté"; exit 77; }
command -v xclip >/dev/null || { echo "pas de xclip : test sauté"; exit 77; }

# A home of the test's own: the save dialog offers its Documents folder.
export HOME=$TMP/home
documents=$HOME/Documents
tables=$TMP/tables
mkdir -p "$documents" "$tables"
printf '[General]\r\nTipFlag=0\r\nSplashFlag=0\r\n' > "$INI"
bus_accessibilite
"$PROG" & PIDS+=($!); pid=$!
accueil="Kinovex version 1.0"
attend_fenetre "^$accueil$" >/dev/null

presse_papiers() { xclip -o -selection clipboard 2>/dev/null || true; }
copie() { [[ $(presse_papiers) == "Image"$'\t'* ]]; }
absente() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# The table of the module window $1 (its id), copied to $3.tsv and saved as the
# dialog offers, <$2>-positions.csv, then moved to $3.csv.
tableau() {  # FENETRE NOM_COURT NOM
  echo -n | xclip -selection clipboard
  xdotool windowfocus --sync "$1" key --clearmodifiers ctrl+t
  local t d
  t=$(attend_fenetre "^Tableau des positions")
  xdotool windowfocus --sync "$t" key --clearmodifiers alt+c
  attend_que "$3 : le tableau n'est pas dans le presse-papiers" copie
  presse_papiers > "$tables/$3.tsv"
  xdotool windowfocus --sync "$t" key --clearmodifiers alt+e
  d=$(attend_fenetre "^Enregistrer le tableau des positions$")
  xdotool windowfocus --sync "$d" key Return
  attend_que "$3 : pas de $2-positions.csv" test -s "$documents/$2-positions.csv"
  mv "$documents/$2-positions.csv" "$tables/$3.csv"
  attend_que "$3 : le dialogue d'enregistrement reste" absente "^Enregistrer le tableau des positions$"
  xdotool windowfocus --sync "$t" key --clearmodifiers alt+f
  attend_que "$3 : le tableau reste ouvert" absente "^Tableau des positions"
}

# Each module of the table from its launcher line, its table, closed by its own button.
while IFS='|' read -r -u 3 description lanceur; do
  [ -n "$lanceur" ] || continue
  court=$(champ_description "$description" NomCourt)
  titre=$(champ_description "$description" Titre)
  clic_controle "$accueil" "$lanceur"
  fenetre=$(attend_fenetre "^$titre$")
  tableau "$fenetre" "$court" "$court"
  if [ "$court" = roue ]; then
    # Seen from the bicycle: the points' names carry an accent.
    menu_image "$pid" "$fenetre" 150 100
    xdotool key Up Return   # the last item, "Vu depuis : le vélo"
    tableau "$fenetre" roue roue-velo
    grep -q 'vu du vélo' "$tables/roue-velo.csv" || echec "le tableau vu du vélo n'est pas celui du vélo"
  fi
  clic_controle "$titre" "Fermer la fenêtre"
  attend_que "$titre reste ouvert" absente "^$titre$"
  attend_fenetre "^$accueil$" >/dev/null
done 3< <(rangees_modules)
[ -s "$tables/pente.csv" ] || echec "la pente n'est pas passée : les rangées lues dans app/Modules.cpp sont « $(rangees_modules) »"
clic_controle "$accueil" " Quitter"
attend_fin "$pid" || echec "fin en erreur"

# Calc, headless, in a profile of its own; every file at once, each set of options in turn.
n=0
for options in "9/44/59,34,76,1,,1036" "59,34,76,1,,1036"; do
  n=$((n + 1)) sortie=$TMP/calc-$n
  mkdir -p "$sortie"
  timeout 120 soffice -env:UserInstallation="file://$TMP/profil-calc" --headless --norestore \
    --infilter="CSV:$options" --convert-to fods --outdir "$sortie" "$tables"/*.csv >"$sortie.log" 2>&1 ||
    { cat "$sortie.log" >&2; echec "soffice ($options)"; }
  python3 - "$tables" "$sortie" "$options" <<'PYTHON' || echec "Calc ne lit pas les tableaux comme le programme ($options)"
import csv, io, os, re, sys
import xml.etree.ElementTree as E

tables, sortie, options = sys.argv[1:]
T = '{urn:oasis:names:tc:opendocument:xmlns:table:1.0}'
O = '{urn:oasis:names:tc:opendocument:xmlns:office:1.0}'
P = '{urn:oasis:names:tc:opendocument:xmlns:text:1.0}p'
NOMBRE = re.compile(r'-?[0-9]+(,[0-9]+)?')
fautes = []


def cellules(fods):
    """The first sheet's rows, each a list of (type, value, text), trailing empty cells dropped."""
    feuille = next(E.parse(fods).getroot().iter(T + 'table'))
    lignes = []
    for ligne in feuille.iter(T + 'table-row'):
        rangee = []
        for c in ligne.findall(T + 'table-cell'):
            cellule = (c.get(O + 'value-type'), c.get(O + 'value'), '\n'.join(''.join(p.itertext()) for p in c.iter(P)))
            rangee += [cellule] * int(c.get(T + 'number-columns-repeated', '1'))
        while rangee and rangee[-1] == (None, None, ''):
            rangee.pop()
        lignes += [rangee] * int(ligne.get(T + 'number-rows-repeated', '1'))
    while lignes and not lignes[-1]:
        lignes.pop()
    return lignes


for nom in sorted(f[:-4] for f in os.listdir(tables) if f.endswith('.csv')):
    with open(os.path.join(tables, nom + '.tsv'), encoding='utf-8') as f:
        attendu = [l.split('\t') for l in f.read().split('\n')[:-1]]
    with open(os.path.join(tables, nom + '.csv'), encoding='utf-8-sig', newline='') as f:
        fichier = list(csv.reader(f, delimiter=';', quotechar='"'))
    if fichier != attendu:
        fautes.append(f'{nom}.csv : pas les cellules du presse-papiers')
    # At least the image and one point's x, y, d and v.
    if len(attendu) < 10 or len(attendu[0]) < 5:
        fautes.append(f'{nom} : tableau trop petit ({len(attendu)} lignes, {len(attendu[0])} colonnes)')
    lu = cellules(os.path.join(sortie, nom + '.fods'))
    if len(lu) != len(attendu):
        fautes.append(f'{nom} : {len(lu)} lignes dans Calc, {len(attendu)} attendues')
    for i, (ligne, cellules_lues) in enumerate(zip(attendu, lu), 1):
        while ligne and ligne[-1] == '':
            ligne = ligne[:-1]
        if len(cellules_lues) != len(ligne):
            fautes.append(f'{nom}, ligne {i} : {len(cellules_lues)} cellules dans Calc, {len(ligne)} attendues : {cellules_lues}')
            continue
        for j, (texte, (sorte, valeur, vu)) in enumerate(zip(ligne, cellules_lues), 1):
            if texte == '':
                juste = sorte is None and vu == ''
            elif NOMBRE.fullmatch(texte):
                juste = sorte == 'float' and float(valeur) == float(texte.replace(',', '.'))
            else:
                juste = sorte == 'string' and vu == texte
            if not juste:
                fautes.append(f'{nom}, ligne {i}, colonne {j} : « {texte} » lu {sorte} {valeur} « {vu} »')
for faute in fautes[:12]:
    print(faute, file=sys.stderr)
print(f'{options} : {len(os.listdir(sortie))} tableaux lus, {len(fautes)} différence(s)')
sys.exit(1 if fautes else 0)
PYTHON
done
echo "e2e tableur : OK"
