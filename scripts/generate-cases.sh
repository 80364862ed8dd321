#!/usr/bin/env bash
# Writes COUNT cases for `velaro-engine --batch` to standard output, one a line: a fixed mix inside the
# window's limits, the same on every run (about half the angles given, some excursions, elevations,
# axial lengths, retinal correspondence, squinting eye and diagnosis group).
# Usage: scripts/generate-cases.sh COUNT
set -euo pipefail
[[ $# -eq 1 && $1 =~ ^[0-9]+$ ]] || {
  echo "usage: $0 COUNT" >&2
  exit 2
}
awk -v n="$1" 'BEGIN {
  srand(2007)
  split("hdlio vdlio hdo vdo cdo hdreo vdreo hdli vdli hdpp vdpp cdpp hdre vdre hdliu vdliu hdu vdu cdu hdreu vdreu hdn zhorz zvert zneig", angle, " ")
  split("raabd raadd laabd laadd raabw laabw", excursion, " ")
  split("none optBegleit optLabET optParese optN4Par optN6Par optRetrakt", group, " ")
  split("R L B", eye, " ")
  for (i = 0; i < n; i++) {
    line = "group=" group[1 + int(rand() * 7)] " sqe=" eye[1 + int(rand() * 3)] " nrc=" (rand() < 0.5 ? "J" : "N")
    for (a = 1; a <= 25; a++) if (rand() < 0.5) line = line " " angle[a] "=" (int(rand() * 61) - 30)
    for (e = 1; e <= 6; e++) if (rand() < 0.3) line = line " " excursion[e] "=" (int(rand() * 23) - 11)
    if (rand() < 0.3) line = line " raauf=" (int(rand() * 17) - 8) " laauf=" (int(rand() * 17) - 8)
    if (rand() < 0.3) line = line " alra=" (20 + int(rand() * 9)) " alla=" (20 + int(rand() * 9))
    print line
  }
}'
