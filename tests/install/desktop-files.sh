#!/usr/bin/env bash
# The launcher entry and the software-centre metadata pass the desktop's own validators, and the
# metadata's newest release is the program's version.
# desktop-files.sh DATA_FOLDER APP_ID VERSION
set -euo pipefail
data="$1" id="$2" version="$3"

desktop-file-validate "$data/$id.desktop"
appstreamcli validate --no-net "$data/$id.metainfo.xml"

newest="$(grep -o '<release version="[^"]*"' "$data/$id.metainfo.xml" | head -n 1 | cut -d '"' -f 2)"
if [ "$newest" != "$version" ]; then
  echo "the metadata's newest release is '$newest', the program is $version" >&2
  exit 1
fi
echo "desktop entry and metadata valid"
