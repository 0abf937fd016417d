copy /b C:\ZORVIK\ETIQ01.001
copy /x a b
del *.*
echo hola

   
rem
pause ahora
