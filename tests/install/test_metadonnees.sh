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
# --strict: warnings and remarks fail as errors do; only the pedantic ones pass,
# and two that no one form of the file can avoid on both Debian 12 (AppStream 0.16)
# and Debian 13 (AppStream 1.0), each said only by one of them:
# - url-homepage-missing (1.0): the project has no web address, and invents none;
# - unknown-tag developer (0.16): the `developer` block, which 1.0 asks for in
#   place of the `developer_name` that 0.16 knows, came after 0.16.
# Anything else fails, whatever the validator's version.
code=0
sortie=$(appstreamcli validate --no-net --strict "$meta" 2>&1) || code=$?
reste=$(grep -E '^[EWI]: ' <<<"$sortie" |
        grep -v -E -e "^W: $id:~: url-homepage-missing\$" -e "^I: $id:[0-9]+: unknown-tag developer\$" || true)
if [ -n "$reste" ] || { [ "$code" -ne 0 ] && ! grep -q -E '^[EWI]: ' <<<"$sortie"; }; then
  appstreamcli validate --no-net --strict --explain "$meta" || true
  echec "appstreamcli validate"
fi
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
