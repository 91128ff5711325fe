#ifndef FEmTool_ListIteratorOfListOfVectors_HeaderFile
#define FEmTool_ListIteratorOfListOfVectors_HeaderFile
// Declared with its list.
#include <FEmTool_ListOfVectors.hxx>
#endif
