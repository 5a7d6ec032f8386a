#!/bin/sh
# Installs the Debian packages the build and the tests need; does nothing when
# they are all present.
set -e

PACKAGES="cmake ninja-build g++ ccache pkg-config
qtbase5-dev qtdeclarative5-dev libqt5svg5-dev qtquickcontrols2-5-dev
qml-module-qtquick2 qml-module-qtquick-controls2 qml-module-qtquick-window2
qml-module-qtquick-layouts qml-module-qtgraphicaleffects libarchive-dev xvfb xauth iproute2 util-linux
fonts-liberation fonts-dejavu-core clang lld"

missing=""
for package in $PACKAGES; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed"; then
    missing="$missing $package"
  fi
done

[ -z "$missing" ] && exit 0

echo "Installing:$missing"
SUDO=""
[ "$(id -u)" -ne 0 ] && SUDO="sudo"
$SUDO apt-get update -q
DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q --no-install-recommends $missing
