# Writes a sample job folder: a ZEBRA control file, job files of label types A, B and C, an
# archive. Source it, then call: zorvik_sample_folder DIR
zorvik_sample_folder() {
  local folder=$1
  mkdir -p "$folder/ENVIOS-2026/PEDIDO-4512" "$folder/ENVIOS-2026/PEDIDO-4513"
  folder="$folder/ENVIOS-2026/PEDIDO-4512"
  printf '%s\r\n' "0427" "ALMACENES DEL NORTE" "" "" "ETIQUETAS MONTERREY SA" \
    "Confirm:   C-88213409" "Etiquetas: 1,250 adheribles 4x2\"" "Fecha:     14/05/2026" \
    "ZEBRA" "^PQ" > "$folder/PEDIDO.lsf"
  local i type quantity reference
  for i in $(seq 1 14); do
    case $((i % 3)) in 0) type=A ;; 1) type=B ;; 2) type=C ;; esac
    quantity=$(printf '%04d' $((i * 25)))
    if [ $((i % 4)) -eq 0 ]; then reference="OC 4500$((812 + i))"; else reference="SKU 75010$((4420 + i))"; fi
    printf '%s\r\n' "${type}${i}" "$quantity" "$reference" "^XA" "^FO50,40^BCN,80^FD$reference^FS" \
      "^PQ$quantity" "^XZ" > "$folder/$(printf 'ET%04d.%03d' "$i" "$i")"
  done
  printf 'archive' > "$folder/REPOSICION.zvk"
}
