#!/usr/bin/env bash
# Refreshes the translation sources in translations/ from the texts in app/, storage/, editor/ and player/
# (the .ui forms included): new texts come in unfinished, texts gone from the code are dropped.
# Translate the new ones (Qt Linguist, or the .ts files by hand); the build compiles them.
# A new language: add its locale to the list below, run this, and translate the new file.
set -euo pipefail
cd "$(dirname "$0")/.."
locales=(en_US de_DE fr_FR es_ES ru_RU it_IT pt_PT nl_NL pl_PL ja_JP ko_KR zh_CN)
for locale in "${locales[@]}"; do
  # The target language decides the plural forms.
  lupdate -no-obsolete -source-language en_US -target-language "$locale" app storage editor player \
    -ts "translations/$locale.ts"
done
