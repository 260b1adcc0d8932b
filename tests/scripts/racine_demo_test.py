#!/usr/bin/env python3
"""scripts/demo takes ZR8_DEMO_ROOT as a full path or as a path relative to the folder it is
started from: the demo root is made there, and nowhere under the checkout. The demo is stopped
at its program check (a program it does not start), after the root is made."""
import os
import subprocess
import sys
import tempfile

SOURCE = sys.argv[1]
DEMO = os.path.join(SOURCE, 'scripts', 'demo')


def demo(racine, depuis):
    """scripts/demo on the root `racine`, started from `depuis` and stopped at its program check."""
    env = dict(os.environ, ZR8_DEMO_ROOT=racine, ZR8_DEMO_PROGRAM='aucun')
    return subprocess.run(['bash', DEMO], cwd=depuis, env=env, capture_output=True, text=True, check=False)


def main():
    echecs = []
    with tempfile.TemporaryDirectory() as dossier:
        for racine, attendue in ((os.path.join(dossier, 'complete'), os.path.join(dossier, 'complete')),
                                 ('relative', os.path.join(dossier, 'relative'))):
            resultat = demo(racine, dossier)
            if 'The demo starts' not in resultat.stderr:
                echecs.append(f'{racine}: the demo did not reach its program check: {resultat.stderr}')
            if not os.path.isfile(os.path.join(attendue, 'langues.csv')):
                echecs.append(f'{racine}: no demo root at {attendue}')
        for egaree in (os.path.join(SOURCE, dossier.lstrip('/')), os.path.join(SOURCE, 'relative')):
            if os.path.exists(egaree):
                echecs.append(f'a demo root was made under the checkout: {egaree}')
    return termine(echecs)


def termine(echecs):
    """Prints each failure; the test's exit code."""
    for echec in echecs:
        print(echec)
    return 1 if echecs else 0


if __name__ == '__main__':
    sys.exit(main())
