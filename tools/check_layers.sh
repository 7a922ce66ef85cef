#!/usr/bin/env bash
# Fails when a source or header includes from a layer above its own. The
# include roots of the build already refuse such an include in code that the
# layer compiles; this also covers a header that only a higher layer compiles.
# Usage: check_layers.sh SOURCE_DIR LAYER... (the layers from the bottom up)
set -euo pipefail
cd "$1"
shift
layers=("$@")
bad=0
for ((i = 0; i < ${#layers[@]}; i++)); do
    own=${layers[i]}
    above=("${layers[@]:i+1}")
    [ ${#above[@]} -gt 0 ] || continue
    pattern="^[[:space:]]*#[[:space:]]*include[[:space:]]*[\"<]($(IFS='|'; echo "${above[*]}"))/"
    while IFS= read -r hit; do
        echo "include from a higher layer in $own/: $hit"
        bad=1
    done < <(grep -EHn "$pattern" "$own"/*.cpp "$own"/*.h 2>/dev/null || true)
done
exit $bad
