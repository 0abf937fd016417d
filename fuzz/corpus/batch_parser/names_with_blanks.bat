copy /b mi archivo; & | $( ).001 /B Lpt1:
copy "con comillas.001" "destino final"
copy	/b  a  b  c  lpt3
