# Dictionary recipes, one per edition: where the words come from and how they are
# extracted. Sourced by build-dictionary.sh, which defines $AFFIX (the affix expander)
# and $NPM_DIR (where npm sources are unpacked). Each recipe sets
#   TITLE     the language's own name (UTF-8; the tool converts it to the code page)
#   SOURCE    the source named in the description, with its version
#   LICENCE   the source's licence name
#   PACKAGES  the Debian packages the words come from (their versions key the cache)
#   NPM       an npm package name@version, where Debian has no source
#   VOWELS    the language's vowels; words without one are units and abbreviations
#             (km, kg, hz, кг) and are left out, except those matching VOWELLESS_OK
# and defines extract_words, which writes UTF-8 words, one per line, to standard output.
# Proper nouns (capitalised entries), abbreviations and words with digits, apostrophes
# or hyphens are left out here or by the tool's letter check.

H=/usr/share/hunspell
D=/usr/share/dict

pkg_version() { dpkg-query -W -f='${Version}' "$1" 2>/dev/null || echo unknown; }

# Lines whose first letter is not a capital (names); UTF-8 aware.
no_capitals() { LC_ALL=C.UTF-8 grep -v '^[[:upper:]]'; }

# Lines with one of $VOWELS (either case), or matching $VOWELLESS_OK.
with_vowel() { LC_ALL=C.UTF-8 grep -iE "[$VOWELS]|^(${VOWELLESS_OK:-})\$"; }

recipe_EN() {
  TITLE="English"; VOWELS="aeiouyàáâäçèéêëíîïñóôöúûü"; PACKAGES="scowl"; LICENCE="SCOWL licence"
  SOURCE="SCOWL $(pkg_version scowl) size 80"
  # Units, symbols and letter plurals filed as words (kb, khz, csch, bs) have no
  # vowel; the real vowelless words are kept by name.
  VOWELLESS_OK="brr|brrr|crwths?|cwms?|hmm|nth|pfft|phpht|pht|pssts?|psts?|sh|shh|tsks?|tsktsks?|zzz"
  extract_words() {
    # The lists SCOWL files as words (not names, abbreviations, contractions or
    # capitalised words), American, British and their variants, up to size 80.
    local s=/usr/share/dict/scowl files=() n v
    for n in 10 20 35 40 50 55 60 70 80; do
      for v in english american british british_z variant_1; do
        [ -f "$s/$v-words.$n" ] && files+=("$s/$v-words.$n")
      done
    done
    cat "${files[@]}" | iconv -f ISO-8859-1 -t UTF-8 | no_capitals
  }
}

recipe_FR() {
  TITLE="Français"; VOWELS="aeiouyàâéèêëîïôùûüÿæœ"; PACKAGES="hunspell-fr-comprehensive"; LICENCE="MPL-2.0"
  SOURCE="hunspell-fr comprehensive $(pkg_version hunspell-fr-comprehensive)"
  extract_words() { "$AFFIX" "$H/fr.aff" "$H/fr.dic"; }
}

recipe_GE() {
  TITLE="Deutsch"; VOWELS="aeiouyäöüéèàáâ"; PACKAGES="wngerman"; LICENCE="GPL-2+"
  SOURCE="wngerman $(pkg_version wngerman)"
  # Nouns are capitalised and stay; words with a capital after the first letter
  # (abbreviations such as GmbH, UNESCO) go.
  extract_words() { LC_ALL=C.UTF-8 grep -v '^.[^[:space:]]*[[:upper:]]' "$D/ngerman"; }
}

recipe_SP() {
  TITLE="Español"; VOWELS="aeiouyáéíóúü"; PACKAGES="hunspell-es"; LICENCE="GPL-3+ or LGPL-3+ or MPL-1.1+"
  SOURCE="hunspell-es $(pkg_version hunspell-es)"
  extract_words() { "$AFFIX" "$H/es_ES.aff" "$H/es_ES.dic"; }
}

recipe_IT() {
  TITLE="Italiano"; VOWELS="aeiouyàèéìíòóù"; PACKAGES="hunspell-it"; LICENCE="GPL-3"
  SOURCE="hunspell-it $(pkg_version hunspell-it)"
  # Most prefixes are elided articles (l'..., dell'...), which are no words here. One
  # suffix, no continuation, and no suffix entry that adds two enclitic pronouns
  # (mangiarmelo, dandoglielo); an imperative with one pronoun (mangiatelo) stays.
  extract_words() {
    local chain='((^|[^aei])te|[tmcvs][aei]te|me|ce|ve|se|glie|mi|ti|ci|vi|si|lo|la|li|le|gli)'
    chain+='(lo|la|li|le|ne|mi|ti|ci|vi|si|gli)$'
    "$AFFIX" --no-prefixes --suffix-depth 1 --drop-append "$chain" "$H/it_IT.aff" "$H/it_IT.dic"
  }
}

recipe_NL() {
  TITLE="Nederlands"; VOWELS="aeiouyáéíóúàèëïöü"; PACKAGES="wdutch"; LICENCE="BSD or CC-BY-3.0"
  SOURCE="wdutch $(pkg_version wdutch)"
  extract_words() { no_capitals < "$D/dutch"; }
}

recipe_SW() {
  TITLE="Svenska"; VOWELS="aeiouyåäöéü"; PACKAGES="hunspell-sv"; LICENCE="LGPL-3"
  SOURCE="hunspell-sv $(pkg_version hunspell-sv)"
  extract_words() { "$AFFIX" "$H/sv_SE.aff" "$H/sv_SE.dic"; }
}

recipe_PL() {
  TITLE="Polski"; VOWELS="aeiouyąęó"; PACKAGES="wpolish"; LICENCE="GPL-2 or LGPL-2.1 or MPL-1.1 or Apache-2.0 or CC-BY-4.0"
  SOURCE="wpolish $(pkg_version wpolish)"
  extract_words() { no_capitals < "$D/polish"; }
}

recipe_HU() {
  TITLE="Magyar"; VOWELS="aeiouyáéíóöőúüű"; PACKAGES="hunspell-hu"; LICENCE="GPL-3+ or LGPL-3+ or MPL-2.0+"
  SOURCE="hunspell-hu $(pkg_version hunspell-hu) stems and short suffixes"
  # Full expansion runs to hundreds of millions of forms: stems plus the suffix
  # entries that add at most two letters, no suffix chains, no prefixes.
  extract_words() { "$AFFIX" --no-prefixes --suffix-depth 1 --max-append 2 "$H/hu_HU.aff" "$H/hu_HU.dic"; }
}

recipe_DK() {
  TITLE="Dansk"; VOWELS="aeiouyæøåéü"; PACKAGES="hunspell-da"; LICENCE="LGPL-2.1 or GPL-2 or MPL-1.1"
  SOURCE="hunspell-da $(pkg_version hunspell-da)"
  extract_words() { "$AFFIX" "$H/da_DK.aff" "$H/da_DK.dic"; }
}

recipe_CZ() {
  TITLE="Čeština"; VOWELS="aeiouyáéěíóúůýrlŕĺ"; PACKAGES="hunspell-cs"; LICENCE="GPL-2"
  SOURCE="hunspell-cs $(pkg_version hunspell-cs)"
  extract_words() { "$AFFIX" "$H/cs_CZ.aff" "$H/cs_CZ.dic"; }
}

recipe_RU() {
  TITLE="Русский"; VOWELS="аеёиоуыэюя"; PACKAGES="hunspell-ru"; LICENCE="BSD-style"
  SOURCE="hunspell-ru $(pkg_version hunspell-ru)"
  extract_words() { "$AFFIX" "$H/ru_RU.aff" "$H/ru_RU.dic"; }
}

recipe_GR() {
  TITLE="Ελληνικά"; VOWELS="αεηιουωάέήίόύώϊϋΐΰ"; PACKAGES="hunspell-el"; LICENCE="MPL-1.1 or GPL-2 or LGPL-2.1"
  SOURCE="hunspell-el $(pkg_version hunspell-el)"
  extract_words() { "$AFFIX" "$H/el_GR.aff" "$H/el_GR.dic"; }
}

recipe_NO() {
  TITLE="Norsk"; VOWELS="aeiouyæøåéèêóòôü"; PACKAGES="wnorwegian"; LICENCE="GPL-2"
  SOURCE="wnorwegian $(pkg_version wnorwegian) bokmål and nynorsk"
  extract_words() { cat "$D/bokmaal" "$D/nynorsk" | iconv -f ISO-8859-1 -t UTF-8 | no_capitals; }
}

recipe_LT() {
  TITLE="Latina"; VOWELS="aeiouyvāēīōūăĕĭŏŭæœ"; PACKAGES=""; NPM="dictionary-la@1.0.3"; LICENCE="GPL-2.0"
  SOURCE="npm dictionary-la 1.0.3"
  # Debian has no Latin word list. The -que/-ne/-ve enclitic forms are left out.
  extract_words() { "$AFFIX" --drop-enclitics "$NPM_DIR/package/index.aff" "$NPM_DIR/package/index.dic"; }
}
