#!/bin/bash
# Written by hand by quillo's developers: links for dotfiles, backups of the old ones.
cd "$(dirname "$0")" || exit 1
for f in .bashrc .vimrc .gitconfig .tmux.conf; do
    target="$HOME/$f"
    if [ -e "$target" ] && [ ! -L "$target" ]; then
        mv "$target" "$target.bak.$(date +%s)"
    fi
    ln -sfn "$PWD/$f" "$target"
    echo "linked $f"
done
git config --global core.excludesfile ~/.gitignore_global
