#!/bin/bash
# The library's dynamic symbol table lists exactly the expected exports
# (names without their symbol version; the version nodes themselves, type A,
# are no exports).
# usage: check_exports.sh LIBRARY EXPECTED_LIST
set -euo pipefail
actual=$(nm -D --defined-only "$1" | awk '$2 != "A" {print $3}' | sed 's/@.*//' | sort -u)
expected=$(grep -v '^#' "$2" | sed '/^$/d' | sort -u)
if ! diff <(echo "$actual") <(echo "$expected"); then
  echo "exports differ (< library, > expected)"
  exit 1
fi
echo "exports match: $(echo "$expected" | wc -l) names"
