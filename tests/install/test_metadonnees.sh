#!/usr/bin/env bash
# The desktop entry and the software centres' description pass their validators
# with nothing to say, and agree with each other and with the program: the same
# id, categories and icon, and the entry the program names for its windows.
set -euo pipefail
source=$(cd "$1" && pwd)
echec() { echo "ÉCHEC : $*" >&2; exit 1; }
id=fr.kinovex.Kinovex
entree=$source/resources/$id.desktop
meta=$source/resources/$id.metainfo.xml

# desktop-file-validate ends with 0 on a hint too: any output fails.
sortie=$(desktop-file-validate "$entree" 2>&1) || echec "desktop-file-validate : $sortie"
[ -z "$sortie" ] || echec "desktop-file-validate : $sortie"
# --strict: warnings and remarks fail as errors do; only the pedantic ones pass.
appstreamcli validate --no-net --strict --explain "$meta" || echec "appstreamcli validate"
echo "validateurs : OK"

champ() { sed -n "s/^$1=//p" "$entree"; }
xml() { python3 -c 'import sys, xml.etree.ElementTree as E
r = E.parse(sys.argv[1]).getroot()
print(";".join(e.text for e in r.findall(sys.argv[2])))' "$meta" "$1"; }
[ "$(xml id)" = "$id" ] || echec "id du metainfo : $(xml id)"
[ "$(xml launchable)" = "$id.desktop" ] || echec "launchable : $(xml launchable)"
[ "$(xml categories/category);" = "$(champ Categories)" ] || echec "catégories : $(xml categories/category) / $(champ Categories)"
[ "$(xml icon)" = "$(champ Icon)" ] || echec "icône : $(xml icon) / $(champ Icon)"
[ "$(xml provides/binary)" = "$(champ Exec)" ] || echec "programme : $(xml provides/binary) / $(champ Exec)"
[ -e "$source/resources/icones/scalable/$(champ Icon).svg" ] || echec "pas d'icône $(champ Icon).svg"
grep -q "setDesktopFileName(QStringLiteral(\"$id\"))" "$source/platform/Application.cpp" ||
  echec "le programme ne nomme pas son entrée $id"
echo "cohérence : OK"
