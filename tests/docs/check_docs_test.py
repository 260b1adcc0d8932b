#!/usr/bin/env python3
"""scripts/check-docs on small source folders: a picture no page shows and a page's picture that
names no file are both reported, and a folder where every picture is shown passes; a user guide
that names a program the demo command does not build is reported (against the real build's
zr8_demo target), a developers' page is not."""
import os
import sys
import tempfile
import types

SOURCE = sys.argv[1]
# The check's script has no .py name: its code is run into a module of its own.
SCRIPT = os.path.join(SOURCE, 'scripts', 'check-docs')
check_docs = types.ModuleType('check_docs')
with open(SCRIPT, encoding='utf-8') as f:
    exec(compile(f.read(), SCRIPT, 'exec'), check_docs.__dict__)


def folder(pages, pictures):
    """A source folder with every document the check expects, the pages' texts and the pictures."""
    root = tempfile.mkdtemp()
    for document in check_docs.DOCUMENTS:
        os.makedirs(os.path.dirname(os.path.join(root, document)), exist_ok=True)
        open(os.path.join(root, document), 'w').close()
    for page, text in pages.items():
        os.makedirs(os.path.dirname(os.path.join(root, page)), exist_ok=True)
        with open(os.path.join(root, page), 'w', encoding='utf-8') as f:
            f.write(text)
    for picture in pictures:
        os.makedirs(os.path.dirname(os.path.join(root, picture)), exist_ok=True)
        open(os.path.join(root, picture), 'wb').close()
    return root


CASES = [
    # (what, pages, pictures, faults expected)
    ('every picture shown', {'docs/viewer/README.md': '![a](a.png)\n', 'docs/controls/README.md': '| ![b](b.png) |\n'},
     ['docs/viewer/a.png', 'docs/controls/b.png'], []),
    ('a picture no page shows', {'docs/viewer/README.md': '![a](a.png)\n'},
     ['docs/viewer/a.png', 'docs/viewer/b.png'], ['docs/viewer/b.png: no page shows it']),
    ('a link is no embedding', {'docs/viewer/README.md': '[the picture](a.png)\n'},
     ['docs/viewer/a.png'], ['docs/viewer/a.png: no page shows it']),
    ('a page shows a missing picture', {'docs/viewer/README.md': '![a](a.png)\n![c](c.png)\n'},
     ['docs/viewer/a.png'], ['docs/viewer/README.md: the link c.png names no file']),
    ('a picture shown from another folder', {'docs/dispatcher.md': '![a](viewer/a.png)\n'},
     ['docs/viewer/a.png'], []),
    ('a guide names a program the demo builds', {'docs/viewer/README.md': 'Run `build/bin/zr8_axe 3 0`.\n'}, [], []),
    ('a guide names a program the demo does not build',
     {'docs/settings/README.md': 'Run `build/bin/bench_motion`.\n', 'docs/dispatcher.md': 'build/bin/fuzz_ini\n'}, [],
     ['docs/settings/README.md: build/bin/bench_motion is not built by ./run-demo.sh (the zr8_demo target)',
      'docs/dispatcher.md: build/bin/fuzz_ini is not built by ./run-demo.sh (the zr8_demo target)']),
    ('a developers\' page may name any program', {'docs/developpement.md': 'Run `build/bin/bench_motion`.\n'}, [], []),
]

failures = 0
for what, pages, pictures, expected in CASES:
    found = check_docs.check(folder(pages, pictures), os.path.join(SOURCE, 'build'))
    if sorted(found) != sorted(expected):
        failures += 1
        print(f'{what}: expected {expected}, found {found}')
print(f'{len(CASES) - failures} of {len(CASES)} cases pass')
sys.exit(1 if failures else 0)
