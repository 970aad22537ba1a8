// The one file of a set of precompiled headers (cmake/PrecompiledHeaders.cmake): the set is
// built with it, and nothing links it.
