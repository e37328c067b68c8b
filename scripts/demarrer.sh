#!/usr/bin/env bash
# Installe ce qui manque, construit le programme dans ./build-programme et le lance.
set -euo pipefail

racine="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
cd "$racine"

bash scripts/installer.sh
cmake -S . -B build-programme -G Ninja -DCMAKE_BUILD_TYPE=Release -DTHALES_BUILD_TESTS=OFF -DTHALES_BUILD_BENCH=OFF
cmake --build build-programme --target thales
exec ./build-programme/app/thales
