# Shell helpers for tests that run the real game in an X server of their own.
# Source it with the build folder as $build; every helper fails the test loudly.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Starts an Xvfb of the test's own with a screen of WxHxD and any further
# options, and waits until it takes connections; sets server (its pid) and
# server_display (its name). Xvfb picks a free number itself.
start_xvfb() {
  screen=$1
  shift
  number_file=$(mktemp)
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp "$@" 3>"$number_file" >/dev/null 2>&1 &
  server=$!
  tries=0
  until grep -q '^[0-9][0-9]*$' "$number_file" 2>/dev/null; do
    tries=$((tries + 1))
    [ "$tries" -le 200 ] && kill -0 "$server" 2>/dev/null || fail "Xvfb with a $screen screen did not start"
    sleep 0.05
  done
  server_display=":$(cat "$number_file")"
  rm -f "$number_file"
}

# The game's windows are found by their class (WM_CLASS, which the menu
# entry names too), never by their title, a text of the game's own.
GameWindowClass='^Tarmigo$'

# Starts the game in the build folder, with these NAME=VALUE settings in its
# environment if any are given; sets game_pid.
start_game() {
  (cd "$build" && exec env "$@" ./tarmigo) &
  game_pid=$!
}

# Waits until the game's window is shown (only a mapped window can take
# the focus); sets window_id.
wait_for_window() {
  tries=0
  window_id=""
  while [ -z "$window_id" ]; do
    window_id=$(xdotool search --onlyvisible --class "$GameWindowClass" 2>/dev/null | head -n 1 || true)
    tries=$((tries + 1))
    [ "$tries" -le 100 ] || fail "no game window within 10 s"
    kill -0 "$game_pid" 2>/dev/null || fail "the game ended before its window appeared"
    [ -n "$window_id" ] || sleep 0.1
  done
  # Keys go where the keyboard focus is, as for a person at the keyboard.
  xdotool windowfocus --sync "$window_id"
}

# Waits up to 10 s for the game to end; sets exit_status.
wait_for_exit() {
  tries=0
  while kill -0 "$game_pid" 2>/dev/null; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ]; then
      kill -9 "$game_pid" 2>/dev/null
      fail "the game did not end within 10 s"
    fi
    sleep 0.1
  done
  exit_status=0
  wait "$game_pid" || exit_status=$?
}

# Presses and releases keys, as a person taps them.
tap() {
  xdotool key --delay 50 "$@"
  sleep 0.3
}

# Saves a screenshot of the game's window as $1.png in $shots.
screenshot() {
  import -window "$window_id" "$shots/$1.png"
}

# Counts the pixels of a screenshot region WxH+X+Y (top-left origin) whose
# colour lies within the given channel bounds: count_pixels shot geometry rmin rmax gmin gmax bmin bmax
count_pixels() {
  convert "$shots/$1.png" -crop "$2" +repage -depth 8 txt:- |
    awk -v r0="$3" -v r1="$4" -v g0="$5" -v g1="$6" -v b0="$7" -v b1="$8" -F'[()]' '
      NR > 1 { split($2, c, ","); r = c[1] + 0; g = c[2] + 0; b = c[3] + 0
               if (r >= r0 && r <= r1 && g >= g0 && g <= g1 && b >= b0 && b <= b1) n++ }
      END { print n + 0 }'
}

# How many pixels of the player's box, standing at the first stage's start,
# differ between two screenshots.
player_box_change() {
  compare -metric AE "$shots/$1.png" "$shots/$2.png" -crop 60x90+295+615 null: 2>&1 | awk '{ printf "%d", $1 }' ||
    true
}

# Mean brightness (0..255) of a region of a screenshot.
mean_brightness() {
  convert "$shots/$1.png" -crop "$2" +repage -colorspace Gray -format "%[fx:int(255*mean)]" info:
}

# Starts the game and chooses "Continue" before any game: the empty stage,
# with 0 lives, shows the game-over display at once. Saves the screenshot as $1.
continue_before_any_game() {
  start_game
  wait_for_window
  sleep 1
  tap Down Return
  sleep 0.2
  screenshot "$1"
  [ "$(count_pixels "$1" 500x80+200+405 250 255 250 255 250 255)" -gt 300 ] || fail "no \"GAME OVER\" shown"
}

# LD_PRELOAD splits its list at spaces: prints a path to preload the
# library $1 by, through a link in the folder $2 when its own path has one.
preloadable() {
  case $1 in
    *" "*)
      ln -sf "$1" "$2/$(basename "$1")"
      echo "$2/$(basename "$1")"
      ;;
    *) echo "$1" ;;
  esac
}

# Cleans up whatever game is still running when the test ends.
trap 'kill -9 "$game_pid" 2>/dev/null || true' EXIT

# Maps another program's window over the game: cover-window at X Y WIDTH
# HEIGHT, in magenta, above every other; waits until it is shown and sets
# cover_pid and cover_id. remove_cover ends it.
cover() {
  "$build/tests/program/cover-window" "$@" &
  cover_pid=$!
  tries=0
  until xdotool search --onlyvisible --name "^cover$" >/dev/null 2>&1; do
    tries=$((tries + 1))
    [ "$tries" -le 200 ] || fail "the covering window did not appear"
    sleep 0.05
  done
  cover_id=$(xdotool search --onlyvisible --name "^cover$" | head -n 1)
}
remove_cover() {
  kill "$cover_pid"
  wait "$cover_pid" 2>/dev/null || true
  cover_pid=""
}

# Starts a window manager on $DISPLAY (openbox, or xfwm4 without its
# compositor, which keeps its settings on a D-Bus session of its own), in a
# process group of its own, and waits until it has taken the screen; sets
# manager. stop_window_manager ends it and whatever it started.
start_window_manager() {
  case $1 in
    openbox) setsid openbox --sm-disable >/dev/null 2>&1 & ;;
    xfwm4) setsid dbus-run-session -- xfwm4 --compositor=off --sm-client-disable >/dev/null 2>&1 & ;;
    *) fail "no window manager called $1" ;;
  esac
  manager=$!
  tries=0
  until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; do
    tries=$((tries + 1))
    [ "$tries" -le 100 ] && kill -0 "$manager" 2>/dev/null || fail "$1 did not take the screen"
    sleep 0.1
  done
}
stop_window_manager() {
  [ -n "$manager" ] || return 0
  kill -- "-$manager" 2>/dev/null || true
  wait "$manager" 2>/dev/null || true
  manager=""
  # A manager that is gone leaves its word on the root window, which the next
  # client would take for a manager still there.
  xprop -root -remove _NET_SUPPORTING_WM_CHECK
}
