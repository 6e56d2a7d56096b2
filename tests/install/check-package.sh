#!/usr/bin/env bash
# Builds the Debian package from the build tree into a temporary folder, as `make package` does,
# and checks it as a packager would: its control fields, its contents, and lintian with no error.
# Usage: check-package.sh BUILD-DIR VERSION
set -uo pipefail
build=$1 version=$2
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
failures=0
fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

# Every tool a check below needs: one that is missing fails here, rather than a check that
# cannot run passing unnoticed. scripts/install-deps installs them all.
for tool in cpack dpkg dpkg-deb dpkg-shlibdeps lintian gzip tar; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps installs it)"
done
[ $failures -eq 0 ] || exit 1

if ! cpack --config "$build/CPackConfig.cmake" -G DEB -B "$out" >"$out/cpack.log" 2>&1; then
  cat "$out/cpack.log"
  echo "FAIL: cpack -G DEB"
  exit 1
fi
deb=$(ls "$out"/quillo_*.deb 2>/dev/null)
[ -n "$deb" ] || {
  echo "FAIL: no quillo_*.deb"
  exit 1
}
[ "$(basename "$deb")" = "quillo_${version}_$(dpkg --print-architecture).deb" ] || fail "package named $(basename "$deb")"

field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = quillo ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Section)" = utils ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
# What shlibdeps finds, and what the programs run or load by name.
depends=$(field Depends | tr ',' '\n' | sed 's/^ *//; s/ .*//')
for d in man-db qt6-qpa-plugins libc6 libqt6widgets6 libpcre2-8-0 libutf8proc2; do
  grep -qx "$d" <<<"$depends" || fail "Depends lacks $d: $(field Depends)"
done

contents=$(dpkg-deb -c "$deb" | awk '{print $6}')
for f in ./usr/bin/quillo ./usr/bin/quillo-cli ./usr/share/doc/quillo/copyright ./usr/share/doc/quillo/changelog.gz \
  ./usr/share/man/man1/quillo.1.gz ./usr/share/man/man1/quillo-cli.1.gz ./usr/share/man/fr/man1/quillo-cli.1.gz \
  ./usr/share/applications/org.quillo.Quillo.desktop ./usr/share/metainfo/org.quillo.Quillo.metainfo.xml \
  ./usr/share/icons/hicolor/48x48/apps/org.quillo.Quillo.png ./usr/share/bash-completion/completions/quillo-cli \
  ./usr/share/zsh/vendor-completions/_quillo-cli ./usr/share/fish/vendor_completions.d/quillo-cli.fish; do
  grep -qx -- "$f" <<<"$contents" || fail "the package lacks $f"
done
# The changelog's entry is this version.
dpkg-deb --fsys-tarfile "$deb" | tar -xO ./usr/share/doc/quillo/changelog.gz | gzip -dc | head -1 |
  grep -q "^quillo ($version) " || fail "the changelog does not start with version $version"

# lintian: no error (warnings are printed and fail too, information is left out).
if ! lintian --fail-on error,warning --no-tag-display-limit "$deb" >"$out/lintian.log" 2>&1; then
  cat "$out/lintian.log"
  fail "lintian"
fi

if [ $failures -ne 0 ]; then
  echo "$failures check(s) failed"
  exit 1
fi
echo "package $(basename "$deb") checked"
