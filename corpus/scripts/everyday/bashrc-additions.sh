# Written by hand by quillo's developers: lines people add to ~/.bashrc.
export EDITOR=nano
export PATH="$HOME/.local/bin:$HOME/bin:$PATH"
alias ll='ls -alF'
alias la='ls -A'
alias gs='git status'
alias update='sudo apt update && sudo apt upgrade'
HISTSIZE=10000
HISTCONTROL=ignoreboth
shopt -s histappend
mkcd() {
    mkdir -p "$1" && cd "$1"
}
extract() {
    case "$1" in
        *.tar.gz|*.tgz) tar -xzf "$1" ;;
        *.tar.xz) tar -xJf "$1" ;;
        *.zip) unzip "$1" ;;
        *.gz) gunzip "$1" ;;
        *) echo "don't know how to extract $1" ;;
    esac
}
if [ -f ~/.bash_aliases ]; then
    . ~/.bash_aliases
fi
[ -d "$HOME/.cargo/bin" ] && PATH="$HOME/.cargo/bin:$PATH"
