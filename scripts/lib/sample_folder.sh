# Sample job folders in the layout of docs/job-files.md. Source this file, then call:
#
#   zorvik_sample_folder DIR       DIR/ENVIOS-2026/PEDIDO-4512: a ZEBRA control file, 14 label
#                                  job files of label types A, B and C, an archive; every job
#                                  file prints with "Imprime Todo". Also an empty sibling folder
#                                  DIR/ENVIOS-2026/PEDIDO-4513 for the folder list.
#   zorvik_sample_data_folder DIR  DIR/ENVIOS-2026/PRECIOS-4514: a ZEBRA control file and three
#                                  data files (field codes on line 4, the records' values on
#                                  line 5, coded body lines from line 6).

# The control file of both folders: a ZEBRA folder of one customer.
zorvik__sample_control_file() {  # path
  printf '%s\r\n' "0427" "ALMACENES DEL NORTE" "" "" "ETIQUETAS MONTERREY SA" \
    "Confirm:   C-88213409" "Etiquetas: 1,250 adheribles 4x2\"" "Fecha:     14/05/2026" \
    "ZEBRA" "^PQ" >"$1"
}

zorvik_sample_folder() {
  local folder=$1
  mkdir -p "$folder/ENVIOS-2026/PEDIDO-4512" "$folder/ENVIOS-2026/PEDIDO-4513"
  folder="$folder/ENVIOS-2026/PEDIDO-4512"
  zorvik__sample_control_file "$folder/PEDIDO.lsf"
  local i type quantity reference
  for i in $(seq 1 14); do
    case $((i % 3)) in 0) type=A ;; 1) type=B ;; 2) type=C ;; esac
    quantity=$(printf '%04d' $((i * 25)))
    if [ $((i % 4)) -eq 0 ]; then reference="OC 4500$((812 + i))"; else reference="SKU 75010$((4420 + i))"; fi
    # Line 4 stays empty: the printer data starts on line 5 (a non-empty line 4 followed by more
    # lines would make a data file).
    printf '%s\r\n' "${type}${i}" "$quantity" "$reference" "" "^XA" \
      "^FO50,40^BCN,80^FD$reference^FS" "^PQ$quantity" "^XZ" \
      >"$folder/$(printf 'ET%04d.%03d' "$i" "$i")"
  done
  printf 'archive' >"$folder/REPOSICION.zvk"
}

# One data file: FOLDER NAME TYPE QUANTITY REFERENCE VALUES, a price label per record of the
# fields SK (barcode), DE (description) and PR (price). The body's first line is the label's
# title, which is not sent.
zorvik__sample_data_file() {
  printf '%s\r\n' "$3" "$4" "$5" "SK,DE,PR" "$6" "00PRECIO $5" "00^XA" \
    "DE^FO50,30^A0N,30,30^FD" "00^FS" "SK^FO50,80^BCN,80,Y,N^FD" "00^FS" \
    "PR^FO50,200^A0N,40,40^FD" "00^FS" "00^PQ$4" "00^XZ" >"$1/$2"
}

zorvik_sample_data_folder() {
  local folder="$1/ENVIOS-2026/PRECIOS-4514"
  mkdir -p "$folder"
  zorvik__sample_control_file "$folder/PRECIOS.lsf"
  zorvik__sample_data_file "$folder" PRECIO01.001 A 0001 "SKU 750104421" \
    "750104421,CAMISA POLO AZUL,\$249.00,750104422,CAMISA POLO ROJA,\$249.00"
  zorvik__sample_data_file "$folder" PRECIO02.002 A 0002 "OC 4500816" \
    "750104433,PANTALON MEZCLILLA 32,\$499.00,750104434,PANTALON MEZCLILLA 34,\$499.00,750104435,PANTALON MEZCLILLA 36,\$519.00"
  zorvik__sample_data_file "$folder" PRECIO03.003 B 0001 "SKU 750104457" \
    "750104457,CINTURON PIEL NEGRO,\$189.00"
}
