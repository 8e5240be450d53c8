# Writes a text file as the package gives it to a Windows user: UTF-8 with a
# byte-order mark and every line ended by CR LF, so that Notepad shows it as
# it is on every Windows version the programs run on (before Windows 10 1809
# Notepad takes LF alone for no line end, and a file without the mark for
# one in the ANSI code page).
#   cmake -DIN=FILE -DOUT=FILE -P windows-text.cmake
file(READ "${IN}" text)
string(REPLACE "\r\n" "\n" text "${text}")
string(REPLACE "\n" "\r\n" text "${text}")
string(ASCII 239 187 191 mark)
file(WRITE "${OUT}" "${mark}${text}")
