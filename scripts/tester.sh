#!/usr/bin/env bash
# Installe ce qui manque, construit le programme et ses tests dans ./build,
# puis lance tous les tests sans écran (plateforme Qt « offscreen »).
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$racine"

bash scripts/installer.sh
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DTHALES_BUILD_TESTS=ON
cmake --build build
export QT_QPA_PLATFORM=offscreen
ctest --test-dir build --output-on-failure -j8
