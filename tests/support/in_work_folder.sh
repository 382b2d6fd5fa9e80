#!/bin/sh
# Runs a test's command with HOME and the XDG folders in the test's own work
# folder, made if need be, so that nothing it or the game under it writes
# there can reach the user's own.
#   in_work_folder.sh WORK_FOLDER COMMAND [ARGUMENT...]
set -eu
work=$1
shift
# An X server's cookie stays where it was, for a display outside the test.
if [ -z "${XAUTHORITY:-}" ] && [ -n "${HOME:-}" ] && [ -f "$HOME/.Xauthority" ]; then
  XAUTHORITY=$HOME/.Xauthority
  export XAUTHORITY
fi
mkdir -p "$work/runtime"
chmod 700 "$work/runtime"
HOME=$work
XDG_CONFIG_HOME=$work/.config
XDG_DATA_HOME=$work/.local/share
XDG_CACHE_HOME=$work/.cache
XDG_STATE_HOME=$work/.local/state
XDG_RUNTIME_DIR=$work/runtime
export HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_CACHE_HOME XDG_STATE_HOME XDG_RUNTIME_DIR
exec "$@"
