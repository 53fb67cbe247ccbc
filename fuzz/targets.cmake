# Every fuzz target, with the library it reads through: fuzz/CMakeLists.txt
# builds each with libFuzzer, tests/fuzz with the replay main as a test.
# fuzz/seeds.list names each target's seeds.
set(korven_fuzz_dir ${CMAKE_CURRENT_LIST_DIR})
set(korven_fuzz_targets
    project_file_reader_fuzz korven_project
    stage_reader_fuzz korven_project
    unit_switch_fuzz korven_fuzz_project_state
    plot_data_reader_fuzz korven_app_run
    column_stream_reader_fuzz korven_project
    evaluator_fuzz korven_common)

# Every value of a project, for the targets that compare two.
add_library(korven_fuzz_project_state STATIC ${korven_fuzz_dir}/project_state.cpp ${korven_fuzz_dir}/project_state.h)
target_link_libraries(korven_fuzz_project_state PUBLIC korven_project)

# The target's own source with its library; the caller adds the main.
function(korven_fuzz_executable name target library)
  add_executable(${name} ${korven_fuzz_dir}/${target}.cpp)
  target_include_directories(${name} PRIVATE ${korven_fuzz_dir} ${korven_fuzz_dir}/../tests)
  target_link_libraries(${name} PRIVATE ${library})
endfunction()
