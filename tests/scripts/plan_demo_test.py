#!/usr/bin/env python3
"""The demo root that scripts/demo makes holds the plan's pictures whatever program it starts:
they are made with the root, before the program is chosen (the demo is stopped at its program
check, after the root is made), so that the settings program's plan page shows the plan on a
root the viewer never ran on."""
import os
import sys
import tempfile

from racine_demo_test import demo, termine

PICTURES = (('PLANS', 'plan_demo.bmp'), ('BOUTONS', 'plan2.bmp'), ('BOUTONS', 'preset.bmp'))


def main():
    echecs = []
    with tempfile.TemporaryDirectory() as dossier:
        racine = os.path.join(dossier, 'racine')
        resultat = demo(racine, dossier)
        if 'The demo starts' not in resultat.stderr:
            echecs.append(f'the demo did not reach its program check: {resultat.stderr}')
        for sous_dossier, nom in PICTURES:
            chemin = os.path.join(racine, 'DONNEES', sous_dossier, nom)
            if not os.path.isfile(chemin):
                echecs.append(f'no picture {sous_dossier}/{nom} in the demo root')
                continue
            with open(chemin, 'rb') as f:
                if f.read(2) != b'BM':
                    echecs.append(f'{sous_dossier}/{nom} is not a BMP picture')
    return termine(echecs)


if __name__ == '__main__':
    sys.exit(main())
