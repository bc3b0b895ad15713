# bash completion for tessaro
_tessaro() {
    local cur prev
    COMPREPLY=()
    cur=${COMP_WORDS[COMP_CWORD]}
    prev=${COMP_WORDS[COMP_CWORD-1]}
    local options="--test --retitle --finish --undo --select --free-text --free-text-from-title
        --subject --save --quiet --json --help --version --prefix --suffix --counter
        --number-from-title --date --date-from --time --time-from --day-name --date-separator
        --separator --exif --order --force-unique --leave-duplicates --no-voice-sync --sync --storage --no-storage
        --no-element"
    local IFS=$'\n'
    case $prev in
    --test | --retitle | --finish)
        COMPREPLY=($(compgen -d -- "$cur"))
        return ;;
    --undo)
        local logs=${XDG_DATA_HOME:-$HOME/.local/share}/Tessaro/Logs
        COMPREPLY=($(compgen -f -X '!*.txt' -- "$cur") $(compgen -d -- "$cur"))
        [ -d "$logs" ] && COMPREPLY+=($(compgen -f -- "$logs/$cur"))
        return ;;
    --free-text)
        COMPREPLY=($(compgen -f -X '!*.csv' -- "$cur") $(compgen -d -- "$cur"))
        return ;;
    --select)
        COMPREPLY=($(compgen -W $'all\nnone\ninvert\nhaving-free-text\nstarting-with=\ncontaining=' -- "$cur"))
        return ;;
    --number-from-title)
        COMPREPLY=($(compgen -W $'left\nright' -- "$cur"))
        return ;;
    --date)
        COMPREPLY=($(compgen -W $'yyyymmdd\nddmmyyyy\nmmddyyyy\nyyyy-mm-dd\ndd-mm-yyyy\nmm-dd-yyyy\nyymmdd\nddmmyy\nmmddyy\nyy-mm-dd\ndd-mm-yy\nmm-dd-yy' -- "$cur"))
        return ;;
    --time)
        COMPREPLY=($(compgen -W $'hhmmss\nhhmmss am\nhhmm\nhhmm am\nhh.mm.ss\nhh.mm.ss am\nhh.mm\nhh.mm am' -- "$cur"))
        COMPREPLY=("${COMPREPLY[@]// /\\ }")
        return ;;
    --date-from | --time-from)
        COMPREPLY=($(compgen -W $'exif\nfile' -- "$cur"))
        return ;;
    --day-name)
        COMPREPLY=($(compgen -W $'short\nlong\nshort,left\nshort,right\nlong,left\nlong,right\nleft\nright' -- "$cur"))
        return ;;
    --date-separator | --separator)
        COMPREPLY=($(compgen -W $'space\nhyphen\nunderscore\nnone' -- "$cur"))
        return ;;
    --no-element)
        COMPREPLY=($(compgen -W $'prefix\nsuffix\nnumber\ndate\ntime\ndate-time\nday-name\nexif' -- "$cur"))
        return ;;
    --prefix | --suffix | --counter | --exif | --order | --sync | --subject)
        return ;;
    esac
    if [[ $cur == -* ]]; then
        IFS=$' \n'
        COMPREPLY=($(compgen -W "$options" -- "$cur"))
    else
        COMPREPLY=($(compgen -d -- "$cur"))
    fi
}
complete -F _tessaro tessaro
