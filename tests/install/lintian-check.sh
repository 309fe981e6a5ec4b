#!/bin/sh
# lintian-check.sh LINTIAN PACKAGE_DIR DOC: lintian --pedantic on the three
# packages made by make-package.sh. Every tag it reports must be one that DOC
# (docs/install.md) explains, listed there as "- `tag`: why" after the line
# "<!-- lintian-allowed"; prints the report and fails on any other.
set -eu
lintian=$1
dir=$2
doc=$3
report=$("$lintian" --pedantic --display-info --tag-display-limit 0 \
  "$dir/braxel.deb" "$dir/braxel-data.deb" "$dir/braxel-tools.deb" 2>&1) || true
printf '%s\n' "$report"
allowed=$(sed -n '/^<!-- lintian-allowed/,$s/^- `\([a-z0-9+.-]*\)`.*/\1/p' "$doc")
unexplained=$(printf '%s\n' "$report" | sed -n 's/^[EWIPXC]: [^:]*: \([a-z0-9+.-]*\).*/\1/p' | sort -u |
  while read -r tag; do
    printf '%s\n' "$allowed" | grep -qx -- "$tag" || echo "$tag"
  done)
if [ -n "$unexplained" ]; then
  echo "lintian tags not explained in $doc:" $unexplained >&2
  exit 1
fi
