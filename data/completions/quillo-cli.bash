# bash completion for quillo-cli                                       -*- shell-script -*-

# The names of the installed manual pages that start with $1, one per line.
_quillo_cli_manual_pages() {
  local dirs path name
  dirs=$(manpath 2>/dev/null) || dirs=/usr/share/man:/usr/local/share/man
  local IFS=:
  for dir in $dirs; do
    while IFS= read -r path; do
      name=${path##*/}
      name=${name%.@(gz|bz2|xz|lzma|zst|Z)}
      printf '%s\n' "${name%.*}"
    done < <(compgen -G "$dir/man[0-9n]*/$1*")
  done | sort -u
}

_quillo_cli() {
  local cur=${COMP_WORDS[COMP_CWORD]} prev=${COMP_WORDS[COMP_CWORD - 1]}
  COMPREPLY=()

  if ((COMP_CWORD == 1)); then
    mapfile -t COMPREPLY < <(compgen -W 'explain complete search manual help --help --version' -- "$cur")
    return
  fi

  # After "--" every word is a text.
  local i
  for ((i = 2; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == -- ]] && return
  done

  local options
  case ${COMP_WORDS[1]} in
    explain)
      if [[ $prev == --shell ]]; then
        mapfile -t COMPREPLY < <(compgen -W 'auto bash powershell' -- "$cur")
        return
      fi
      [[ $prev == --now ]] && return
      options='--json --man --shell --now --help --'
      ;;
    complete)
      [[ $prev == --cursor ]] && return
      options='--json --cursor --help --'
      ;;
    search)
      options='--json --help --'
      ;;
    manual)
      if [[ $cur != -* ]]; then
        local old_extglob
        old_extglob=$(shopt -p extglob)
        shopt -s extglob
        mapfile -t COMPREPLY < <(_quillo_cli_manual_pages "$cur")
        eval "$old_extglob"
        return
      fi
      options='--help -'
      ;;
    *)
      return
      ;;
  esac
  [[ $cur == -* ]] && mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
}

complete -F _quillo_cli quillo-cli
