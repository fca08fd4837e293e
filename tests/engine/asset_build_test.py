"""A faulty source fails the asset build, which names the file and writes nothing."""

import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

TOOLS = Path(__file__).resolve().parents[2] / "assets" / "tools"

SOUND = """
import numpy as np
from mastering import effect, loop

TONE = np.sin(np.arange(20000) / 10)

def build(shop):
    {}
"""


class AssetBuild(unittest.TestCase):
    def build(self, name, text):
        """Builds one source in a copy of the tools; returns the finished process and what it wrote."""
        with tempfile.TemporaryDirectory() as folder:
            assets = Path(folder)
            shutil.copytree(TOOLS, assets / "tools")
            (assets / name).parent.mkdir()
            (assets / name).write_text(text)
            command = [sys.executable, "tools/build.py", "out", name, "--stamp", "out/stamp"]
            result = subprocess.run(command, cwd=assets, capture_output=True, text=True, check=False)
            return result, sorted(file.name for file in assets.glob("out/*"))

    def test_a_sound_source_builds(self):
        result, written = self.build("sounds/a.py", SOUND.format("effect(shop, 'beep.mp3', TONE)"))
        self.assertEqual((result.returncode, written), (0, ["beep.mp3", "stamp", "stamp.d"]), result.stderr)

    def test_a_faulty_source_fails(self):
        for name, text, complaint in [
            ("pictures/torn.svg", "<svg><rect", "torn.png"),
            ("particles/torn.plist", "<plist><dict>", "line 1"),
            ("sounds/a.py", SOUND.format("effect(shop, 'beep.mp3', TONE, level=30)"), "beep.mp3 clips"),
            ("sounds/a.py", SOUND.format("effect(shop, 'beep.mp3', TONE * 0)"), "beep.mp3 is silent"),
            ("sounds/a.py", SOUND.format("loop(shop, 'hum.mp3', TONE, level=-60)"), "hum.mp3 is silent"),
        ]:
            with self.subTest(complaint):
                result, written = self.build(name, text)
                self.assertNotEqual(result.returncode, 0)
                self.assertIn(name, result.stderr)
                self.assertIn(complaint, result.stderr)
                self.assertEqual(written, [])


if __name__ == "__main__":
    unittest.main()
