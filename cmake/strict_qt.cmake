# Texts reach Qt only through explicit conversions: a byte string never silently becomes a
# QString (the words are UTF-8 bytes until they reach a widget). Including this file turns
# them on for every target defined after it in the including folder and below: the program,
# its tests and benchmarks, the sanitizer builds and the fuzz targets alike.
set(KLOCKO_STRICT_QT QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_FOREACH)
add_compile_definitions(${KLOCKO_STRICT_QT})
