#!/usr/bin/env bash
# Installe ce qui manque, construit le programme et ses tests dans ./build-tests,
# puis lance tous les tests sans écran (plateforme Qt « offscreen »).
# Les arguments sont passés à la configuration de CMake
# (par exemple -DCMAKE_COMPILE_WARNING_AS_ERROR=ON).
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$racine"

bash scripts/installer.sh
cmake -S . -B build-tests -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHALES_BUILD_TESTS=ON "$@"
cmake --build build-tests
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build-tests --output-on-failure -j8
