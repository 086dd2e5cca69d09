#!/usr/bin/env bash
# The companions link no screen: no symbol of theirs belongs to the
# toolkit's controls or to a module's screens (every screen takes the
# toolkit or the program's shared state), only the toolkit's string
# functions, which the data rooms share. Usage: CompanionSymbolsTest.sh COMMAND...
set -euo pipefail
failures=0
for command in "$@"; do
  screens=$(nm -C --defined-only "$command" |
    grep -E 'ui::Toolkit|program::Program|ui::|teacher::|shell::|config::' |
    grep -vE ' ui::(Trim|UpperCase|LowerCase|Replicate|PhraseFileTitle)\(' || true)
  if [ -n "$screens" ]; then
    echo "FAIL: $(basename "$command") carries screens:"
    printf '%s\n' "$screens" | sed 's/^[0-9a-f]* . /  /' | head -20
    failures=$((failures + 1))
  fi
done
[ "$failures" -eq 0 ] && echo "no companion carries a screen"
exit "$failures"
