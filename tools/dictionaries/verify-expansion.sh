#!/usr/bin/env bash
# Checks a random sample of expanded word forms with hunspell's own spell checker:
#   verify-expansion.sh AFFIX_TOOL DICTIONARY_BASE [SAMPLE] [EXPANDER OPTIONS...]
# e.g. verify-expansion.sh build/glyphora-affix /usr/share/hunspell/sv_SE 2000
# Prints the forms hunspell rejects and their count. Needs the hunspell package
# (apt-get install hunspell); not part of the build.
set -euo pipefail
affix="$1"; base="$2"; sample="${3:-2000}"; shift $(( $# < 3 ? $# : 3 ))
command -v hunspell >/dev/null || { echo "verify-expansion: install hunspell first" >&2; exit 2; }
rejected="$("$affix" "$@" "$base.aff" "$base.dic" 2>/dev/null |
  shuf -n "$sample" --random-source=<(yes) | hunspell -d "$base" -l)"
echo "$rejected" | sed '/^$/d'
echo "verify-expansion: $(echo "$rejected" | sed '/^$/d' | wc -l) of $sample forms rejected"
