Command.com /c C:\ZvkBat.bat >> resbatzvk.txt
CMD.EXE /C C:\ZvkBat.bat >>res.txt
zorvik-bat script.bat
x >>
x /c /c
