#!/bin/sh
# Runs a test in private network and IPC namespaces with only loopback up, so
# that nothing it sends (discovery broadcasts included) leaves the machine, tests
# that bind the fixed ports can run side by side, and editors started by tests
# side by side do not meet in the single-instance guard, which is machine-wide
# shared memory. Root gets plain namespaces; an ordinary user gets a user
# namespace of its own with its own network and IPC (unshare -rni), in which it
# may bring loopback up. Exits 77 (skip) only where the system allows neither.
if [ "$CZ_IN_NETNS" != "1" ]; then
  for flags in -ni -rni; do
    if unshare $flags true 2>/dev/null; then
      CZ_IN_NETNS=1 exec unshare $flags "$0" "$@"
    fi
  done
  echo "SKIP: no private network namespace here: unshare -ni needs root, and unprivileged user namespaces are off"
  exit 77
fi
ip link set lo up || exit 1
exec "$@"
