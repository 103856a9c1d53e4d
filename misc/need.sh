# shellcheck shell=bash
# What a script of ours needs from Debian, and what to do where it is
# missing: install it as root, else say what to install and stop with
# status 2, before anything is built. Sourced by bench/builds.sh,
# fuzz/run.sh and misc/coverage.sh.

# lacking TOOL:PACKAGE...: the packages, one a line, that give the tools
# this machine lacks; a TOOL with a slash is a file that must be there.
lacking() {
  local t
  for t in "$@"; do
    if [[ ${t%%:*} == */* ]]; then
      [ -e "${t%%:*}" ] && continue
    else
      command -v "${t%%:*}" >/dev/null && continue
    fi
    echo "${t#*:}"
  done | sort -u
}

# apt_line PACKAGE...: the command that a user runs as root for them.
apt_line() { echo "apt-get update && apt-get install --no-install-recommends $*"; }

# need SCRIPT TOOL:PACKAGE...: every tool there, or the script stops.
need() {
  local script=$1 missing
  shift
  mapfile -t missing < <(lacking "$@")
  ((${#missing[@]})) || return 0
  if [ "$(id -u)" = 0 ]; then
    apt-get update -qq
    DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
    return
  fi
  echo "$script: this machine lacks what the Debian packages ${missing[*]} give; as root, run:" >&2
  echo "  $(apt_line "${missing[@]}")" >&2
  exit 2
}
