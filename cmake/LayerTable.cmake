# The layers of the system, bottom to top. A library links and includes only
# what lies below its own layer. Read by Layers.cmake (link check at
# configure time) and CheckIncludes.cmake (include check, a ctest test).
#
#   engine    src/boleto                standard C++ only
#   render    src/print                 printed output with QtGui only (report
#                                       base, boleto layouts): no display needed
#   tools     src/cli                   the engine's command-line tool
#   data      src/data                  Qt Core and Qt SQL, no widgets
#   widgets   src/widgets               shared widgets
#   services  src/cep                   work without a screen of its own that
#                                       several features use
#   features  src/registers, src/export, src/collection, src/reports
#                                       the screens; no feature uses another
#   shell     src/shell                 start-up, main window, the one place
#                                       that knows every screen
set(COBRANTEX_LAYERS engine render tools data widgets services features shell)

set(COBRANTEX_LAYER_OF_FOLDER_boleto engine)
set(COBRANTEX_LAYER_OF_FOLDER_print render)
set(COBRANTEX_LAYER_OF_FOLDER_cli tools)
set(COBRANTEX_LAYER_OF_FOLDER_data data)
set(COBRANTEX_LAYER_OF_FOLDER_widgets widgets)
set(COBRANTEX_LAYER_OF_FOLDER_cep services)
set(COBRANTEX_LAYER_OF_FOLDER_registers features)
set(COBRANTEX_LAYER_OF_FOLDER_export features)
set(COBRANTEX_LAYER_OF_FOLDER_collection features)
set(COBRANTEX_LAYER_OF_FOLDER_reports features)
set(COBRANTEX_LAYER_OF_FOLDER_shell shell)

# Outside libraries, by the lowest layer allowed to link them.
set(COBRANTEX_LAYER_OF_Qt6::Core data)
set(COBRANTEX_LAYER_OF_Qt6::Sql data)
set(COBRANTEX_LAYER_OF_Qt6::Gui render)
set(COBRANTEX_LAYER_OF_Qt6::Widgets widgets)
set(COBRANTEX_LAYER_OF_Qt6::PrintSupport widgets)
set(COBRANTEX_LAYER_OF_Qt6::Network services)

# cobrantex_layer_level(<out-var> <layer>): the layer's position, 0 for the engine.
function(cobrantex_layer_level out layer)
  list(FIND COBRANTEX_LAYERS "${layer}" level)
  if(level LESS 0)
    message(FATAL_ERROR "Camada desconhecida: ${layer} (camadas: ${COBRANTEX_LAYERS})")
  endif()
  set(${out} ${level} PARENT_SCOPE)
endfunction()
