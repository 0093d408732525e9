# The run command's local backend, one for each documents directory (sourced by scripts/run).
#
#   start_local_backend DEVBACKEND DOCUMENTS RUNS_DIR
#
# Starts the DEVBACKEND program in the background for the client's DOCUMENTS directory: with
# that directory's accounts (RUNS_DIR/<key>/state.json) on the port it had the last time, so the
# cached game data and the stored account stay valid from run to run, as against a real server.
# When another program holds that port, the backend takes a free one, which is kept from then
# on. Sets backend_pid and backend_port; returns 1 (with a line on stderr) when no backend
# listens.

# Starts the backend on port $1 (0: any free one); waits until it has written its port.
local_backend_listen() {
  rm -f "$backend_dir/listening"
  "$backend_program" --port "$1" --port-file "$backend_dir/listening" --state-file "$backend_dir/state.json" &
  backend_pid=$!
  for _ in $(seq 1 100); do
    [ -s "$backend_dir/listening" ] && return 0
    kill -0 "$backend_pid" 2>/dev/null || break
    sleep 0.05
  done
  kill "$backend_pid" 2>/dev/null || true
  wait "$backend_pid" 2>/dev/null || true
  backend_pid=""
  return 1
}

start_local_backend() {
  backend_program=$1
  local documents kept
  documents=$(realpath -m "$2")
  backend_dir="$3/$(printf '%s' "$documents" | sha256sum | cut -c1-16)"
  mkdir -p "$backend_dir"
  kept=$(cat "$backend_dir/port" 2>/dev/null || true)
  [[ $kept =~ ^[0-9]+$ ]] || kept=0
  if ! local_backend_listen "$kept"; then
    if [ "$kept" = 0 ]; then
      echo "run: the local backend did not start" >&2
      return 1
    fi
    echo "run: port $kept is taken; the local backend takes another" >&2
    local_backend_listen 0 || { echo "run: the local backend did not start" >&2; return 1; }
  fi
  backend_port=$(cat "$backend_dir/listening")
  printf '%s\n' "$backend_port" > "$backend_dir/port"
}
