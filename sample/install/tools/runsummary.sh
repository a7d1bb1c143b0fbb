#!/bin/sh
# Example external program: reads the files it is given and writes a short
# report to output.txt in the current folder. It changes nothing else.
out=output.txt
{
    echo "Files of the last run"
    echo
    for arg in "$@"; do
        file=$(printf '%s' "$arg" | tr '\\' '/')
        if [ -f "$file" ]; then
            lines=$(wc -l < "$file" | tr -d ' ')
            bytes=$(wc -c < "$file" | tr -d ' ')
            echo "$file: $lines lines, $bytes bytes"
            head -n 3 "$file" | sed 's/^/    /'
        else
            echo "$file: not found"
        fi
    done
} > "$out"
