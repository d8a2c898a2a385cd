// The unit of the targets that make the shared precompiled headers
// (lumetra_precompile_headers in LumetraTargets.cmake): the headers come in
// through the compiler's -include, so there is nothing else to compile.
