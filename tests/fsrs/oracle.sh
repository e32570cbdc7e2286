#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the ts-fsrs oracle into a cache of the build folder and writes its
# figures for seeded random review histories:  oracle.sh <cache> <output>.
# Fails loudly when npm or node cannot give them: a missing oracle must
# never read as agreement.
set -euo pipefail
cache=$1 output=$2
here=$(cd "$(dirname "$0")" && pwd)
# 5.4 is FSRS-6 and runs on Node 20 (6.x asks for Node 24).
version=5.4.2

command -v node >/dev/null || { echo "oracle: node is not installed" >&2; exit 1; }
command -v npm >/dev/null || { echo "oracle: npm is not installed" >&2; exit 1; }
mkdir -p "$cache"
if [ "$(node -p "require('$cache/node_modules/ts-fsrs/package.json').version" 2>/dev/null)" != "$version" ]; then
    if ! npm install --prefix "$cache" --no-save --no-audit --no-fund "ts-fsrs@$version" >&2; then
        echo "oracle: npm could not install ts-fsrs@$version (is the registry reachable?)" >&2
        exit 1
    fi
fi
cp "$here/oracle.mjs" "$cache/oracle.mjs"
node "$cache/oracle.mjs" 40 40 >"$output.part"
mv "$output.part" "$output"
echo "oracle: $(grep -vc '^#' "$output") answers written to $output"
