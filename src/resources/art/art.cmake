# The program's bitmaps and hand cursor, made at build time from the text
# sources of this folder by make_art.sh into the generated resource folder,
# where bitmaps.rc finds them. Included by cmake/windows.cmake after the
# icon, whose variables (RESOURCE_DIR, GENERATED_RESOURCES, MAGICK_CONVERT)
# it uses.
find_program(PYTHON3_PROGRAM NAMES python3 REQUIRED)
set(ART_DIR ${RESOURCE_DIR}/art)
set(ART_BITMAPS
  idb_splash
  idb_copy idb_print idb_option idb_mapi idb_avi idb_http idb_about idb_bibliography idb_help
  idb_exit
  idb_sound idb_picture idb_lpxitem
  idb_herbup idb_herbdown idb_inddown idb_rgnup idb_rgndown idb_actup idb_actdown idb_vitdown
  idb_lpx idb_ingredient)
set(ART_FILES ${GENERATED_RESOURCES}/idc_hand.cur)
foreach(name ${ART_BITMAPS})
  list(APPEND ART_FILES ${GENERATED_RESOURCES}/${name}.bmp)
endforeach()
file(GLOB ART_SOURCES CONFIGURE_DEPENDS ${ART_DIR}/*.txt ${ART_DIR}/*.mvg ${ART_DIR}/*.py)
add_custom_command(OUTPUT ${ART_FILES}
  COMMAND ${CMAKE_COMMAND} -E env PYTHON=${PYTHON3_PROGRAM} CONVERT=${MAGICK_CONVERT}
          bash ${RESOURCE_DIR}/make_art.sh ${GENERATED_RESOURCES}
  DEPENDS ${ART_SOURCES} ${RESOURCE_DIR}/make_art.sh
  COMMENT "Drawing the bitmaps and the hand cursor"
  VERBATIM)
add_custom_target(fernwise_art DEPENDS ${ART_FILES})
set_property(SOURCE ${RESOURCE_DIR}/fernwise.rc APPEND PROPERTY OBJECT_DEPENDS
  ${ART_FILES} ${RESOURCE_DIR}/bitmaps.rc)
