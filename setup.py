"""Builds the Python package lastmix with the project's CMake build (pip install
--no-build-isolation . uses Debian's setuptools and pybind11)."""

import pathlib
import shutil
import subprocess
import sys

from setuptools import Extension, setup
from setuptools.command.build_ext import build_ext

QUELLE = pathlib.Path(__file__).resolve().parent


class CMakeBauen(build_ext):
    """Builds the target lastmix_python in a build folder of its own and copies the module."""

    def build_extension(self, ext):
        bau = pathlib.Path(self.build_temp).resolve() / "cmake"
        bau.mkdir(parents=True, exist_ok=True)
        subprocess.check_call([
            "cmake", "-S", str(QUELLE), "-B", str(bau), "-DCMAKE_BUILD_TYPE=Release",
            "-DLASTMIX_TESTS=OFF", f"-DPython3_EXECUTABLE={sys.executable}",
        ])
        subprocess.check_call(["cmake", "--build", str(bau), "--target", "lastmix_python"])
        gebaut = next((bau / "python" / "lastmix").glob("_lastmix*.so"))
        ziel = pathlib.Path(self.get_ext_fullpath(ext.name))
        ziel.parent.mkdir(parents=True, exist_ok=True)
        shutil.copy(gebaut, ziel)


setup(
    packages=["lastmix"],
    package_dir={"lastmix": "python/lastmix"},
    ext_modules=[Extension("lastmix._lastmix", sources=[])],
    cmdclass={"build_ext": CMakeBauen},
)
