#!/bin/sh
# scripts/install-deps against fake dpkg-query, id, sudo and apt-get: it
# installs only what its set lacks, through sudo for a user who has it, and
# for a user without sudo says what to run as root and fails.
# Usage: install_deps_test.sh SOURCE_FOLDER
set -eu
source_folder=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The tools the script needs, and fakes: dpkg-query calls every package
# installed but those in $MISSING, id -u says $FAKE_UID, sudo and apt-get
# write their arguments to the log.
tools="$work/tools"
mkdir -p "$tools"
for tool in sh grep env; do
  ln -s "$(command -v "$tool")" "$tools/$tool"
done
cat >"$tools/dpkg-query" <<'FAKE'
#!/bin/sh
for package; do :; done
case " $MISSING " in
  *" $package "*) exit 1 ;;
esac
printf 'install ok installed'
FAKE
printf '#!/bin/sh\necho "$FAKE_UID"\n' >"$tools/id"
printf '#!/bin/sh\necho "apt-get $*" >>"%s"\n' "$work/log" >"$tools/apt-get"
printf '#!/bin/sh\necho "sudo $*" >>"%s"\n' "$work/log" >"$tools/sudo"
chmod +x "$tools/dpkg-query" "$tools/id" "$tools/apt-get" "$tools/sudo"
no_sudo="$work/no-sudo"
mkdir -p "$no_sudo"
for tool in "$tools"/*; do
  [ "$(basename "$tool")" = sudo ] || ln -s "$tool" "$no_sudo/"
done

# run_install_deps PATH UID MISSING [SET]: sets status, log, message.
run_install_deps() {
  rm -f "$work/log"
  status=0
  env -i PATH="$1" FAKE_UID="$2" MISSING="$3" "$source_folder/scripts/install-deps" ${4:+"$4"} \
      >"$work/out" 2>"$work/err" || status=$?
  log=$(cat "$work/log" 2>/dev/null || true)
  message=$(cat "$work/err")
}

# 1. Nothing missing: nothing said, nothing run.
run_install_deps "$no_sudo" 1000 ""
[ "$status" -eq 0 ] && [ -z "$log" ] && [ -z "$message" ] ||
  fail "with nothing missing: status $status, ran \"$log\", said \"$message\""

# 2. A user without sudo: the command to run as root, and a failure.
run_install_deps "$no_sudo" 1000 "libgtest-dev xvfb"
[ "$status" -ne 0 ] || fail "without sudo install-deps ended with status 0"
[ -z "$log" ] || fail "without sudo install-deps ran \"$log\""
case $message in
  *"as root"*"apt-get install -y --no-install-recommends libgtest-dev xvfb"*) ;;
  *) fail "without sudo install-deps said \"$message\"" ;;
esac
case $message in
  *"not found"*) fail "without sudo install-deps said \"$message\"" ;;
esac

# 3. A user with sudo: the missing packages, and only those, through sudo.
run_install_deps "$tools" 1000 "libgtest-dev xvfb"
[ "$status" -eq 0 ] || fail "with sudo install-deps ended with status $status: $message"
printf '%s\n' "$log" | grep -q "^sudo .*apt-get install .* libgtest-dev xvfb$" ||
  fail "with sudo install-deps ran \"$log\""

# 4. Root: apt-get itself.
run_install_deps "$no_sudo" 0 "cmake"
[ "$status" -eq 0 ] || fail "as root install-deps ended with status $status: $message"
printf '%s\n' "$log" | grep -q "^apt-get install .* cmake$" || fail "as root install-deps ran \"$log\""

# 5. The play set needs none of the tests' packages, and does need the build's.
run_install_deps "$no_sudo" 1000 "libgtest-dev libbenchmark-dev xvfb xdotool valgrind lintian clang" play
[ "$status" -eq 0 ] && [ -z "$log" ] || fail "the play set wants a test package: status $status, \"$message\""
run_install_deps "$no_sudo" 0 "freeglut3-dev fonts-liberation2" play
printf '%s\n' "$log" | grep -q "apt-get install .* freeglut3-dev fonts-liberation2$" ||
  fail "the play set does not install the game's own packages: \"$log\""

# 6. An unknown set is refused.
run_install_deps "$no_sudo" 0 "" everything
[ "$status" -eq 2 ] && [ -z "$log" ] || fail "an unknown set: status $status, ran \"$log\""

echo "install-deps test passed"
