/*
 * Gives the standard output stream the kernel's own type name.
 */
#ifndef Standard_OStream_HeaderFile
#define Standard_OStream_HeaderFile
#include <ostream>
typedef std::ostream Standard_OStream;
#endif
