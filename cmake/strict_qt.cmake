# Texts reach Qt only through explicit conversions: a byte string never silently becomes a
# QString (the words are UTF-8 bytes until they reach a widget). For the game's own code in
# every build (the program, the sanitizer builds, the fuzz targets); tests and benchmarks
# spell their fixtures with plain literals and are built without them.
set(KLOCKO_STRICT_QT QT_NO_CAST_FROM_ASCII QT_NO_CAST_TO_ASCII QT_NO_CAST_FROM_BYTEARRAY
  QT_NO_URL_CAST_FROM_STRING QT_NO_NARROWING_CONVERSIONS_IN_CONNECT QT_NO_FOREACH)
