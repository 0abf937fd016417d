#!/usr/bin/env bash
# Every command that README.md and docs/*.md show in their `sh` blocks runs as shown, from the
# repository's root, and ends with exit 0: each block is one bash script (-e), `zorvik` is the
# program just built, the print server is the test bed's and its second queue the default
# destination. A command line outside an `sh` block fails the test, so none can hide from it.
# Then the examples that the commands printed are checked: the distribution folder and the
# MONARCH data file are shown word for word in docs/job-files.md, and the labels arrived as the
# page says, record 1 of the MONARCH file through the serial port (com1 pointed at a file).
set -u
root=$1
zorvik=$2
if [ -z "${CUPS_SERVER:-}" ] || [ -z "${PRINTBED_OUT2:-}" ]; then
  echo "no print test bed (run through scripts/test as root)"; exit 77
fi
queue=${PRINTBED_QUEUES#* }
dir=$(mktemp -d)
trap 'rm -rf "$dir"' EXIT
fail=0

# Commands shown but not run, each with the reason.
declare -A skipped=(
  ["cmake --install build --prefix /usr/local      # or any other prefix, e.g. ~/.local"]=\
"installs into the system; the test install_prefix installs into a temporary prefix"
)

# A working folder that stands for the repository's root: what the commands write lands here,
# not in the checkout. scripts/run finds the build through the link `build`.
work=$dir/work
mkdir -p "$work" "$dir/bin" "$dir/home"
for entry in docs scripts tests; do ln -s "$root/$entry" "$work/$entry"; done
ln -s "$(dirname "$(dirname "$zorvik")")" "$work/build"
ln -s "$zorvik" "$dir/bin/zorvik"
export PATH="$dir/bin:$PATH" HOME="$dir/home" ZORVIK_DRIVE_C="$dir/C" PRINTER=$queue
export QT_QPA_PLATFORM=offscreen
unset LPDEST XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME

# Writes each `sh` block of FILE to $dir/blocks/NAME-LINE.sh, the skipped commands commented
# out; prints the command lines of other blocks as "FILE:LINE: COMMAND" (a `text` block is a
# synopsis with placeholders, not run).
extract_blocks() {  # file
  local file=$1 name line=0 text block="" kind=""
  name=$(basename "$file" .md)
  while IFS= read -r text || [ -n "$text" ]; do
    line=$((line + 1))
    if [[ $text == '```'* ]]; then
      if [ -z "$kind" ]; then
        kind=${text#'```'}
        kind=${kind:-none}
        [ "$kind" = sh ] && block=$(printf "%s/blocks/%s-%04d.sh" "$dir" "$name" "$line") && : >"$block"
      else
        kind=""
      fi
      continue
    fi
    case $kind in
      "" | text) ;;
      sh)
        if [ -n "${skipped[$text]+set}" ]; then
          echo "# skipped: $text" >>"$block"
          echo "skipped ${file#"$root"/}:$line: $text (${skipped[$text]})" >&2
        else
          printf '%s\n' "$text" >>"$block"
        fi
        ;;
      *)
        [[ $text =~ ^(zorvik|scripts/|cmake|source|bash)\  ]] && echo "${file#"$root"/}:$line: $text"
        ;;
    esac
  done <"$file"
}

mkdir "$dir/blocks"
for doc in "$root/README.md" "$root"/docs/*.md; do
  extract_blocks "$doc" >>"$dir/unmarked"
done
if [ -s "$dir/unmarked" ]; then
  echo "FAIL commands outside an sh block (mark the block \`\`\`sh, or \`\`\`text for a synopsis):"
  sed 's/^/  /' "$dir/unmarked"; fail=1
fi

arrived() { find "$PRINTBED_OUT2" -name 'job-*.bin' | sort; }
arrived >"$dir/before"
blocks=0
for block in "$dir"/blocks/*.sh; do
  blocks=$((blocks + 1))
  (cd "$work" && bash -e -o pipefail "$block" </dev/null >"$dir/log" 2>&1)
  rc=$?
  if [ "$rc" -ne 0 ]; then
    echo "FAIL the block at $(basename "$block" .sh) ends with exit $rc:"
    sed 's/^/  | /' "$block"
    tail -n 20 "$dir/log" | sed 's/^/  > /'
    fail=1
  fi
done
[ "$blocks" -gt 0 ] || { echo "FAIL no sh block found"; fail=1; }

# The jobs of this test, once the queue has handed them all to the printer (at most 20 s).
for _ in $(seq 400); do [ -z "$(lpstat -o "$queue" 2>/dev/null)" ] && break; sleep 0.05; done
comm -13 "$dir/before" <(arrived) >"$dir/new"

# Every file of these examples stands in docs/job-files.md as it is.
doc=$(cat "$root/docs/job-files.md")
for file in "$root"/docs/examples/distribution/* "$root"/docs/examples/monarch-data/*; do
  shown=$(sed -e 's/\x1b/<ESC>/g' -e 's/\x02/<STX>/g' -e 's/\r$//' "$file")
  [[ $doc == *"$shown"* ]] || { echo "FAIL ${file#"$root"/} is not shown in docs/job-files.md"; fail=1; }
done

# How many new jobs hold exactly the bytes of $dir/want.
jobs_holding() {
  local count=0 job
  while read -r job; do cmp -s "$dir/want" "$job" && count=$((count + 1)); done <"$dir/new"
  echo "$count"
}
store_label() {  # style line, file's FD line, store, barcode, quantity
  printf '^XA\r\n%s\r\n%s\r\n^FO50,80^A0N,40,40^FDTIENDA:%s\r\n^FS\r\n^FO50,140^BCN,80,Y,N^FD%s^FS\r\n^PQ%s\r\n^XZ\r\n\f' "$@"
}
blue=("^FX ESTILO:A-100" "^FO50,30^A0N,30,30^FDTENIS CORRER AZUL^FS")
# Element 2 and the store print of its store 0102 send this label of TENIS01.001.
store_label "${blue[@]}" 0102 750104421 24 >"$dir/want"
count=$(jobs_holding)
[ "$count" -eq 2 ] || { echo "FAIL distribution: the label of element 2 arrived $count times, not 2"; fail=1; }
store_label "^FX ESTILO:B-200" "^FO50,30^A0N,30,30^FDTENIS CASUAL BLANCO^FS" 0102 750104433 30 >"$dir/want"
count=$(jobs_holding)
[ "$count" -eq 1 ] || { echo "FAIL distribution: the store print's TENIS03.003 arrived $count times, not 1"; fail=1; }
# The style print: the five records of the files of style A-100, their 03 and 04 lines whole.
style=0
for record in "0101 750104421 12" "0102 750104421 24" "0103 750104421 6" "0101 750104422 8" "0103 750104422 10"; do
  read -r store barcode quantity <<<"$record"
  store_label "03${blue[0]}" "04${blue[1]}" "$store" "$barcode" "$quantity" >"$dir/want"
  style=$((style + $(jobs_holding)))
done
[ "$style" -eq 5 ] || { echo "FAIL distribution: $style of the 5 labels of the style print arrived"; fail=1; }

# MONARCH: record 1 through the port, the whole work file; record 2 as a job; both in the history.
packet() {  # description, barcode
  printf '{F,1,A,R,E,200,300,"PRECIO" |\r\nT,1,20,V,30,30,0,1,1,1,B,L,0,0 |\r\nB,2,12,V,80,30,1,0,60,8,L,0 |\r\n}\r\n{B,1,N,0001\r\n |\r\n1,"%s"\r\n |\r\n2,"%s"\r\n |\r\n}\r\n' "$@"
}
{ printf 'PRECIO SKU 750104457\r\n'; packet "CAMISA POLO GRIS" 750104457; } >"$dir/want"
cmp -s "$dir/want" "$work/com1.bin" \
  || { echo "FAIL monarch-data: com1 did not receive record 1 as the page says"; fail=1; }
{ packet "CAMISA POLO NEGRA" 750104458; printf '\f'; } >"$dir/want"
count=$(jobs_holding)
[ "$count" -eq 1 ] || { echo "FAIL monarch-data: record 2 arrived $count times, not 1"; fail=1; }
grep -qP '\tPRECIO01\.001\t1\t.*\tcom1:\tenviado\t' <<<"$(zorvik history)" \
  || { echo "FAIL monarch-data: record 1 is not in the history with com1:"; fail=1; }

[ $fail -eq 0 ] && echo "docs: $blocks sh blocks ran; the examples arrived as shown"
exit $fail
