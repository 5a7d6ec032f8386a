#!/bin/sh
# Runs a test in a private network namespace with only loopback up, so that
# nothing it sends (discovery broadcasts included) leaves the machine, and tests
# that bind the fixed ports can run side by side. Exits 77 (skip) where
# namespaces are not allowed.
if [ "$CZ_IN_NETNS" != "1" ]; then
  if ! unshare -n true 2>/dev/null; then
    echo "SKIP: private network namespaces are not available here (needs root)"
    exit 77
  fi
  CZ_IN_NETNS=1 exec unshare -n "$0" "$@"
fi
ip link set lo up || exit 1
exec "$@"
