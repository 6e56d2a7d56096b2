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
    mapfile -t COMPREPLY < <(compgen -W 'explain complete search manual init open help --help --version' -- "$cur")
    return
  fi

  # After "--" every word is a text.
  local i
  for ((i = 2; i < COMP_CWORD; i++)); do
    [[ ${COMP_WORDS[i]} == -- ]] && return
  done

  # The values of the options that take one ("--name value"; "--name=value" is split by bash
  # at the "=" when it is in COMP_WORDBREAKS).
  local option=$prev
  if [[ $cur == = ]]; then
    cur=
  elif [[ $prev == = ]]; then
    option=${COMP_WORDS[COMP_CWORD - 2]}
  fi
  case $option in
    --shell) mapfile -t COMPREPLY < <(compgen -W 'auto bash powershell' -- "$cur") && return ;;
    --fail-on) mapfile -t COMPREPLY < <(compgen -W 'danger warn' -- "$cur") && return ;;
    --color) mapfile -t COMPREPLY < <(compgen -W 'auto always never' -- "$cur") && return ;;
    --now | --cursor | --key) return ;;
  esac

  local options
  case ${COMP_WORDS[1]} in
    explain)
      options='--json --man --shell --now --fail-on --warnings-only --no-wrap --color --help - --'
      ;;
    complete)
      options='--json --cursor --color --help - --'
      ;;
    search)
      options='--json --color --help --'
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
      options='--json --color --help -'
      ;;
    open)
      options='--help -'
      ;;
    init)
      if ((COMP_CWORD == 2)) && [[ $cur != -* ]]; then
        mapfile -t COMPREPLY < <(compgen -W 'bash zsh fish' -- "$cur")
        return
      fi
      options='--guard --key --help'
      ;;
    *)
      return
      ;;
  esac
  [[ $cur == -* ]] && mapfile -t COMPREPLY < <(compgen -W "$options" -- "$cur")
}

complete -F _quillo_cli quillo-cli
