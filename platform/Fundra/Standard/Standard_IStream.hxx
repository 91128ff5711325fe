/*
 * Gives the standard input stream the kernel's own type name.
 */
#ifndef Standard_IStream_HeaderFile
#define Standard_IStream_HeaderFile
#include <istream>
typedef std::istream Standard_IStream;
#endif
