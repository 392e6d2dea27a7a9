# The texts: one gettext catalogue per language in po/ (po/LINGUAS lists them in
# the order of every list of languages, po/en.po defines the texts). The build
# checks them and makes from them, with tools/l10n/generate_texts.py on the build
# host (also when cross-building), the compile-time tables of the Qt-free core and
# the installation's texts. A fault in a catalogue stops the build with its file
# and line.

find_package(Python3 REQUIRED COMPONENTS Interpreter)

set(PELLORO_PO_DIR "${PROJECT_SOURCE_DIR}/po")
set(PELLORO_TEXTS_GENERATOR "${PROJECT_SOURCE_DIR}/tools/l10n/generate_texts.py")
file(GLOB PELLORO_TEXTS_INPUTS CONFIGURE_DEPENDS
  "${PELLORO_PO_DIR}/*.po" "${PELLORO_PO_DIR}/LINGUAS" "${PROJECT_SOURCE_DIR}/tools/l10n/*.py")

include(cmake/InterfaceLanguages.cmake)

# pelloro_text_tables(<frame|product> <output folder> <variable>): the rule that
# writes the C++ tables of the frame's or the product's texts below the output
# folder; sets <variable> to the generated sources.
function(pelloro_text_tables part output_dir out_var)
  if(part STREQUAL "frame")
    set(_files harnox/app/HarnoxShellTexts.h harnox/app/HarnoxShellTexts.cpp)
  else()
    set(_files pelloro/l10n/AppStringsTable.h pelloro/l10n/AppStringsCatalogues.h
      pelloro/l10n/AppStringsCatalogues.cpp)
  endif()
  list(TRANSFORM _files PREPEND "${output_dir}/")
  add_custom_command(OUTPUT ${_files}
    COMMAND Python3::Interpreter "${PELLORO_TEXTS_GENERATOR}" cpp --po-dir "${PELLORO_PO_DIR}" --part ${part}
      --output-dir "${output_dir}"
    DEPENDS ${PELLORO_TEXTS_INPUTS}
    COMMENT "Making the ${part}'s text tables from the catalogues"
    VERBATIM)
  set(${out_var} ${_files} PARENT_SCOPE)
endfunction()

# Checks a translator can run too (see README, "Translating Pelloro"): every
# catalogue passes msgfmt --check, the template is made from the English catalogue,
# and the generator refuses broken catalogues with their file and line.
if(PELLORO_BUILD_TESTS AND NOT CMAKE_CROSSCOMPILING)
  find_program(MSGFMT_EXECUTABLE msgfmt REQUIRED)
  add_test(NAME texts_msgfmt_check
    COMMAND "${CMAKE_COMMAND}" "-DMSGFMT=${MSGFMT_EXECUTABLE}" "-DPO_DIR=${PELLORO_PO_DIR}"
      -P "${PROJECT_SOURCE_DIR}/cmake/CheckCatalogues.cmake")
  add_test(NAME texts_template_up_to_date
    COMMAND Python3::Interpreter "${PELLORO_TEXTS_GENERATOR}" template --po-dir "${PELLORO_PO_DIR}"
      --check "${PELLORO_PO_DIR}/pelloro.pot")
  add_test(NAME texts_generator_tests
    COMMAND Python3::Interpreter -B -m unittest discover -s "${PROJECT_SOURCE_DIR}/tools/l10n/tests")
endif()
