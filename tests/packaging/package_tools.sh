# The tools that build and check the Debian packages, sourced by every
# test of the packages: when one of them is missing the test ends as
# skipped (77), saying which.
package_tools="dpkg-buildpackage dpkg-source dh xz lintian hardening-check desktop-file-validate appstreamcli"
missing_tools=""
for tool in $package_tools; do
  command -v "$tool" >/dev/null 2>&1 || missing_tools="$missing_tools $tool"
done
if [ -n "$missing_tools" ]; then
  echo "SKIPPED: the Debian package tools are missing:$missing_tools (scripts/install-deps installs them)"
  exit 77
fi
