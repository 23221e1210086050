# Used by ./test, from the repository's root, once the sanitizer build is made.

# Real files to start from. A save's first byte chooses its record, and the rest is its decoded text.
seed_fuzzers() {
    local corpus=$1 data file record
    mkdir -p "$corpus"/{save,table,template}
    cp assets/text/statics/*.json "$corpus/table"
    find assets -name '*.template.json' -size -8k -exec cp -t "$corpus/template" --backup=numbered {} +

    data=$(mktemp -d)
    echo 'autoplay step BuildCampfire' | build/sanitize/tavrel-drive --data-dir "$data" --seed 1 >/dev/null 2>&1
    for file in "$data"/cwBh*; do
        for record in {a..l}; do
            { printf %s "$record"; base64 -d "$file" | iconv -f UTF-16LE -t UTF-8; } >"$corpus/save/${file##*/}$record"
        done
    done
    rm -r "$data"
}

# fuzz_readers SECONDS: runs the three fuzzers side by side. An input that breaks a reader is left in build/sanitize/fuzz.
fuzz_readers() {
    local folder=build/sanitize/fuzz reader failed=0
    local -A jobs
    [[ -d $folder ]] || seed_fuzzers "$folder"
    for reader in save table template; do
        # Forking starts afresh now and then, because loaded rows are never freed.
        "build/sanitize/fuzz_$reader" "$folder/$reader" -max_total_time="$1" -max_len=4096 -timeout=25 -close_fd_mask=2 \
            -fork=$(($1 > 60)) -ignore_timeouts=0 -ignore_ooms=0 -artifact_prefix="$folder/$reader-" 2>"$folder/$reader.log" &
        jobs[$reader]=$!
    done
    for reader in "${!jobs[@]}"; do
        if wait "${jobs[$reader]}"; then
            echo "$reader reader: $(grep 'cov:' "$folder/$reader.log" | tail -n 1)"
        else
            tail -n 60 "$folder/$reader.log"
            failed=1
        fi
    done
    return $failed
}
