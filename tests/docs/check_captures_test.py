#!/usr/bin/env python3
"""scripts/check-captures on small folders: each way a capture tool makes data of its own is
reported at its line, comments and the tools' own pictures are not, and a run's logs pass only
when every root they name is a demo root of the run."""
import os
import sys
import tempfile
import types

SOURCE = sys.argv[1]
# The check's script has no .py name: its code is run into a module of its own.
SCRIPT = os.path.join(SOURCE, 'scripts', 'check-captures')
check = types.ModuleType('check_captures')
with open(SCRIPT, encoding='utf-8') as f:
    exec(compile(f.read(), SCRIPT, 'exec'), check.__dict__)

MADE = 'makes a program folder of its own'
POINTS = 'points the program at a folder of its own'
WRITES = 'writes a file other than its pictures'
FILLS = 'fills the camera or pane table in code'
FIXTURE = "uses the tests' configuration or recording fixtures"

SOURCE_CASES = [
    # (what, the tool's source, faults expected as (line, what))
    ('pictures and reads only', 'image.save(sortie);\nstd::printf("%s", TableVoies[4].NomCamera);\n'
     'if (NombreCameras == 0) return;\n', []),
    ('a temporary root', '#include "tests/support/temp_folder.h"\nzr8::test::TempFolder racine;\n', [(1, MADE), (2, MADE)]),
    ('the root moved', 'setenv("ZR8_ROOT", r.c_str(), 1);\nqputenv("ZR8_DRIVES", d);\n', [(1, POINTS), (2, POINTS)]),
    ('files written', 'std::ofstream(f) << "v";\nwriteFile(d / "x.moz", "x");\nfs::create_directories(p);\n',
     [(1, WRITES), (2, WRITES), (3, WRITES)]),
    ('tables filled', 'NombreCameras = 0;\nTableVoies[voie].CompteurImages = 3;\nTableCameras[0] = c;\n',
     [(1, FILLS), (2, FILLS), (3, FILLS)]),
    ('fixtures', '#include "tests/support/recorder/enregistreur_demo.h"\nrecherche_test::Site(d, c, e);\n',
     [(1, FIXTURE), (2, FIXTURE)]),
    ('comments are not code', '// no TempFolder, no std::ofstream here\n/* NombreCameras = 0;\n setenv("ZR8_ROOT") */\n', []),
]


def tool_folder(text):
    root = tempfile.mkdtemp()
    os.makedirs(os.path.join(root, 'tools', 'viewer'))
    with open(os.path.join(root, 'tools', 'viewer', 'outil.cpp'), 'w', encoding='utf-8') as f:
        f.write(text)
    return root


def logs_folder(logs):
    root = tempfile.mkdtemp()
    os.makedirs(os.path.join(root, 'captures', 'demo-root'))
    for name, text in logs.items():
        with open(os.path.join(root, 'captures', name), 'w', encoding='utf-8') as f:
            f.write(text.replace('ROOTS', os.path.join(root, 'captures')))
    return os.path.join(root, 'captures')


LOG_CASES = [
    # (what, logs, how many faults)
    ('every root a demo root', {'a.log': 'root: ROOTS/demo-root\nwrote a.png\n', 'b.log': 'root: ROOTS/demo-root-dx\n'}, 0),
    ('a root of its own', {'a.log': 'root: ROOTS/demo-root\n', 'b.log': 'root: /tmp/zr8-autre\n'}, 1),
    ('a root that climbs out', {'a.log': 'root: ROOTS/../ailleurs\n'}, 1),
    ('no root named', {'a.log': 'wrote a.png\n'}, 1),
    # A run of the shots that drive no program on the demo (ZR8_CAPTURE_ONLY=controls): no root to name.
    ('only shots without a demo', {'demo-data.log': '', 'controls.log': 'wrote docs/controls/a.png\n'}, 0),
    ('a demo shot that names no root', {'demo-data.log': '', 'live-16.log': 'wrote a.png\n'}, 1),
    ('the demo\'s ports', {'a.log': 'root: ROOTS/demo-root\nport recorder: 6000\nport reload: 8000\nport dispatcher: 6666\n'}, 0),
    ('a port of the run', {'a.log': 'root: ROOTS/demo-root\nport recorder: 41693\nport reload: 8000\n'}, 1),
    ('a port of each kind', {'a.log': 'root: ROOTS/demo-root\nport reload: 40001\n', 'b.log': 'port dispatcher: 6000\n'}, 2),
]

failures = 0
for what, text, expected in SOURCE_CASES:
    found = check.source_faults(tool_folder(text))
    wanted = [f'tools/viewer/outil.cpp:{line}: {fault}' for line, fault in expected]
    if sorted(found) != sorted(wanted):
        failures += 1
        print(f'{what}: expected {wanted}, found {found}')
for what, logs, expected in LOG_CASES:
    folder = logs_folder(logs)
    found = check.log_faults(folder, folder)
    if len(found) != expected:
        failures += 1
        print(f'{what}: expected {expected} faults, found {found}')
cases = len(SOURCE_CASES) + len(LOG_CASES)
print(f'{cases - failures} of {cases} cases pass')
sys.exit(1 if failures else 0)
