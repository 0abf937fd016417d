# Shared by the data-file benchmarks: writes FOLDER with a ZEBRA control file and the data file
# DATOS.001 of COUNT records (three fields: a Code 128, a text and a price).
write_data_file_folder() {  # folder count
  local folder=$1 records=$2 i
  mkdir -p "$folder"
  printf '0042\r\n2\r\n3\r\n4\r\nACME\r\n6\r\n7\r\n8\r\nZEBRA\r\n^PQ\r\n' >"$folder/bench.lsf"
  {
    printf 'A\r\n0001\r\nOC 4500816\r\nF1,F2,F3\r\n'
    for i in $(seq 1 "$records"); do
      [ "$i" -gt 1 ] && printf ','
      printf 'SKU%06d,CAMISA TALLA %d,%d.99' "$i" "$((i % 7 + 30))" "$((i % 500))"
    done
    printf '\r\n00ETIQUETA\r\n00^XA\r\nF1^FO50,50^BCN,80^FD\r\nF2^FO50,150^A0N,30,30^FD\r\n'
    printf 'F3^FO50,200^A0N,30,30^FD$\r\n00^XZ\r\n'
  } >"$folder/DATOS.001"
}
