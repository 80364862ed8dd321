#!/usr/bin/env bash
# Starts or stops a throwaway PostgreSQL cluster for the archive's tests. It listens only on a Unix socket
# (no TCP port, so parallel runs never clash), trusts every local login and has the superuser
# "velaro_test"; DIR is a link to its folder, which clients name as the host. initdb refuses to run as
# root, so under root the cluster belongs to nobody, in a folder under /tmp that nobody can reach
# whatever the rights of the folders above DIR.
# Usage: scripts/pg-test-cluster.sh start|stop DIR
set -euo pipefail
[[ $# -eq 2 && ($1 == start || $1 == stop) ]] || {
  echo "usage: $0 start|stop DIR" >&2
  exit 2
}
link=$(realpath -m -s "$2")
bin=$(ls -d /usr/lib/postgresql/*/bin 2>/dev/null | sort -V | tail -n 1)
[[ -x $bin/initdb ]] || {
  echo "$0: no PostgreSQL server found in /usr/lib/postgresql (Debian package postgresql)" >&2
  exit 1
}
as_owner() {
  if [[ $(id -u) -eq 0 ]]; then runuser -u nobody -- "$@"; else "$@"; fi
}
stop() {
  [[ -L $link ]] || return 0
  local dir
  dir=$(readlink "$link")
  if [[ -f $dir/data/postmaster.pid ]]; then as_owner "$bin/pg_ctl" -D "$dir/data" -m immediate -w stop >/dev/null; fi
  rm -rf "$dir" "$link"
}
stop
[[ $1 == stop ]] && exit 0
dir=$(mktemp -d /tmp/velaro-pg.XXXXXX)
[[ $(id -u) -eq 0 ]] && chown nobody "$dir"
mkdir -p "$(dirname "$link")"
ln -s "$dir" "$link"
as_owner "$bin/initdb" -D "$dir/data" -U velaro_test -A trust -E UTF8 --locale=C.UTF-8 --no-sync >/dev/null
as_owner "$bin/pg_ctl" -D "$dir/data" -l "$dir/server.log" -w \
  -o "-k $dir -c listen_addresses= -c fsync=off -c max_connections=200" start >/dev/null
