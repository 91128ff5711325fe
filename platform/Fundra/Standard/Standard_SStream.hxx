#ifndef Standard_SStream_HeaderFile
#define Standard_SStream_HeaderFile
#include <sstream>
// The string stream in which a message is built before it is raised.
typedef std::stringstream Standard_SStream;
#endif
