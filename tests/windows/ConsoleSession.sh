# Sourced by the tests of the Windows console: the program in a real
# terminal through tmux, and a pupil's training in it.
#   start_console DIR       runs $palimex (the Windows program under Wine) in DIR
#   wait_for TEXT           waits until the console shows TEXT, or fails
#   keys KEY...             tmux's send-keys
#   run_a_training          the main screen, a training whose panel counts three
#                           letters typed right, Esc and its message, then q, which
#                           must end the program with exit code 0
# $work is a fresh directory, removed on the way out.

work=$(mktemp -d)
socket=palimex-console-$$
cleanup() {
  tmux -L "$socket" kill-server 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

start_console() {
  tmux -L "$socket" new-session -d -x 80 -y 25 \
    "cd '$1' && PALIMEX_FRONTEND=terminal '$palimex'; echo \"exit \$?\" >'$work/status'; sleep 600"
}

screen() { tmux -L "$socket" capture-pane -p; }
wait_for() {
  for _ in $(seq 150); do
    screen | grep -qF "$1" && return 0
    sleep 0.2
  done
  echo "the console never showed \"$1\"; it shows:"
  screen
  exit 1
}
keys() { tmux -L "$socket" send-keys "$@"; }

run_a_training() {
  wait_for "M E N U   G É N É R A L"
  wait_for "Cliquez sur un bouton"
  keys f
  wait_for "Avant de commencer"
  keys Enter
  wait_for "Recopiez exactement cette phrase"
  # The phrase's first three letters, as the box shows them once they are
  # there: the terminal may show the box's frame a while before its phrase.
  local phrase=
  for _ in $(seq 150); do
    phrase=$(screen | sed -n 6p | sed -e 's/^[^│]*│ *//' -e 's/ *│.*$//')
    [ ${#phrase} -ge 3 ] && break
    sleep 0.2
  done
  if [ ${#phrase} -lt 3 ]; then
    echo "the box never showed its phrase; it shows:"
    screen
    exit 1
  fi
  # Keys that come while the training starts are dropped as it starts, and
  # Wine may draw the phrase a while before: typed again until counted.
  for _ in $(seq 5); do
    keys -l "${phrase:0:3}"
    for _ in $(seq 25); do
      screen | grep -qF "Frappes: 0" || break
      sleep 0.2
    done
    screen | grep -qF "Frappes: 0" || break
  done
  wait_for "Frappes: 3"
  wait_for "Erreurs: 0"
  keys Escape
  wait_for "Fin de l'exercice"
  keys Enter
  wait_for "Cliquez sur un bouton"
  keys q
  for _ in $(seq 100); do [ -s "$work/status" ] && break; sleep 0.2; done
  cat "$work/status"
  grep -qx "exit 0" "$work/status"
}
