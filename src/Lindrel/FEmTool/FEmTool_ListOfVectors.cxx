/*
 * Expands the definitions of the vector list and its nodes.
 */
#include <FEmTool_ListOfVectors.hxx>
IMPLEMENT_LIST(FEmTool_ListOfVectors, FEmTool_ListNodeOfListOfVectors)
