#!/usr/bin/env bash
# Builds the Debian package python3-lastmix from the release build's Python module:
#   python3_deb.sh BUILD VERSION AUS_ORDNER QUELLE
# The package holds the module and its package file under /usr/lib/python3/dist-packages/lastmix,
# with the copyright and changelog that Debian requires; lintian must report no error.
set -euo pipefail
bau=$1 version=$2 aus=$3 quelle=$4
wurzel="$bau/python3-deb"
rm -rf "$wurzel"
DESTDIR="$wurzel" cmake --install "$bau" --component python --prefix /usr >/dev/null
find "$wurzel/usr/lib/python3" -name '*.so' -exec strip --strip-unneeded {} +
doc="$wurzel/usr/share/doc/python3-lastmix"
mkdir -p "$doc" "$wurzel/DEBIAN"
cp "$quelle/packaging/debian/copyright" "$doc/copyright"
sed "s/^lastmix /python3-lastmix /" "$quelle/packaging/debian/changelog" | gzip -9n >"$doc/changelog.gz"
modul=$(find "$wurzel/usr/lib/python3" -name '*.so' | head -n 1)
abhaengig=$(cd "$wurzel" && mkdir -p debian && touch debian/control &&
  dpkg-shlibdeps -O "${modul#"$wurzel"/}" 2>/dev/null | sed 's/^shlibs:Depends=//'; rm -rf debian)
groesse=$(du -ks "$wurzel/usr" | cut -f1)
wartung=$(sed -n 's/^ -- \(.*>\).*/\1/p' "$quelle/packaging/debian/changelog" | head -n 1)
cat >"$wurzel/DEBIAN/control" <<KONTROLLE
Package: python3-lastmix
Version: $version
Architecture: amd64
Maintainer: ${wartung:-Lastmix <lastmix@example.org>}
Installed-Size: $groesse
Depends: python3 (>= 3.11~), python3 (<< 3.12), $abhaengig
Section: python
Priority: optional
Description: Lastkollektive für die Bemessung im Betonbau (Python-Modul)
 Das Python-Modul lastmix liest Lastmix-Projekte, erzeugt ihre
 Lastkollektive wie "lastmix generate" und gibt zurück, was ein
 Hauptprogramm von LeseLastmixDaten bekommt.
KONTROLLE
find "$wurzel" -type d -exec chmod 0755 {} +
find "$wurzel/usr" -type f -exec chmod 0644 {} +
deb="$aus/python3-lastmix_${version}_amd64.deb"
dpkg-deb --root-owner-group -Zxz --build "$wurzel" "$deb" >/dev/null
lintian --fail-on error --tag-display-limit 0 "$deb"
# The package's module imports and reads a project.
pruefung=$(mktemp -d)
dpkg-deb -x "$deb" "$pruefung"
PYTHONPATH="$pruefung/usr/lib/python3/dist-packages" /usr/bin/python3 -c \
  "import lastmix, sys; p = lastmix.read(sys.argv[1]); assert p.code_name == 'EC2'" \
  "$quelle/examples/buero_ec2/buero_ec2.lmx"
rm -rf "$pruefung"
echo "$deb"
