#!/usr/bin/env bash
# The parameter-file reader on the demo configuration: it prints camera fields, finds a changed
# byte and ignores it when its range is given.
set -euo pipefail
lecteur="$1"
demo="$2"
dossier=$(mktemp -d)
trap 'rm -rf "$dossier"' EXIT
"$demo" "$dossier" >/dev/null
cameras="$dossier/DONNEES/cameras_v1.dat"
champs=$(python3 "$lecteur" champs "$cameras" Id Libelle)
grep -qx "\[0\] Id=1 Libelle='CAM1'" <<<"$champs"
voies=$(python3 "$lecteur" champs "$dossier/DONNEES/enregistreurs_v1.dat" NbVoies)
[ "$voies" = "[0] NbVoies=16" ]
cp "$cameras" "$dossier/cameras_v1.dat"
printf 'X' | dd of="$dossier/cameras_v1.dat" bs=1 seek=$((15928 + 10)) conv=notrunc 2>/dev/null
python3 "$lecteur" compare "$cameras" "$cameras" >/dev/null
if python3 "$lecteur" compare "$cameras" "$dossier/cameras_v1.dat" >/dev/null; then exit 1; fi
python3 "$lecteur" compare "$cameras" "$dossier/cameras_v1.dat" 8:21 >/dev/null
