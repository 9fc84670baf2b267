# Writes OUTPUT, a C++ file that holds the coefficient files of the
# ionosphere's maps (data/ionosphere/, as NTIA/ITS distribute them) as texts,
# so that the program needs no data file when it runs. Run at build time:
#   cmake -DSOURCE_DIR=data/ionosphere -DOUTPUT=file.cpp -P embed_ionosphere_maps.cmake
set(text "// Made at build time by cmake/embed_ionosphere_maps.cmake from data/ionosphere/.\n")
string(APPEND text "#include \"ionosphere/ccir_map_text.h\"\n\nnamespace zorcast {\n\n")
string(APPEND text "const std::string_view ccirMonthText[12] = {\n")
foreach(month 01 02 03 04 05 06 07 08 09 10 11 12)
    file(READ ${SOURCE_DIR}/coeff${month}.asc contents)
    string(APPEND text "    R\"ccirmap(${contents})ccirmap\",\n")
endforeach()
string(APPEND text "};\n\n")
file(READ ${SOURCE_DIR}/fof2CCIR.asc contents)
string(APPEND text "const std::string_view ccirFoF2Text = R\"ccirmap(${contents})ccirmap\";\n\n")
file(READ ${SOURCE_DIR}/fof2URSI.asc contents)
string(APPEND text "const std::string_view ursiFoF2Text = R\"ccirmap(${contents})ccirmap\";\n\n")
string(APPEND text "}  // namespace zorcast\n")
file(WRITE ${OUTPUT}.new "${text}")
file(RENAME ${OUTPUT}.new ${OUTPUT})
