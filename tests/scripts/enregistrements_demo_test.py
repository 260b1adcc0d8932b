#!/usr/bin/env python3
"""scripts/demo-recordings writes the demo's recordings into a root that the settings program
already used: the day folders of the demo's recordings are replaced (an earlier day's run listed
them), and everything else under the drives is kept: the cameras' empty storage folders, another
folder, a day folder the demo never wrote. The recordings come from tiny streams made by ffmpeg
and are written by the real zr8_fixtures (argv[2]: its folder)."""
import os
import subprocess
import sys
import tempfile
from datetime import date

from racine_demo_test import termine

SOURCE = sys.argv[1]
BINAIRES = sys.argv[2]
CODECS = {1: ('264', ['-c:v', 'libx264', '-bf', '0', '-g', '5', '-pix_fmt', 'yuv420p', '-f', 'h264']),
          2: ('mjpeg', ['-c:v', 'mjpeg', '-pix_fmt', 'yuvj420p', '-f', 'mjpeg']),
          3: ('m4v', ['-c:v', 'mpeg4', '-bf', '0', '-g', '5', '-f', 'm4v']),
          4: ('264', ['-c:v', 'libx264', '-bf', '0', '-g', '5', '-pix_fmt', 'yuv420p', '-f', 'h264'])}


def ffmpeg(entree, sortie, arguments):
    subprocess.run(['ffmpeg', '-hide_banner', '-v', 'error', '-y', '-f', 'lavfi', '-i', entree] + arguments + [sortie],
                   check=True)


def media(racine):
    """The demo media the recordings read, a second long and small."""
    enregistrements = os.path.join(racine, 'media', 'enregistrements-10h')
    os.makedirs(os.path.join(enregistrements, 'vignettes'))
    for n, (extension, arguments) in CODECS.items():
        ffmpeg('testsrc2=size=64x36:rate=5:duration=1', os.path.join(enregistrements, f'CAM{n}.{extension}'), arguments)
        ffmpeg('testsrc2=size=64x36:rate=1:duration=2', os.path.join(enregistrements, 'vignettes', f'CAM{n}.mjpeg'),
               CODECS[2][1])
    for n in (1, 4):
        ffmpeg('sine=sample_rate=8000:duration=1', os.path.join(racine, 'media', f'CAM{n}.ulaw'),
               ['-ac', '1', '-f', 'mulaw'])


def main():
    echecs = []
    with tempfile.TemporaryDirectory() as dossier:
        racine = os.path.join(dossier, 'racine')
        media(racine)
        stockage = os.path.join(racine, 'drives', 'c', 'zr8', 'enregistrements')
        gardes = [os.path.join(stockage, 'CAM5'), os.path.join(stockage, 'CAM2'),
                  os.path.join(stockage, 'CAM1', '02-01-2000'), os.path.join(racine, 'drives', 'c', 'autre')]
        for garde in gardes:
            os.makedirs(garde)
        ancien = os.path.join(stockage, 'CAM1', '01-01-2000')
        os.makedirs(os.path.join(ancien, '10'))
        with open(os.path.join(racine, 'media', 'enregistrements-demo.lst'), 'w') as liste:
            liste.write('CAM1/01-01-2000\n../../autre\n')
        # The script runs the fixture writer as build/bin/zr8_fixtures from its working folder.
        os.makedirs(os.path.join(dossier, 'build'))
        os.symlink(BINAIRES, os.path.join(dossier, 'build', 'bin'))
        resultat = subprocess.run(['bash', os.path.join(SOURCE, 'scripts', 'demo-recordings'), racine], cwd=dossier,
                                  capture_output=True, text=True, check=False)
        if resultat.returncode != 0:
            echecs.append(f'demo-recordings failed: {resultat.stderr}')
        for garde in gardes:
            if not os.path.isdir(garde):
                echecs.append(f'{os.path.relpath(garde, racine)} was removed')
        if os.path.exists(ancien):
            echecs.append('the earlier run\'s day folder is still there')
        aujourdhui = date.today().strftime('%d-%m-%Y')
        if not os.path.isdir(os.path.join(stockage, 'CAM1', aujourdhui)):
            echecs.append('no recordings of today')
        with open(os.path.join(racine, 'media', 'enregistrements-demo.lst')) as liste:
            ecrits = liste.read().split()
        if f'CAM4/{aujourdhui}' not in ecrits or 'CAM1/01-01-2000' in ecrits:
            echecs.append(f'the list of the written day folders: {ecrits}')
    return termine(echecs)


if __name__ == '__main__':
    sys.exit(main())
