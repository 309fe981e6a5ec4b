# cmake -DFROM=folder -DTO=file -P list-resources.cmake: writes the names of
# the files in FROM, one a line, sorted, into TO (left alone when unchanged).
file(GLOB names LIST_DIRECTORIES false RELATIVE "${FROM}" "${FROM}/*")
list(SORT names)
list(JOIN names "\n" text)
file(CONFIGURE OUTPUT "${TO}" CONTENT "${text}\n" @ONLY)
