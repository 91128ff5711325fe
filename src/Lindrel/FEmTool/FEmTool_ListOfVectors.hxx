#ifndef FEmTool_ListOfVectors_HeaderFile
#define FEmTool_ListOfVectors_HeaderFile
// The coefficient vectors of one linear constraint, each over a range of
// global numbers.
#include <TCollection_List.hxx>
#include <TColStd_HArray1OfReal.hxx>
DEFINE_LIST(FEmTool_ListOfVectors, FEmTool_ListNodeOfListOfVectors, FEmTool_ListIteratorOfListOfVectors,
            Handle(TColStd_HArray1OfReal))
#endif
