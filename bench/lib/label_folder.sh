# Shared by the print benchmarks: writes FOLDER with a ZEBRA control file and COUNT one-label job
# files L00001.100 ... (the extension's first digit runs 1 to 9).
write_label_folder() {  # folder count
  local folder=$1 count=$2 i
  mkdir -p "$folder"
  printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n^PQ\r\n' >"$folder/bench.lsf"
  for i in $(seq 1 "$count"); do
    printf 'A\r\n0001\r\nSKU-%s\r\n\r\n^XA\r\n^FO50,50^A0N,40,40^FDLabel %s^FS\r\n^PQ1\r\n^XZ\r\n' \
      "$i" "$i" >"$folder/$(printf 'L%05d.%s' "$i" "$((i % 9 + 1))00")"
  done
}
