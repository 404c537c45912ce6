# The test-only bank layout, shared by the tests, the benchmarks and the fuzz
# target.
if(NOT TARGET boleto_banco_teste)
  add_library(boleto_banco_teste STATIC ${CMAKE_CURRENT_LIST_DIR}/BancoTeste.cpp)
  target_include_directories(boleto_banco_teste PUBLIC ${CMAKE_CURRENT_LIST_DIR})
  target_link_libraries(boleto_banco_teste PUBLIC boleto)
endif()
