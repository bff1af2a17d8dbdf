#!/usr/bin/env bash
# Measures the agent's HTTP API on the simulated units against a bare cpp-httplib server answering
# the same bodies, in the same run, with wrk (Debian's package; install it by hand, it is no build
# dependency): requests per second, p50 latency, the server process's CPU time per request and the
# socket errors wrk counts (connect, read, write, timeout; a connection closed under a request is a
# read error), for GET /api/v1/devices and one parameter read, at 1, 8, 32, 128 and 256
# connections. Each round runs wrk against both servers, the order swapped from round to round, so
# that whatever else the machine does reaches both alike. Run by hand:
#
#     scripts/bench-http.sh [<build dir>]
#
# The build folder (Release, benchmarks on) needs the targets TessaroAgent, TessaroSimBus, server,
# httpweld and httplib_reference_server. Settings from the environment: SERVER_CORES (the cores
# both servers run on, default 12-13), CLIENT_CORES (wrk's, 14), DURATION (seconds of one wrk run,
# 5), ROUNDS (3), CONNECTIONS ("1 8 32 128 256"). Every connection is a descriptor in wrk and in the
# server: raise `ulimit -n` above the largest count.
set -euo pipefail
source "$(dirname "${BASH_SOURCE[0]}")/env.sh"
build="$(cd "${1:-$REPO_ROOT/build-bench}" && pwd)"
server_cores="${SERVER_CORES:-12-13}"
client_cores="${CLIENT_CORES:-14}"
duration="${DURATION:-5}"
rounds="${ROUNDS:-3}"
connections="${CONNECTIONS:-1 8 32 128 256}"
device="TSRSIM0001"
command -v wrk >/dev/null || { echo "wrk is missing: apt-get install wrk" >&2; exit 1; }

work="$(mktemp -d)"
agent_pid=""
bare_pid=""
cleanup() {
  for pid in $bare_pid $agent_pid; do
    kill -TERM "$pid" 2>/dev/null || true
    wait "$pid" 2>/dev/null || true
  done
  rm -rf "$work"
}
trap cleanup EXIT

# The agent in a user folder of its own, on the simulated units.
export HOME="$work/home" XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run"
export TESSARO_DRIVER=sim
http_config="$XDG_CONFIG_HOME/Velmara/TessaroCenter/httpapi/config.json"
mkdir -p "$HOME" "$XDG_DATA_HOME" "$XDG_RUNTIME_DIR" "$(dirname "$http_config")"
chmod 700 "$XDG_RUNTIME_DIR"
echo '{"enabled": true, "port": 0}' > "$http_config"
taskset -c "$server_cores" "$build/bin/TessaroAgent" > "$work/agent.log" 2>&1 &
agent_pid=$!
for _ in $(seq 300); do
  grep -q "Agent Initialise done." "$work/agent.log" && break
  kill -0 "$agent_pid" 2>/dev/null || { cat "$work/agent.log" >&2; exit 1; }
  sleep 0.1
done
agent_port=$(grep -o '"port": *[0-9]*' "$http_config" | grep -o '[0-9]*$')
agent_url="http://127.0.0.1:$agent_port"

# fetch <file> <path>: the agent's answer to a GET of path, once it is 200 (units still starting,
# the request budget spent).
fetch() {
  for _ in $(seq 100); do
    if [[ "$(curl -s -o "$1" -w '%{http_code}' -H "targeted-device: $device" "$agent_url$2")" == 200 ]] &&
       grep -q . "$1"; then
      return 0
    fi
    sleep 0.2
  done
  echo "the agent did not answer $2 with 200" >&2
  exit 1
}
paths=(/api/v1/devices /api/v1/clock/sample_rate)
until fetch "$work/devices.json" /api/v1/devices && grep -q "$device" "$work/devices.json"; do sleep 0.2; done
fetch "$work/parameter.json" /api/v1/clock/sample_rate

taskset -c "$server_cores" "$build/bin/httplib_reference_server" /api/v1/devices "$work/devices.json" \
  /api/v1/clock/sample_rate "$work/parameter.json" > "$work/bare.port" &
bare_pid=$!
for _ in $(seq 100); do [[ -s "$work/bare.port" ]] && break; sleep 0.05; done
bare_url="http://127.0.0.1:$(head -1 "$work/bare.port")"

ticks_per_second=$(getconf CLK_TCK)
# cpu_ticks <pid>: user and system time of the process so far.
cpu_ticks() {
  sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}

# measure <name> <pid> <url> <connections>: one wrk run; appends "name requests seconds ticks p50_us
# non2xx p99_us connect read write timeout" (the last four wrk's socket errors) to the results.
measure() {
  local before after output
  before=$(cpu_ticks "$2")
  output=$(taskset -c "$client_cores" wrk -t1 -c"$4" -d"${duration}s" --latency \
           -H "targeted-device: $device" "$3")
  after=$(cpu_ticks "$2")
  awk -v name="$1" -v ticks=$((after - before)) '
    /requests in/ { requests = $1; seconds = $4; sub(/s,?$/, "", seconds) }
    /Non-2xx/ { non2xx = $NF }
    /Socket errors/ { connect = $4; read = $6; write = $8; timeout = $10 }
    function us(text, value, unit) {
      value = text; unit = text; sub(/[a-z]+$/, "", value); sub(/^[0-9.]+/, "", unit)
      return value * (unit == "us" ? 1 : unit == "ms" ? 1000 : 1000000)
    }
    $1 == "50%" { p50 = us($2) }
    $1 == "99%" { p99 = us($2) }
    END { print name, requests, seconds, ticks, p50, non2xx + 0, p99, connect + 0, read + 0, write + 0, timeout + 0 }' <<< "$output" >> "$work/results"
}

idle_before=$(cpu_ticks "$agent_pid")
sleep "$duration"
idle_ticks=$(( $(cpu_ticks "$agent_pid") - idle_before ))
echo "agent idle: $(awk -v t="$idle_ticks" -v s="$duration" -v h="$ticks_per_second" 'BEGIN { printf "%.1f", 100 * t / h / s }')% of a core"

printf '%-26s %5s | %9s %9s %6s | %8s %8s %6s | %8s %8s %6s | %9s %9s | %11s | %-19s | %s\n' path conns \
  "api r/s" "bare r/s" ratio "api p50" "bare p50" ratio "api cpu" "bare cpu" ratio "api p99" "bare p99" \
  "api non-2xx" "rounds: r/s cpu" "socket errors api / bare (connect/read/write/timeout, all rounds)"
for path in "${paths[@]}"; do
  for count in $connections; do
    : > "$work/results"
    for round in $(seq "$rounds"); do
      if ((round % 2)); then
        measure api "$agent_pid" "$agent_url$path" "$count"
        measure bare "$bare_pid" "$bare_url$path" "$count"
      else
        measure bare "$bare_pid" "$bare_url$path" "$count"
        measure api "$agent_pid" "$agent_url$path" "$count"
      fi
    done
    # Rates and CPU per request over all rounds, p50 and p99 the medians of the rounds', the lowest
    # and highest of the rounds' r/s and CPU ratios, the socket errors of all rounds.
    awk -v h="$ticks_per_second" -v path="$path" -v count="$count" '
      function median(name, field, count, i, j, values, swap) {
        for (i = 1; i <= count; i++) values[i] = samples[name, field, i]
        for (i = 1; i <= count; i++) for (j = i + 1; j <= count; j++)
          if (values[j] < values[i]) { swap = values[i]; values[i] = values[j]; values[j] = swap }
        return values[int((count + 1) / 2)]
      }
      # A server that answered nothing has no rate to divide by.
      function over(value, by) { return by > 0 ? value / by : 0 }
      { n[$1]++; requests[$1] += $2; seconds[$1] += $3; ticks[$1] += $4; non2xx[$1] += $6
        samples[$1, "p50", n[$1]] = $5; samples[$1, "p99", n[$1]] = $7
        samples[$1, "rate", n[$1]] = $2 / $3; samples[$1, "cpu", n[$1]] = over($4, $2)
        for (i = 8; i <= 11; i++) errors[$1, i] += $i }
      END {
        for (name in n) {
          rate[name] = requests[name] / seconds[name]
          p50[name] = median(name, "p50", n[name])
          p99[name] = median(name, "p99", n[name])
          cpu[name] = over(1e6 * ticks[name] / h, requests[name])
        }
        # The ratios of each round, api over bare of the same round.
        for (i = 1; i <= n["api"]; i++) {
          rateRatio = over(samples["api", "rate", i], samples["bare", "rate", i])
          cpuRatio = over(samples["api", "cpu", i], samples["bare", "cpu", i])
          if (i == 1 || rateRatio < rateLow) rateLow = rateRatio
          if (i == 1 || rateRatio > rateHigh) rateHigh = rateRatio
          if (i == 1 || cpuRatio < cpuLow) cpuLow = cpuRatio
          if (i == 1 || cpuRatio > cpuHigh) cpuHigh = cpuRatio
        }
        printf "%-26s %5d | %9.0f %9.0f %6.2f | %6.0fus %6.0fus %6.2f | %6.1fus %6.1fus %6.2f | %7.0fus %7.0fus | %10.0f%% | %.2f-%.2f %.2f-%.2f | %d/%d/%d/%d / %d/%d/%d/%d\n",
          path, count, rate["api"], rate["bare"], over(rate["api"], rate["bare"]), p50["api"], p50["bare"],
          over(p50["api"], p50["bare"]), cpu["api"], cpu["bare"], over(cpu["api"], cpu["bare"]), p99["api"],
          p99["bare"], over(100 * non2xx["api"], requests["api"]), rateLow, rateHigh, cpuLow, cpuHigh,
          errors["api", 8], errors["api", 9], errors["api", 10], errors["api", 11], errors["bare", 8], errors["bare", 9], errors["bare", 10], errors["bare", 11]
      }' "$work/results"
  done
done
