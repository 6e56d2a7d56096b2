# fish completion for quillo-cli

# The names of the installed manual pages that start with the current token.
function __quillo_cli_manual_pages
    set -l token (commandline -ct)
    set -l dirs (string split : -- (manpath 2>/dev/null; or echo /usr/share/man:/usr/local/share/man))
    for dir in $dirs
        for file in $dir/man{0,1,2,3,4,5,6,7,8,9,n}*/$token*
            path basename -- $file | string replace -r '\.(gz|bz2|xz|lzma|zst|Z)$' '' | string replace -r '\.[^.]*$' ''
        end
    end | sort -u
end

set -l commands explain complete search manual init open help
complete -c quillo-cli -f
complete -c quillo-cli -n "not __fish_seen_subcommand_from $commands" -a explain -d 'Explain a command line, warnings first'
complete -c quillo-cli -n "not __fish_seen_subcommand_from $commands" -a complete -d 'What typing help offers at the cursor'
complete -c quillo-cli -n "not __fish_seen_subcommand_from $commands" -a search -d 'Commands that match every word of a query'
complete -c quillo-cli -n "not __fish_seen_subcommand_from $commands" -a manual -d 'What installed manual pages teach'
complete -c quillo-cli -n "not __fish_seen_subcommand_from $commands" -a init -d 'Bind a key of the shell to explain the typed line'
complete -c quillo-cli -n "not __fish_seen_subcommand_from $commands" -a open -d "Send the line to quillo's window"
complete -c quillo-cli -n "not __fish_seen_subcommand_from $commands" -a help -d 'Print the usage'
complete -c quillo-cli -n "not __fish_seen_subcommand_from $commands" -s h -l help -d 'Print the usage'
complete -c quillo-cli -n "not __fish_seen_subcommand_from $commands" -l version -d 'Print the version'

complete -c quillo-cli -n "__fish_seen_subcommand_from explain complete search manual" -l json -d 'Print the result as JSON'
complete -c quillo-cli -n "__fish_seen_subcommand_from explain" -l man -d 'Learn missing options from the manual pages'
complete -c quillo-cli -n "__fish_seen_subcommand_from explain" -l shell -x -a 'auto bash powershell' -d 'The syntax of the command line'
complete -c quillo-cli -n "__fish_seen_subcommand_from explain" -l now -x -d 'Present moment for crontab runs (YYYY-MM-DDTHH:MM)'
complete -c quillo-cli -n "__fish_seen_subcommand_from explain" -l fail-on -x -a 'danger warn' -d 'Exit with status 3 on a warning of that level'
complete -c quillo-cli -n "__fish_seen_subcommand_from explain" -l warnings-only -d 'Print only the warnings'
complete -c quillo-cli -n "__fish_seen_subcommand_from explain" -l no-wrap -d 'Keep lines whole, not wrapped to the terminal'
complete -c quillo-cli -n "__fish_seen_subcommand_from complete" -l cursor -x -d 'Cursor position in UTF-16 code units'
complete -c quillo-cli -n "__fish_seen_subcommand_from explain complete search manual" -l color -x -a 'auto always never' -d 'When to color the output'
complete -c quillo-cli -n "__fish_seen_subcommand_from init; and not __fish_seen_subcommand_from bash zsh fish" -a 'bash zsh fish' -d 'Shell'
complete -c quillo-cli -n "__fish_seen_subcommand_from init" -l guard -d 'Ask before a line with a danger runs'
complete -c quillo-cli -n "__fish_seen_subcommand_from init" -l key -x -d "Another key, in the shell's notation"
complete -c quillo-cli -n "__fish_seen_subcommand_from explain complete search manual init open" -l help -d 'Print the usage'
complete -c quillo-cli -n "__fish_seen_subcommand_from manual" -a '(__quillo_cli_manual_pages)' -d 'Manual page'
