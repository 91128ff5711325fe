#ifndef FEmTool_ListNodeOfListOfVectors_HeaderFile
#define FEmTool_ListNodeOfListOfVectors_HeaderFile
// Declared with its list.
#include <FEmTool_ListOfVectors.hxx>
#endif
